/*
 * Drives the start form from its layout to each way out of it. Tests load the form with show,
 * queue keys or Alt events on the terminal, and call run to have them handled; nothing queued
 * takes effect before that. Results are read from the active form, the shared project data and the
 * terminal's record. Loading the form resets the data, so a test that needs old data must set it
 * before show.
 */
#include "flow/start_form.h"

#include <gtest/gtest.h>

#include "program_fixture.h"
#include "ui/controls.h"

namespace korvast {
namespace {

using ui::key::enter;
using ui::key::escape;

class StartFormTest : public ProgramTest {};

TEST_F(StartFormTest, IsLaidOutAsDesigned) {
    show(formName::start);
    const ui::Screen& screen = app.screen();
    // The form's client area starts one cell inside its border at row 1, column 7.
    EXPECT_EQ(screen.find("KORVAST")->row, 1);
    EXPECT_EQ(screen.find("INTERACTIVE DATA PROGRAM"), (ui::Point{3, 28}));
    EXPECT_EQ(screen.charAt(5, 14), U'┌');
    EXPECT_EQ(screen.charAt(5, 15), U'─');
    EXPECT_EQ(screen.charAt(5, 64), U'┐');
    // Rows 6 to 9 are the box's sides; its corners on rows 5 and 10 are checked apart from them.
    for (int row = 6; row <= 9; ++row) {
        EXPECT_EQ(screen.charAt(row, 14), U'│') << row;
        EXPECT_EQ(screen.charAt(row, 64), U'│') << row;
    }
    EXPECT_EQ(screen.charAt(10, 14), U'└');
    EXPECT_EQ(screen.charAt(10, 64), U'┘');
    EXPECT_EQ(screen.find("By:"), (ui::Point{6, 16}));
    EXPECT_EQ(screen.find("Version 1.0"), (ui::Point{9, 20}));
    const char* options[] = {"Create New Data File", "Edit Existing Data File",
                             "Create New Restart Data File", "Edit Existing Restart Data File",
                             "Convert an Existing TEMBRIX Data File"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(screen.find(options[i]), (ui::Point{12 + i, 22})) << options[i];
    // The fifth option's caption goes on below its first line: that one is at row 12 + 4 = 16,
    // this one at 17, in the same column.
    EXPECT_EQ(screen.find("to VOREN Format"), (ui::Point{17, 22}));
    EXPECT_NE(screen.row(12).find("(•) Create New Data File"), std::string::npos);
    EXPECT_TRUE(app.form(formName::start)->element<ui::OptionButton>("Option1", 0).value());
    EXPECT_TRUE(screen.find("Continue").has_value());
    EXPECT_TRUE(screen.find("Exit").has_value());
    EXPECT_GE(screen.find("Continue")->row, 19);
}

TEST_F(StartFormTest, EveryLoadClearsTheData) {
    // These values are set before show, since it is the load that must clear them. The material
    // entry lies at index 2, so the array itself has to be reset and not just its count.
    data.title = "OLD";
    data.fillMaterialCount = 3;
    data.materials[2].specificGravity = 2.7f;
    data.currentFileName = "A.VRK";
    data.restartMode = 1;
    show(formName::start);
    EXPECT_EQ(data.title, "");
    EXPECT_EQ(data.fillMaterialCount, 0);
    EXPECT_EQ(data.materials[2].specificGravity, 0);
    EXPECT_EQ(data.currentFileName, "");
    EXPECT_EQ(data.restartMode, 0);
}

// One row for each option: option counts from 0 and is also the number of Down presses that reach
// it. A fileDialogMode of 0 means that no file dialog is expected.
struct Handover {
    int option;
    const char* next;
    int restartMode;
    int fileDialogMode;
};

class StartFormHandover : public StartFormTest, public ::testing::WithParamInterface<Handover> {};

TEST_P(StartFormHandover, SetsTheModesAndShowsTheNextForm) {
    const Handover& h = GetParam();
    show(formName::start);
    for (int i = 0; i < h.option; ++i) terminal.pushKey(ui::key::down);
    terminal.pushKey(enter);
    run();
    // The start form must be gone, not just covered. A form left loaded would not load again at
    // the next show, and the data would then keep its old values.
    EXPECT_FALSE(app.isLoaded(formName::start));
    EXPECT_EQ(app.activeFormName(), h.next);
    EXPECT_EQ(data.restartMode, h.restartMode);
    const FileDialog* dialog = app.form<FileDialog>(formName::fileDialog);
    // The dialog pointer is null when the chosen option leads straight to a menu; that is matched
    // with the table's 0.
    EXPECT_EQ(dialog == nullptr ? 0 : dialog->mode(), h.fileDialogMode);
}

// Options 2 and 3 are the restart ones and set restartMode to 1. Options 1, 3 and 4 open the file
// dialog, each with a mode of its own, so the dialog can tell them apart.
INSTANTIATE_TEST_SUITE_P(Options, StartFormHandover,
                         ::testing::Values(Handover{0, formName::mainMenu, 0, 0},
                                           Handover{1, formName::fileDialog, 0, 1},
                                           Handover{2, formName::restartMenu, 1, 0},
                                           Handover{3, formName::fileDialog, 1, 3},
                                           Handover{4, formName::fileDialog, 0, 7}));

TEST_F(StartFormTest, EnterAtOnceCreatesAnUntitledDataFile) {
    show(formName::start);
    terminal.pushKey(enter);
    run();
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_NE(screenText().find("MAIN KORVAST MENU: UNTITLED.VRK"), std::string::npos);
}

TEST_F(StartFormTest, ConvertKeepsDataFileWork) {
    show(formName::start);
    data.restartMode = 1;  // cleared again by the next Load
    // Unloading first makes the next show a real load, which is what puts restartMode back to 0.
    app.unload(formName::start);
    show(formName::start);
    app.form(formName::start)->element<ui::OptionButton>("Option1", 4).setValue(true);
    terminal.pushKey(enter);
    run();
    EXPECT_EQ(data.restartMode, 0);
    EXPECT_EQ(app.form<FileDialog>(formName::fileDialog)->mode(), 7);
}

TEST_F(StartFormTest, AltCContinuesAndAltEExits) {
    show(formName::start);
    terminal.push(ui::Event::altKey(U'c'));
    run();
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);

    // The main menu left by the first half is unloaded, so that the second Alt key goes to a
    // freshly loaded start form.
    app.unload(formName::mainMenu);
    show(formName::start);
    terminal.push(ui::Event::altKey(U'e'));
    run();
    EXPECT_TRUE(app.quitRequested());
}

TEST_F(StartFormTest, EscapeEndsThroughTheExitScreenWithoutTheFrame) {
    show(formName::start);
    terminal.pushKey(escape);
    run();
    EXPECT_TRUE(app.quitRequested());
    EXPECT_FALSE(app.isLoaded(formName::start));
    EXPECT_TRUE(terminal.suspended());
    const std::string& written = terminal.written();
    // Offset 0 means the form feed is the very first thing written; a later one would wipe text
    // already shown.
    EXPECT_EQ(written.find('\f'), 0u) << "the screen is cleared first";
    EXPECT_NE(written.find("                     KORVAST Iteractive Data Program\n"), std::string::npos);
    EXPECT_NE(written.find("                    Version 1.0\n"), std::string::npos);
    EXPECT_EQ(written.find("Type 'Exit' to Return to KORVAST"), std::string::npos);
    EXPECT_EQ(terminal.shellRuns(), 0);
}

}  // namespace
}  // namespace korvast
