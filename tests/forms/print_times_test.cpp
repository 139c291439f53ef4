/*
 * Types into the forms of the print time loop and checks what they store, which form opens next
 * and which message appears. The count form keeps the typed number plus one, because print time n
 * lives in schedule row n + 1 and currentIndex holds n. The print time form fills the first five
 * columns of that row; with a thickness above zero the new-fill form follows and fills the last
 * three. Whichever form completes the row moves the index on, and after the last row it returns to
 * 1 and the loop ends at the desiccation form, or at the restart menu in restart work. Tables of
 * cases cover single entries, and the longer tests walk through several forms.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "forms_fixture.h"

namespace korvast {
namespace {

using Columns = ScheduleColumns;

// The columns are time, thickness, desiccation start periods, month, print option, void ratio,
// material and sub-layers. A thickness of 0 means no new fill, so the last three stay 0.
constexpr Columns printTimeRow{365, 0, 400, 7, 2, 0, 0, 0};
// A row with fill: thickness 2, then void ratio 3, material 21 and 4 sub-layers. Material 21 is
// one of the fill materials the fixture defines.
constexpr Columns newFillRow{200, 2, 250, 5, 1, 3, 21, 4};

class PrintTimesTest : public FormCaseTest {
protected:
    // Row 2 is filled before a form is shown, so the first print time opens with valid values, and
    // a rejected entry can be seen to leave them alone.
    PrintTimesTest() {
        defineMaterials(1, 2);   // foundation 11; fill 21, 22
        data.printRowCount = 3;  // two print times
        data.currentIndex = 1;
        setScheduleRow(2, printTimeRow);
        standIn(formName::desiccation);  // the form after the loop
    }
    std::string caption(const char* form) { return app.form(form)->caption(); }
    // Enters one print time on DredgeFillPT and presses Continue.
    void enterPrintTime(const std::vector<const char*>& typed) {
        // The print option is not typed, so the row gets the one selected when the form opens: 2
        // for row 2 as set by the fixture, and 1 for the rows the tests leave unset.
        typeInOrder(typed);
        press(enterKey);
    }
    // Row 2 of the schedule, then currentIndex.
    std::vector<float> rowTwoAndIndex() const {
        const Columns row = scheduleRow(2);
        std::vector<float> values(row.begin(), row.end());
        // With the index as ninth value, one list in a case checks both the stored row and whether
        // the loop moved on.
        values.push_back(data.currentIndex);
        return values;
    }
};

// ---------------------------------------------------------------- Numbpt

// Stored: printRowCount.
constexpr const char* countMessage = "The Total Number of Print Times in Simulation";
// This and the next text are later parts of messages that open with countMessage, so they tell the
// two reasons for a refusal apart.
constexpr const char* notAnInteger = "must be an Integer Greater than Zero.";
constexpr const char* tooMany = "can't be Greater than Ninety Nine (99).";

class PrintTimeCountCases : public PrintTimesTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PrintTimeCountCases, CheckStoreAndGoOn) {
    const EntryCase& c = GetParam();
    // 7 is neither the starting index nor one the form would set, so the check below can tell a
    // reset to 1 from an index left alone.
    data.currentIndex = 7;
    show(formName::printTimeCount);
    // The count is passed as a function because it has to be read after the case's keys have run,
    // not before.
    runCase(c, [this] { return std::vector<float>{static_cast<float>(data.printRowCount)}; });
    if (c.message != nullptr) {
        EXPECT_TRUE(errorShown(countMessage));
    }
    // Only going on to the first print time resets the index; Main Menu leaves it, even when it
    // stores the count. The std::string makes this a comparison of text, not of pointers.
    EXPECT_EQ(data.currentIndex, std::string(c.next) == formName::printTime ? 1 : 7);
    EXPECT_EQ(scheduleRow(2), printTimeRow);  // the count never changes the schedule
}

// A stored value is the typed count plus one: "3" gives 4, and "99" gives 100, the last row of the
// schedule. Refused entries leave the fixture's 3. Enter is Continue and Escape is Main Menu,
// where the answer n stays on the form and y leaves without storing. Designated initialisers have
// to follow the order in which EntryCase declares its members.
const EntryCase printTimeCountCases[] = {
    {.name = "ThreePrintTimes",
     .typed = {"3"},
     .button = enterKey,
     .next = formName::printTime,
     .stored = {4}},
    {.name = "NinetyNine", .typed = {"99"}, .button = enterKey, .next = formName::printTime, .stored = {100}},
    {.name = "One", .typed = {"1"}, .button = enterKey, .next = formName::printTime, .stored = {2}},
    {.name = "Zero",
     .typed = {"0"},
     .button = enterKey,
     .answer = U'\r',
     .message = notAnInteger,
     .next = formName::printTimeCount,
     .stored = {3}},
    {.name = "Empty",
     .typed = {""},
     .button = enterKey,
     .answer = U'\r',
     .message = notAnInteger,
     .next = formName::printTimeCount,
     .stored = {3}},
    {.name = "AHalf",
     .typed = {"2.5"},
     .button = enterKey,
     .answer = U'\r',
     .message = notAnInteger,
     .next = formName::printTimeCount,
     .stored = {3}},
    {.name = "OneHundred",
     .typed = {"100"},
     .button = enterKey,
     .answer = U'\r',
     .message = tooMany,
     .absent = notAnInteger,
     .next = formName::printTimeCount,
     .stored = {3}},
    {.name = "MainMenuNoStays",
     .typed = {"100"},
     .button = escapeKey,
     .answer = U'n',
     .message = tooMany,
     .absent = notAnInteger,
     .next = formName::printTimeCount,
     .stored = {3}},
    {.name = "MainMenuYesLeavesWithoutStoring",
     .typed = {"100"},
     .button = escapeKey,
     .answer = U'y',
     .message = tooMany,
     .absent = notAnInteger,
     .next = formName::mainMenu,
     .stored = {3}},
    {.name = "MainMenuYesNegative",
     .typed = {"-4"},
     .button = escapeKey,
     .answer = U'y',
     .message = notAnInteger,
     .next = formName::mainMenu,
     .stored = {3}},
    {.name = "MainMenuStores",
     .typed = {"5"},
     .button = escapeKey,
     .next = formName::mainMenu,
     .stored = {6}},
};

// GoogleTest needs the names that caseName returns to be unique within the suite and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Numbpt, PrintTimeCountCases, ::testing::ValuesIn(printTimeCountCases), caseName);

TEST_F(PrintTimesTest, NumbptShowsItsCaptionAndLabel) {
    show(formName::printTimeCount);
    EXPECT_EQ(caption(formName::printTimeCount), "NUMBER OF PRINT TIMES");
    EXPECT_NE(screenText().find("Total Number of Print Times in Simulation:"), std::string::npos);
}

TEST_F(PrintTimesTest, ALoweredCountLeavesTheRowsBeyondIt) {
    // Three print times in rows 2 to 4. Lowering the count to one sets printRowCount to 2, and
    // rows 3 and 4 keep their contents although they now lie beyond it.
    data.printRowCount = 4;
    setScheduleRow(3, newFillRow);
    setScheduleRow(4, printTimeRow);
    show(formName::printTimeCount);
    typeInOrder({"1"});
    press(enterKey);
    EXPECT_EQ(data.printRowCount, 2);
    EXPECT_EQ(scheduleRow(3), newFillRow);
    EXPECT_EQ(scheduleRow(4), printTimeRow);
}

// ---------------------------------------------------------------- DredgeFillPT

// Typed: A. time, B. thickness, C. desiccation start periods, D. month, then
// down from the selected print option. Stored: row 2, then currentIndex.
constexpr const char* timeMessage = "The Time Periods after addition of the First Dredged Fill";
constexpr const char* thicknessMessage = "The Initial Thickness of the New Dredged Fill";
// The messages are matched letter for letter, so the spellings Dessication and Desication here
// have to change together with the texts of the form.
constexpr const char* periodsMessage = "at which Dessication Starts in the New Dredged Fill Layer must be";
constexpr const char* monthMessage = "The Month at which Desication Starts must be an Integer";

class PrintTimeCases : public PrintTimesTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PrintTimeCases, CheckStoreAndGoOn) {
    // The last three columns are set to 9, 22 and 6, not the fixture's zeros, so that a print time
    // form that cleared or overwrote them would fail the cases.
    setScheduleRow(2, {365, 0, 400, 7, 2, 9, 22, 6});  // columns 6 to 8 belong to the new-fill form
    show(formName::printTime);
    runCase(GetParam(), [this] { return rowTwoAndIndex(); });
}

// The row set in the test above plus index 1; change both together. It has to stand before the
// table, which copies it: objects in one source file are initialised in the order of their
// definition.
const std::vector<float> untouched{365, 0, 400, 7, 2, 9, 22, 6, 1};

// Without fill, Continue moves the index from 1 to 2. With a thickness of 2.5 the index stays at
// 1, because the new-fill form still has to complete the same row. One option step moves the
// selection from the stored option 2 to 3, the fifth stored value. A thickness of 0 is accepted
// and a negative one refused; the month has to be a whole number from 1 to 12.
const EntryCase printTimeCases[] = {
    {.name = "ContinueWithoutFillShowsTheNextPrintTime",
     .typed = {"100", "0", "50", "1"},
     .button = enterKey,
     .next = formName::printTime,
     .stored = {100, 0, 50, 1, 2, 9, 22, 6, 2}},
    {.name = "ContinueWithFillShowsTheNewFillForm",
     .typed = {"100", "2.5", "50", "12"},
     .button = enterKey,
     .next = formName::newFillLayer,
     .stored = {100, 2.5f, 50, 12, 3, 9, 22, 6, 1},
     .optionSteps = 1},
    {.name = "ZeroTime",
     .typed = {"0", "0", "50", "1"},
     .button = enterKey,
     .answer = U'\r',
     .message = timeMessage,
     .next = formName::printTime,
     .stored = untouched},
    {.name = "FractionalTime",
     .typed = {"10.5", "0", "50", "1"},
     .button = enterKey,
     .answer = U'\r',
     .message = timeMessage,
     .next = formName::printTime,
     .stored = untouched},
    {.name = "NegativeThickness",
     .typed = {"100", "-1", "50", "1"},
     .button = enterKey,
     .answer = U'\r',
     .message = thicknessMessage,
     .next = formName::printTime,
     .stored = untouched},
    {.name = "EmptyPeriods",
     .typed = {"100", "0", "", "1"},
     .button = enterKey,
     .answer = U'\r',
     .message = periodsMessage,
     .next = formName::printTime,
     .stored = untouched},
    {.name = "MonthZero",
     .typed = {"100", "0", "50", "0"},
     .button = enterKey,
     .answer = U'\r',
     .message = monthMessage,
     .next = formName::printTime,
     .stored = untouched},
    {.name = "MonthThirteen",
     .typed = {"100", "0", "50", "13"},
     .button = enterKey,
     .answer = U'\r',
     .message = monthMessage,
     .next = formName::printTime,
     .stored = untouched},
    {.name = "MainMenuNoStays",
     .typed = {"100", "0", "50", "6.5"},
     .button = escapeKey,
     .answer = U'n',
     .message = monthMessage,
     .next = formName::printTime,
     .stored = untouched},
    // Main Menu reports the first failure.
    {.name = "MainMenuReportsTheFirstFailure",
     .typed = {"0", "0", "50", "13"},
     .button = escapeKey,
     .answer = U'n',
     .message = timeMessage,
     .absent = monthMessage,
     .next = formName::printTime,
     .stored = untouched},
    {.name = "MainMenuYesLeavesWithoutStoring",
     .typed = {"100", "-2", "50", "1"},
     .button = escapeKey,
     .answer = U'y',
     .message = thicknessMessage,
     .next = formName::mainMenu,
     .stored = untouched},
    // Main Menu stores and never shows the new-fill form.
    {.name = "MainMenuStoresAndNeverShowsTheNewFillForm",
     .typed = {"30", "4", "60", "2"},
     .button = escapeKey,
     .next = formName::mainMenu,
     .stored = {30, 4, 60, 2, 3, 9, 22, 6, 1},
     .optionSteps = 1},
};

INSTANTIATE_TEST_SUITE_P(DredgeFillPT, PrintTimeCases, ::testing::ValuesIn(printTimeCases), caseName);

// The option group is one tab stop, at its selected option.
TEST_F(PrintTimesTest, TabRunsThroughTheBoxesToTheSelectedOption) {
    data.currentIndex = 2;
    // Index 2 shows row 3, so the option is set there. The option buttons count from 0, which
    // makes print option 3 the stop Option1(2).
    data.fillSchedule[3].printOption = 3;
    show(formName::printTime);
    EXPECT_EQ(tabStops(formName::printTime),
              (std::vector<std::string>{"Text1", "Text2", "Text3", "Text4", "Option1(2)", "Command1",
                                        "Command2", "Command3"}));
    EXPECT_EQ(focusedName(formName::printTime), "Text1");
}

// Follows the loop without fill: indexes 1, 2 and 3 fill rows 2, 3 and 4, and the number in the
// caption moves with them.
TEST_F(PrintTimesTest, ThreePrintTimesWriteRowsTwoToFourThenDesiccation) {
    show(formName::printTimeCount);
    typeInOrder({"3"});
    press(enterKey);
    // Stops the test here on failure, as the entries that follow would otherwise be typed into the
    // wrong form.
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
    // Leaving the last print time puts the index back to 1, so the loop can be entered again at
    // the first row.
    EXPECT_EQ(data.currentIndex, 1);
    EXPECT_EQ(data.printRowCount, 4);
    // Row 2 keeps the print option 2 it had before, while rows 3 and 4 get option 1.
    EXPECT_EQ(scheduleRow(2), (Columns{50, 0, 60, 3, 2, 0, 0, 0}));
    EXPECT_EQ(scheduleRow(3), (Columns{20, 0, 30, 4, 1, 0, 0, 0}));
    EXPECT_EQ(scheduleRow(4), (Columns{90, 0, 100, 5, 1, 0, 0, 0}));
}

// The first print time has a thickness of 3 and takes the way through the new-fill form; the
// second has 0 and goes straight on.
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
    // The material box Text2 comes before the void ratio box Text1, so the values are typed as
    // material, void ratio, sub-layers. The row holds the void ratio first: 22, 7.5, 4 is stored
    // as 7.5, 22, 4.
    EXPECT_EQ(tabStops(formName::newFillLayer),
              (std::vector<std::string>{"Text2", "Text1", "Text3", "Command1", "Command2", "Command3"}));
    EXPECT_EQ(focusedName(formName::newFillLayer), "Text2");
    typeInOrder({"22", "7.5", "4"});
    press(enterKey);
    ASSERT_EQ(app.activeFormName(), formName::printTime);
    // Here the new-fill form has moved the index on, since the print time form left it at 1.
    EXPECT_EQ(caption(formName::printTime), "DREDGED FILL DATA AT PRINT TIME No. 2 OF 2");
    enterPrintTime({"200", "0", "250", "7"});
    EXPECT_EQ(app.activeFormName(), formName::desiccation);
    EXPECT_EQ(data.currentIndex, 1);
    EXPECT_EQ(scheduleRow(2), (Columns{100, 3, 120, 6, 2, 7.5f, 22, 4}));
    EXPECT_EQ(scheduleRow(3), (Columns{200, 0, 250, 7, 1, 0, 0, 0}));
}

TEST_F(PrintTimesTest, TheLastPrintTimeWithFillEndsTheLoopFromTheNewFillForm) {
    // Index 2 of two print times is the last one. As it has fill, the new-fill form has to notice
    // the end of the loop, reset the index and open the desiccation form.
    data.currentIndex = 2;
    show(formName::printTime);
    enterPrintTime({"400", "1", "420", "8"});
    ASSERT_EQ(app.activeFormName(), formName::newFillLayer);
    EXPECT_EQ(caption(formName::newFillLayer), "DREDGED FILL PROPERTIES AT PRINT TIME No. 2 OF 2");
    typeInOrder({"21", "2", "3"});
    press(enterKey);
    EXPECT_EQ(app.activeFormName(), formName::desiccation);
    EXPECT_EQ(data.currentIndex, 1);
    EXPECT_EQ(scheduleRow(3), (Columns{400, 1, 420, 8, 1, 2, 21, 3}));
}

TEST_F(PrintTimesTest, RestartLayersUseTheLayerCountAndEndAtTheRestartMenu) {
    data.restartMode = restartWork;
    data.newFillLayerCount = 2;
    // A print row count of 0 shows that restart work does not use it: the "OF 2" in the caption
    // comes from newFillLayerCount.
    data.printRowCount = 0;
    show(formName::printTime);
    EXPECT_EQ(caption(formName::printTime), "DREDGED FILL DATA AT PRINT TIME No. 1 OF 2");
    enterPrintTime({"30", "2", "40", "5"});
    ASSERT_EQ(app.activeFormName(), formName::newFillLayer);
    EXPECT_EQ(caption(formName::newFillLayer), "DREDGED FILL PROPERTIES AT PRINT TIME No. 1 OF 2");
    // The material of a restart layer is not looked up: it may be one of the earlier run.
    typeInOrder({"99", "3", "4"});
    press(enterKey);
    ASSERT_EQ(app.activeFormName(), formName::printTime);
    EXPECT_EQ(caption(formName::printTime), "DREDGED FILL DATA AT PRINT TIME No. 2 OF 2");
    enterPrintTime({"60", "1", "70", "6"});
    ASSERT_EQ(app.activeFormName(), formName::newFillLayer);
    // 11 is a foundation material, which the same form refuses as new fill outside restart work.
    typeInOrder({"11", "2", "5"});
    press(enterKey);
    EXPECT_EQ(app.activeFormName(), formName::restartMenu);
    EXPECT_EQ(scheduleRow(2), (Columns{30, 2, 40, 5, 2, 3, 99, 4}));  // the option stored before
    EXPECT_EQ(scheduleRow(3), (Columns{60, 1, 70, 6, 1, 2, 11, 5}));
}

TEST_F(PrintTimesTest, RestartLayersWithoutFillEndAtTheRestartMenuAndMainMenuGoesThere) {
    data.restartMode = restartWork;
    // With a single layer the first entry is also the last, and its thickness of 0 lets the print
    // time form end the loop by itself.
    data.newFillLayerCount = 1;
    show(formName::printTime);
    enterPrintTime({"30", "0", "40", "5"});
    EXPECT_EQ(app.activeFormName(), formName::restartMenu);

    app.unload(formName::restartMenu);
    data.newFillLayerCount = 3;
    data.currentIndex = 2;
    show(formName::printTime);
    EXPECT_EQ(caption(formName::printTime), "DREDGED FILL DATA AT PRINT TIME No. 2 OF 3");
    // Row 3 has no time yet, so Main Menu finds an entry to object to, and the y queued next
    // answers its question.
    terminal.pushKey(ui::key::escape);
    terminal.push(ui::Event::character(U'y'));
    run();
    EXPECT_EQ(app.activeFormName(), formName::restartMenu);
    // The index goes back to 1 although the loop was left in the middle.
    EXPECT_EQ(data.currentIndex, 1);
}

TEST_F(PrintTimesTest, AnIndexBeyondTheScheduleStaysOnItsLastRow) {
    data.printRowCount = 100;
    // Index 300 would point at row 301. The form holds it at 99, the last print time of a count of
    // 100, and so reads row 100.
    data.currentIndex = 300;
    setScheduleRow(100, printTimeRow);
    show(formName::printTime);
    EXPECT_EQ(caption(formName::printTime), "DREDGED FILL DATA AT PRINT TIME No. 99 OF 99");
    EXPECT_EQ(boxText(formName::printTime, "Text1"), "365");
    // Continue without typing accepts the values row 100 already holds. They include no fill, so
    // the loop ends directly.
    press(enterKey);
    EXPECT_EQ(app.activeFormName(), formName::desiccation);

    // A restart layer count beyond the schedule stops at its last row too.
    app.unload(formName::desiccation);
    data.restartMode = restartWork;
    data.newFillLayerCount = 150;
    // Of 150 layers only 99 have a row. Index 99 uses row 100, so Continue has to end the loop
    // there instead of going on to row 101.
    data.currentIndex = 99;
    show(formName::printTime);
    press(enterKey);
    EXPECT_EQ(app.activeFormName(), formName::restartMenu);
}

// ---------------------------------------------------------------- Dfptime2

// Typed: A. material, B. void ratio, C. sub-layers. Stored: row 2, then currentIndex.
constexpr const char* idMessage = "The Material Identification Number must be an";
constexpr const char* subLayerMessage = "The Number of Sub-Layer to Divide the New Dredged";
// The look-up message, distinct from idMessage, which is about the number itself not being
// acceptable.
constexpr const char* notDefined = "This Material Identification Number is not";

// Builds the expected nine values: newFillRow with its last three columns replaced, then the
// index. The arguments follow the order of the columns, not of typing: withNewFill(2.5f, 22, 5, 2)
// gives 200, 2, 250, 5, 1, 2.5, 22, 5, 2.
std::vector<float> withNewFill(float voidRatio, float id, float subLayers, float index) {
    std::vector<float> row(newFillRow.begin(), newFillRow.end());
    row[5] = voidRatio;
    row[6] = id;
    row[7] = subLayers;
    row.push_back(index);
    return row;
}

// The arguments repeat newFillRow's own void ratio, material and sub-layers with index 1, so they
// have to change with that row. Like untouched, it is defined before the table that copies it.
const std::vector<float> newFillUnchanged = withNewFill(3, 21, 4, 1);

class NewFillCases : public PrintTimesTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(NewFillCases, CheckStoreAndGoOn) {
    // Set before show, so the form opens on a row that already has fill and a refused entry has
    // values to preserve.
    setScheduleRow(2, newFillRow);
    show(formName::newFillLayer);
    runCase(GetParam(), [this] { return rowTwoAndIndex(); });
}

// Only 21 and 22 count as defined here: 11 belongs to the foundation and 12 to nothing. On
// Continue an empty material gets the message about the number and is not looked up. On Main Menu
// the look-up message wins, both over the check of the number, as with 0, and over a bad sub-layer
// count, as with 12 and 0. An empty void ratio is no error and is stored as 0.
const EntryCase newFillCases[] = {
    {.name = "ContinueStoresAndShowsTheNextPrintTime",
     .typed = {"22", "2.5", "5"},
     .button = enterKey,
     .next = formName::printTime,
     .stored = withNewFill(2.5f, 22, 5, 2)},
    {.name = "AnEmptyVoidRatioIsStoredAsZero",
     .typed = {"22", "", "5"},
     .button = enterKey,
     .next = formName::printTime,
     .stored = withNewFill(0, 22, 5, 2)},
    {.name = "EmptyMaterial",
     .typed = {"", "2.5", "5"},
     .button = enterKey,
     .answer = U'\r',
     .message = idMessage,
     .absent = notDefined,
     .next = formName::newFillLayer,
     .stored = newFillUnchanged},
    {.name = "FractionalSubLayers",
     .typed = {"22", "2.5", "1.5"},
     .button = enterKey,
     .answer = U'\r',
     .message = subLayerMessage,
     .next = formName::newFillLayer,
     .stored = newFillUnchanged},
    // A compressible foundation material.
    {.name = "AFoundationMaterial",
     .typed = {"11", "2.5", "5"},
     .button = enterKey,
     .answer = U'\r',
     .message = notDefined,
     .next = formName::newFillLayer,
     .stored = newFillUnchanged},
    // On Main Menu the look-up message takes the place of an earlier one.
    {.name = "MainMenuLookUpReplacesTheIdCheck",
     .typed = {"0", "2.5", "5"},
     .button = escapeKey,
     .answer = U'n',
     .message = notDefined,
     .absent = idMessage,
     .next = formName::newFillLayer,
     .stored = newFillUnchanged},
    {.name = "MainMenuZeroSubLayers",
     .typed = {"22", "2.5", "0"},
     .button = escapeKey,
     .answer = U'n',
     .message = subLayerMessage,
     .next = formName::newFillLayer,
     .stored = newFillUnchanged},
    {.name = "MainMenuYesLookUpIsReported",
     .typed = {"12", "2.5", "0"},
     .button = escapeKey,
     .answer = U'y',
     .message = notDefined,
     .absent = subLayerMessage,
     .next = formName::mainMenu,
     .stored = newFillUnchanged},
    {.name = "MainMenuStores",
     .typed = {"21", "6", "8"},
     .button = escapeKey,
     .next = formName::mainMenu,
     .stored = withNewFill(6, 21, 8, 1)},
};

INSTANTIATE_TEST_SUITE_P(Dfptime2, NewFillCases, ::testing::ValuesIn(newFillCases), caseName);

TEST_F(PrintTimesTest, NewFillMainMenuKeepsTheIndex) {
    // The table's cases all start at index 1, where a kept index and one reset to 1 look the same.
    // Starting at 2 tells them apart.
    data.currentIndex = 2;
    show(formName::newFillLayer);
    typeInOrder({"21", "6", "8"});
    press(escapeKey);
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_EQ(data.currentIndex, 2);
}

}  // namespace
}  // namespace korvast
