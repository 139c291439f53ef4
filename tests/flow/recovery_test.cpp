/*
 * Checks how unsaved work is written to a state directory as recovery copies, offered back when
 * the program starts, and guarded by lock files kept beside the copies. A typical test stores a
 * change, moves a hand-driven clock so that the copy is written, clears the data as a new run
 * would, and then queues the answer before showing the form that asks. The tests that build their
 * own app use the real clock and point XDG_STATE_HOME at the fixture's directory, so the fixture's
 * Recovery can read what they leave there. Tests further down cover links planted at the state
 * files' names, directories others may write, locks of other machines and how a running program is
 * told from an ended one.
 */
#include "flow/recovery.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/file_formats.h"
#include "data/private_file.h"
#include "program_fixture.h"

namespace korvast {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ui::key::enter;

// Reads in binary so that comparisons are exact to the byte. A file that is missing or empty gives
// an empty string.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A state directory of its own and a clock the test moves.
class RecoveryTest : public ProgramTest {
protected:
    // The base class has already registered the forms without a Recovery; they are registered
    // again here with one. The directory is cleared first because its name depends on the process
    // number alone, and an earlier run with the same number may have left files there.
    RecoveryTest() {
        directory_ = fs::temp_directory_path() / ("korvast-recovery-" + std::to_string(::getpid()));
        fs::remove_all(directory_);
        registerProgramForms(app, data, files.routines(), &recovery);
    }
    // The body runs before the members are destroyed, so the directory is already gone when
    // recovery itself is destroyed.
    ~RecoveryTest() override { fs::remove_all(directory_); }

    // What a form does when it stores values.
    void store(const std::string& title) {
        // The count is what marks the work as unsaved, by differing from savedEditCount; setting
        // the title alone would not show as a change.
        data.title = title;
        ++data.editCount;
    }
    // Moves the clock first, so that the copy is judged at the new time. No test using this has to
    // sleep.
    void after(std::chrono::milliseconds elapsed) {
        now += elapsed;
        recovery.afterEvent();
    }
    // Lists whatever lies in the state directory: copy texts, their where files and locks. The
    // existence check is needed because iterating over a missing directory throws, and the
    // directory is not there before something is first written.
    std::vector<fs::path> copyFiles() const {
        std::vector<fs::path> found;
        if (!fs::exists(directory_ / "korvast")) return found;
        for (const auto& entry : fs::directory_iterator(directory_ / "korvast"))
            found.push_back(entry.path());
        return found;
    }
    fs::path lockLeftBy(const fs::path& file);
    // When there is not exactly one copy the result is a count such as "(2 copies)", which matches
    // no expected text and shows up in the failure message.
    std::string onlyCopyText() const {
        const auto copies = recovery.copies();
        return copies.size() == 1 ? bytesOf(copies[0].text)
                                  : "(" + std::to_string(copies.size()) + " copies)";
    }

    // The copy an earlier run left of its work on fileName (a name as typed, or a path).
    void keepCopyOf(const std::string& fileName, const std::string& title) {
        // Works on project data of its own, so the fixture's data stays untouched. A relative
        // fileName is looked up in the current directory, so callers must change to the right one
        // first.
        ProjectData earlier;
        earlier.currentFileName = fs::path(fileName).filename().string();
        earlier.currentFilePath = fileName;
        earlier.currentFileIdentity = identityOf(fileName);
        earlier.title = title;
        ++earlier.editCount;
        // A new Recovery has written nothing yet, so its first afterEvent writes at once. It then
        // goes out of scope without programEnded being called, which leaves the copy behind for
        // the test.
        Recovery run(earlier, directory_ / "korvast", [this] { return now; });
        run.afterEvent();
    }

