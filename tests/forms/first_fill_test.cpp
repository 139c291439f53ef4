#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "forms_fixture.h"

namespace korvast {
namespace {

using Columns = ScheduleColumns;

// Row 1 as the sample data file holds it (column 1 unused).
constexpr Columns firstRow{0, 5, 30, 6, 1, 8, 22, 5};
// The row as a vector, the type the cases compare. It serves as the expected result of a refused
// entry and as the starting point for withLayer and withMaterial.
const std::vector<float> unchanged(firstRow.begin(), firstRow.end());

// Stored: row 1 of the schedule.
class FirstFillTest : public FormCaseTest {
protected:
    // A new fixture is built for each test, so a row stored by one case cannot reach the next. The
    // row's material, 22, is one of the fill materials defined here, which keeps the starting row
    // valid for the material form.
    FirstFillTest() {
        defineMaterials(2, 2);  // foundation 11, 12; fill 21, 22
        setScheduleRow(1, firstRow);
    }
    // Reads the schedule anew on each call and returns all eight columns, not just those of the
    // form under test.
    std::vector<float> stored() const {
        const Columns row = scheduleRow(1);
        return {row.begin(), row.end()};
    }
};

// ---------------------------------------------------------------- Fdrefill

// Typed: A. thickness, B. desiccation start periods, C. month, then down from the selected print option.
constexpr const char* thicknessMessage = "The Initial Thickness of the First Dredged Fill";
// The message fragments are compared with the text on the screen, so they keep the form's own
// spelling.
constexpr const char* periodsMessage = "The Number of Time Periods at which Dessication Starts in";
constexpr const char* monthMessage = "The Month at which Desication Starts must be an Integer";

// Columns 1 to 4 are replaced and the rest kept: withLayer(4.5f, 20, 1, 2) gives {0, 4.5, 20, 1,
// 2, 8, 22, 5}. The untouched 8, 22 and 5 prove that the first form leaves the material's columns
// alone.
std::vector<float> withLayer(float thickness, float periods, float month, float option) {
    std::vector<float> row = unchanged;
    row[1] = thickness;
    row[2] = periods;
    row[3] = month;
    row[4] = option;
    return row;
}

class FirstFillCases : public FirstFillTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(FirstFillCases, CheckStoreAndGoOn) {
    show(formName::firstFill);
    // The row is read through a callable so that it is fetched after the keys have run.
    runCase(GetParam(), [this] { return stored(); });
}

const EntryCase firstFillCases[] = {
    {.name = "ContinueStoresTheSecondOption",
     .typed = {"4.5", "20", "1"},
     .button = enterKey,
     .next = formName::firstFillMaterial,
     .stored = withLayer(4.5f, 20, 1, 2),
     .optionSteps = 1},
    {.name = "ContinueStoresTheThirdOption",
     .typed = {"3", "1", "12"},
     .button = enterKey,
     .next = formName::firstFillMaterial,
     .stored = withLayer(3, 1, 12, 3),
     .optionSteps = 2},
    {.name = "EmptyThickness",
     .typed = {"", "20", "1"},
     .button = enterKey,
     .answer = U'\r',
     .message = thicknessMessage,
     .next = formName::firstFill,
     .stored = unchanged},
    {.name = "FractionalPeriods",
     .typed = {"4", "2.5", "1"},
     .button = enterKey,
     .answer = U'\r',
     .message = periodsMessage,
     .next = formName::firstFill,
     .stored = unchanged},
    {.name = "ZeroPeriods",
     .typed = {"4", "0", "1"},
     .button = enterKey,
     .answer = U'\r',
     .message = periodsMessage,
     .next = formName::firstFill,
     .stored = unchanged},
    {.name = "MonthZero",
     .typed = {"4", "20", "0"},
     .button = enterKey,
     .answer = U'\r',
     .message = monthMessage,
     .next = formName::firstFill,
     .stored = unchanged},
    {.name = "MonthThirteen",
     .typed = {"4", "20", "13"},
     .button = enterKey,
     .answer = U'\r',
     .message = monthMessage,
     .next = formName::firstFill,
     .stored = unchanged},
    {.name = "FractionalMonth",
     .typed = {"4", "20", "6.5"},
     .button = enterKey,
     .answer = U'\r',
     .message = monthMessage,
     .next = formName::firstFill,
     .stored = unchanged},
    {.name = "MainMenuNoStays",
     .typed = {"4", "20", "13"},
     .button = escapeKey,
     .answer = U'n',
     .message = monthMessage,
     .next = formName::firstFill,
     .stored = unchanged},
    // Main Menu reports the first failure.
    {.name = "MainMenuReportsTheFirstFailure",
     .typed = {"0", "20", "6.5"},
     .button = escapeKey,
     .answer = U'n',
     .message = thicknessMessage,
     .absent = monthMessage,
     .next = formName::firstFill,
     .stored = unchanged},
    {.name = "MainMenuYesLeavesWithoutStoring",
     .typed = {"4", "20", "0"},
     .button = escapeKey,
     .answer = U'y',
     .message = monthMessage,
     .next = formName::mainMenu,
     .stored = unchanged,
     .optionSteps = 1},
    {.name = "MainMenuStores",
     .typed = {"2", "10", "3"},
     .button = escapeKey,
     .next = formName::mainMenu,
     .stored = withLayer(2, 10, 3, 3),
     .optionSteps = 2},
};

INSTANTIATE_TEST_SUITE_P(Fdrefill, FirstFillCases, ::testing::ValuesIn(firstFillCases), caseName);

TEST_F(FirstFillTest, TheLayerFormShowsItsLabelsAndTabsThroughTheBoxesToTheOption) {
    // Set before show so that the third button starts out selected, not the first.
    data.fillSchedule[1].printOption = 3;
    show(formName::firstFill);
    EXPECT_EQ(app.form(formName::firstFill)->caption(), "PROPERTIES OF FIRST DREDGED FILL LAYER");
    // An option group is a single tab stop, at its selected button. The buttons count from 0, so
    // print option 3 appears as Option1(2) and the other two are missing from the list.
    EXPECT_EQ(tabStops(formName::firstFill),
              (std::vector<std::string>{"Text1", "Text2", "Text3", "Option1(2)", "Command1", "Command2",
                                        "Command3"}));
    EXPECT_EQ(focusedName(formName::firstFill), "Text1");
    // The labels are looked up exactly as the form spells them, so a change of wording there has
    // to be made here as well.
    const std::string screen = screenText();
    for (const char* text : {"Initial Thickness of First Dredged Fill Layer:", "Select Desired Print Option",
                             "Print current void ratio, stress, and pore presure profile.",
                             "Print only current void ratio profile.", "Do not print any current profile."})
        EXPECT_NE(screen.find(text), std::string::npos) << text;
}

// ---------------------------------------------------------------- Fdrfill2

// Typed: A. material, B. void ratio, C. sub-layers.
constexpr const char* idMessage = "The Material Identification Number must be an";
constexpr const char* subLayerMessage = "The Number of Sub-Layer to Divide then First Dredged";
// Shown when the look-up of the number fails, which is a separate check from idMessage, the one on
// the form of the number.
constexpr const char* notDefined = "This Material Identification Number is not";

// The arguments follow the columns of the row, void ratio first, while the cases type the material
// first. Typing {"21", "1.8", "6"} therefore goes with withMaterial(1.8f, 21, 6), which gives {0,
// 5, 30, 6, 1, 1.8, 21, 6}. Columns 0 to 4 stay as they were, so a form that overwrote the layer's
// values would be noticed.
std::vector<float> withMaterial(float voidRatio, float id, float subLayers) {
    std::vector<float> row = unchanged;
    row[5] = voidRatio;
    row[6] = id;
    row[7] = subLayers;
    return row;
}

class FirstFillMaterialCases : public FirstFillTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(FirstFillMaterialCases, CheckStoreAndGoOn) {
    show(formName::firstFillMaterial);
    // The whole row is compared, as for the first form, although this form writes only its last
    // three columns.
    runCase(GetParam(), [this] { return stored(); });
}

const EntryCase firstFillMaterialCases[] = {
    {.name = "ContinueStores",
     .typed = {"21", "1.8", "6"},
     .button = enterKey,
     .next = formName::printTimeCount,
     .stored = withMaterial(1.8f, 21, 6)},
    // An empty void ratio is stored as 0; it has no check.
    {.name = "AnEmptyVoidRatioIsStoredAsZero",
     .typed = {"21", "", "4"},
     .button = enterKey,
     .next = formName::printTimeCount,
     .stored = withMaterial(0, 21, 4)},
    {.name = "ANegativeVoidRatioIsTaken",
     .typed = {"21", "-2", "6"},
     .button = enterKey,
     .next = formName::printTimeCount,
     .stored = withMaterial(-2, 21, 6)},
    {.name = "EmptyMaterial",
     .typed = {"", "1.8", "6"},
     .button = enterKey,
     .answer = U'\r',
     .message = idMessage,
     .absent = notDefined,
     .next = formName::firstFillMaterial,
     .stored = unchanged},
    {.name = "FractionalMaterial",
     .typed = {"21.5", "1.8", "6"},
     .button = enterKey,
     .answer = U'\r',
     .message = idMessage,
     .next = formName::firstFillMaterial,
     .stored = unchanged},
    {.name = "ZeroSubLayers",
     .typed = {"21", "1.8", "0"},
     .button = enterKey,
     .answer = U'\r',
     .message = subLayerMessage,
     .next = formName::firstFillMaterial,
     .stored = unchanged},
    // A compressible foundation material, and a number no material has.
    {.name = "AFoundationMaterial",
     .typed = {"12", "1.8", "6"},
     .button = enterKey,
     .answer = U'\r',
     .message = notDefined,
     .next = formName::firstFillMaterial,
     .stored = unchanged},
    {.name = "AMaterialNoneHas",
     .typed = {"23", "1.8", "6"},
     .button = enterKey,
     .answer = U'\r',
     .message = notDefined,
     .next = formName::firstFillMaterial,
     .stored = unchanged},
    // On Main Menu the look-up message takes the place of an earlier one.
    {.name = "MainMenuLookUpReplacesTheIdCheck",
     .typed = {"0", "1.8", "6"},
     .button = escapeKey,
     .answer = U'n',
     .message = notDefined,
     .absent = idMessage,
     .next = formName::firstFillMaterial,
     .stored = unchanged},
    {.name = "MainMenuLookUpReplacesTheSubLayerCheck",
     .typed = {"11", "1.8", "2.5"},
     .button = escapeKey,
     .answer = U'n',
     .message = notDefined,
     .absent = subLayerMessage,
     .next = formName::firstFillMaterial,
     .stored = unchanged},
    {.name = "MainMenuFractionalSubLayers",
     .typed = {"21", "1.8", "2.5"},
     .button = escapeKey,
     .answer = U'n',
     .message = subLayerMessage,
     .next = formName::firstFillMaterial,
     .stored = unchanged},
    {.name = "MainMenuYesLeavesWithoutStoring",
     .typed = {"21.5", "1.8", "2"},
     .button = escapeKey,
     .answer = U'y',
     .message = notDefined,
     .absent = idMessage,
     .next = formName::mainMenu,
     .stored = unchanged},
    {.name = "MainMenuStoresAnEmptyVoidRatio",
     .typed = {"22", "", "3"},
     .button = escapeKey,
     .next = formName::mainMenu,
     .stored = withMaterial(0, 22, 3)},
};

INSTANTIATE_TEST_SUITE_P(Fdrfill2, FirstFillMaterialCases, ::testing::ValuesIn(firstFillMaterialCases),
                         caseName);

TEST_F(FirstFillTest, TheMaterialFormStartsAtTheMaterialAndTabFollowsTheLetters) {
    show(formName::firstFillMaterial);
    // Text2 comes before Text1 because the material is asked for first. The order in which the
    // cases type their texts relies on this: the first one goes to Text2.
    EXPECT_EQ(tabStops(formName::firstFillMaterial),
              (std::vector<std::string>{"Text2", "Text1", "Text3", "Command1", "Command2", "Command3"}));
    // Focus has to start on the first tab stop, the material, and not on the box with the lowest
    // number.
    EXPECT_EQ(focusedName(formName::firstFillMaterial), "Text2");
    EXPECT_NE(screenText().find("Recommend 4 to 10 Sub-Layers)"), std::string::npos);
}

TEST_F(FirstFillTest, WithoutDredgedFillMaterialsEveryNumberIsRefused) {
    // Only the count is cleared, after the fixture has defined 21 and 22. Number 21, which the
    // cases above accept, must now be refused, so the look-up has to respect the count.
    data.fillMaterialCount = 0;
    show(formName::firstFillMaterial);
    typeInOrder({"21", "1", "4"});
    // The second key answers the message box that Continue brings up.
    press(enterKey, U'\r');
    EXPECT_TRUE(errorShown(notDefined));
    EXPECT_EQ(app.activeFormName(), formName::firstFillMaterial);
}

TEST_F(FirstFillTest, ContinueGoesFromTheLayerThroughItsMaterialToThePrintTimes) {
    // Clears the fixture's row so that the numbers found at the end can come only from what is
    // typed here.
    data.fillSchedule[1] = ScheduleRow{};
    show(formName::firstFill);
    typeInOrder({"6", "25", "5"});
    press(enterKey);
    // Stops the test if the first form did not lead on, as the texts typed next are meant for the
    // material form.
    ASSERT_EQ(app.activeFormName(), formName::firstFillMaterial);
    // Material 0 is not defined, so Main Menu has to ask before leaving. The 7 and the 4 are there
    // to show that accepted values are dropped along with it.
    typeInOrder({"0", "7", "4"});
    // Leaving the material form without storing keeps what the first form stored.
    press(escapeKey, U'y');
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    // Columns 1 to 3 hold the 6, 25 and 5 of the first form, which stored them when Continue was
    // pressed. Column 4 is 1 because the first print option was in force without being touched.
    // The last three stay 0, as the material form was left with U'y' and stored nothing.
    EXPECT_EQ(stored(), (std::vector<float>{0, 6, 25, 5, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace korvast
