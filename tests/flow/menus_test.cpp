/*
 * Drives the menus through a headless terminal: a test shows a form, queues key events, lets the
 * app handle them, then checks the active form, the shared data or the screens that were drawn.
 * Order matters. The form must be shown first, because choose() sets a button on the loaded form,
 * and the events must be queued before run(), including the key that answers a message box, since
 * the box waits for it inside run(). The box is gone once run() returns, so its text is looked up
 * among the recorded screens.
 */
#include "flow/menus.h"

#include <gtest/gtest.h>

#include <memory>

#include "program_fixture.h"
#include "ui/controls.h"

namespace korvast {
namespace {

using ui::key::enter;
using ui::key::escape;

class MenuTest : public ProgramTest {
protected:
    // Selects a menu choice and presses Continue.
    void choose(const char* menu, int option) {
        // Sets the button on the loaded form directly, without arrow keys; the Enter is only
        // queued, so nothing happens until run(). Indexes start at 0, and a choice text may take
        // two rows: on the main menu "Restart Interactive Data Program" is the fourteenth text but
        // option 12.
        app.form(menu)->element<ui::OptionButton>("Option1", option).setValue(true);
        terminal.pushKey(enter);
    }
};

TEST_F(MenuTest, CaptionsCarryTheFileName) {
    show(formName::mainMenu);
    EXPECT_EQ(app.form(formName::mainMenu)->caption(), "MAIN KORVAST MENU: UNTITLED.VRK");
    // Unloading makes the next show() load the form again, so its caption is made from the name
    // held at that moment.
    app.unload(formName::mainMenu);
    data.currentFileName = "sample.vrk";
    show(formName::mainMenu);
    EXPECT_EQ(app.form(formName::mainMenu)->caption(), "MAIN KORVAST MENU: sample.vrk");
    EXPECT_NE(screenText().find("MAIN KORVAST MENU: sample.vrk"), std::string::npos);

    show(formName::restartMenu);
    EXPECT_EQ(app.form(formName::restartMenu)->caption(), "MAIN KORVAST RESTART MENU: sample.vrk");

    // A name given on the command line may hold anything; it is shown escaped.
    app.unload(formName::mainMenu);
    data.currentFileName = "odd\x1b[2J.vrk";
    show(formName::mainMenu);
    // The name holds a real ESC byte, and ESC [2J would clear a terminal. The caption must hold
    // the four characters \x1b in its place, hence the doubled backslash here.
    EXPECT_EQ(app.form(formName::mainMenu)->caption(), "MAIN KORVAST MENU: odd\\x1b[2J.vrk");
}

TEST_F(MenuTest, MainMenuListsEveryChoice) {
    show(formName::mainMenu);
    std::string text = screenText();
    // Fifteen texts for fourteen buttons: "and Dredged Fill Materials" is the second row of the
    // choice above it.
    for (const char* choice :
         {"Problem Description", "Program Execution Data", "Number and Properties of Compressible Foundation",
          "and Dredged Fill Materials", "Compressible Foundation Layers",
          "Incompressible Foundation Material Properties", "Properties of First Dredged Fill Layer",
          "Print Times and New Dredged Fill Layers", "Desiccation Properties of Dredged Fill",
          "Evaporation and Precipitation Data", "Dredged Fill and Placement Area Desiccation Parameters",
          "Save Data File and Remain in KORVAST", "Save Data File and Exit to DOS",
          "Restart Interactive Data Program", "Shell to DOS (To return type \"Exit\")"})
        EXPECT_NE(text.find(choice), std::string::npos) << choice;
    // Choice texts start in column 9 of the form, rows 2 to 16.
    EXPECT_EQ(app.screen().find("Problem Description"), (ui::Point{4, 15}));
    // The form starts two rows down the screen: its row 2 is screen row 4, and its row 16 is
    // screen row 18.
    EXPECT_EQ(app.screen().find("Shell to DOS")->row, 18);
    EXPECT_TRUE(app.form(formName::mainMenu)->element<ui::OptionButton>("Option1", 0).value());
}

// One refused choice: the menu option, how many materials of each kind are declared, and the texts
// its message box must show. The two counts must add up to at least 1, as the test clears the id
// of the material at that index.
struct MaterialCheck {
    int option;
    int foundationCount;
    int fillCount;
    // Matched with its case, so "Error!!" and "ERROR!!" are different titles.
    const char* title;
    // Also the text by which the recorded screen with the box is found.
    const char* firstLine;
    const char* secondLine;
};

class MaterialChecks : public MenuTest, public ::testing::WithParamInterface<MaterialCheck> {};

TEST_P(MaterialChecks, ReportAndStayOnTheMenu) {
    const MaterialCheck& c = GetParam();
    data.foundationMaterialCount = static_cast<std::int16_t>(c.foundationCount);
    data.fillMaterialCount = static_cast<std::int16_t>(c.fillCount);
    // Both kinds share one array counted from 1. With 1 foundation and 2 fill materials the ids
    // become 11, 12 and 13, then the third is set to 0; the complaint expected is about the fill,
    // whose entries follow the foundation's.
    for (int m = 1; m <= c.foundationCount + c.fillCount; ++m) data.materials[m].materialId = 10.0f + m;
    data.materials[c.foundationCount + c.fillCount].materialId = 0;  // the last one not defined
    show(formName::mainMenu);
    choose(formName::mainMenu, c.option);
    terminal.pushKey(enter);  // OK
    run();
    std::string box = boxTitled(c.firstLine);
    EXPECT_NE(box.find(c.title), std::string::npos) << box;
    EXPECT_NE(box.find(c.secondLine), std::string::npos) << box;
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
}

// Options 3 and 5 are each refused because a count is 0; the second case for option 3 and the one
// for option 6 have a count, but a material without an id.
INSTANTIATE_TEST_SUITE_P(
    Options, MaterialChecks,
    ::testing::Values(MaterialCheck{3, 0, 1, "Error!!", "The Different Types of Compressible Foundation",
                                    "has not been Defined."},
                      MaterialCheck{3, 2, 0, "ERROR!!",
                                    "The Different Types of Materials for then Compressible",
                                    "Foundation Layers have not been Properly Defined."},
                      MaterialCheck{5, 1, 0, "ERROR!!", "The Different Types of Dredged Fill Layers",
                                    "has not been Defined."},
                      MaterialCheck{6, 1, 2, "ERROR!!",
                                    "The Different Types of Materials for the Dredged Fill",
                                    "Layers have not been Properly Defined."}));

TEST_F(MenuTest, SecondaryCompressionFollowsThePressureBeforeTheMaterialForms) {
    // Blank forms stand under these names, so a choice that is accepted has something to open.
    for (const char* name : {"NTMaterial", "Ncfounda", "Mapricom", "Desication"})
        app.registerForm(name, [] { return std::make_unique<ui::Form>(); });
    data.foundationMaterialCount = 1;
    data.fillMaterialCount = 1;
    data.materials[1].materialId = 1;
    data.materials[2].materialId = 2;
    data.incompressibleFoundation.secondaryStartPressure = 5;
    for (int option : {2, 3, 4, 7}) {
        // Cleared on each pass, or the 1 left by option 2 would hide a later option that fails to
        // set it, and would make option 7 fail.
        data.secondaryCompression = 0;
        show(formName::mainMenu);
        choose(formName::mainMenu, option);
        run();
        EXPECT_NE(app.activeFormName(), formName::mainMenu) << option;
        // Options 2, 3 and 4 derive the flag from the pressure of 5; option 7 opens its form and
        // leaves the flag alone.
        EXPECT_EQ(data.secondaryCompression, option == 7 ? 0 : 1) << option;
        app.unload(app.activeFormName());
    }
    data.incompressibleFoundation.secondaryStartPressure = 0;
    data.secondaryCompression = 0;
    show(formName::mainMenu);
    choose(formName::mainMenu, 2);
    run();
    EXPECT_EQ(data.secondaryCompression, 0);
}

TEST_F(MenuTest, QuitQuestionNoStaysWithTheSameChoice) {
    show(formName::mainMenu);
    // Selected without Enter, so that there is a choice other than the first for the answer No to
    // preserve.
    app.form(formName::mainMenu)->element<ui::OptionButton>("Option1", 7).setValue(true);
    terminal.pushKey(escape);
    terminal.push(ui::Event::character(U'n'));
    run();
    // boxTitled() searches whole screens, so a line of the message finds the box as well as its
    // title does.
    std::string box = boxTitled("Are you sure you want to quit?.");
    EXPECT_NE(box.find("ERROR!!"), std::string::npos);
    EXPECT_NE(box.find("(Did you save your data?)"), std::string::npos);
    EXPECT_FALSE(app.quitRequested());
    EXPECT_TRUE(app.form(formName::mainMenu)->element<ui::OptionButton>("Option1", 7).value());
}

class QuitQuestion : public MenuTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(QuitQuestion, YesEndsThroughTheExitScreen) {
    const char* menu = GetParam();
    show(menu);
    terminal.pushKey(escape);
    terminal.push(ui::Event::character(U'y'));
    run();
    EXPECT_TRUE(app.quitRequested());
    EXPECT_FALSE(app.isLoaded(menu));
    EXPECT_NE(terminal.written().find("KORVAST Iteractive Data Program"), std::string::npos);
}

// Yes throws away what was not saved: Enter alone answers No.
TEST_P(QuitQuestion, EnterAloneStays) {
    const char* menu = GetParam();
    show(menu);
    terminal.pushKey(escape);
    terminal.pushKey(ui::key::enter);
    run();
    // Shows that Escape did ask; without this, a menu that ignored both keys would pass the checks
    // below.
    EXPECT_NE(boxTitled("Are you sure you want to quit?.").find("(Did you save your data?)"),
              std::string::npos);
    EXPECT_FALSE(app.quitRequested());
    EXPECT_EQ(app.activeFormName(), menu);
}

INSTANTIATE_TEST_SUITE_P(Menus, QuitQuestion, ::testing::Values(formName::mainMenu, formName::restartMenu));

// Ctrl+C and Ctrl+\ on any form, or over a message box, ask the menus' quit
// question; No leaves everything as it was, Yes ends through the exit screen.
struct InterruptCase {
    const char* form;
    char32_t key;  // Ctrl with this
    // Whether a message box is already open when the key arrives.
    bool overAMessage;
};

class Interrupt : public MenuTest, public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(Interrupt, AsksTheQuitQuestionWhereverTheUserIs) {
    const InterruptCase& c = GetParam();
    // Made a std::string so that the texts are compared, not the pointers.
    const bool entryForm = c.form == std::string(formName::desiccation);
    show(c.form);
    if (entryForm) terminal.pushText("0.5");
    if (c.overAMessage) terminal.push(ui::Event::altKey(U'c'));  // refused: an OK box waits
    terminal.push(ui::Event::ctrlKey(c.key));
    terminal.push(ui::Event::character(U'n'));
    // Over a message, No leads back to the OK box, which still waits for an answer. That case
    // therefore queues both rounds and runs them at once: Alt+C, interrupt, n, interrupt, y.
    if (!c.overAMessage) {
        run();
        EXPECT_FALSE(app.quitRequested());
        EXPECT_EQ(app.activeFormName(), c.form);
        if (entryForm) {
            // Text typed but not yet stored must survive the question.
            EXPECT_EQ(app.activeForm()->control<ui::TextBox>("Text1").text(), "0.5");
        }
    }
    terminal.push(ui::Event::ctrlKey(c.key));
    terminal.push(ui::Event::character(U'y'));
    run();
    const std::string question = boxTitled("Are you sure you want to quit?.");
    EXPECT_NE(question.find("(Did you save your data?)"), std::string::npos);
    if (c.overAMessage) {
        // The question came while the refusal's box was open, over it.
        EXPECT_NE(terminal.screenWith("The Shrinkage Limit"), "");
        EXPECT_NE(question.find("DREDGED FILL DESICATION PARAMETERS"), std::string::npos) << question;
    }
    EXPECT_TRUE(app.quitRequested());
    // Yes counts as a quit the user chose, not as an end by signal.
    EXPECT_EQ(app.terminationSignal(), 0);
    EXPECT_NE(terminal.written().find("KORVAST Iteractive Data Program"), std::string::npos);
}

// Only the desiccation form is tried with a message open, since Alt+C and the refusal text checked
// above belong to it.
INSTANTIATE_TEST_SUITE_P(Forms, Interrupt,
                         ::testing::Values(InterruptCase{formName::mainMenu, U'c', false},
                                           InterruptCase{formName::restartMenu, U'\\', false},
                                           InterruptCase{formName::start, U'c', false},
                                           InterruptCase{formName::desiccation, U'c', false},
                                           InterruptCase{formName::desiccation, U'\\', true},
                                           InterruptCase{formName::fileDialog, U'c', false}));

TEST_F(MenuTest, SaveHidesTheMenuAndOpensTheDialog) {
    struct Save {
        const char* menu;
        int option;
        // The mode the file dialog must be opened in; each of the four save choices has its own.
        int mode;
    };
    for (Save s : {Save{formName::mainMenu, 10, 2}, Save{formName::mainMenu, 11, 5},
                   Save{formName::restartMenu, 3, 4}, Save{formName::restartMenu, 4, 6}}) {
        show(s.menu);
        choose(s.menu, s.option);
        run();
        EXPECT_EQ(app.form<FileDialog>(formName::fileDialog)->mode(), s.mode);
        EXPECT_TRUE(app.isLoaded(s.menu));
        // The menu stays loaded behind the dialog, merely hidden.
        EXPECT_FALSE(app.form(s.menu)->visible());
        EXPECT_EQ(app.activeFormName(), formName::fileDialog);
        // Both forms go before the next pass, which may show the same menu again with another
        // choice.
        app.unload(formName::fileDialog);
        app.unload(s.menu);
    }
}

TEST_F(MenuTest, RestartProgramClearsTheData) {
    // A sample value: the restart must wipe it, while the shell test below expects it to stay.
    data.title = "WORK";
    show(formName::mainMenu);
    choose(formName::mainMenu, 12);
    run();
    EXPECT_EQ(app.activeFormName(), formName::start);
    EXPECT_FALSE(app.isLoaded(formName::mainMenu));
    EXPECT_EQ(data.title, "");
}

TEST_F(MenuTest, ShellKeepsTheMenuAndItsData) {
    data.title = "WORK";
    show(formName::restartMenu);
    choose(formName::restartMenu, 6);
    run();
    EXPECT_EQ(terminal.shellRuns(), 1);
    EXPECT_EQ(app.activeFormName(), formName::restartMenu);
    EXPECT_EQ(data.title, "WORK");
    // Looked for in the raw output, not in the screens the app presented.
    EXPECT_NE(terminal.written().find("Type 'Exit' to Return to KORVAST"), std::string::npos);
}

}  // namespace
}  // namespace korvast
