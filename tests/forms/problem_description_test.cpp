/*
 * Drives the problem description form, and the execution data form that follows it, through a
 * scripted terminal. A test fills data, shows the form, queues keys or pastes and lets run() work
 * them off; then it checks the boxes, the stored project data and the form that became active. The
 * secondary compression choice is checked on loading and on leaving, the title for what its box
 * lets in. What a form reads on loading has to be in data before show(), and input has to be
 * queued before run().
 */
#include "forms/problem_description.h"

#include "forms_fixture.h"

namespace korvast {
namespace {

constexpr const char* probinfo = formName::problemDescription;
constexpr const char* execdata = formName::executionData;

class ProblemDescription : public FormTest {
protected:
    // Reads the button on the form, not the number in data, so that a test can check the two
    // against each other.
    bool selected(const char* group, int index) { return option(probinfo, group, index).value(); }
};

TEST_F(ProblemDescription, TheFormShowsItsLabelsAndStartsAtTheTitle) {
    show(probinfo);
    std::string screen = screenText();
    for (const char* text :
         {"PROBLEM DESCRIPTION/INFORMATION", "Problem Description:", "Secondary Compression Option",
          "Do not Simulate Secondary Compression", "Simulate Secondary Compression", "Select Desired Option",
          "Do Not Save Output in Continuation", "File for Restart", "Save Output in Continuation File",
          "for Restart", "Continue", "Main Menu", "Undo"})
        EXPECT_NE(screen.find(text), std::string::npos) << text;
    EXPECT_TRUE(box(probinfo, "Text1").hasFocus());
}

// The project as it stands before the form loads, and whether Simulate, element 1 of Option1, has
// to be on afterwards.
struct SecondaryCase {
    const char* name;
    std::int16_t secondaryCompression;
    float pressure;
    bool simulateShown;
};

class SecondaryCompressionOnLoad : public ProblemDescription,
                                   public ::testing::WithParamInterface<SecondaryCase> {};

TEST_P(SecondaryCompressionOnLoad, FollowsTheChoiceOrThePressure) {
    data.secondaryCompression = GetParam().secondaryCompression;
    data.incompressibleFoundation.secondaryStartPressure = GetParam().pressure;
    show(probinfo);
    EXPECT_EQ(selected("Option1", 1), GetParam().simulateShown);
    // Loading writes its outcome back: with choice 0 and pressure 5, data holds 1 before a button
    // is pressed.
    EXPECT_EQ(data.secondaryCompression, GetParam().simulateShown ? 1 : 0);
}

// A choice to simulate stands before the pressure is entered; Load never switches it off.
INSTANTIATE_TEST_SUITE_P(Cases, SecondaryCompressionOnLoad,
                         ::testing::Values(SecondaryCase{"neither", 0, 0, false},
                                           SecondaryCase{"pressure", 0, 5, true},
                                           SecondaryCase{"chosen", 1, 0, true},
                                           SecondaryCase{"both", 1, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProblemDescription, DoNotSimulateResetsEveryMaterialsRatiosAndThePressure) {
    data = testing::sampleProject();
    // One ratio of each material is moved off the value expected below, so neither material can
    // pass without the reset.
    data.materials[1].alphaRatio = 0.07f;
    data.materials[2].recompressionRatio = 0.3f;
    // With pressure and choice both 0 the form loads with Simulate off. A pressure of 5 would
    // switch it on, as in the case "pressure" above, and the ratios would be kept.
    data.incompressibleFoundation.secondaryStartPressure = 0;
    data.secondaryCompression = 0;
    show(probinfo);
    pressContinue();
    run();
    EXPECT_EQ(app.activeFormName(), execdata);
    for (int m = 1; m <= 2; ++m) {
        EXPECT_FLOAT_EQ(data.materials[m].alphaRatio, 0.04f);
        EXPECT_FLOAT_EQ(data.materials[m].recompressionRatio, 0.15f);
    }
    EXPECT_EQ(data.secondaryCompression, 0);
}

TEST_F(ProblemDescription, SimulateLeavesTheMaterialsAlone) {
    data = testing::sampleProject();
    data.materials[1].alphaRatio = 0.07f;
    show(probinfo);
    option(probinfo, "Option1", 1).setValue(true);
    pressMainMenu();
    run();
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_FLOAT_EQ(data.materials[1].alphaRatio, 0.07f);
    EXPECT_EQ(data.secondaryCompression, 1);
    // The number stored is one above the element of Option2: element 1 is stored as 2.
    EXPECT_EQ(data.continuationOption, 2);
}

TEST_F(ProblemDescription, TheTitleRefusesTheApostropheOnly) {
    show(probinfo);
    // Typed keys are filtered one by one: the apostrophe is dropped and the S after it still goes
    // in.
    terminal.pushText("IT'S \"DRY\" 100%");
    run();
    EXPECT_EQ(box(probinfo, "Text1").text(), "ITS \"DRY\" 100%");
    // The Right arrow moves the caret as in every other box.
    terminal.pushKey(ui::key::home);
    terminal.pushKey(ui::key::right);
    terminal.pushKey(ui::key::right);
    // Home and two steps right leave the caret between T and S, so the dash turns ITS into IT-S.
    terminal.pushText("-");
    pressContinue();
    run();
    EXPECT_EQ(data.title, "IT-S \"DRY\" 100%");
    EXPECT_EQ(data.continuationOption, 1);
}

TEST_F(ProblemDescription, APastedTitleGoesInWholeOrNotAtAll) {
    show(probinfo);
    ui::TextBox& title = box(probinfo, "Text1");
    struct Paste {
        std::u32string text;
        const char* why;
    };
    // Each text breaks one rule, and the message has to give the reason for that rule. The last is
    // one character over the limit of 67.
    const Paste refused[] = {
        {U"IT'S DRY", "\"'\" is refused in this box."},
        {U"DIKE\tNORTH", "a box takes one line, not cells or lines."},
        {U"DIKE\x07", "it holds a control character."},
        {std::u32string(68, U'A'), "the box holds at most 67 characters."},
    };
    for (const Paste& paste : refused) {
        title.selectAll();
        terminal.push(ui::Event::paste(paste.text));
        // The OK is queued behind the paste, so that one run() works off both.
        acknowledge();
        run();
        EXPECT_EQ(title.text(), "");
        EXPECT_NE(boxTitled(pasteTitle).find(paste.why), std::string::npos) << boxTitled(pasteTitle);
    }
    // Without this, the last check could still find the message of a refused paste.
    terminal.screens.clear();
    // A single line end at the end does not make a second line: it is cut off and the title goes
    // in.
    terminal.push(ui::Event::paste(U"DIKE NORTH, 2027\n"));
    run();
    EXPECT_EQ(title.text(), "DIKE NORTH, 2027");
    EXPECT_EQ(boxTitled(pasteTitle), "");
}

TEST_F(ProblemDescription, RestartWorkHidesTheSecondaryCompressionFrame) {
    data.restartMode = restartWork;
    data.continuationOption = 2;
    show(probinfo);
    auto& form = *app.form(probinfo);
    EXPECT_EQ(form.height(), 17);
    EXPECT_EQ(form.top(), 3);
    EXPECT_FALSE(form.control<ui::Frame>("Frame1").visible());
    EXPECT_EQ(form.control<ui::Frame>("Frame2").top(), 4);
    std::string screen = screenText();
    // The caption must be gone from the drawn screen too, not only the frame's visible flag.
    EXPECT_EQ(screen.find("Secondary Compression Option"), std::string::npos);
    EXPECT_TRUE(selected("Option2", 1));
    pressMainMenu();
    run();
    EXPECT_EQ(app.activeFormName(), formName::restartMenu);
}

TEST_F(FormTest, ExecutionDataStoresTheChosenOptionAndGoesOn) {
    show(execdata);
    std::string screen = screenText();
    for (const char* text :
         {"PROGRAM EXECUTION DATA", "Complete execution and printing of soil data,",
          "initial conditions, and current condition for", "specified times.",
          "Complete execution and printing of only current", "condition for specified print times.",
          "Terminate execution after printing soil data", "and initial conditions."})
        EXPECT_NE(screen.find(text), std::string::npos) << text;
    // One step down from the first option selects the second, stored as 2.
    terminal.pushKey(ui::key::down);
    pressContinue();
    run();
    EXPECT_EQ(data.executionOption, 2);
    EXPECT_EQ(app.activeFormName(), formName::materialCounts);

    // The form comes up again with the stored 2, so one step up gives 1, which Main Menu stores as
    // Continue does.
    show(execdata);
    terminal.pushKey(ui::key::up);
    pressMainMenu();
    run();
    EXPECT_EQ(data.executionOption, 1);
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
}

}  // namespace
}  // namespace korvast
