#include "flow/file_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/test_support.h"
#include "flow/findings_list.h"
#include "program_fixture.h"
#include "ui/controls.h"

namespace korvast {
namespace {

namespace fs = std::filesystem;
using ui::key::enter;
using ui::key::escape;

// Runs each test in a fresh directory holding a few files.
class FileDialogTest : public ProgramTest {
protected:
    FileDialogTest() {
        // The process id keeps test processes that run side by side apart, and the removal that
        // follows clears what an earlier run with the same id left behind.
        directory_ = fs::temp_directory_path() / ("korvast-dialog-" + std::to_string(::getpid()));
        fs::remove_all(directory_);
        fs::create_directories(directory_ / "sub");
        for (const char* name : {"sample.vrk", "OTHER.VRK", "notes.txt"})
            std::ofstream(directory_ / name) << "x";
        // Must be read before the directory is changed, as the destructor goes back to it.
        previous_ = fs::current_path();
        fs::current_path(directory_);
        // Read back from the system, so that a temporary path that goes through a symbolic link is
        // held in its resolved form. The tests compare it with the paths the dialog reports.
        directory_ = fs::current_path();
    }
    ~FileDialogTest() override {
        // The process leaves the directory before it is removed, so that no later test starts in a
        // directory that no longer exists.
        fs::current_path(previous_);
        fs::remove_all(directory_);
    }

    // Opens the dialog as the start form or a menu would.
    void open(int mode) {
        // Modes 2 and 5 come from the main menu, 4 and 6 from the restart menu. Modes 1, 3 and 7
        // have no menu behind them.
        const char* menu = mode == 2 || mode == 5   ? formName::mainMenu
                           : mode == 4 || mode == 6 ? formName::restartMenu
                                                    : nullptr;
        // The menu is loaded but hidden, the state in which a menu leaves it while the dialog is
        // up. Tests check later whether it is shown again, kept hidden or unloaded.
        if (menu != nullptr) {
            app.show(menu);
            app.hide(menu);
        }
        showFileDialog(app, static_cast<std::int16_t>(mode));
        // Draws the dialog at once, as some tests read the screen or work out where to click
        // before they call run().
        app.redraw();
    }
    // The dialog from now on reads and converts real files.
    void useTheRealFileRoutines() {
        // Takes the place of the registration under the same name. It has to come before open(),
        // because the routines are handed to the dialog when it is built.
        app.registerForm(formName::fileDialog,
                         [this] { return std::make_unique<FileDialog>(data, FileRoutines::standard()); });
    }
    // Usable only while the dialog is loaded, since the result of the lookup is dereferenced.
    ui::Form& dialog() { return *app.form(formName::fileDialog); }
    ui::TextBox& fileName() { return dialog().control<ui::TextBox>("Filename"); }

    // Queues a click on the entry "sub" of the directory list, which highlights it.
    void clickOnTheSubdirectory() {
        // The entries are compared by full path, so the text a list shows for an entry does not
        // matter.
        auto& directories = dialog().control<ui::DirList>("Dir1");
        int sub = -1;
        for (int i = 0; i < directories.listCount(); ++i)
            if (directories.entryPath(i) == (directory_ / "sub").string()) sub = i;
        // A failure here returns from this helper only; the calling test goes on without the
        // click.
        ASSERT_GE(sub, 0);
        ui::Rect place = directories.screenRect();
        // The row on the screen is the entry's index less the number of entries scrolled off the
        // top. Entry 5 with topIndex 3 lies on the third row, top + 2.
        terminal.pushClick(place.top + sub - directories.topIndex(), place.left + 2);
    }

    // Types a name over the selected pattern and presses Enter.
    void enterName(const std::string& name) {
        // The pattern is selected when the dialog opens, so the first character replaces it.
        // Elsewhere the caller has to see to the selection.
        terminal.pushText(name);
        terminal.pushKey(enter);
    }