    fs::path directory_;
    // Starts at the clock's epoch and moves only when a test moves it; the fixture's Recovery and
    // those built with the same lambda share it.
    std::chrono::steady_clock::time_point now{};
    // Spells the path out again because members are initialised before the constructor's body
    // gives directory_ its value. Both expressions must stay the same, or copyFiles would look in
    // another place than recovery writes to.
    Recovery recovery{
        data, fs::temp_directory_path() / ("korvast-recovery-" + std::to_string(::getpid())) / "korvast",
        [this] { return now; }};
};

TEST_F(RecoveryTest, AStoreIsKeptAtMostOnceASecondAndWhatIsPendingWhenTheProgramIsTerminated) {
    // The clock stands at 10 ms with no edit made, so not even the state directory needs to exist.
    after(10ms);
    EXPECT_TRUE(copyFiles().empty()) << "nothing stored, nothing kept";
    store("FIRST");
    after(10ms);
    EXPECT_EQ(onlyCopyText(), unsavedText(FileKind::data, data));
    EXPECT_FALSE(recovery.dueIn()) << "nothing waits";
    store("SECOND");
    after(500ms);
    EXPECT_NE(onlyCopyText().find("'FIRST'"), std::string::npos) << "a second store within the second waits";
    // The first copy was written at 20 ms and the clock now stands at 520 ms, so 500 ms of the
    // second are left.
    EXPECT_EQ(recovery.dueIn(), 500ms);
    // Brings the clock to 1120 ms, past the 1020 ms at which the held-back copy was due.
    after(600ms);
    EXPECT_NE(onlyCopyText().find("'SECOND'"), std::string::npos);
    store("THIRD");
    after(1ms);
    // One millisecond after the last copy the third store is still waiting. False means the user
    // did not choose this end, so the pending work is written instead of dropped.
    recovery.programEnded(false);
    EXPECT_NE(onlyCopyText().find("'THIRD'"), std::string::npos) << "a termination writes what is pending";
}

TEST_F(RecoveryTest, ACleanSaveOrAChosenEndRemovesTheCopy) {
    store("WORK");
    after(10ms);
    ASSERT_EQ(recovery.copies().size(), 1u);
    data.savedEditCount = data.editCount;  // as a save does
    // Ten milliseconds are enough: removing a copy does not wait for the second that holds back a
    // rewrite.
    after(10ms);
    EXPECT_TRUE(copyFiles().empty());
    store("MORE WORK");
    after(2s);
    ASSERT_EQ(recovery.copies().size(), 1u);
    // True means a chosen end, and the copy goes even though the work still has unsaved edits.
    recovery.programEnded(true);
    EXPECT_TRUE(copyFiles().empty());
}

TEST_F(RecoveryTest, WorkThrownAwayByANewStartTakesItsCopyWithIt) {
    data.currentFileName = "FIRST.VRK";
    store("FIRST");
    after(10ms);
    ASSERT_EQ(recovery.copies().size(), 1u);
    data.reset();  // the start form shown again: its work is gone, without a question
    after(2s);
    EXPECT_TRUE(recovery.copies().empty());
    EXPECT_TRUE(copyFiles().empty());
    store("SECOND");
    after(2s);
    const auto copies = recovery.copies();
    ASSERT_EQ(copies.size(), 1u);
    // The empty name shows that the new work is kept as untitled and has not inherited FIRST.VRK
    // from the work thrown away.
    EXPECT_EQ(copies[0].fileName, "");
}

TEST_F(RecoveryTest, ARenamedWorkMovesItsCopy) {
    data.currentFileName = "OLD.VRK";
    store("WORK");
    after(10ms);
    // No store follows, so the edit count is unchanged and the change of name alone must cause the
    // copy to move.
    data.currentFileName = "NEW.VRK";  // a save under a new name that failed
    after(2s);
    const auto copies = recovery.copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].fileName, "NEW.VRK");
    EXPECT_EQ(copyFiles().size(), 2u) << "the copy and its where file, nothing of the old name";
}

TEST_F(RecoveryTest, NoTypedNameLeadsOutOfTheDirectory) {
    // Names that climb out, are absolute, are hidden, hold a line break or a backslash, climb from
    // the middle, or are longer than common file systems allow for one name.
    const std::string names[] = {"../../escape.vrk", "/tmp/abs.vrk",       "..", ".hidden", "a\nb\\c.vrk",
                                 "x/../../y",        std::string(300, 'L')};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        data.reset();
        data.currentFileName = name;
        data.currentFilePath = "/somewhere/" + name;
        store("WORK");
        after(2s);
        const auto copies = recovery.copies();
        ASSERT_EQ(copies.size(), 1u);
        // The copy must lie directly in the state directory, so no separator of the typed name may
        // survive in the copy's own name.
        EXPECT_EQ(copies[0].text.parent_path(), directory_ / "korvast");
        EXPECT_NE(copies[0].text.filename().string()[0], '.');
        EXPECT_LE(copies[0].text.filename().string().size(), 100u);
        EXPECT_EQ(copies[0].fileName, name) << "the name itself comes back whole";
        // The path is kept in resolved form, so "/somewhere/../../escape.vrk" comes back as
        // "/escape.vrk" where /somewhere does not exist. weakly_canonical accepts paths whose last
        // parts are missing.
        EXPECT_EQ(copies[0].filePath, fs::weakly_canonical(data.currentFilePath).string());
        // Removes this name's copy; otherwise the next round would find two and stop at the count.
        recovery.programEnded(true);
    }
    EXPECT_TRUE(copyFiles().empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1)
        << "nothing beside the state directory";
}

