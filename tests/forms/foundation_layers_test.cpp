#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_keys.h"

namespace korvast {
namespace {

constexpr const char* countRefused = "The Number of Compressible Foundation Layers can't be";

class FoundationLayerCountTest : public FormKeysTest {};

struct CountCase {
    std::string typed;
    Press button;
    const char* message;  // first line of the expected message, nullptr for none
    const char* next;
    int storedCount;
};

class FoundationLayerCountCases : public FoundationLayerCountTest,
                                  public ::testing::WithParamInterface<CountCase> {};

TEST_P(FoundationLayerCountCases, CheckStoreAndGoOn) {
    const CountCase& c = GetParam();
    defineMaterials(1, 1);
    data.foundationLayerCount = 3;
    data.currentIndex = 5;
    show(formName::foundationLayerCount);
    enterAndExpect({c.typed}, -1, c.button, c.message, nullptr, c.next);
    if (c.message != nullptr) {
        EXPECT_NE(errorBox().find("Lower than Zero or Greater than One Hundred (100)."), std::string::npos);
    }
    EXPECT_EQ(data.foundationLayerCount, c.storedCount);
    if (std::string(c.next) == formName::foundationLayer) {
        EXPECT_EQ(data.currentIndex, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ncfounda, FoundationLayerCountCases,
    ::testing::Values(
        CountCase{"2", Press::continueButton, nullptr, formName::foundationLayer, 2},
        CountCase{"0", Press::continueButton, nullptr, formName::incompressibleFoundation, 0},
        CountCase{"", Press::continueButton, nullptr, formName::incompressibleFoundation, 0},
        // A fraction is rounded as counts are, halves to even.
        CountCase{"2.5", Press::continueButton, nullptr, formName::foundationLayer, 2},
        CountCase{"100", Press::continueButton, nullptr, formName::foundationLayer, 100},
        CountCase{"-1", Press::continueButton, countRefused, formName::foundationLayerCount, 3},
        CountCase{"101", Press::continueButton, countRefused, formName::foundationLayerCount, 3},
        CountCase{"100.6", Press::continueButton, countRefused, formName::foundationLayerCount, 3},
        CountCase{"-1", Press::mainMenuThenNo, countRefused, formName::foundationLayerCount, 3},
        CountCase{"-1", Press::mainMenuThenYes, countRefused, formName::mainMenu, 3},
        CountCase{"250", Press::mainMenuThenYes, countRefused, formName::mainMenu, 3},
        CountCase{"4", Press::mainMenuThenYes, nullptr, formName::mainMenu, 4}));

TEST_F(FoundationLayerCountTest, TheFormShowsItsCaptionAndLabel) {
    show(formName::foundationLayerCount);
    EXPECT_EQ(app.form(formName::foundationLayerCount)->caption(), "COMPRESSIBLE FOUNDATION");
    EXPECT_NE(screenText().find("Number of Compressible Foundation Layers:"), std::string::npos);
}

// ---------------------------------------------------------------- Maprocom

class FoundationLayerTest : public FormKeysTest {
protected:
    FoundationLayerTest() {
        defineMaterials(2, 1);  // foundation 11, 12; fill 21
        data.foundationLayerCount = 2;
        data.currentIndex = 1;
        data.foundationLayers[1] = FoundationLayer{7, 12, 3};
    }
    const char* caption() { return app.form(formName::foundationLayer)->caption().c_str(); }
};

struct LayerCase {
    std::vector<std::string> typed;  // A. material, B. thickness, C. sub-layers
    Press button;
    const char* message;     // first line of the message shown, nullptr for none
    const char* notMessage;  // the first line of a failure that is not to be shown
    const char* next;
    FoundationLayer stored;  // layer 1 afterwards
    int index;               // currentIndex afterwards
};

constexpr const char* thicknessMessage = "The Initial Thickness of the Compressible Foundation";
constexpr const char* idMessage = "The Material Identification Number must be";
constexpr const char* notDefined = "This Material Identification Number is not";
constexpr const char* subLayerMessage = "The Number of Sub-Layers of the Compressible Foundation";
constexpr FoundationLayer unchanged{7, 12, 3};

class FoundationLayerCases : public FoundationLayerTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(FoundationLayerCases, CheckStoreAndGoOn) {
    const LayerCase& c = GetParam();
    show(formName::foundationLayer);
    enterAndExpect(c.typed, -1, c.button, c.message, c.notMessage, c.next);
    const FoundationLayer& layer = data.foundationLayers[1];
    EXPECT_FLOAT_EQ(layer.thickness, c.stored.thickness);
    EXPECT_FLOAT_EQ(layer.materialId, c.stored.materialId);
    EXPECT_FLOAT_EQ(layer.subLayers, c.stored.subLayers);
    EXPECT_EQ(data.currentIndex, c.index);
}

INSTANTIATE_TEST_SUITE_P(
    Maprocom, FoundationLayerCases,
    ::testing::Values(
        LayerCase{{"11", "5.5", "4"},
                  Press::continueButton,
                  nullptr,
                  nullptr,
                  formName::foundationLayer,
                  {5.5f, 11, 4},
                  2},
        LayerCase{{"11", "0", "4"},
                  Press::continueButton,
                  thicknessMessage,
                  nullptr,
                  formName::foundationLayer,
                  unchanged,
                  1},
        LayerCase{{"0", "5", "4"},
                  Press::continueButton,
                  idMessage,
                  notDefined,
                  formName::foundationLayer,
                  unchanged,
                  1},
        LayerCase{{"11.5", "5", "4"},
                  Press::continueButton,
                  idMessage,
                  nullptr,
                  formName::foundationLayer,
                  unchanged,
                  1},
        // A dredged fill material, and a number no material has.
        LayerCase{{"21", "5", "4"},
                  Press::continueButton,
                  notDefined,
                  nullptr,
                  formName::foundationLayer,
                  unchanged,
                  1},
        LayerCase{{"13", "5", "4"},
                  Press::continueButton,
                  notDefined,
                  nullptr,
                  formName::foundationLayer,
                  unchanged,
                  1},
        LayerCase{{"11", "5", "2.5"},
                  Press::continueButton,
                  subLayerMessage,
                  nullptr,
                  formName::foundationLayer,
                  unchanged,
                  1},
        LayerCase{{"11", "5", ""},
                  Press::continueButton,
                  subLayerMessage,
                  nullptr,
                  formName::foundationLayer,
                  unchanged,
                  1},
        // Main Menu keeps the last failure.
        LayerCase{{"11", "0", "2.5"},
                  Press::mainMenuThenNo,
                  subLayerMessage,
                  thicknessMessage,
                  formName::foundationLayer,
                  unchanged,
                  1},
        LayerCase{{"0", "-1", "4"},
                  Press::mainMenuThenNo,
                  notDefined,
                  thicknessMessage,
                  formName::foundationLayer,
                  unchanged,
                  1},
        LayerCase{{"11", "0", "4"},
                  Press::mainMenuThenYes,
                  thicknessMessage,
                  nullptr,
                  formName::mainMenu,
                  unchanged,
                  1},
        LayerCase{
            {"12", "6", "5"}, Press::mainMenuThenYes, nullptr, nullptr, formName::mainMenu, {6, 12, 5}, 1}));

TEST_F(FoundationLayerTest, MainMenuFromALaterLayerStartsTheNextPassAtLayerOne) {
    data.currentIndex = 2;
    show(formName::foundationLayer);
    terminal.pushKey(ui::key::escape);
    terminal.push(ui::Event::character(U'y'));
    run();
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_EQ(data.currentIndex, 1);
}

TEST_F(FoundationLayerTest, TheLoopShowsEachLayerThenTheIncompressibleFoundation) {
    data.foundationLayerCount = 0;
    data.foundationLayers[1] = {};
    show(formName::foundationLayerCount);
    typeValues({"2"});
    press(Press::continueButton, false);
    ASSERT_EQ(app.activeFormName(), formName::foundationLayer);
    EXPECT_STREQ(caption(), "PROPERTIES OF COMPRESIBLE FOUNDATION LAYER No. 1");
    const std::string screen = screenText();
    for (const char* text : {"Material Identification Number:", "Initial Thickness of Layer:",
                             "Number of Sub-Layers:", "(Recomended 4 to 10 Sub-Layers)"})
        EXPECT_NE(screen.find(text), std::string::npos) << text;
    // A new data set shows empty boxes for every layer.
    EXPECT_EQ(boxText(formName::foundationLayer, "Text2"), "");
    typeValues({"11", "4", "5"});
    press(Press::continueButton, false);
    ASSERT_EQ(app.activeFormName(), formName::foundationLayer);
    EXPECT_STREQ(caption(), "PROPERTIES OF COMPRESIBLE FOUNDATION LAYER No. 2");
    EXPECT_EQ(boxText(formName::foundationLayer, "Text1"), "");
    typeValues({"12", "6", "8"});
    press(Press::continueButton, false);
    EXPECT_EQ(app.activeFormName(), formName::incompressibleFoundation);
    EXPECT_EQ(data.currentIndex, 2);  // the last layer leaves the index as it is
    EXPECT_FLOAT_EQ(data.foundationLayers[1].thickness, 4);
    EXPECT_FLOAT_EQ(data.foundationLayers[2].materialId, 12);
    EXPECT_FLOAT_EQ(data.foundationLayers[2].subLayers, 8);

    // A second pass shows the stored values.
    app.unload(formName::incompressibleFoundation);
    show(formName::foundationLayerCount);
    EXPECT_EQ(boxText(formName::foundationLayerCount, "Text1"), "2");
    press(Press::continueButton, false);
    EXPECT_EQ(boxText(formName::foundationLayer, "Text2"), "11");
    EXPECT_EQ(boxText(formName::foundationLayer, "Text1"), "4");
    EXPECT_EQ(boxText(formName::foundationLayer, "Text3"), "5");
}

TEST_F(FoundationLayerTest, FocusStartsAtTheMaterialAndTabFollowsTheLetters) {
    show(formName::foundationLayer);
    ui::Form& form = *app.form(formName::foundationLayer);
    std::vector<std::string> order;
    for (ui::Control* control : form.tabOrder()) order.push_back(control->name());
    EXPECT_EQ(order,
              (std::vector<std::string>{"Text2", "Text1", "Text3", "Command1", "Command2", "Command3"}));
    EXPECT_EQ(form.focused()->name(), "Text2");
}

TEST_F(FoundationLayerTest, AnIndexOutOfTheTableIsKeptWithinIt) {
    data.currentIndex = 500;
    data.foundationLayerCount = 100;
    data.foundationLayers[100] = FoundationLayer{2, 11, 4};
    show(formName::foundationLayer);
    EXPECT_STREQ(caption(), "PROPERTIES OF COMPRESIBLE FOUNDATION LAYER No. 100");
    EXPECT_EQ(boxText(formName::foundationLayer, "Text1"), "2");
    press(Press::continueButton, false);
    EXPECT_EQ(app.activeFormName(), formName::incompressibleFoundation);
}

}  // namespace
}  // namespace korvast