    fs::path directory_;
    fs::path previous_;
};

TEST_F(FileDialogTest, CaptionFollowsTheMode) {
    const char* captions[] = {"OPEN",
                              "SAVE",
                              "OPEN RESTART DATA",
                              "SAVE RESTART DATA",
                              "SAVE AND EXIT",
                              "SAVE RESTART DATA AND EXIT",
                              "CONVERT EXISTING TEMBRIX FILE"};
    for (int mode = 1; mode <= 7; ++mode) {
        open(mode);
        EXPECT_EQ(dialog().caption(), captions[mode - 1]);
        // Dialog and menu are unloaded after each mode, so that the next caption comes from a
        // newly built dialog.
        app.unload(formName::fileDialog);
        for (const char* menu : {formName::mainMenu, formName::restartMenu})
            if (app.isLoaded(menu)) app.unload(menu);
    }
}

TEST_F(FileDialogTest, OpensWithThePatternSelectedAndTheMatchingFiles) {
    open(1);
    EXPECT_EQ(fileName().text(), "*.VRK");
    EXPECT_EQ(dialog().focused(), &fileName());
    // All five characters of "*.VRK" are selected, so typing replaces the pattern.
    EXPECT_EQ(fileName().selLength(), 5);
    auto& files = dialog().control<ui::FileList>("File1");
    // The pattern matches without regard to case, which brings in "sample.vrk", and leaves out
    // "notes.txt".
    EXPECT_EQ(files.items(), (std::vector<std::string>{"OTHER.VRK", "sample.vrk"}));
    std::string text = screenText();
    EXPECT_NE(text.find("File Name:"), std::string::npos);
    EXPECT_NE(text.find("Files:"), std::string::npos);
    EXPECT_NE(text.find("Directories:"), std::string::npos);
    EXPECT_NE(text.find(directory_.filename().string()), std::string::npos);
    // Other tests count Tab presses along this order: two steps back from the directory list reach
    // the name, four steps on from the name reach Continue.
    std::vector<ui::Control*> order = dialog().tabOrder();
    ASSERT_EQ(order.size(), 6u);
    const char* names[] = {"Filename", "File1", "Dir1", "Drive1", "Command1", "Command2"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(order[i]->name(), names[i]);
}

TEST_F(FileDialogTest, EnterOnThePatternAppliesItAgainAndStays) {
    open(1);
    terminal.pushKey(enter);
    run();
    EXPECT_EQ(app.activeFormName(), formName::fileDialog);
    // A name with a wildcard is a pattern for the list, so no file routine may be called for it.
    EXPECT_TRUE(files.calls.empty());
    // A wildcard cannot be typed, but a pattern in the box is applied in upper case.
    fileName().setText("*.txt");
    terminal.pushKey(enter);
    run();
    // The pattern is put into upper case and still finds the lower-case "notes.txt".
    EXPECT_EQ(fileName().text(), "*.TXT");
    EXPECT_EQ(dialog().control<ui::FileList>("File1").items(), std::vector<std::string>{"notes.txt"});
}

TEST_F(FileDialogTest, FileNameBoxRefusesWildcardsAndColonAndKeepsSpaces) {
    open(2);
    // ":", "?" and "*" are dropped one by one while the characters around them stay, which leaves
    // "a bcde".
    terminal.pushText("a b:c?d*e");
    run();
    EXPECT_EQ(fileName().text(), "a bcde");
    // The text typed before is no longer selected; without this the name would be added to it.
    fileName().selectAll();
    enterName("my data file.vrk");
    run();
    ASSERT_EQ(files.calls.size(), 1u);
    EXPECT_EQ(files.calls[0].fileName, (directory_ / "my data file.vrk").string());
    EXPECT_EQ(data.currentFileName, "my data file.vrk");
}

TEST_F(FileDialogTest, OpeningBuildsTheFullNameAndRecordsTheTypedName) {
    open(1);
    enterName("sample.vrk");
    run();
    ASSERT_EQ(files.calls.size(), 1u);
    EXPECT_EQ(files.calls[0].routine, "readData");
    // Two names are kept: the routine gets the full path, while currentFileName holds what was
    // typed and appears in the menu's caption.
    EXPECT_EQ(files.calls[0].fileName, (directory_ / "sample.vrk").string());
    EXPECT_EQ(data.currentFileName, "sample.vrk");
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_EQ(app.form(formName::mainMenu)->caption(), "MAIN KORVAST MENU: sample.vrk");
    EXPECT_FALSE(app.isLoaded(formName::fileDialog));
}

TEST_F(FileDialogTest, OpeningMatchesANameWithoutRegardToCase) {
    open(1);
    enterName("SAMPLE.VRK");
    run();
    ASSERT_EQ(files.calls.size(), 1u);
    // The path uses the spelling found on the disk, the recorded name keeps that of the user.
    EXPECT_EQ(files.calls[0].fileName, (directory_ / "sample.vrk").string());
    EXPECT_EQ(data.currentFileName, "SAMPLE.VRK");
}

TEST_F(FileDialogTest, FullNameAtTheRootHasOneSlash) {
    // The root already ends in a slash, so adding another would give "//a.vrk".
    EXPECT_EQ(fullFileName("/", "a.vrk"), "/a.vrk");
    EXPECT_EQ(fullFileName("/home/x", "a.vrk"), "/home/x/a.vrk");
}

TEST_F(FileDialogTest, ATypedAbsolutePathOrDirectoryIsTakenAsSuch) {
    const std::string here = directory_.string();
    // A typed directory moves the lists and brings the pattern back instead of calling a routine.
    // For example "sub/.." is resolved to the directory itself, and "sub/new.vrk" is a file
    // although it starts with a directory.
    const struct {
        int mode;
        std::string typed;
        std::string written;    // the name the routine is called with; empty for none
        std::string directory;  // where the lists are afterwards
    } cases[] = {
        {2, here + "/sub/new.vrk", here + "/sub/new.vrk", here},
        {1, here + "/SAMPLE.VRK", here + "/sample.vrk", here},
        {2, "sub", "", here + "/sub"},
        {2, here + "/sub", "", here + "/sub"},
        {1, "/", "", "/"},
        {2, "sub/..", "", here},
        {2, "sub/new.vrk", here + "/sub/new.vrk", here},
    };
    for (const auto& c : cases) {
        // The calls pile up over the cases, and the check below expects just one.
        files.calls.clear();
        open(c.mode);
        enterName(c.typed);
        run();
        if (c.written.empty()) {
            EXPECT_TRUE(files.calls.empty()) << c.typed;
            EXPECT_EQ(app.activeFormName(), formName::fileDialog) << c.typed;
            EXPECT_EQ(dialog().control<ui::DirList>("Dir1").path(), c.directory) << c.typed;
            EXPECT_EQ(fileName().text(), "*.VRK") << c.typed;
        } else {
            ASSERT_EQ(files.calls.size(), 1u) << c.typed;
            EXPECT_EQ(files.calls[0].fileName, c.written);
            EXPECT_EQ(data.currentFileName, c.typed);
        }
        // Either may be the form left over, depending on whether the name was a directory or a
        // file, so each is unloaded only if it is loaded.
        for (const char* form : {formName::fileDialog, formName::mainMenu})
            if (app.isLoaded(form)) app.unload(form);
    }
}

TEST_F(FileDialogTest, ARefusedNameIsFollowedByTheReason) {
    // A real older file under the usual extension: the hint to use the conversion has to come from
    // its content, not its name.
    std::filesystem::copy_file(KORVAST_FIXTURES "/older.dat", directory_ / "old.vrk");
    ASSERT_EQ(::mkfifo((directory_ / "pipe.vrk").c_str(), 0600), 0);
    FileReport unreadable;
    // The escape character at the end must appear as the four characters \x1b, because sent as it
    // is it could act on the terminal.
    unreadable.problem = "line 3: text where a number is expected: 'x\x1b'";
    FileReport failing;
    failing.findings = {
        {"material 2", FieldId::specificGravity, "0", "greater than 0", InputGroup::material, 2, 0, 9, 108},
        {"month 6", FieldId::rainfall, "-1", "at least 0", InputGroup::climate, 6}};
    const struct {
        int mode;
        const char* typed;
        FileReport report;
        const char* reason;
    } cases[] = {
        {1, "missing.vrk", {}, "Not found."},
        {1, "notes.txt", unreadable, "Line 3: text where a number is expected: 'x\\x1b'."},
        {3, "notes.txt", {}, "Not a data file of either kind."},
        {1, "sample.vrk", failing, "must be greater than 0 (line 9, card 108), and 1 more."},
        {1, "old.vrk", unreadable, "TEMBRIX data file: use \"Convert an Existing TEMBRIX Data File\"."},
        // Never opened: it would keep the program waiting.
        {1, "pipe.vrk", {}, "Not a file that can be read to its end (a device or a pipe)."},
    };
    for (const auto& c : cases) {
        const char* routine = c.mode == 1 ? "readData" : "readRestart";
        // The status is the same for all cases; what differs is the report and the file on the
        // disk.
        files.statuses[routine] = fileUnusable;
        files.reports[routine] = c.report;
        open(c.mode);
        enterName(c.typed);
        terminal.pushKey(enter);                                  // OK
        // Findings mean that the file was readable, so a second box offers to open it for
        // correction, and it needs an answer of its own.
        if (!c.report.findings.empty()) terminal.pushKey(enter);  // No: not to be corrected
        run();
        const std::string box = boxTitled("Incorrect File Name, please try again.");
        EXPECT_NE(box.find(c.reason), std::string::npos) << c.reason << "\n" << box;
        app.unload(formName::fileDialog);
    }
    // Six names are tried but only five reach a reader. The pipe has to be turned away earlier, as
    // opening one for reading waits until something writes to it.
    EXPECT_EQ(files.calls.size(), 5u) << "the pipe is not read";
}

TEST_F(FileDialogTest, AClickOnAFileShowsItsName) {
    open(1);
    // Hides the fixture's files, the record of the routine calls, for the rest of the test.
    auto& files = dialog().control<ui::FileList>("File1");
    ui::Rect place = files.screenRect();
    // The second row of the list, which is "sample.vrk" after "OTHER.VRK".
    terminal.pushClick(place.top + 1, place.left + 1);
    run();
    EXPECT_EQ(fileName().text(), "sample.vrk");
}

// While an entry of the directory list is highlighted, Continue opens it and leaves the name
// alone. This uses up the highlight.
TEST_F(FileDialogTest, AHighlightedDirectoryOpensOnContinue) {
    open(1);
    auto& directories = dialog().control<ui::DirList>("Dir1");
    clickOnTheSubdirectory();
    terminal.pushKey(enter);
    run();
    EXPECT_EQ(directories.path(), (directory_ / "sub").string());
    EXPECT_TRUE(dialog().control<ui::FileList>("File1").items().empty());
    EXPECT_EQ(fileName().text(), "*.VRK");
    EXPECT_TRUE(files.calls.empty());
    // The next Continue acts on the name again.
    terminal.pushKey(ui::key::tab, true);
    terminal.pushKey(ui::key::tab, true);
    enterName("new.vrk");
    run();
    ASSERT_EQ(files.calls.size(), 1u);
    EXPECT_EQ(files.calls[0].fileName, (directory_ / "sub" / "new.vrk").string());
}

// A refused key in the name box is a change of the name, which ends the
// highlight; a paste of nothing the box takes changes nothing.
TEST_F(FileDialogTest, ARefusedKeyInTheNameEndsAHighlightAndARefusedPasteDoesNot) {
    struct Case {
        const char* what;
        ui::Event refused;
        std::string directoryAfterContinue;
    };
    // Continue shows whether the highlight survived: with it the lists move into "sub", without it
    // the pattern is applied again where they are. The typed "*" ends it although the text stays
    // "*.VRK"; the refused paste does not.
    for (const Case& c : {Case{"a typed \"*\"", ui::Event::character(U'*'), directory_.string()},
                          Case{"a pasted \"*?\"", ui::Event::paste(U"*?"), (directory_ / "sub").string()}}) {
        open(1);
        auto& directories = dialog().control<ui::DirList>("Dir1");
        clickOnTheSubdirectory();
        // Leaving the directory list does not end the highlight by itself, otherwise the paste
        // case could not open "sub".
        terminal.pushKey(ui::key::tab, true);
        terminal.pushKey(ui::key::tab, true);
        terminal.push(c.refused);
        terminal.pushKey(enter);
        run();
        EXPECT_EQ(fileName().text(), "*.VRK") << c.what;
        EXPECT_EQ(directories.path(), c.directoryAfterContinue) << c.what;
        EXPECT_TRUE(files.calls.empty()) << c.what;
        app.unload(formName::fileDialog);
    }
}

TEST_F(FileDialogTest, PassingTheDirectoryListHighlightsItsEntry) {
    open(1);
    terminal.pushText("sample.vrk");
    // Tab from the name through the lists to Continue.
    for (int i = 0; i < 4; ++i) terminal.pushKey(ui::key::tab);
    terminal.pushKey(enter);
    run();
    EXPECT_TRUE(files.calls.empty()) << "the first Continue opens the highlighted directory";
    EXPECT_EQ(app.activeFormName(), formName::fileDialog);
    // Opening the directory in this way keeps a typed name; only a pattern would be shown again as
    // a pattern.
    EXPECT_EQ(fileName().text(), "sample.vrk");
    terminal.pushKey(enter);
    run();
    ASSERT_EQ(files.calls.size(), 1u) << "the next Continue opens the typed name";
    EXPECT_EQ(files.calls[0].fileName, (directory_ / "sample.vrk").string());
}

TEST_F(FileDialogTest, ChoosingAPlaceMovesTheListsAndAnUnreadableOneIsPutBack) {
    open(1);
    auto& drives = dialog().control<ui::DriveList>("Drive1");
    auto& directories = dialog().control<ui::DirList>("Dir1");
    const std::string here = directory_.string();
    // Fixed places make the arrow keys predictable: the readable directory lies between the root
    // and one that does not exist.
    drives.setPlaces({"/", here, here + "/missing"});
    drives.setDrive(here);
    fileName().setText("typed.vrk");
    drives.setFocus();
    terminal.pushKey(ui::key::down);  // the missing place
    run();
    // The failed move is undone in the place list as well as in the directory list, so the two
    // still agree, and the typed name is kept.
    EXPECT_EQ(drives.drive(), here);
    EXPECT_EQ(directories.path(), here);
    EXPECT_EQ(fileName().text(), "typed.vrk");

    terminal.pushKey(ui::key::up);
    terminal.pushKey(ui::key::up);  // the root
    run();
    EXPECT_EQ(drives.drive(), "/");
    EXPECT_EQ(directories.path(), "/");
    EXPECT_EQ(dialog().control<ui::FileList>("File1").path(), "/");
    // A move that succeeds puts the pattern back, unlike the failed one before it.
    EXPECT_EQ(fileName().text(), "*.VRK");
}

// One row for reading: the mode and the status of the first routine, followed by what is expected.
// restartMode is the value afterwards, and routines lists the calls in order.
struct OpenCase {
    int mode;
    FileStatus status;
    const char* activeForm;  // nullptr: the dialog stays
    bool nameMessage;
    int restartMode;
    std::vector<std::string> routines;
};

class OpenStatus : public FileDialogTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenStatus, ActsByModeAndStatus) {
    const OpenCase& c = GetParam();
    // Mode 3 starts as restart work, the others as ordinary work, so a change of kind shows in the
    // value afterwards.
    data.restartMode = c.mode == 3 ? 1 : 0;
    open(c.mode);
    const char* first = c.mode == 1 ? "readData" : c.mode == 3 ? "readRestart" : "convertOlder";
    // Only the first routine gets the status. If the dialog goes on to the other reader, that one
    // reports success.
    files.statuses[first] = c.status;
    enterName("sample.vrk");
    // The Enters have to match the boxes that come up. One too many would go to the form below and
    // press a button there.
    if (c.nameMessage) terminal.pushKey(enter);                 // OK
    if (c.mode == 7 && c.status == 0) terminal.pushKey(enter);  // OK to the conversion's message
    run();
    EXPECT_EQ(!boxTitled("Incorrect File Name, please try again.").empty(), c.nameMessage);
    EXPECT_EQ(app.activeFormName(), c.activeForm ? c.activeForm : formName::fileDialog);
    EXPECT_EQ(data.restartMode, c.restartMode);
    std::vector<std::string> called;
    for (const auto& call : files.calls) called.push_back(call.routine);
    EXPECT_EQ(called, c.routines);
}

// In modes 1 and 3 status 1 makes the dialog try the other reader and switch the kind of work:
// mode 1 goes from readData to readRestart and ends on the restart menu with restartMode 1. Status
// 2 brings the name message, and statuses 3 and 9 leave the dialog up without one.
INSTANTIATE_TEST_SUITE_P(
    Table, OpenStatus,
    ::testing::Values(OpenCase{1, 0, formName::mainMenu, false, 0, {"readData"}},
                      OpenCase{1, 1, formName::restartMenu, false, 1, {"readData", "readRestart"}},
                      OpenCase{1, 2, nullptr, true, 0, {"readData"}},
                      OpenCase{1, 3, nullptr, false, 0, {"readData"}},
                      OpenCase{1, 9, nullptr, false, 0, {"readData"}},
                      OpenCase{3, 0, formName::restartMenu, false, 1, {"readRestart"}},
                      OpenCase{3, 1, formName::mainMenu, false, 0, {"readRestart", "readData"}},
                      OpenCase{3, 2, nullptr, true, 1, {"readRestart"}},
                      OpenCase{3, 9, nullptr, false, 1, {"readRestart"}},
                      OpenCase{7, 0, formName::mainMenu, false, 0, {"convertOlder"}},
                      OpenCase{7, 1, nullptr, false, 0, {"convertOlder"}},
                      OpenCase{7, 2, nullptr, true, 0, {"convertOlder"}},
                      OpenCase{7, 9, nullptr, false, 0, {"convertOlder"}}));

TEST_F(FileDialogTest, AFileOfTheOtherKindThatCannotBeReadAsThatKindIsRefused) {
    for (int mode : {1, 3}) {
        const bool restart = mode == 3;
        data.restartMode = restart ? 1 : 0;
        files.calls.clear();
        // The first reader says that the file is of the other kind, and the reader for that kind
        // then cannot use it. Both are set anew in each pass, since the two swap their parts.
        files.statuses = {{restart ? "readRestart" : "readData", fileOtherKind},
                          {restart ? "readData" : "readRestart", fileUnusable}};
        // Set for the second reader only, so finding this text in the box shows that the message
        // comes from the last attempt.
        files.reports[restart ? "readData" : "readRestart"].problem =
            "line 4: the file ends before all its values were read";
        open(mode);
        enterName("sample.vrk");
        terminal.pushKey(enter);  // OK
        run();
        EXPECT_EQ(app.activeFormName(), formName::fileDialog) << mode;
        EXPECT_NE(
            boxTitled("Incorrect File Name").find("Line 4: the file ends before all its values were read."),
            std::string::npos)
            << mode;
        // The kind may change only after the second reader has succeeded.
        EXPECT_EQ(data.restartMode, restart ? 1 : 0) << "the kind of work stays";
        EXPECT_EQ(files.calls.size(), 2u);
        app.unload(formName::fileDialog);
    }
}

TEST_F(FileDialogTest, OpeningADataFileFollowsItsSecondaryCompression) {
    data.incompressibleFoundation.secondaryStartPressure = 4;  // as the reader would leave it
    open(1);
    enterName("sample.vrk");
    run();
    EXPECT_EQ(data.secondaryCompression, 1);
}

// A file whose lines depart from its cards opens, says so on the bottom line,
// and F2 lists the warnings after what there is to mend.
TEST_F(FileDialogTest, AFileOpenedWithWarningsSaysSoAndF2ListsThem) {
    std::string text = testing::readBytes(KORVAST_FIXTURES "/sample.vrk");
    // Swaps two digits of the card number. If the fixture no longer held the text, find() would
    // return npos and replace() would throw, so the test cannot pass on an unchanged file.
    text.replace(text.find(" 104  20"), 8, " 140  20");
    // Breaks card 105 in two after its second value. The reader takes the remaining values from
    // the next line, so this is a warning and not an error.
    text.replace(text.find(" 105  1  2.7  .04"), 17, " 105  1  2.7\r\n  .04");
    // The plain name lands in the test's directory, which is the current one. The temporary stream
    // closes at the end of the statement, so the file is complete before the dialog reads it.
    std::ofstream("warned.vrk", std::ios::binary) << text;
    useTheRealFileRoutines();
    open(1);
    enterName("warned.vrk");
    run();
    ASSERT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_EQ(app.statusLine(), "warned.vrk opened with 2 warnings: F2 lists them");
    app.redraw();
    EXPECT_NE(screenText().find("warned.vrk opened with 2 warnings: F2 lists them"), std::string::npos);

    terminal.pushKey(ui::key::f2);
    run();
    ASSERT_EQ(app.activeFormName(), formName::findings);
    auto& list = app.form(formName::findings)->control<ui::ListBox>("List1");
    EXPECT_EQ(list.items(),
              (std::vector<std::string>{
                  "Warning: line 5, card 104: the line begins with '140', not with its card number",
                  "Warning: line 6, card 105: the line holds 2 values, the card has 5"}));
    app.redraw();
    EXPECT_NE(screenText().find("Nothing keeps the data from being saved; to look at:"), std::string::npos);
    EXPECT_NE(screenText().find("From reading the file"), std::string::npos) << screenText();
    EXPECT_EQ(app.statusLine(), "") << "the next key takes the notice away";
}

// The notice counts every warning F2 lists: a doubtful value too.
TEST_F(FileDialogTest, AFileOpenedWithADoubtfulValueSaysSo) {
    std::string text = testing::readBytes(KORVAST_FIXTURES "/sample.vrk");
    // Loses the decimal point, so 2.65 becomes 265: a number that can be read and used but is
    // doubtful.
    text.replace(text.find(" 108  2  2.65 "), 14, " 108  2  265 ");
    std::ofstream("doubtful.vrk", std::ios::binary) << text;
    useTheRealFileRoutines();
    open(1);
    enterName("doubtful.vrk");
    run();
    ASSERT_EQ(app.activeFormName(), formName::mainMenu);
    // One warning also checks the singular, where the test before has "2 warnings".
    EXPECT_EQ(app.statusLine(), "doubtful.vrk opened with 1 warning: F2 lists them");
}

// The checks below compare these two by address, so a row of the table has to name the constant
// itself and not repeat its words.
const char* const dataMessage = "There is Data Incorrect or Missing in the Data File,";
const char* const writeMessage = "The Data File could not be Written,";

// One row for saving. dialogStays and exits exclude each other; with neither, the menu or the list
// of findings comes next.
struct SaveCase {
    int mode;
    FileStatus status;
    const char* message;  // nullptr: none
    bool dialogStays;
    bool exits;
};

class SaveStatus : public FileDialogTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveStatus, ActsByModeAndStatus) {
    const SaveCase& c = GetParam();
    bool restart = c.mode == 4 || c.mode == 6;
    const char* menu = restart ? formName::restartMenu : formName::mainMenu;
    open(c.mode);
    files.statuses[restart ? "writeRestart" : "writeData"] = c.status;
    enterName("out.vrk");
    // Only the two error messages wait for an answer. An Enter queued without one would press a
    // button of the menu.
    if (c.message != nullptr) terminal.pushKey(enter);  // OK
    run();
    if (c.message != nullptr) {
        EXPECT_NE(boxTitled(c.message).find("ERROR!!"), std::string::npos);
    }
    // Whichever message is expected, the other one must not appear.
    EXPECT_TRUE(boxTitled(dataMessage).empty() || c.message == dataMessage);
    EXPECT_TRUE(boxTitled(writeMessage).empty() || c.message == writeMessage);
    ASSERT_EQ(files.calls.size(), 1u);
    EXPECT_EQ(files.calls[0].routine, restart ? "writeRestart" : "writeData");
    // The typed name is recorded even when the save fails.
    EXPECT_EQ(data.currentFileName, "out.vrk");
    EXPECT_EQ(app.quitRequested(), c.exits);
    if (c.exits) {
        // On leaving the program both forms are unloaded and the closing text goes to the
        // terminal.
        EXPECT_FALSE(app.isLoaded(menu));
        EXPECT_FALSE(app.isLoaded(formName::fileDialog));
        EXPECT_NE(terminal.written().find("KORVAST Iteractive Data Program"), std::string::npos);
    } else if (c.dialogStays) {
        EXPECT_EQ(app.activeFormName(), formName::fileDialog);
        // After a write error the menu stays hidden behind the dialog, which waits for another
        // name.
        EXPECT_FALSE(app.form(menu)->visible());
    } else if (c.message == dataMessage) {
        // The refusal's findings come next, over the menu kept hidden.
        EXPECT_FALSE(app.isLoaded(formName::fileDialog));
        EXPECT_EQ(app.activeFormName(), formName::findings);
        EXPECT_FALSE(app.form(menu)->visible());
    } else {
        EXPECT_FALSE(app.isLoaded(formName::fileDialog));
        EXPECT_TRUE(app.form(menu)->visible());
        EXPECT_EQ(app.activeFormName(), menu);
    }
}

// Statuses 0, 1 and 9 count as saved here, 2 means unfit data and 3 a failed write. Modes 5 and 6
// quit only after a save: with 2 or 3 the program stays, so the data are not lost.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveStatus,
    ::testing::Values(SaveCase{2, 0, nullptr, false, false}, SaveCase{2, 1, nullptr, false, false},
                      SaveCase{2, 2, dataMessage, false, false}, SaveCase{2, 3, writeMessage, true, false},
                      SaveCase{2, 9, nullptr, false, false}, SaveCase{5, 0, nullptr, false, true},
                      SaveCase{5, 1, nullptr, false, true}, SaveCase{5, 2, dataMessage, false, false},
                      SaveCase{5, 3, writeMessage, true, false}, SaveCase{5, 9, nullptr, false, true},
                      SaveCase{4, 0, nullptr, false, false}, SaveCase{4, 2, dataMessage, false, false},
                      SaveCase{4, 3, writeMessage, true, false}, SaveCase{6, 0, nullptr, false, true},
                      SaveCase{6, 2, dataMessage, false, false}, SaveCase{6, 3, writeMessage, true, false}));

