#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "form_keys.h"

namespace korvast {
namespace {

using Columns = ScheduleColumns;

constexpr Columns printTimeRow{365, 0, 400, 7, 2, 0, 0, 0};
constexpr Columns newFillRow{200, 2, 250, 5, 1, 3, 21, 4};

class PrintTimesTest : public FormKeysTest {
protected:
    PrintTimesTest() {
        defineMaterials(1, 2);   // foundation 11; fill 21, 22
        data.printRowCount = 3;  // two print times
        data.currentIndex = 1;
        setScheduleRow(2, printTimeRow);
        standIn(formName::desiccation);  // the form after the loop
    }
    std::string caption(const char* form) { return app.form(form)->caption(); }
    // Enters one print time on DredgeFillPT and presses Continue.
    void enterPrintTime(const std::vector<std::string>& typed) {
        typeValues(typed);
        press(Press::continueButton, false);
    }
};

// ---------------------------------------------------------------- Numbpt

struct CountCase {
    std::string typed;
    Press button;
    const char* message;
    const char* next;
    int printRowCount;
};

constexpr const char* countMessage = "The Total Number of Print Times in Simulation";
constexpr const char* notAnInteger = "must be an Integer Greater than Zero.";
constexpr const char* tooMany = "can't be Greater than Ninety Nine (99).";

class PrintTimeCountCases : public PrintTimesTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(PrintTimeCountCases, CheckStoreAndGoOn) {
    const CountCase& c = GetParam();
    data.currentIndex = 7;
    show(formName::printTimeCount);
    enterAndExpect({c.typed}, -1, c.button, c.message, c.message == tooMany ? notAnInteger : nullptr, c.next);
    if (c.message != nullptr) {
        EXPECT_NE(errorBox().find(countMessage), std::string::npos);
    }
    EXPECT_EQ(data.printRowCount, c.printRowCount);
    EXPECT_EQ(data.currentIndex, std::string(c.next) == formName::printTime ? 1 : 7);
    EXPECT_EQ(scheduleRow(2), printTimeRow);  // the count never changes the schedule
}

INSTANTIATE_TEST_SUITE_P(
    Numbpt, PrintTimeCountCases,
    ::testing::Values(CountCase{"3", Press::continueButton, nullptr, formName::printTime, 4},
                      CountCase{"99", Press::continueButton, nullptr, formName::printTime, 100},
                      CountCase{"1", Press::continueButton, nullptr, formName::printTime, 2},
                      CountCase{"0", Press::continueButton, notAnInteger, formName::printTimeCount, 3},
                      CountCase{"", Press::continueButton, notAnInteger, formName::printTimeCount, 3},
                      CountCase{"2.5", Press::continueButton, notAnInteger, formName::printTimeCount, 3},
                      CountCase{"100", Press::continueButton, tooMany, formName::printTimeCount, 3},
                      CountCase{"100", Press::mainMenuThenNo, tooMany, formName::printTimeCount, 3},
                      CountCase{"100", Press::mainMenuThenYes, tooMany, formName::mainMenu, 3},
                      CountCase{"-4", Press::mainMenuThenYes, notAnInteger, formName::mainMenu, 3},
                      CountCase{"5", Press::mainMenuThenYes, nullptr, formName::mainMenu, 6}));

TEST_F(PrintTimesTest, NumbptShowsItsCaptionAndLabel) {
    show(formName::printTimeCount);
    EXPECT_EQ(caption(formName::printTimeCount), "NUMBER OF PRINT TIMES");
    EXPECT_NE(screenText().find("Total Number of Print Times in Simulation:"), std::string::npos);
}

TEST_F(PrintTimesTest, ALoweredCountLeavesTheRowsBeyondIt) {
    data.printRowCount = 4;
    setScheduleRow(3, newFillRow);
    setScheduleRow(4, printTimeRow);
    show(formName::printTimeCount);
    typeValues({"1"});
    press(Press::continueButton, false);
    EXPECT_EQ(data.printRowCount, 2);
    EXPECT_EQ(scheduleRow(3), newFillRow);
    EXPECT_EQ(scheduleRow(4), printTimeRow);
}

// ---------------------------------------------------------------- DredgeFillPT

struct PrintTimeCase {
    std::vector<std::string> typed;  // A. time, B. thickness, C. desiccation start periods, D. month
    int optionSteps;                 // from the selected print option, down
    Press button;
    const char* message;
    const char* notMessage;
    const char* next;
    Columns stored;  // row 2 afterwards
    int index;       // currentIndex afterwards
};

constexpr const char* timeMessage = "The Time Periods after addition of the First Dredged Fill";
constexpr const char* thicknessMessage = "The Initial Thickness of the New Dredged Fill";
constexpr const char* periodsMessage = "at which Dessication Starts in the New Dredged Fill Layer must be";
constexpr const char* monthMessage = "The Month at which Desication Starts must be an Integer";

class PrintTimeCases : public PrintTimesTest, public ::testing::WithParamInterface<PrintTimeCase> {};

TEST_P(PrintTimeCases, CheckStoreAndGoOn) {
    const PrintTimeCase& c = GetParam();
    setScheduleRow(2, {365, 0, 400, 7, 2, 9, 22, 6});  // columns 6 to 8 belong to the new-fill form
    show(formName::printTime);
    enterAndExpect(c.typed, c.optionSteps, c.button, c.message, c.notMessage, c.next);
    EXPECT_EQ(scheduleRow(2), c.stored);
    EXPECT_EQ(data.currentIndex, c.index);
}

constexpr Columns untouched{365, 0, 400, 7, 2, 9, 22, 6};

INSTANTIATE_TEST_SUITE_P(DredgeFillPT, PrintTimeCases,
                         ::testing::Values(PrintTimeCase{{"100", "0", "50", "1"},
                                                         0,
                                                         Press::continueButton,
                                                         nullptr,
                                                         nullptr,
                                                         formName::printTime,
                                                         {100, 0, 50, 1, 2, 9, 22, 6},
                                                         2},
                                           PrintTimeCase{{"100", "2.5", "50", "12"},
                                                         1,
                                                         Press::continueButton,
                                                         nullptr,
                                                         nullptr,
                                                         formName::newFillLayer,
                                                         {100, 2.5f, 50, 12, 3, 9, 22, 6},
                                                         1},
                                           PrintTimeCase{{"0", "0", "50", "1"},
                                                         0,
                                                         Press::continueButton,
                                                         timeMessage,
                                                         nullptr,
                                                         formName::printTime,
                                                         untouched,
                                                         1},
                                           PrintTimeCase{{"10.5", "0", "50", "1"},
                                                         0,
                                                         Press::continueButton,
                                                         timeMessage,
                                                         nullptr,
                                                         formName::printTime,
                                                         untouched,
                                                         1},
                                           PrintTimeCase{{"100", "-1", "50", "1"},
                                                         0,
                                                         Press::continueButton,
                                                         thicknessMessage,
                                                         nullptr,
                                                         formName::printTime,
                                                         untouched,
                                                         1},
                                           PrintTimeCase{{"100", "0", "", "1"},
                                                         0,
                                                         Press::continueButton,
                                                         periodsMessage,
                                                         nullptr,
                                                         formName::printTime,
                                                         untouched,
                                                         1},
                                           PrintTimeCase{{"100", "0", "50", "0"},
                                                         0,
                                                         Press::continueButton,
                                                         monthMessage,
                                                         nullptr,
                                                         formName::printTime,
                                                         untouched,
                                                         1},
                                           PrintTimeCase{{"100", "0", "50", "13"},
                                                         0,
                                                         Press::continueButton,
                                                         monthMessage,
                                                         nullptr,
                                                         formName::printTime,
                                                         untouched,
                                                         1},
                                           PrintTimeCase{{"100", "0", "50", "6.5"},
                                                         0,
                                                         Press::mainMenuThenNo,
                                                         monthMessage,
                                                         nullptr,
                                                         formName::printTime,
                                                         untouched,
                                                         1},
                                           // Main Menu reports the first failure.
                                           PrintTimeCase{{"0", "0", "50", "13"},
                                                         0,
                                                         Press::mainMenuThenNo,
                                                         timeMessage,
                                                         monthMessage,
                                                         formName::printTime,
                                                         untouched,
                                                         1},
                                           PrintTimeCase{{"100", "-2", "50", "1"},
                                                         0,
                                                         Press::mainMenuThenYes,
                                                         thicknessMessage,
                                                         nullptr,
                                                         formName::mainMenu,
                                                         untouched,
                                                         1},
                                           // Main Menu stores and never shows the new-fill form.
                                           PrintTimeCase{{"30", "4", "60", "2"},
                                                         1,
                                                         Press::mainMenuThenYes,
                                                         nullptr,
                                                         nullptr,
                                                         formName::mainMenu,
                                                         {30, 4, 60, 2, 3, 9, 22, 6},
                                                         1}));

// The option group is one tab stop, at its selected option.
TEST_F(PrintTimesTest, TabRunsThroughTheBoxesToTheSelectedOption) {
    data.currentIndex = 2;
    data.fillSchedule[3].printOption = 3;
    show(formName::printTime);
    EXPECT_EQ(tabStops(formName::printTime),
              (std::vector<std::string>{"Text1", "Text2", "Text3", "Text4", "Option1(2)", "Command1",
                                        "Command2", "Command3"}));
    EXPECT_EQ(focusedName(formName::printTime), "Text1");
}

TEST_F(PrintTimesTest, ThreePrintTimesWriteRowsTwoToFourThenDesiccation) {
    show(formName::printTimeCount);
    typeValues({"3"});
    press(Press::continueButton, false);
    ASSERT_EQ(app.activeFormName(), formName::printTime);
    EXPECT_EQ(caption(formName::printTime), "DREDGED FILL DATA AT PRINT TIME No. 1 OF 3");
    EXPECT_EQ(boxText(formName::printTime, "Text1"), "365");  // a print time entered before
    const std::string screen = screenText();
    for (const char* text : {"A.", "D.", "Select Desired Print Option", "Do not print any current profile."})
        EXPECT_NE(screen.find(text), std::string::npos) << text;
    enterPrintTime({"50", "0", "60", "3"});
    ASSERT_EQ(app.activeFormName(), formName::printTime);
    EXPECT_EQ(caption(formName::printTime), "DREDGED FILL DATA AT PRINT TIME No. 2 OF 3");
    // Print times are not compared: an earlier time is taken.
    enterPrintTime({"20", "0", "30", "4"});
    EXPECT_EQ(caption(formName::printTime), "DREDGED FILL DATA AT PRINT TIME No. 3 OF 3");
    enterPrintTime({"90", "0", "100", "5"});
    EXPECT_EQ(app.activeFormName(), formName::desiccation);
    EXPECT_EQ(data.currentIndex, 1);
    EXPECT_EQ(data.printRowCount, 4);
    EXPECT_EQ(scheduleRow(2), (Columns{50, 0, 60, 3, 2, 0, 0, 0}));
    EXPECT_EQ(scheduleRow(3), (Columns{20, 0, 30, 4, 1, 0, 0, 0}));
    EXPECT_EQ(scheduleRow(4), (Columns{90, 0, 100, 5, 1, 0, 0, 0}));
}

TEST_F(PrintTimesTest, APrintTimeWithFillPassesThroughTheNewFillFormAndOneWithoutDoesNot) {
    show(formName::printTime);
    enterPrintTime({"100", "3", "120", "6"});
    ASSERT_EQ(app.activeFormName(), formName::newFillLayer);
    EXPECT_EQ(caption(formName::newFillLayer), "DREDGED FILL PROPERTIES AT PRINT TIME No. 1 OF 2");
    const std::string screen = screenText();
    for (const char* text :
         {"Material Identification No. of New Fill:", "Initial Void Ratio of New Dredged Fill:",
          "Number of Sub-Layers to Divide Layer:", "(Recommend 4 to 10 Sub-Layers)"})
        EXPECT_NE(screen.find(text), std::string::npos) << text;
    EXPECT_EQ(tabStops(formName::newFillLayer),
              (std::vector<std::string>{"Text2", "Text1", "Text3", "Command1", "Command2", "Command3"}));
    EXPECT_EQ(focusedName(formName::newFillLayer), "Text2");
    typeValues({"22", "7.5", "4"});
    press(Press::continueButton, false);
    ASSERT_EQ(app.activeFormName(), formName::printTime);
    EXPECT_EQ(caption(formName::printTime), "DREDGED FILL DATA AT PRINT TIME No. 2 OF 2");
    enterPrintTime({"200", "0", "250", "7"});
    EXPECT_EQ(app.activeFormName(), formName::desiccation);
    EXPECT_EQ(data.currentIndex, 1);
    EXPECT_EQ(scheduleRow(2), (Columns{100, 3, 120, 6, 2, 7.5f, 22, 4}));
    EXPECT_EQ(scheduleRow(3), (Columns{200, 0, 250, 7, 1, 0, 0, 0}));
}

TEST_F(PrintTimesTest, TheLastPrintTimeWithFillEndsTheLoopFromTheNewFillForm) {
    data.currentIndex = 2;
    show(formName::printTime);
    enterPrintTime({"400", "1", "420", "8"});
    ASSERT_EQ(app.activeFormName(), formName::newFillLayer);
    EXPECT_EQ(caption(formName::newFillLayer), "DREDGED FILL PROPERTIES AT PRINT TIME No. 2 OF 2");
    typeValues({"21", "2", "3"});
    press(Press::continueButton, false);
    EXPECT_EQ(app.activeFormName(), formName::desiccation);
    EXPECT_EQ(data.currentIndex, 1);
    EXPECT_EQ(scheduleRow(3), (Columns{400, 1, 420, 8, 1, 2, 21, 3}));
}

TEST_F(PrintTimesTest, RestartLayersUseTheLayerCountAndEndAtTheRestartMenu) {
    data.restartMode = restartWork;
    data.newFillLayerCount = 2;
    data.printRowCount = 0;
    show(formName::printTime);
    EXPECT_EQ(caption(formName::printTime), "DREDGED FILL DATA AT PRINT TIME No. 1 OF 2");
    enterPrintTime({"30", "2", "40", "5"});
    ASSERT_EQ(app.activeFormName(), formName::newFillLayer);
    EXPECT_EQ(caption(formName::newFillLayer), "DREDGED FILL PROPERTIES AT PRINT TIME No. 1 OF 2");
    // The material of a restart layer is not looked up: it may be one of the earlier run.
    typeValues({"99", "3", "4"});
    press(Press::continueButton, false);
    ASSERT_EQ(app.activeFormName(), formName::printTime);
    EXPECT_EQ(caption(formName::printTime), "DREDGED FILL DATA AT PRINT TIME No. 2 OF 2");
    enterPrintTime({"60", "1", "70", "6"});
    ASSERT_EQ(app.activeFormName(), formName::newFillLayer);
    typeValues({"11", "2", "5"});
    press(Press::continueButton, false);
    EXPECT_EQ(app.activeFormName(), formName::restartMenu);
    EXPECT_EQ(scheduleRow(2), (Columns{30, 2, 40, 5, 2, 3, 99, 4}));  // the option stored before
    EXPECT_EQ(scheduleRow(3), (Columns{60, 1, 70, 6, 1, 2, 11, 5}));
}

TEST_F(PrintTimesTest, RestartLayersWithoutFillEndAtTheRestartMenuAndMainMenuGoesThere) {
    data.restartMode = restartWork;
    data.newFillLayerCount = 1;
    show(formName::printTime);
    enterPrintTime({"30", "0", "40", "5"});
    EXPECT_EQ(app.activeFormName(), formName::restartMenu);

    app.unload(formName::restartMenu);
    data.newFillLayerCount = 3;
    data.currentIndex = 2;
    show(formName::printTime);
    EXPECT_EQ(caption(formName::printTime), "DREDGED FILL DATA AT PRINT TIME No. 2 OF 3");
    terminal.pushKey(ui::key::escape);
    terminal.push(ui::Event::character(U'y'));
    run();
    EXPECT_EQ(app.activeFormName(), formName::restartMenu);
    EXPECT_EQ(data.currentIndex, 1);
}

TEST_F(PrintTimesTest, AnIndexBeyondTheScheduleStaysOnItsLastRow) {
    data.printRowCount = 100;
    data.currentIndex = 300;
    setScheduleRow(100, printTimeRow);
    show(formName::printTime);
    EXPECT_EQ(caption(formName::printTime), "DREDGED FILL DATA AT PRINT TIME No. 99 OF 99");
    EXPECT_EQ(boxText(formName::printTime, "Text1"), "365");
    press(Press::continueButton, false);
    EXPECT_EQ(app.activeFormName(), formName::desiccation);

    // A restart layer count beyond the schedule stops at its last row too.
    app.unload(formName::desiccation);
    data.restartMode = restartWork;
    data.newFillLayerCount = 150;
    data.currentIndex = 99;
    show(formName::printTime);
    press(Press::continueButton, false);
    EXPECT_EQ(app.activeFormName(), formName::restartMenu);
}

// ---------------------------------------------------------------- Dfptime2

struct NewFillCase {
    std::vector<std::string> typed;  // A. material, B. void ratio, C. sub-layers
    Press button;
    const char* message;
    const char* notMessage;
    const char* next;
    Columns stored;  // row 2 afterwards
    int index;
};

constexpr const char* idMessage = "The Material Identification Number must be an";
constexpr const char* subLayerMessage = "The Number of Sub-Layer to Divide the New Dredged";
constexpr const char* notDefined = "This Material Identification Number is not";

Columns withNewFill(float voidRatio, float id, float subLayers) {
    Columns row = newFillRow;
    row[5] = voidRatio;
    row[6] = id;
    row[7] = subLayers;
    return row;
}

class NewFillCases : public PrintTimesTest, public ::testing::WithParamInterface<NewFillCase> {};

TEST_P(NewFillCases, CheckStoreAndGoOn) {
    const NewFillCase& c = GetParam();
    setScheduleRow(2, newFillRow);
    show(formName::newFillLayer);
    enterAndExpect(c.typed, -1, c.button, c.message, c.notMessage, c.next);
    EXPECT_EQ(scheduleRow(2), c.stored);
    EXPECT_EQ(data.currentIndex, c.index);
}

INSTANTIATE_TEST_SUITE_P(
    Dfptime2, NewFillCases,
    ::testing::Values(NewFillCase{{"22", "2.5", "5"},
                                  Press::continueButton,
                                  nullptr,
                                  nullptr,
                                  formName::printTime,
                                  withNewFill(2.5f, 22, 5),
                                  2},
                      NewFillCase{{"22", "", "5"},
                                  Press::continueButton,
                                  nullptr,
                                  nullptr,
                                  formName::printTime,
                                  withNewFill(0, 22, 5),
                                  2},
                      NewFillCase{{"", "2.5", "5"},
                                  Press::continueButton,
                                  idMessage,
                                  notDefined,
                                  formName::newFillLayer,
                                  newFillRow,
                                  1},
                      NewFillCase{{"22", "2.5", "1.5"},
                                  Press::continueButton,
                                  subLayerMessage,
                                  nullptr,
                                  formName::newFillLayer,
                                  newFillRow,
                                  1},
                      // A compressible foundation material.
                      NewFillCase{{"11", "2.5", "5"},
                                  Press::continueButton,
                                  notDefined,
                                  nullptr,
                                  formName::newFillLayer,
                                  newFillRow,
                                  1},
                      // On Main Menu the look-up message takes the place of an earlier one.
                      NewFillCase{{"0", "2.5", "5"},
                                  Press::mainMenuThenNo,
                                  notDefined,
                                  idMessage,
                                  formName::newFillLayer,
                                  newFillRow,
                                  1},
                      NewFillCase{{"22", "2.5", "0"},
                                  Press::mainMenuThenNo,
                                  subLayerMessage,
                                  nullptr,
                                  formName::newFillLayer,
                                  newFillRow,
                                  1},
                      NewFillCase{{"12", "2.5", "0"},
                                  Press::mainMenuThenYes,
                                  notDefined,
                                  subLayerMessage,
                                  formName::mainMenu,
                                  newFillRow,
                                  1},
                      NewFillCase{{"21", "6", "8"},
                                  Press::mainMenuThenYes,
                                  nullptr,
                                  nullptr,
                                  formName::mainMenu,
                                  withNewFill(6, 21, 8),
                                  1}));

TEST_F(PrintTimesTest, NewFillMainMenuKeepsTheIndex) {
    data.currentIndex = 2;
    show(formName::newFillLayer);
    typeValues({"21", "6", "8"});
    press(Press::mainMenuThenYes, false);
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_EQ(data.currentIndex, 2);
}

}  // namespace
}  // namespace korvast