TEST_F(RecoveryTest, TheStartFormOffersTheCopyAndYesRestoresItUnsavedUnderItsName) {
    data.restartMode = dataFileWork;
    data.currentFileName = "SAMPLE.VRK";
    data.currentFilePath = "/work/SAMPLE.VRK";
    // Made-up numbers: no such file has to exist, they only have to come back unchanged with the
    // copy.
    data.currentFileIdentity = FileIdentity{1, 2, 3, 4};
    data.continuationOption = 2;
    data.incompressibleFoundation.secondaryStartPressure = 5;
    store("KEPT TITLE");
    after(10ms);
    // Stands in for a new run: memory is cleared and the work survives only on disk.
    data.reset();

    // The answer is queued before the form is shown, because the question is asked while show is
    // still running.
    terminal.pushText("y");
    show(formName::start);
    EXPECT_NE(boxTitled("RECOVERY").find("Unsaved work on /work/SAMPLE.VRK was kept from"),
              std::string::npos);
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_EQ(app.form(formName::mainMenu)->caption(), "MAIN KORVAST MENU: SAMPLE.VRK");
    EXPECT_EQ(data.title, "KEPT TITLE");
    EXPECT_EQ(data.incompressibleFoundation.secondaryStartPressure, 5);
    EXPECT_EQ(data.secondaryCompression, 1);
    EXPECT_EQ(data.currentFilePath, "/work/SAMPLE.VRK");
    EXPECT_EQ(data.currentFileIdentity, (FileIdentity{1, 2, 3, 4}));
    // Restored work has not been saved to its file, so it must still count as changed; otherwise
    // the copy would be dropped at once.
    EXPECT_TRUE(data.hasUnsavedChanges());
    EXPECT_EQ(recovery.copies().size(), 1u) << "kept until the work is saved";

    // Back on the start form later in the same run: no question.
    app.unload(formName::mainMenu);
    // No answer is queued here, although a copy still exists: the offer is made once in a run.
    show(formName::start);
    EXPECT_EQ(app.activeFormName(), formName::start);
}

TEST_F(RecoveryTest, RestartWorkComesBackToTheRestartMenu) {
    data.restartMode = restartWork;
    data.newFillLayerCount = 1;
    data.fillSchedule[2] = {730, 0, 760, 6, 1, 0, 0, 0};
    store("RESTART WORK");
    after(10ms);
    // The restart mode decides the format of the copy, and the restored work then opens the
    // restart menu instead of the main one.
    EXPECT_EQ(onlyCopyText(), unsavedText(FileKind::restart, data));
    data.reset();
    terminal.pushKey(enter);  // Yes is the default
    show(formName::start);
    EXPECT_EQ(app.activeFormName(), formName::restartMenu);
    EXPECT_TRUE(data.inRestartWork());
    EXPECT_EQ(data.fillSchedule[2].printTime, 730);
    // No file name was ever set, so the caption falls back to the untitled name.
    EXPECT_EQ(app.form(formName::restartMenu)->caption(), "MAIN KORVAST RESTART MENU: UNTITLED.VRK");
}

TEST_F(RecoveryTest, NoDeletesTheCopyAndAHangUpDuringTheQuestionKeepsIt) {
    store("ONE");
    after(10ms);
    data.reset();
    // The hang-up reaches the question in place of an answer. It must not be taken for a typed No,
    // which would delete the copy.
    terminal.push(ui::Event::terminate(1));
    show(formName::start);
    EXPECT_EQ(recovery.copies().size(), 1u) << "the hang-up answered No, but nothing is deleted";

    // The next start of the program.
    Recovery again(data, directory_ / "korvast", [this] { return now; });
    terminal.pushText("n");
    ui::App fresh(terminal);
    registerProgramForms(fresh, data, files.routines(), &again);
    fresh.show(formName::start);
    EXPECT_TRUE(again.copies().empty());
    EXPECT_EQ(fresh.activeFormName(), formName::start);
}

TEST_F(RecoveryTest, ACopyHoldingJustWhatItsFileHoldsIsNotOfferedAndGoes) {
    fs::create_directories(directory_);
    const fs::path file = directory_ / "SAVED.VRK";
    data.currentFileName = "SAVED.VRK";
    data.currentFilePath = file.string();
    store("AS SAVED");
    after(10ms);
    // Has to come before the reset, while data still holds the stored work: the file then has the
    // same bytes as the copy. The edit counters were never marked as saved, so only the contents
    // can show that the copy is needless.
    std::ofstream(file, std::ios::binary)
        << unsavedText(FileKind::data, data);  // a save cut off before the copy went
    data.reset();
    show(formName::start);
    EXPECT_TRUE(boxTitled("RECOVERY").empty());
    EXPECT_EQ(app.activeFormName(), formName::start);
    EXPECT_TRUE(recovery.copies().empty());
}