// The menu's bottom line tells what a save wrote, until the next key; a
// save that failed tells nothing of the kind.
TEST_F(FileDialogTest, AfterASaveTheBottomLineSaysWhatWasWrittenUntilTheNextKey) {
    struct {
        int mode;
        const char* routine;
        FileStatus status;
        const char* told;  // nullptr: nothing
    } const cases[] = {{2, "writeData", fileOk, "Saved out.vrk, 578 bytes"},
                       {4, "writeRestart", fileOk, "Saved out.vrk, 578 bytes"},
                       {2, "writeData", fileWriteError, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        files.written[c.routine] = std::string(578, 'x');
        files.statuses[c.routine] = c.status;
        open(c.mode);
        enterName("out.vrk");
        if (c.told == nullptr) terminal.pushKey(enter);  // the error's OK
        run();
        // The rows are counted from 0, so this is the last line of the screen.
        const std::string bottom = app.screen().row(ui::Screen::rows - 1);
        if (c.told != nullptr) {
            EXPECT_NE(bottom.find(c.told), std::string::npos) << screenText();
            // A key that only moves within the menu is enough to take the notice away.
            terminal.pushKey(ui::key::down);
            run();
        }
        EXPECT_EQ(app.screen().row(ui::Screen::rows - 1).find("Saved"), std::string::npos) << screenText();
        // Without this the next case would find the file already there instead of saving under a
        // new name.
        fs::remove(directory_ / "out.vrk");
        for (const char* name : {formName::fileDialog, formName::mainMenu, formName::restartMenu})
            app.unload(name);
        files.written.clear();
        files.statuses.clear();
    }
}

// After a save the menu's caption names the file just written, as its bottom line does.
TEST_F(FileDialogTest, AfterASaveTheMenuCaptionNamesTheFileWritten) {
    struct {
        int mode;
        const char* routine;
        const char* caption;
    } const cases[] = {{2, "writeData", "MAIN KORVAST MENU: altenwerder.vrk"},
                       {4, "writeRestart", "MAIN KORVAST RESTART MENU: altenwerder.vrk"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // With no name the caption would read UNTITLED.VRK, so an old caption left standing would
        // be noticed.
        data.currentFileName.clear();
        files.written[c.routine] = "x";
        open(c.mode);
        enterName("altenwerder.vrk");
        run();
        EXPECT_NE(app.screen().find(c.caption), std::nullopt) << screenText();
        EXPECT_EQ(app.screen().find("UNTITLED.VRK"), std::nullopt) << screenText();
        fs::remove(directory_ / "altenwerder.vrk");
        for (const char* name : {formName::fileDialog, formName::mainMenu, formName::restartMenu})
            app.unload(name);
        files.written.clear();
    }
}

// Saving over a file that is not the one the data came from asks first.
struct ReplaceCase {
    const char* name;
    const char* opened;  // opened through the dialog first; nullptr: new data
    // What happens on the disk between opening and saving. A plain function pointer is enough, as
    // the lambdas in the table capture nothing.
    void (*meanwhile)(const fs::path& directory);
    const char* savedAs;
    const char* question;  // nullptr: saved without a question
};

// A file is replaced without a question only if it is the one the data came from and still as it
// was, or if nothing is there any more. "./sample.vrk" counts as the same file, so it is not the
// typed spelling that is compared.
const ReplaceCase replaceCases[] = {
    {"a new file", nullptr, [](const fs::path&) {}, "new.vrk", nullptr},
    {"over an existing file with new data", nullptr, [](const fs::path&) {}, "sample.vrk",
     "sample.vrk\ralready exists. Replace it?"},
    {"the opened file, unchanged", "sample.vrk", [](const fs::path&) {}, "sample.vrk", nullptr},
    {"the opened file under another spelling", "sample.vrk", [](const fs::path&) {}, "./sample.vrk", nullptr},
    {"another existing file", "sample.vrk", [](const fs::path&) {}, "OTHER.VRK",
     "OTHER.VRK\ralready exists. Replace it?"},
    {"the opened file, rewritten by another program", "sample.vrk",
     [](const fs::path& d) { std::ofstream(d / "sample.vrk") << "changed"; }, "sample.vrk",
     "sample.vrk\rhas been changed since it was opened. Replace it?"},
    {"the opened file, replaced by another program", "sample.vrk",
     [](const fs::path& d) {
         // The new content "y" is as long as the old "x", so the size alone would not show that
         // another file has taken the name.
         std::ofstream(d / "new.tmp") << "y";
         fs::rename(d / "new.tmp", d / "sample.vrk");
     },
     "sample.vrk", "sample.vrk\rhas been changed since it was opened. Replace it?"},
    {"the opened file, deleted meanwhile", "sample.vrk",
     [](const fs::path& d) { fs::remove(d / "sample.vrk"); }, "sample.vrk", nullptr},
};

TEST_F(FileDialogTest, SavingOverAnotherOrAChangedFileAsksFirstWithNoAsTheDefault) {
    for (const ReplaceCase& c : replaceCases) {
        for (bool yes : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (yes ? ", answered Yes" : ", answered No"));
            // Forgets the file opened in the pass before, which would otherwise still count as the
            // source of the data.
            data.reset();
            files.calls.clear();
            // Put back for each pass, as some cases rewrite or delete it.
            std::ofstream(directory_ / "sample.vrk") << "x";
            if (c.opened) {
                open(1);
                enterName(c.opened);
                run();
                app.unload(formName::mainMenu);
            }
            c.meanwhile(directory_);
            open(2);
            enterName(c.savedAs);
            if (c.question) {
                if (yes)
                    terminal.pushText("y");
                else
                    terminal.pushKey(enter);  // the default
            }
            run();
            // Judged by the last call, because opening the file first has already recorded a read.
            const bool written = !files.calls.empty() && files.calls.back().routine == "writeData";
            if (c.question) {
                const std::string box = boxTitled("Replace it?");
                // The question is cut at the "\r". The box draws the halves on separate lines, so
                // the whole text would never be found in one piece.
                std::string first(c.question, std::strchr(c.question, '\r'));
                std::string second(std::strchr(c.question, '\r') + 1);
                EXPECT_NE(box.find(first), std::string::npos) << box;
                EXPECT_NE(box.find(second), std::string::npos) << box;
                EXPECT_NE(box.find("SAVE"), std::string::npos) << "titled as the dialog";
                EXPECT_EQ(written, yes);
                EXPECT_EQ(app.activeFormName(), yes ? formName::mainMenu : formName::fileDialog);
                // A declined name never becomes the data's name, which the menu shows.
                EXPECT_EQ(data.currentFileName, yes ? c.savedAs : c.opened ? c.opened : "");
            } else {
                EXPECT_TRUE(written);
                EXPECT_EQ(app.activeFormName(), formName::mainMenu);
            }
            // Drops the recorded screens, so that boxTitled() cannot find the question of an
            // earlier pass.
            terminal.screens.clear();
            app.unload(formName::fileDialog);
            app.unload(formName::mainMenu);
        }
    }
}

TEST_F(FileDialogTest, AfterASaveTheSavedFileIsTheOneTheDataCameFrom) {
    FileRoutines writing = files.routines();
    writing.writeData = [this](ProjectData&, const std::string& name, FileStatus&, FileReport&) {
        files.calls.push_back({"writeData", name});
        // The number of calls goes into the text, so the second save changes the content and the
        // remembered identity has to follow.
        std::ofstream(name) << "written " << files.calls.size() << " times";
    };
    app.registerForm(formName::fileDialog,
                     [this, writing] { return std::make_unique<FileDialog>(data, writing); });
    // Counts as unsaved edits, which the save has to clear.
    data.editCount = 4;
    open(2);
    enterName("new.vrk");
    run();
    EXPECT_EQ(data.currentFilePath, (directory_ / "new.vrk").string());
    EXPECT_EQ(data.currentFileIdentity, identityOf((directory_ / "new.vrk").string()));
    EXPECT_FALSE(data.hasUnsavedChanges());
    // Saved again: no question.
    open(2);
    enterName("new.vrk");
    run();
    // No answer to a question is queued, so the second write can be recorded only if none was
    // asked.
    EXPECT_EQ(files.calls.size(), 2u);
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
}

TEST_F(FileDialogTest, AfterASaveTheDataHoldWhatTheFileHolds) {
    useTheRealFileRoutines();
    data = testing::sampleProject();
    // Set to 0 so that the kinds found afterwards, 1 for a data file and 2 for a restart file, can
    // only come from the save.
    data.fileKind = 0;
    // The writer puts .04 into the file in place of 0.3. After the save the data in memory have to
    // hold .04 too, or they would differ from what opening the file gives.
    data.materials[1].alphaRatio = 0.3f;  // without secondary compression the file holds .04
    open(2);
    enterName("new.vrk");
    run();
    ASSERT_TRUE(fs::exists(directory_ / "new.vrk"));
    EXPECT_EQ(data.fileKind, 1);
    EXPECT_EQ(data.materials[1].alphaRatio, 0.04f);

    // The same data saved as restart work, which changes the kind of the file.
    data.restartMode = restartWork;
    data.fileKind = 0;
    open(4);
    enterName("restart.vrk");
    run();
    ASSERT_TRUE(fs::exists(directory_ / "restart.vrk"));
    EXPECT_EQ(data.fileKind, 2);
}

TEST_F(FileDialogTest, AFailedSaveSaysWhyOnALineOfItsOwn) {
    const char* reasons[] = {
        "cannot be written: No space left on device", "cannot be written: Permission denied",
        "cannot be written: Read-only file system", "cannot be written: Input/output error"};
    for (const char* reason : reasons) {
        SCOPED_TRACE(reason);
        files.statuses["writeData"] = fileWriteError;
        files.reports["writeData"].problem = reason;
        open(2);
        enterName("out.vrk");
        terminal.pushKey(enter);  // OK
        run();
        std::string expected = std::string(reason) + ".";
        // The reason is shown as a sentence, so "cannot be written: Permission denied" becomes
        // "Cannot be written: Permission denied."
        expected[0] = 'C';
        const std::string box = boxTitled("please check the File Name and the Disk.");
        // The box's border right before the text shows that the reason begins a line and does not
        // run on from the message.
        EXPECT_NE(box.find("║ " + expected), std::string::npos) << box;
        app.unload(formName::fileDialog);
        app.unload(formName::mainMenu);
    }
}

TEST_F(FileDialogTest, ASaveWhoseDirectoryCouldNotBeFlushedIsSavedAndSaysSo) {
    FileRoutines writing = files.routines();
    writing.writeData = [this](ProjectData&, const std::string& name, FileStatus&, FileReport& report) {
        files.calls.push_back({"writeData", name});
        std::ofstream(name) << "written " << files.calls.size() << " times";
        // Passed as a warning and not as a problem, with the status left alone: the file is there,
        // so the save counts as done.
        report.warning =
            "was written, but may not survive a power failure: its directory cannot be flushed to disk: "
            "Input/output error";
    };
    app.registerForm(formName::fileDialog,
                     [this, writing] { return std::make_unique<FileDialog>(data, writing); });
    data.editCount = 4;
    open(2);
    enterName("new.vrk");
    // Closes the box with the warning, which comes up although the save succeeded.
    terminal.pushKey(enter);  // OK
    run();
    const std::string box = boxTitled("may not survive a power failure");
    EXPECT_NE(box.find("new.vrk"), std::string::npos) << box;
    EXPECT_TRUE(boxTitled("could not be Written").empty());
    // The edits are in the file, so the warning must not leave the data marked as unsaved.
    EXPECT_FALSE(data.hasUnsavedChanges());
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    // Its own write is no change by another program: saved again without a question.
    data.editCount = 5;
    open(2);
    enterName("new.vrk");
    terminal.pushKey(enter);  // OK
    run();
    EXPECT_TRUE(boxTitled("has been changed since it was opened").empty());
    EXPECT_EQ(files.calls.size(), 2u);
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
}

// An empty currentFilePath means that no file counts as the source of the data, so a later save
// over an existing file has to ask.
TEST_F(FileDialogTest, AFailedSaveOrAConversionHoldsNoFile) {
    data.editCount = 2;
    files.statuses["writeData"] = fileUnusable;
    open(2);
    enterName("new.vrk");
    terminal.pushKey(enter);  // OK to the data message
    run();
    EXPECT_TRUE(data.currentFilePath.empty());
    // The two edits were not written and remain unsaved.
    EXPECT_TRUE(data.hasUnsavedChanges());
    app.unload(formName::mainMenu);
    open(7);
    enterName("sample.vrk");
    terminal.pushKey(enter);  // OK to the conversion's message
    run();
    EXPECT_TRUE(data.currentFilePath.empty())
        << "saving the conversion must not silently replace the older file";
}

// The name is recorded when the save is tried, but the menu takes its caption when it is loaded.
// The hidden menu that comes back therefore still shows "sample.vrk".
TEST_F(FileDialogTest, TheMenuShowsTheTriedNameOnlyOnceItIsShownAfresh) {
    data.currentFileName = "sample.vrk";
    open(2);
    files.statuses["writeData"] = fileUnusable;
    enterName("copy.vrk");
    terminal.pushKey(enter);   // OK to the data message
    // The refused save opens the list of findings over the menu, so it takes one more key to get
    // back.
    terminal.pushKey(escape);  // from the findings back to the menu
    run();
    EXPECT_EQ(data.currentFileName, "copy.vrk");
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_EQ(app.form(formName::mainMenu)->caption(), "MAIN KORVAST MENU: sample.vrk");
    app.unload(formName::mainMenu);
    show(formName::mainMenu);
    EXPECT_EQ(app.form(formName::mainMenu)->caption(), "MAIN KORVAST MENU: copy.vrk");
}

TEST_F(FileDialogTest, AFailedOpenKeepsTheDialogForAnotherName) {
    files.statuses["readData"] = fileUnusable;
    open(1);
    enterName("missing.vrk");
    terminal.pushKey(enter);  // OK to the name message
    run();
    EXPECT_EQ(app.activeFormName(), formName::fileDialog);
    // The name is recorded although the file was not opened, and it stays in the box, so a further
    // Enter tries it again.
    EXPECT_EQ(data.currentFileName, "missing.vrk");
    EXPECT_EQ(fileName().text(), "missing.vrk");
    // The file becomes readable in the meantime, and the second attempt needs nothing but Enter.
    files.statuses["readData"] = fileOk;
    terminal.pushKey(enter);
    run();
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_EQ(files.calls.size(), 2u);
}

TEST_F(FileDialogTest, SavingUnderNoNameGivesTheNameMessage) {
    for (int mode : {2, 4, 5, 6}) {
        data.currentFileName = "sample.vrk";
        open(mode);
        // Emptied directly, which leaves neither a pattern nor a name to act on.
        fileName().setText("");
        terminal.pushKey(enter);
        terminal.pushKey(enter);  // OK to the name message
        run();
        const std::string box = boxTitled("Incorrect File Name, please try again.");
        EXPECT_NE(box.find("No file name is typed"), std::string::npos) << mode << box;
        EXPECT_EQ(app.activeFormName(), formName::fileDialog) << mode;
        EXPECT_EQ(fileName().text(), "") << mode;
        // An empty name must be stopped before the writer is called, and it must not replace the
        // recorded name either.
        EXPECT_TRUE(files.calls.empty()) << mode;
        EXPECT_EQ(data.currentFileName, "sample.vrk") << mode;
        terminal.screens.clear();
        app.unload(formName::fileDialog);
        for (const char* menu : {formName::mainMenu, formName::restartMenu})
            if (app.isLoaded(menu)) app.unload(menu);
    }
}

TEST_F(FileDialogTest, TheConvertDialogListsTheFilesThatReadAsOlderFiles) {
    // The same older file goes under two names, one without an extension, while "real.vrk" is a
    // current data file. The conversion has to choose by content, which also leaves out the files
    // holding just "x".
    fs::copy_file(KORVAST_FIXTURES "/older.dat", directory_ / "old1.dat");
    fs::copy_file(KORVAST_FIXTURES "/older.dat", directory_ / "PROJECT");  // no extension
    fs::copy_file(KORVAST_FIXTURES "/sample.vrk", directory_ / "real.vrk");
    open(7);
    EXPECT_EQ(fileName().text(), "*.*");
    // The order ignores case: "old1.dat" comes before "PROJECT", which a comparison of the bytes
    // would put first.
    EXPECT_EQ(dialog().control<ui::FileList>("File1").items(),
              (std::vector<std::string>{"old1.dat", "PROJECT"}));
    app.unload(formName::fileDialog);
    open(1);  // the other modes list as before
    EXPECT_EQ(dialog().control<ui::FileList>("File1").items(),
              (std::vector<std::string>{"OTHER.VRK", "real.vrk", "sample.vrk"}));
}

TEST_F(FileDialogTest, AConversionSaysSoWithTheValuesStillToEnter) {
    useTheRealFileRoutines();
    fs::copy_file(KORVAST_FIXTURES "/older.dat", directory_ / "old1.dat");
    open(7);
    enterName("old1.dat");
    terminal.pushKey(enter);  // OK
    run();
    const std::string box = boxTitled("CONVERTED");
    EXPECT_NE(box.find("old1.dat converted."), std::string::npos) << box;
    EXPECT_NE(
        box.find(std::to_string(findingsToMend(data).size()) + " values still need entering: F2 on the menu"),
        std::string::npos)
        << box;
    // More than one, since the message checked above uses the plural.
    EXPECT_GT(findingsToMend(data).size(), 1u);
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
}

TEST_F(FileDialogTest, AFileThatFailsOnlyTheCheckCanBeOpenedToCorrectIt) {
    useTheRealFileRoutines();
    std::ifstream in(KORVAST_FIXTURES "/sample.vrk");
    // The extra parentheses around the first iterator keep the line from being read as the
    // declaration of a function.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Turns the specific gravity of material 2 from 2.65 into 0, which can be read but fails the
    // check.
    text.replace(text.find(" 108  2  2.65 "), 14, " 108  2  0 ");
    std::ofstream(directory_ / "spoiled.vrk") << text;
    // Only the first 200 characters, so the file ends before its values do.
    std::ofstream(directory_ / "cut.vrk") << text.substr(0, 200);

    // No is the default: the dialog stays for another name.
    open(1);
    enterName("spoiled.vrk");
    terminal.pushKey(enter);  // OK to the name message
    terminal.pushKey(enter);  // the default answer
    run();
    EXPECT_NE(boxTitled("Incorrect File Name").find("specific gravity of solids is 0"), std::string::npos);
    EXPECT_NE(boxTitled("Open it to correct the data?").find("It can be saved once the data pass the check."),
              std::string::npos);
    EXPECT_EQ(app.activeFormName(), formName::fileDialog);
    EXPECT_TRUE(data.currentFilePath.empty());

    // Yes: the data as read, the list of what to correct over the menu.
    terminal.screens.clear();
    // The refused name is still in the box, so it need not be typed again.
    terminal.pushKey(enter);  // Continue with the name still typed
    terminal.pushKey(enter);  // OK
    terminal.pushText("y");
    run();
    ASSERT_EQ(app.activeFormName(), formName::findings);
    EXPECT_TRUE(app.isLoaded(formName::mainMenu));
    // The entry is found under its material number, and the number read after the bad value shows
    // that reading did not stop there.
    EXPECT_EQ(data.materials[2].specificGravity, 0);
    EXPECT_EQ(data.materials[2].materialId, 2) << "read to the end";
    // The file now counts as the source of the data even though it failed the check, and nothing
    // has been edited yet.
    EXPECT_EQ(data.currentFilePath, (directory_ / "spoiled.vrk").string());
    EXPECT_FALSE(data.hasUnsavedChanges());
    EXPECT_NE(screenText().find("material 2: specific gravity of solids is 0"), std::string::npos);
    app.unload(formName::findings);
    app.unload(formName::mainMenu);

    // A file that stops early names no value: nothing to correct, no question.
    terminal.screens.clear();
    // This report holds no findings, so only the name message has to be answered; a question would
    // find no key waiting for it.
    open(1);
    enterName("cut.vrk");
    terminal.pushKey(enter);  // OK
    run();
    EXPECT_FALSE(boxTitled("Incorrect File Name").empty());
    EXPECT_TRUE(boxTitled("Open it to correct the data?").empty());
    EXPECT_EQ(app.activeFormName(), formName::fileDialog);
}

TEST_F(FileDialogTest, TheDialogStartsWhereTheLastFileWas) {
    std::ofstream(directory_ / "sub" / "deep.vrk") << "x";
    std::string problem;
    // Opens the file without the dialog, which must still remember its directory for the next one.
    // The name is relative to the current directory, and a null result means failure.
    ASSERT_NE(openNamedFile(data, "sub/deep.vrk", false, files.routines(), problem), nullptr) << problem;
    open(2);
    auto& directories = dialog().control<ui::DirList>("Dir1");
    EXPECT_EQ(directories.path(), (directory_ / "sub").string());
    EXPECT_EQ(dialog().control<ui::FileList>("File1").items(), std::vector<std::string>{"deep.vrk"});
    // Saved elsewhere: the next dialog starts there.
    enterName((directory_ / "saved.vrk").string());
    run();
    ASSERT_EQ(app.activeFormName(), formName::mainMenu);
    open(2);
    EXPECT_EQ(dialog().control<ui::DirList>("Dir1").path(), directory_.string());
    app.unload(formName::fileDialog);
    // A remembered directory that is gone must not leave the lists empty; the dialog falls back on
    // the current directory, which is the test's own.
    data.fileDialogDirectory = (directory_ / "gone").string();  // removed meanwhile
    open(2);
    EXPECT_EQ(dialog().control<ui::DirList>("Dir1").path(), directory_.string());
}

// After a refused name the name box has the focus with the name selected, so
// the next name typed replaces it, wherever the focus was before.
TEST_F(FileDialogTest, ARefusedNameIsSelectedForTheNextOne) {
    const struct {
        const char* name;
        int mode;
        const char* routine;
        FileStatus status;
        const char* typed;
        // Enter is the Continue key wherever the focus is, so the focus has to be moved back to
        // the name from the list.
        bool fromTheFileList;  // Enter pressed in the file list rather than in the name box
        bool declineReplacing;
    } cases[] = {
        {"not found", 1, "readData", fileUnusable, "missing.vrk", false, false},
        {"picked from the list", 1, "readData", fileUnusable, "sample.vrk", true, false},
        {"a write error", 2, "writeData", fileWriteError, "new.vrk", false, false},
        {"replacing declined", 2, "writeData", fileOk, "OTHER.VRK", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        files.statuses.clear();
        files.statuses[c.routine] = c.status;
        open(c.mode);
        terminal.pushText(c.typed);
        // The focus moves at once while the typed text waits for run(). The letters therefore go
        // to the file list and choose "sample.vrk" there.
        if (c.fromTheFileList) dialog().control<ui::FileList>("File1").setFocus();
        terminal.pushKey(enter);
        // A declined replacement has no message to close, so the answer takes the place of the OK.
        if (c.declineReplacing)
            terminal.push(ui::Event::character(U'n'));
        else
            terminal.pushKey(enter);  // OK
        run();
        ASSERT_EQ(app.activeFormName(), formName::fileDialog);
        EXPECT_TRUE(fileName().hasFocus());
        EXPECT_EQ(fileName().text(), c.typed);
        EXPECT_EQ(fileName().selStart(), 0);
        // The whole name is selected, from 0 over its full length: 11 characters for
        // "missing.vrk".
        EXPECT_EQ(fileName().selLength(), static_cast<int>(std::strlen(c.typed)));
        // Typed without selecting anything first, so the box would read otherwise if part of the
        // old name were left.
        terminal.pushText("b.vrk");
        run();
        EXPECT_EQ(fileName().text(), "b.vrk");
        app.unload(formName::fileDialog);
        app.unload(formName::mainMenu);
    }
}

TEST_F(FileDialogTest, CancelReturnsWhereTheDialogCameFrom) {
    struct Cancel {
        int mode;
        const char* back;
    };
    // Opening and converting go back to the start form, saving goes back to the menu it was called
    // from.
    for (Cancel c : {Cancel{1, formName::start}, Cancel{3, formName::start}, Cancel{7, formName::start},
                     Cancel{2, formName::mainMenu}, Cancel{5, formName::mainMenu},
                     Cancel{4, formName::restartMenu}, Cancel{6, formName::restartMenu}}) {
        data.title = "KEEP";
        open(c.mode);
        terminal.pushKey(escape);
        run();
        EXPECT_EQ(app.activeFormName(), c.back) << c.mode;
        EXPECT_FALSE(app.isLoaded(formName::fileDialog));
        // Going back to the start form empties the data, while a cancelled save must leave them as
        // they were.
        EXPECT_EQ(data.title, c.back == formName::start ? "" : "KEEP") << c.mode;
        EXPECT_TRUE(files.calls.empty());
        app.unload(c.back);
    }
}

}  // namespace
}  // namespace korvast
