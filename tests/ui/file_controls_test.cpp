/*
 * Tests wildcard matching and the file, directory and drive lists of a form, working on real
 * directories made for each test. The fixture builds an empty tree and opens a form with the three
 * lists and a default button. Tests then set paths or send key and mouse events through the
 * application, and read back the state of the control, the calls of its handlers or the drawn
 * screen. The screen is read after a redraw. The last test joins a drive list and a directory list
 * through a Change handler.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ui_test_support.h"

namespace korvast::ui {
namespace {

namespace fs = std::filesystem;

TEST(MatchesPattern, WildcardsWithoutRegardToCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A semicolon separates alternatives, and one match is enough. "*.*" accepts a name without a
    // dot, whereas "*.VRK" does need the dot, so plain "vrk" fails. A question mark stands for
    // exactly one character, which is why "ab.vrk" does not match "?.vrk".
    const Case cases[] = {
        {"sample.vrk", "*.VRK", true},
        {"SAMPLE.VRK", "*.vrk", true},
        {"sample.vrk.bak", "*.VRK", false},
        {"a.vrk", "?.vrk", true},
        {"ab.vrk", "?.vrk", false},
        {"data.dat", "*.VRK;*.DAT", true},
        {"data.txt", "*.VRK; *.DAT", false},
        {"noext", "*.*", true},
        {"x", "*", true},
        {"file1.vrk", "file*.v?k", true},
        {"vrk", "*.VRK", false},
        {"a*b", "a*b", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
    }
}

// A temporary directory tree for one test.
class TempTree : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time in separate
        // trees.
        root = fs::temp_directory_path() / ("korvast-ui-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that was broken off may have left a tree under the same name.
        fs::remove_all(root);
        fs::create_directories(root);
        // The path must exist before it can be made canonical. The directory list reports
        // canonical paths, so comparisons would fail if the temporary directory were reached
        // through a symbolic link.
        root = fs::canonical(root);
    }
    void TearDown() override {
        // With an error code the removal reports failure there instead of throwing out of the
        // teardown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // Parent directories have to exist already, since opening the stream creates the file but no
    // directories.
    void touch(const fs::path& file) { std::ofstream(root / file) << "x"; }

    fs::path root;
};

class FileControls : public TempTree, public testing::FormTest {
protected:
    Form& openDialog() {
        return open([](Form& f) {
            f.add<FileList>("File1", 0, 0, 8, 17);
            f.add<DirList>("Dir1", 0, 20, 7, 15);
            f.add<DriveList>("Drive1", 8, 20, 1, 15);
            auto& go = f.add<CommandButton>("Command1", 10, 0, 1, 12);
            // Enter in a control that has no use for it presses this button; the drive list test
            // counts those presses.
            f.setDefaultButton(&go);
        });
    }
};

TEST_F(FileControls, FileListMatchesThePatternIgnoringCaseAndSortsByName) {
    touch("sample.vrk");
    touch("Beta.VRK");
    touch("alpha.Vrk");
    touch("notes.txt");
    touch(".hidden.vrk");
    // A directory whose name fits the pattern, to show that the list holds files only. The dot
    // file above must be left out too.
    fs::create_directory(root / "dir.vrk");
    auto& files = openDialog().control<FileList>("File1");
    files.setPattern("*.VRK");
    files.setPath(root.string());
    // Sorting ignores case; by plain byte order Beta would come before alpha.
    EXPECT_EQ(files.items(), (std::vector<std::string>{"alpha.Vrk", "Beta.VRK", "sample.vrk"}));
    EXPECT_EQ(files.listIndex(), -1);
    EXPECT_EQ(files.fileName(), "");
    files.setPattern("*.txt;*.vrk");
    // The three files from before plus notes.txt, now that either pattern may match.
    EXPECT_EQ(files.listCount(), 4);
}

TEST_F(FileControls, FileListClickSelectsANameAndRefreshSeesNewFiles) {
    touch("one.vrk");
    auto& files = openDialog().control<FileList>("File1");
    files.setPattern("*.VRK");
    files.setPath(root.string());
    std::string clicked;
    // Reads the name inside the handler, so the selection must be in place before Click is raised.
    files.onClick([&] { clicked = files.fileName(); });
    const Rect r = files.screenRect();
    // The tree holds one matching file, so it is on the first row of the list.
    app.dispatch(Event::click(r.top, r.left + 1));
    EXPECT_EQ(clicked, "one.vrk");
    touch("two.vrk");
    // The new file appeared on disk without any call to the control, so the directory has to be
    // read again.
    files.refresh();
    EXPECT_EQ(files.listCount(), 2);
}

TEST_F(FileControls, FileListOfAMissingDirectoryIsEmpty) {
    auto& files = openDialog().control<FileList>("File1");
    files.setPath((root / "absent").string());
    EXPECT_EQ(files.listCount(), 0);
}

TEST_F(FileControls, DirListShowsThePathDownFromTheRootThenTheSubdirectories) {
    fs::create_directories(root / "work" / "zeta");
    fs::create_directories(root / "work" / "Alpha");
    // Hidden directories are expected to be missing from the list, as is the plain file below.
    fs::create_directories(root / "work" / ".git");
    touch("work/file.vrk");
    auto& dirs = openDialog().control<DirList>("Dir1");
    ASSERT_TRUE(dirs.setPath((root / "work").string()));
    const fs::path work = root / "work";
    std::vector<std::string> expectedPaths{"/"};
    fs::path built = "/";
    // Each step appends one component and records the result, giving every ancestor from the top
    // down to work itself. The leading slash is dropped by relative_path and is already in the
    // list.
    for (const auto& part : work.relative_path()) expectedPaths.push_back((built /= part).string());
    expectedPaths.push_back((work / "Alpha").string());
    expectedPaths.push_back((work / "zeta").string());
    std::vector<std::string> paths;
    for (int i = 0; i < dirs.listCount(); ++i) paths.push_back(dirs.entryPath(i));
    EXPECT_EQ(paths, expectedPaths);
    // The two subdirectories come last, so the current directory is third from the end.
    EXPECT_EQ(dirs.currentEntry(), dirs.listCount() - 3);
    EXPECT_EQ(dirs.listIndex(), dirs.currentEntry());
    EXPECT_EQ(dirs.highlightedPath(), work.string());
    // One entry per level, indented by its depth; subdirectories one deeper.
    app.redraw();
    const Rect r = dirs.screenRect();
    const fs::path relative = work.relative_path();
    // The number of components below the root: for a path like /tmp/tree/work it is 3, so "work"
    // is drawn on row 3, indented by 3.
    const int depth = static_cast<int>(std::distance(relative.begin(), relative.end()));
    // The row arithmetic below holds only if the whole list is visible; a scrolled list would
    // shift every entry.
    ASSERT_LE(dirs.listCount(), r.height);
    EXPECT_EQ(backend.screen().charAt(r.top, r.left), U'/');
    EXPECT_EQ(backend.screen().charAt(r.top + depth, r.left + depth), U'w');
    // The blank just before the name shows that the indent is exact and not merely long enough.
    EXPECT_EQ(backend.screen().charAt(r.top + depth, r.left + depth - 1), U' ');
    EXPECT_EQ(backend.screen().charAt(r.top + depth + 1, r.left + depth + 1), U'A');
}

TEST_F(FileControls, DirListPathChangeRaisesChangeAndABadPathChangesNothing) {
    fs::create_directories(root / "sub");
    auto& dirs = openDialog().control<DirList>("Dir1");
    ASSERT_TRUE(dirs.setPath(root.string()));
    int changes = 0;
    dirs.onChange([&] { ++changes; });
    EXPECT_TRUE(dirs.setPath((root / "sub").string()));
    EXPECT_EQ(dirs.path(), (root / "sub").string());
    // Resolves to the tree's root, which differs from the current path, so this is the second
    // change.
    EXPECT_TRUE(dirs.setPath((root / "sub" / "..").string()));  // made canonical
    EXPECT_EQ(dirs.path(), root.string());
    EXPECT_TRUE(dirs.setPath(root.string()));  // same path: no Change
    EXPECT_FALSE(dirs.setPath((root / "absent").string()));
    touch("plain");
    EXPECT_FALSE(dirs.setPath((root / "plain").string()));
    EXPECT_EQ(dirs.path(), root.string());
    // Moving to sub and back counts; the repeated path, the missing one and the plain file do not.
    EXPECT_EQ(changes, 2);
}

TEST_F(FileControls, DirListKeysHighlightRaisingClickAndDoubleClickOpens) {
    fs::create_directories(root / "sub");
    Form& dialog = openDialog();
    auto& dirs = dialog.control<DirList>("Dir1");
    ASSERT_TRUE(dirs.setPath(root.string()));
    int clicks = 0;
    int changes = 0;
    dirs.onClick([&] { ++clicks; });
    dirs.onChange([&] { ++changes; });
    dirs.setFocus();
    // Setting the path leaves the highlight on the current directory, so one step down reaches its
    // sole subdirectory.
    app.dispatch(Event::keyCode(key::down));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(dirs.highlightedPath(), (root / "sub").string());
    EXPECT_EQ(dirs.path(), root.string());  // highlighting does not open
    app.dispatch(Event::keyCode(key::up));
    EXPECT_EQ(dirs.highlightedPath(), root.string());
    app.dispatch(Event::keyCode(key::down));
    const Rect r = dirs.screenRect();
    // A deep temporary path can make the list scroll, so the index of the first visible entry is
    // subtracted to get the screen row.
    const int row = r.top + dirs.listIndex() - dirs.topIndex();
    app.dispatch(Event::doubleClick(row, r.left + 2));
    EXPECT_EQ(dirs.path(), (root / "sub").string());
    // The handler was attached after the first setPath, so the one change counted is the opening
    // by double click.
    EXPECT_EQ(changes, 1);
}

TEST_F(FileControls, DirListLosingTheFocusIsReported) {
    Form& dialog = openDialog();
    auto& dirs = dialog.control<DirList>("Dir1");
    int lost = 0;
    dirs.onLostFocus([&] { ++lost; });
    dirs.setFocus();
    app.dispatch(Event::keyCode(key::tab));
    EXPECT_EQ(lost, 1);
}

TEST_F(FileControls, DriveListFindsRootHomeAndMountDirectories) {
    fs::create_directories(root / "home" / "user");
    fs::create_directories(root / "media" / "usb2");
    fs::create_directories(root / "media" / "USB1");
    fs::create_directories(root / "mnt" / "data");
    touch("media/not-a-directory");
    // Home is passed in rather than read from the environment. Places come in the order root,
    // home, then the subdirectories of each parent sorted without regard to case, so USB1 precedes
    // usb2. The plain file and the absent parent add nothing.
    const auto places = DriveList::findPlaces((root / "home" / "user").c_str(),
                                              {root / "media", root / "mnt", root / "absent"});
    EXPECT_EQ(places, (std::vector<std::string>{
                          "/", (root / "home" / "user").string(), (root / "media" / "USB1").string(),
                          (root / "media" / "usb2").string(), (root / "mnt" / "data").string()}));
}

TEST_F(FileControls, DriveListFallsBackToTheRootAlone) {
    // A home that is null, empty or not there is left out, as is a parent that does not exist; the
    // root remains in each case.
    EXPECT_EQ(DriveList::findPlaces(nullptr, {root / "absent"}), (std::vector<std::string>{"/"}));
    EXPECT_EQ(DriveList::findPlaces("", {}), (std::vector<std::string>{"/"}));
    EXPECT_EQ(DriveList::findPlaces((root / "no-home").c_str(), {}), (std::vector<std::string>{"/"}));
}

TEST_F(FileControls, DriveListPlaceForAPathIsTheLongestHoldingPlace) {
    auto& drive = openDialog().control<DriveList>("Drive1");
    drive.setPlaces({"/", "/home/user", "/media/usb"});
    EXPECT_EQ(drive.placeFor("/home/user/work"), "/home/user");
    EXPECT_EQ(drive.placeFor("/home/user"), "/home/user");
    // Shares its first letters with /home/user but is not inside it, so a match has to end at a
    // path separator or at the end of the path.
    EXPECT_EQ(drive.placeFor("/home/username"), "/");
    EXPECT_EQ(drive.placeFor("/media/usb/a/b"), "/media/usb");
    EXPECT_EQ(drive.placeFor("/tmp"), "/");
}

TEST_F(FileControls, DriveListKeysChangeOrOpenAndChooseRaisingChange) {
    Form& dialog = openDialog();
    auto& drive = dialog.control<DriveList>("Drive1");
    drive.setPlaces({"/", "/home/user", "/media/usb"});
    drive.setDrive("/");
    std::vector<std::string> changes;
    drive.onChange([&] { changes.push_back(drive.drive()); });
    int defaults = 0;
    dialog.control<CommandButton>("Command1").onClick([&] { ++defaults; });
    drive.setFocus();
    app.dispatch(Event::keyCode(key::down));   // closed: changes at once
    app.dispatch(Event::keyCode(key::enter));  // closed: the default button
    EXPECT_FALSE(drive.isOpen());
    EXPECT_EQ(defaults, 1);
    Event altDown = Event::keyCode(key::down);
    // Alt is what separates opening the list from moving to the next place.
    altDown.alt = true;
    app.dispatch(altDown);  // opens
    EXPECT_TRUE(drive.isOpen());
    // In the open list this moves the highlight without raising Change; Enter then takes
    // /media/usb.
    app.dispatch(Event::keyCode(key::down));
    app.dispatch(Event::keyCode(key::enter));  // chooses
    EXPECT_FALSE(drive.isOpen());
    // Space opens the list as well. Up and Escape then leave /media/usb in place, so this round
    // adds nothing to the changes.
    app.dispatch(Event::character(U' '));
    app.dispatch(Event::keyCode(key::up));
    app.dispatch(Event::keyCode(key::escape));  // closes without choosing
    EXPECT_FALSE(drive.isOpen());
    // Closed again, so the key acts at once and goes back from /media/usb to /home/user.
    app.dispatch(Event::keyCode(key::up));
    EXPECT_EQ(changes, (std::vector<std::string>{"/home/user", "/media/usb", "/home/user"}));
    EXPECT_EQ(defaults, 1) << "Enter on the open list chooses; it does not press the default button";
}

TEST_F(FileControls, DriveListDropDownStaysInsideItsForm) {
    Form& dialog = openDialog();
    auto& drive = dialog.control<DriveList>("Drive1");
    // Eight entries do not fit below the field, near the bottom of the form.
    drive.setPlaces({"/", "/home/user", "/media/a", "/media/b", "/media/c", "/media/d", "/mnt/e", "/mnt/f"});
    drive.setDrive("/");
    drive.setFocus();
    app.dispatch(Event::character(U' '));
    ASSERT_TRUE(drive.isOpen());
    const Rect drop = drive.dropDownRect();
    const Rect form = dialog.bounds();
    // The strict comparisons keep the list off the first and last rows of the form too.
    EXPECT_GT(drop.top, form.top);
    EXPECT_LT(drop.bottom(), form.bottom());
    app.dispatch(Event::click(drop.bottom() - 1, drop.left + 1));  // the last entry shown
    EXPECT_FALSE(drive.isOpen());
    // The list starts at its first entry, so the last visible row holds the entry with index
    // height - 1, even when not all eight are shown.
    EXPECT_EQ(drive.drive(), drive.places()[static_cast<std::size_t>(drop.height - 1)]);
}

TEST_F(FileControls, DriveListDropDownByMouse) {
    Form& dialog = openDialog();
    auto& drive = dialog.control<DriveList>("Drive1");
    drive.setPlaces({"/", "/home/user", "/media/usb"});
    drive.setDrive("/");
    const Rect r = drive.screenRect();
    app.dispatch(Event::click(r.top, r.left + 1));
    ASSERT_TRUE(drive.isOpen());
    app.redraw();
    const Rect drop = drive.dropDownRect();
    EXPECT_TRUE(backend.screen().find("/media/usb").has_value());
    // Row 2 counted from 0 is the third place.
    app.dispatch(Event::click(drop.top + 2, drop.left + 1));
    EXPECT_EQ(drive.drive(), "/media/usb");
    EXPECT_FALSE(drive.isOpen());
    app.redraw();
    // This name was visible in the open list alone, so finding it now would mean the list had not
    // been wiped from the screen.
    EXPECT_FALSE(backend.screen().find("/home/user").has_value());
}

TEST_F(FileControls, DriveChangeHandlerCanPutTheDriveBackWhenItCannotBeRead) {
    // The file dialog's rule: an unreadable place leaves the list on the
    // place of the directory list's path.
    Form& dialog = openDialog();
    auto& drive = dialog.control<DriveList>("Drive1");
    auto& dirs = dialog.control<DirList>("Dir1");
    ASSERT_TRUE(dirs.setPath(root.string()));
    // The second place is never created, so the directory list refuses it.
    drive.setPlaces({"/", (root / "gone").string()});
    drive.setDrive("/");
    drive.onChange([&] {
        // After a refusal the directory list still has its old path, and placeFor turns that into
        // "/", the one place that holds it.
        if (!dirs.setPath(drive.drive())) drive.setDrive(drive.placeFor(dirs.path()));
    });
    drive.setFocus();
    app.dispatch(Event::keyCode(key::down));
    EXPECT_EQ(drive.drive(), "/");
    // Also shows that putting the drive back raises no further Change: a second run of the handler
    // would have opened "/" in the directory list.
    EXPECT_EQ(dirs.path(), root.string());
}

}  // namespace
}  // namespace korvast::ui