TEST_F(RecoveryTest, TheFileNamedOnTheCommandLineHasOnlyItsOwnCopiesOffered) {
    fs::create_directories(directory_);
    // The two files themselves are never created; a copy can be kept and offered for a file that
    // does not exist.
    for (const std::string name : {"ONE.VRK", "TWO.VRK"})
        keepCopyOf((directory_ / name).string(), "WORK ON " + name);
    terminal.pushText("y");
    // The path goes through an extra "." and must still match, so paths are compared in resolved
    // form and not as typed.
    EXPECT_TRUE(offerRecoveryOf(app, recovery, (directory_ / "." / "ONE.VRK").string()));
    EXPECT_NE(
        boxTitled("RECOVERY").find("Unsaved work on " + (directory_ / "ONE.VRK").string() + " was kept from"),
        std::string::npos);
    EXPECT_EQ(data.title, "WORK ON ONE.VRK");
    // The single answer was used up by one question, so TWO.VRK was not asked about.
    EXPECT_EQ(terminal.pendingEvents(), 0u);
    EXPECT_EQ(recovery.copies().size(), 2u) << "the other file's copy waits for the start form";
    EXPECT_TRUE(recovery.offerPending());
    // Nothing is kept for this file, so there is no question and no answer is queued.
    EXPECT_FALSE(offerRecoveryOf(app, recovery, (directory_ / "THREE.VRK").string()));
}

// Two projects, each with a sample.vrk of its own, each opened by the name alone.
TEST_F(RecoveryTest, FilesOfOneNameInTwoDirectoriesNeverMeet) {
    const fs::path first = directory_ / "first";
    const fs::path second = directory_ / "second";
    fs::create_directories(first);
    fs::create_directories(second);
    std::ofstream(first / "sample.vrk") << "the first project";
    std::ofstream(second / "sample.vrk") << "the second project";
    // The current directory belongs to the whole process, so it is remembered here and put back
    // once the names have been resolved.
    const fs::path before = fs::current_path();
    fs::current_path(first);
    keepCopyOf("sample.vrk", "FIRST PROJECT");
    fs::current_path(second);
    keepCopyOf("sample.vrk", "SECOND PROJECT");

    terminal.pushText("n");
    // False because the offer was declined. The same typed name now means the file in the second
    // directory, the current one.
    EXPECT_FALSE(offerRecoveryOf(app, recovery, "sample.vrk"));
    const std::string asked = boxTitled("RECOVERY");
    fs::current_path(before);
    EXPECT_NE(asked.find((second / "sample.vrk").string()), std::string::npos) << asked;
    EXPECT_EQ(terminal.pendingEvents(), 0u) << "one question, about this file's copy alone";
    const auto left = recovery.copies();
    ASSERT_EQ(left.size(), 1u) << "No deletes the copy it asked about, and no other";
    EXPECT_EQ(left[0].filePath, (first / "sample.vrk").string());

    // Restored from the start form anywhere, the work goes back to its own directory.
    terminal.pushText("y");
    show(formName::start);
    EXPECT_NE(boxTitled("RECOVERY").find("Unsaved work on " + (first / "sample.vrk").string()),
              std::string::npos);
    EXPECT_EQ(data.title, "FIRST PROJECT");
    EXPECT_EQ(data.currentFilePath, (first / "sample.vrk").string());
    // The file dialog follows the restored file, so a later save starts in the first project's
    // directory.
    EXPECT_EQ(data.fileDialogDirectory, first.string());
}

TEST_F(RecoveryTest, TheOfferShowsAFullNameOfControlCharactersEscaped) {
    fs::create_directories(directory_);
    // The name holds a real escape character, which a terminal would obey if the question printed
    // it as it is.
    const fs::path file = directory_ / "red\x1b[31m.vrk";
    std::ofstream(file) << "the file";
    keepCopyOf(file.string(), "WORK");
    terminal.pushText("n");
    show(formName::start);
    const std::string asked = boxTitled("RECOVERY");
    // The doubled backslash makes the expected text the four visible characters \x1b in place of
    // the single control character.
    EXPECT_NE(asked.find("Unsaved work on " + (directory_ / "red\\x1b[31m.vrk").string()), std::string::npos)
        << asked;
    EXPECT_EQ(asked.find('\x1b'), std::string::npos);
}

