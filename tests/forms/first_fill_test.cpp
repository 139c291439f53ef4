#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "form_keys.h"

namespace korvast {
namespace {

using Columns = ScheduleColumns;

// Row 1 as the sample data file holds it (column 1 unused).
constexpr Columns firstRow{0, 5, 30, 6, 1, 8, 22, 5};

class FirstFillTest : public FormKeysTest {
protected:
    FirstFillTest() {
        defineMaterials(2, 2);  // foundation 11, 12; fill 21, 22
        setScheduleRow(1, firstRow);
    }
    Columns stored() const { return scheduleRow(1); }
};

// ---------------------------------------------------------------- Fdrefill

struct FirstFillCase {
    std::vector<std::string> typed;  // A. thickness, B. desiccation start periods, C. month
    int optionSteps;                 // from the selected print option, down
    Press button;
    const char* message;
    const char* notMessage;
    const char* next;
    Columns stored;
};

constexpr const char* thicknessMessage = "The Initial Thickness of the First Dredged Fill";
constexpr const char* periodsMessage = "The Number of Time Periods at which Dessication Starts in";
constexpr const char* monthMessage = "The Month at which Desication Starts must be an Integer";

Columns withLayer(float thickness, float periods, float month, float option) {
    Columns row = firstRow;
    row[1] = thickness;
    row[2] = periods;
    row[3] = month;
    row[4] = option;
    return row;
}

class FirstFillCases : public FirstFillTest, public ::testing::WithParamInterface<FirstFillCase> {};

TEST_P(FirstFillCases, CheckStoreAndGoOn) {
    const FirstFillCase& c = GetParam();
    show(formName::firstFill);
    enterAndExpect(c.typed, c.optionSteps, c.button, c.message, c.notMessage, c.next);
    EXPECT_EQ(stored(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Fdrefill, FirstFillCases,
    ::testing::Values(
        FirstFillCase{{"4.5", "20", "1"},
                      1,
                      Press::continueButton,
                      nullptr,
                      nullptr,
                      formName::firstFillMaterial,
                      withLayer(4.5f, 20, 1, 2)},
        FirstFillCase{{"3", "1", "12"},
                      2,
                      Press::continueButton,
                      nullptr,
                      nullptr,
                      formName::firstFillMaterial,
                      withLayer(3, 1, 12, 3)},
        FirstFillCase{{"", "20", "1"},
                      0,
                      Press::continueButton,
                      thicknessMessage,
                      nullptr,
                      formName::firstFill,
                      firstRow},
        FirstFillCase{{"4", "2.5", "1"},
                      0,
                      Press::continueButton,
                      periodsMessage,
                      nullptr,
                      formName::firstFill,
                      firstRow},
        FirstFillCase{{"4", "0", "1"},
                      0,
                      Press::continueButton,
                      periodsMessage,
                      nullptr,
                      formName::firstFill,
                      firstRow},
        FirstFillCase{
            {"4", "20", "0"}, 0, Press::continueButton, monthMessage, nullptr, formName::firstFill, firstRow},
        FirstFillCase{{"4", "20", "13"},
                      0,
                      Press::continueButton,
                      monthMessage,
                      nullptr,
                      formName::firstFill,
                      firstRow},
        FirstFillCase{{"4", "20", "6.5"},
                      0,
                      Press::continueButton,
                      monthMessage,
                      nullptr,
                      formName::firstFill,
                      firstRow},
        FirstFillCase{{"4", "20", "13"},
                      0,
                      Press::mainMenuThenNo,
                      monthMessage,
                      nullptr,
                      formName::firstFill,
                      firstRow},
        // Main Menu reports the first failure.
        FirstFillCase{{"0", "20", "6.5"},
                      0,
                      Press::mainMenuThenNo,
                      thicknessMessage,
                      monthMessage,
                      formName::firstFill,
                      firstRow},
        FirstFillCase{
            {"4", "20", "0"}, 1, Press::mainMenuThenYes, monthMessage, nullptr, formName::mainMenu, firstRow},
        FirstFillCase{{"2", "10", "3"},
                      2,
                      Press::mainMenuThenYes,
                      nullptr,
                      nullptr,
                      formName::mainMenu,
                      withLayer(2, 10, 3, 3)}));

TEST_F(FirstFillTest, TheLayerFormShowsItsLabelsAndTabsThroughTheBoxesToTheOption) {
    data.fillSchedule[1].printOption = 3;
    show(formName::firstFill);
    EXPECT_EQ(app.form(formName::firstFill)->caption(), "PROPERTIES OF FIRST DREDGED FILL LAYER");
    EXPECT_EQ(tabStops(formName::firstFill),
              (std::vector<std::string>{"Text1", "Text2", "Text3", "Option1(2)", "Command1", "Command2",
                                        "Command3"}));
    EXPECT_EQ(focusedName(formName::firstFill), "Text1");
    const std::string screen = screenText();
    for (const char* text : {"Initial Thickness of First Dredged Fill Layer:", "Select Desired Print Option",
                             "Print current void ratio, stress, and pore presure profile.",
                             "Print only current void ratio profile.", "Do not print any current profile."})
        EXPECT_NE(screen.find(text), std::string::npos) << text;
}

// ---------------------------------------------------------------- Fdrfill2

struct FirstFillMaterialCase {
    std::vector<std::string> typed;  // A. material, B. void ratio, C. sub-layers
    Press button;
    const char* message;
    const char* notMessage;
    const char* next;
    Columns stored;
};

constexpr const char* idMessage = "The Material Identification Number must be an";
constexpr const char* subLayerMessage = "The Number of Sub-Layer to Divide then First Dredged";
constexpr const char* notDefined = "This Material Identification Number is not";

Columns withMaterial(float voidRatio, float id, float subLayers) {
    Columns row = firstRow;
    row[5] = voidRatio;
    row[6] = id;
    row[7] = subLayers;
    return row;
}

class FirstFillMaterialCases : public FirstFillTest,
                               public ::testing::WithParamInterface<FirstFillMaterialCase> {};

TEST_P(FirstFillMaterialCases, CheckStoreAndGoOn) {
    const FirstFillMaterialCase& c = GetParam();
    show(formName::firstFillMaterial);
    enterAndExpect(c.typed, -1, c.button, c.message, c.notMessage, c.next);
    EXPECT_EQ(stored(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Fdrfill2, FirstFillMaterialCases,
    ::testing::Values(FirstFillMaterialCase{{"21", "1.8", "6"},
                                            Press::continueButton,
                                            nullptr,
                                            nullptr,
                                            formName::printTimeCount,
                                            withMaterial(1.8f, 21, 6)},
                      // An empty void ratio is stored as 0; it has no check.
                      FirstFillMaterialCase{{"21", "", "4"},
                                            Press::continueButton,
                                            nullptr,
                                            nullptr,
                                            formName::printTimeCount,
                                            withMaterial(0, 21, 4)},
                      FirstFillMaterialCase{{"21", "-2", "6"},
                                            Press::continueButton,
                                            nullptr,
                                            nullptr,
                                            formName::printTimeCount,
                                            withMaterial(-2, 21, 6)},
                      FirstFillMaterialCase{{"", "1.8", "6"},
                                            Press::continueButton,
                                            idMessage,
                                            notDefined,
                                            formName::firstFillMaterial,
                                            firstRow},
                      FirstFillMaterialCase{{"21.5", "1.8", "6"},
                                            Press::continueButton,
                                            idMessage,
                                            nullptr,
                                            formName::firstFillMaterial,
                                            firstRow},
                      FirstFillMaterialCase{{"21", "1.8", "0"},
                                            Press::continueButton,
                                            subLayerMessage,
                                            nullptr,
                                            formName::firstFillMaterial,
                                            firstRow},
                      // A compressible foundation material, and a number no material has.
                      FirstFillMaterialCase{{"12", "1.8", "6"},
                                            Press::continueButton,
                                            notDefined,
                                            nullptr,
                                            formName::firstFillMaterial,
                                            firstRow},
                      FirstFillMaterialCase{{"23", "1.8", "6"},
                                            Press::continueButton,
                                            notDefined,
                                            nullptr,
                                            formName::firstFillMaterial,
                                            firstRow},
                      // On Main Menu the look-up message takes the place of an earlier one.
                      FirstFillMaterialCase{{"0", "1.8", "6"},
                                            Press::mainMenuThenNo,
                                            notDefined,
                                            idMessage,
                                            formName::firstFillMaterial,
                                            firstRow},
                      FirstFillMaterialCase{{"11", "1.8", "2.5"},
                                            Press::mainMenuThenNo,
                                            notDefined,
                                            subLayerMessage,
                                            formName::firstFillMaterial,
                                            firstRow},
                      FirstFillMaterialCase{{"21", "1.8", "2.5"},
                                            Press::mainMenuThenNo,
                                            subLayerMessage,
                                            nullptr,
                                            formName::firstFillMaterial,
                                            firstRow},
                      FirstFillMaterialCase{{"21.5", "1.8", "2"},
                                            Press::mainMenuThenYes,
                                            notDefined,
                                            idMessage,
                                            formName::mainMenu,
                                            firstRow},
                      FirstFillMaterialCase{{"22", "", "3"},
                                            Press::mainMenuThenYes,
                                            nullptr,
                                            nullptr,
                                            formName::mainMenu,
                                            withMaterial(0, 22, 3)}));

TEST_F(FirstFillTest, TheMaterialFormStartsAtTheMaterialAndTabFollowsTheLetters) {
    show(formName::firstFillMaterial);
    EXPECT_EQ(tabStops(formName::firstFillMaterial),
              (std::vector<std::string>{"Text2", "Text1", "Text3", "Command1", "Command2", "Command3"}));
    EXPECT_EQ(focusedName(formName::firstFillMaterial), "Text2");
    EXPECT_NE(screenText().find("Recommend 4 to 10 Sub-Layers)"), std::string::npos);
}

TEST_F(FirstFillTest, WithoutDredgedFillMaterialsEveryNumberIsRefused) {
    data.fillMaterialCount = 0;
    show(formName::firstFillMaterial);
    typeValues({"21", "1", "4"});
    press(Press::continueButton, true);
    EXPECT_NE(errorBox().find(notDefined), std::string::npos);
    EXPECT_EQ(app.activeFormName(), formName::firstFillMaterial);
}

TEST_F(FirstFillTest, ContinueGoesFromTheLayerThroughItsMaterialToThePrintTimes) {
    data.fillSchedule[1] = ScheduleRow{};
    show(formName::firstFill);
    typeValues({"6", "25", "5"});
    press(Press::continueButton, false);
    ASSERT_EQ(app.activeFormName(), formName::firstFillMaterial);
    typeValues({"0", "7", "4"});
    // Leaving the material form without storing keeps what the first form stored.
    press(Press::mainMenuThenYes, true);
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_EQ(stored(), (Columns{0, 6, 25, 5, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace korvast