// A disk mounted where the file's own was: the name is the same, the file is not.
TEST_F(RecoveryTest, ACopyOfAFileOnAnotherDeviceIsNotOfferedForIt) {
    fs::create_directories(directory_);
    const fs::path file = directory_ / "MOUNTED.VRK";
    std::ofstream(file) << "the file";
    // The file must exist by now: value() throws when no identity could be read.
    FileIdentity elsewhere = identityOf(file.string()).value();
    // One more than the real device number, so the identity differs in the device and agrees in
    // all the rest.
    ++elsewhere.device;
    {
        ProjectData earlier;
        // Differs from the real name in case only, which keeps this copy from being overwritten by
        // the one made below for the same path.
        earlier.currentFileName = "mounted.vrk";  // a copy name of its own
        earlier.currentFilePath = file.string();
        earlier.currentFileIdentity = elsewhere;
        ++earlier.editCount;
        Recovery run(earlier, directory_ / "korvast", [this] { return now; });
        run.afterEvent();
    }
    keepCopyOf(file.string(), "ON THIS DISK");  // replaced since by a save: a new inode, the same device
    std::ofstream(directory_ / "SAVED.VRK") << "saved again";
    // The rename puts a new inode at the path after the copy recorded the old one. The copy must
    // still be offered, since an ordinary save may replace a file this way; a different device,
    // though, rules a copy out.
    fs::rename(directory_ / "SAVED.VRK", file);
    terminal.pushText("y");
    EXPECT_TRUE(offerRecoveryOf(app, recovery, file.string()));
    EXPECT_EQ(data.title, "ON THIS DISK");
    EXPECT_EQ(terminal.pendingEvents(), 0u) << "one question only";
    EXPECT_EQ(recovery.copies().size(), 2u) << "the other disk's copy waits for the start form";
}

TEST_F(RecoveryTest, AnUnreadableCopyIsReportedAndStays) {
    fs::create_directories(directory_ / "korvast");
    // Put there by hand and without a where file, it still counts as a copy and is offered.
    std::ofstream(directory_ / "korvast" / "BROKEN-0.vrk") << "not a data file";
    // Two inputs are needed: Yes to the question, then OK to the error box that follows.
    terminal.pushText("y");
    terminal.pushKey(enter);  // OK
    show(formName::start);
    EXPECT_NE(boxTitled("ERROR!!").find("The kept copy cannot be read"), std::string::npos);
    EXPECT_EQ(app.activeFormName(), formName::start);
    EXPECT_EQ(recovery.copies().size(), 1u);
}

TEST_F(RecoveryTest, TheProgramsEndDecidesThroughTheApp) {
    // Both rounds do the same work and differ in how the program ends: by quit or by a terminate
    // event.
    for (bool hungUp : {false, true}) {
        SCOPED_TRACE(hungUp ? "hung up" : "quit");
        {
            // The inner block matters: closing it destroys kept and program, and the files are
            // examined only after that.
            ui::HeadlessBackend backend;
            ui::App program(backend);
            ProjectData work;
            // Set just around the constructor, which picks the state directory from it.
            setenv("XDG_STATE_HOME", directory_.c_str(), 1);
            Recovery kept(program, work);
            unsetenv("XDG_STATE_HOME");
            work.title = "WORK";
            ++work.editCount;
            backend.pushText("x");
            if (hungUp) backend.push(ui::Event::terminate(1));
            program.run();
            if (!hungUp) program.quit();
            if (hungUp) {
                // These edits come after run has returned, so no event follows them. They can
                // reach the disk only while the block is being closed.
                ++work.editCount;  // stored just before the hang-up, within the second
                work.title = "LAST";
            }
        }
        // The fixture's recovery looks at the same directory and so sees what kept left behind.
        const auto left = copyFiles().empty() ? std::vector<RecoveryCopy>{} : recovery.copies();
        if (hungUp) {
            ASSERT_EQ(left.size(), 1u);
            EXPECT_NE(bytesOf(left[0].text).find("'LAST'"), std::string::npos);
        } else {
            EXPECT_TRUE(left.empty());
        }
    }
}

TEST_F(RecoveryTest, AHeldBackCopyWakesTheProgramWhenItIsDue) {
    RecordingBackend backend;
    ui::App program(backend);
    ProjectData work;
    setenv("XDG_STATE_HOME", directory_.c_str(), 1);
    Recovery kept(program, work);
    unsetenv("XDG_STATE_HOME");
    // Taken before the first copy, so the time measured from here is never shorter than the time
    // since that copy.
    const auto beforeFirstCopy = std::chrono::steady_clock::now();
    ++work.editCount;
    backend.pushText("x");
    program.run();
    EXPECT_TRUE(backend.wakeUps.empty()) << "the first copy is written at once";
    ++work.editCount;
    work.title = "HELD BACK";
    backend.pushText("x");
    program.run();
    const auto sinceFirstCopy = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - beforeFirstCopy)
                                    .count();
    ASSERT_EQ(backend.wakeUps.size(), 1u);
    // Due a second after the first copy, however slowly this test ran.
    EXPECT_GE(backend.wakeUps[0], 1000 - sinceFirstCopy - 1);
    EXPECT_LE(backend.wakeUps[0], 1000);
    // The second change is only scheduled; the file must still hold the first copy.
    EXPECT_EQ(bytesOf(kept.copies().at(0).text).find("'HELD BACK'"), std::string::npos);
}

TEST_F(RecoveryTest, AStateDirectoryThatCannotBeMadeIsToldOnce) {
    // A regular file at this name makes creating a directory below it fail, even for root, whom
    // permissions alone would not stop.
    std::ofstream(directory_.string()) << "a file where the directory would be";
    RecordingBackend backend;
    ui::App program(backend);
    ProjectData work;
    setenv("XDG_STATE_HOME", directory_.c_str(), 1);
    Recovery kept(program, work);
    unsetenv("XDG_STATE_HOME");
    ++work.editCount;
    backend.pushText("x");
    backend.pushKey(enter);  // OK
    program.run();
    EXPECT_FALSE(backend.screenWith("Unsaved work cannot be kept for recovery:").empty());
    EXPECT_NE(kept.problem().find("cannot be made"), std::string::npos) << kept.problem();
    ++work.editCount;
    backend.pushText("y");
    program.run();  // no second box: it would wait for an answer the input lacks
    EXPECT_EQ(backend.pendingEvents(), 0u);
    fs::remove(directory_);
}

// The names of one copy and its lock, learnt from a first writing of them.
struct StateNames {
    fs::path text, where, lock;
};

TEST_F(RecoveryTest, LinksPlantedAtEveryNameAreReplacedAndTheirTargetsStay) {
    fs::create_directories(directory_);
    const fs::path file = directory_ / "WORK.VRK";
    std::ofstream(file) << "the work's file";
    data.currentFileName = "WORK.VRK";
    data.currentFilePath = file.string();
    store("FIRST");
    after(10ms);
    // Makes the lock for the current file, so that its name can be learnt from the directory as
    // well.
    recovery.followCurrentFile();
    StateNames names;
    names.text = recovery.copies().at(0).text;
    names.where = fs::path(names.text).replace_extension(".where");
    for (const auto& entry : fs::directory_iterator(directory_ / "korvast"))
        if (entry.path().extension() == ".lock") names.lock = entry.path();
    ASSERT_FALSE(names.lock.empty());
    recovery.programEnded(true);  // copy and lock gone: every name is free again

    // A victim behind each name the program writes there, and behind the temporaries beside them.
    const fs::path victims = directory_ / "victims";
    fs::create_directories(victims);
    int planted = 0;
    // Each link gets a numbered victim of its own, 123 in all: three names, each with 40
    // temporaries.
    auto plant = [&](const fs::path& at) {
        const fs::path victim = victims / std::to_string(planted++);
        std::ofstream(victim) << "victim";
        fs::create_symlink(victim, at);
    };
    for (const fs::path& at : {names.text, names.where, names.lock}) {
        plant(at);
        // The writer's temporaries carry a number the test does not know beforehand, so a whole
        // range is planted to be met.
        for (int unique = 0; unique < 40; ++unique) plant(privateTemporaryFor(at.string(), unique));
    }
    store("SECOND");
    after(2s);
    recovery.followCurrentFile();
    // Writing through a link would have changed its victim, so unchanged contents show that the
    // links were replaced and not followed.
    for (const auto& victim : fs::directory_iterator(victims))
        EXPECT_EQ(bytesOf(victim.path()), "victim") << victim.path();
    EXPECT_EQ(bytesOf(file), "the work's file");
    EXPECT_NE(bytesOf(names.text).find("'SECOND'"), std::string::npos);
    for (const fs::path& at : {names.text, names.where, names.lock}) {
        // symlink_status looks at the name itself; status would follow a link and report its
        // target as a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at))) << at;
        EXPECT_EQ(fs::status(at).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write)
            << at;
    }
    EXPECT_EQ(fs::status(directory_ / "korvast").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(StateDirectory, OnlyOneOfTheUsersOwnThatNoOtherMayWriteIsUsed) {
    const uid_t me = ::geteuid();
    const struct {
        const char* name;
        uid_t owner;
        mode_t mode;
        const char* told;  // empty: used
    } cases[] = {
        {"the user's, 0700", me, 0700, ""},
        {"the user's, 0755", me, 0755, ""},
        {"group may write", me, 0770, "group or others may write in it"},
        {"others may write", me, 0703, "group or others may write in it"},
        {"another user's", me + 1, 0700, "belongs to another user"},
    };
    for (const auto& c : cases) {
        // A hand-filled status lets the test present another owner without needing root. Mode 0755
        // is accepted because others may read there but not write.
        struct stat status {};
        status.st_mode = S_IFDIR | c.mode;
        status.st_uid = c.owner;
        const std::string problem = unsafeStateDirectory("/state/korvast", status, me);
        if (*c.told == '\0') {
            EXPECT_EQ(problem, "") << c.name;
        } else {
            EXPECT_NE(problem.find(c.told), std::string::npos) << c.name << ": " << problem;
            // The remedy belongs in the message for each refused case, with the directory spelled
            // out.
            EXPECT_NE(problem.find("chmod 700 /state/korvast"), std::string::npos)
                << c.name << ": " << problem;
        }
    }
}

TEST_F(RecoveryTest, AStateDirectoryOthersMayWriteIsToldOnceAndNotUsed) {
    for (const bool ofAnother : {false, true}) {
        SCOPED_TRACE(ofAnother ? "another user's" : "others may write");
        if (ofAnother && ::geteuid() != 0) continue;  // only root can give a directory away
        fs::remove_all(directory_);
        const fs::path state = directory_ / "korvast";
        // The mode is set by chmod afterwards because the umask would take bits away from a mode
        // given at creation.
        fs::create_directories(state);
        if (ofAnother) {
            ASSERT_EQ(::chown(state.c_str(), 65534, 65534), 0);
            ::chmod(state.c_str(), 0700);
        } else {
            ::chmod(state.c_str(), 0777);
        }
        // A copy planted there, as if this user's, and a file to edit.
        std::ofstream(state / "PLANTED-1.vrk") << "not this user's work";
        const fs::path file = directory_ / "WORK.VRK";
        std::ofstream(file) << "the file";

        RecordingBackend backend;
        ui::App program(backend);
        ProjectData work;
        work.currentFileName = "WORK.VRK";
        work.currentFilePath = file.string();
        setenv("XDG_STATE_HOME", directory_.c_str(), 1);
        Recovery kept(program, work);
        unsetenv("XDG_STATE_HOME");
        EXPECT_TRUE(kept.copies().empty()) << "nothing there is offered";
        // One OK is queued for one box. The later edit and event must not bring up another, as
        // nothing would be left to answer it.
        backend.pushKey(enter);  // OK
        EXPECT_FALSE(offerRecovery(program, kept));
        EXPECT_FALSE(backend.screenWith(state.string()).empty()) << "told at once, with the directory";
        EXPECT_FALSE(backend.screenWith("chmod 700").empty());
        ++work.editCount;
        backend.pushText("x");
        program.run();
        EXPECT_EQ(backend.pendingEvents(), 0u) << "told once: no second box waits for an answer";
        // Asks for a lock directly, to show that locks are held back from such a directory just as
        // copies are.
        kept.followCurrentFile();
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(state)) left.push_back(entry.path().filename());
        EXPECT_EQ(left, std::vector<std::string>{"PLANTED-1.vrk"}) << "no copy, no lock written there";
    }
}

// A file followed and left again: the lock the program made for it, which stays
// for the test to change, or empty when none was made.
fs::path RecoveryTest::lockLeftBy(const fs::path& file) {
    fs::create_directories(directory_);
    std::ofstream(file) << "the file";
    data.currentFilePath = file.string();
    recovery.followCurrentFile();
    fs::path lock;
    for (const auto& entry : fs::directory_iterator(directory_ / "korvast"))
        if (entry.path().extension() == ".lock") lock = entry.path();
    // A chosen end removes the lock, so what is returned is a free name where the callers put a
    // file or a directory of their own.
    recovery.programEnded(true);
    return lock;
}

TEST_F(RecoveryTest, ALockOfAnotherMachineNamesItAndMayBeTakenOver) {
    const fs::path file = directory_ / "SHARED.VRK";
    const fs::path lock = lockLeftBy(file);
    ASSERT_FALSE(lock.empty());
    data.reset();
    const ProgramOwner self = ProgramOwner::self();
    // Uses this program's own process number and changes only the host and start, so the number
    // alone must not make the lock look like this program's.
    const std::string elsewhere =
        "owner " + std::to_string(self.pid) + " " + self.host + "-elsewhere 7\nsince 0\n";
    std::ofstream(lock) << elsewhere;

    // No has to come first: Yes rewrites the lock, and the question would not come again.
    for (const char* answer : {"n", "y"}) {
        SCOPED_TRACE(answer);
        terminal.pushText(answer);
        const bool opened = mayOpenInUse(app, &recovery, file.string(), "SHARED.VRK");
        const std::string asked = boxTitled("FILE IN USE");
        EXPECT_NE(asked.find(self.host + "-elsewhere"), std::string::npos) << asked;
        EXPECT_NE(asked.find("take"), std::string::npos) << "the question offers to take the lock over";
        EXPECT_EQ(opened, *answer == 'y');
        EXPECT_EQ(bytesOf(lock) == elsewhere, *answer == 'n') << "No leaves the lock as it was";
    }
    EXPECT_NE(bytesOf(lock).find("owner " + self.text()), std::string::npos)
        << "the lock is this program's now";
    // Forgets the earlier boxes, since boxTitled would otherwise find the question already
    // answered.
    terminal.screens.clear();
    EXPECT_TRUE(mayOpenInUse(app, &recovery, file.string(), "SHARED.VRK"));
    EXPECT_TRUE(boxTitled("FILE IN USE").empty()) << "asked no more";
}

TEST_F(RecoveryTest, ALockThatCannotBeMadeIsToldOnce) {
    const fs::path file = directory_ / "LOCKED.VRK";
    const fs::path lock = lockLeftBy(file);
    ASSERT_FALSE(lock.empty());
    // A directory at the lock's name cannot be replaced by a file, which makes locking fail for
    // root too.
    fs::create_directory(lock);  // a directory in the lock's place

    RecordingBackend backend;
    ui::App program(backend);
    ProjectData work;
    work.currentFilePath = file.string();
    setenv("XDG_STATE_HOME", directory_.c_str(), 1);
    Recovery kept(program, work);
    unsetenv("XDG_STATE_HOME");
    backend.pushText("x");
    backend.pushKey(enter);  // OK
    program.run();
    const std::string told = backend.screenWith("cannot be locked");
    EXPECT_NE(told.find("LOCKED.VRK"), std::string::npos) << told;
    backend.pushText("y");
    program.run();
    EXPECT_EQ(backend.pendingEvents(), 0u) << "told once";
    // The failed attempt must leave what stood in the way untouched.
    EXPECT_TRUE(fs::is_directory(lock));
}

TEST(ProgramOwner, OnlyAProgramStillRunningUnderItsOwnStartCountsAsRunning) {
    const ProgramOwner self = ProgramOwner::self();
    EXPECT_TRUE(self.running());
    EXPECT_EQ(ProgramOwner::fromText(self.text()), self);
    const pid_t waited = ::fork();
    // _exit ends the child without running the test program's exit handlers or flushing its copied
    // output buffers a second time.
    if (waited == 0) ::_exit(0);
    ::waitpid(waited, nullptr, 0);
    // Until it is waited for, an ended process keeps its number, so a check that the number exists
    // would wrongly call it running.
    const pid_t unwaited = ::fork();  // ended, never waited for
    if (unwaited == 0) ::_exit(0);
    // WNOWAIT waits for the child's end but leaves it unreaped, which the case below depends on.
    // The loop repeats the call if a signal interrupts it.
    while (::waitid(P_PID, unwaited, nullptr, WEXITED | WNOWAIT) != 0) {
    }
    // Process numbers are reused, so the start must match too. A process on another machine cannot
    // be checked from here and therefore counts as running, even under a number that has ended on
    // this one.
    const struct {
        const char* name;
        ProgramOwner owner;
        bool running;
    } cases[] = {
        {"this program", self, true},
        {"a process that has ended", {waited, self.host, "1"}, false},
        {"a process ended but not waited for", {unwaited, self.host, "1"}, false},
        {"another process under this one's number", {self.pid, self.host, self.started + "0"}, false},
        {"a program on another machine", {waited, self.host + "-elsewhere", "1"}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.owner.running(), c.running) << c.name;
    ::waitpid(unwaited, nullptr, 0);
    // A number without host and start is not a full owner, so no owner is read from it.
    EXPECT_FALSE(ProgramOwner::fromText("12"));
}

TEST(RecoveryDirectory, FollowsTheStateHomeElseTheHomeDirectory) {
    // A relative or empty state home is treated like an unset one, and the path under the home
    // directory is used.
    const struct {
        const char* state;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/state", "/home/u", "/state/korvast"},
        {"relative/state", "/home/u", "/home/u/.local/state/korvast"},
        {"", "/home/u", "/home/u/.local/state/korvast"},
        {nullptr, "/home/u", "/home/u/.local/state/korvast"},
    };
    const char* savedState = std::getenv("XDG_STATE_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied into strings because the pointers from getenv may no longer hold once the variables
    // are changed.
    const std::string state = savedState ? savedState : "";
    const std::string home = savedHome ? savedHome : "";
    for (const auto& c : cases) {
        if (c.state)
            setenv("XDG_STATE_HOME", c.state, 1);
        else
            unsetenv("XDG_STATE_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(Recovery::standardDirectory(), fs::path(c.expected)) << (c.state ? c.state : "(unset)");
    }
    // Tests the saved pointer and not the string, so that a variable that was unset is unset again
    // instead of being left empty.
    if (savedState)
        setenv("XDG_STATE_HOME", state.c_str(), 1);
    else
        unsetenv("XDG_STATE_HOME");
    setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace korvast
