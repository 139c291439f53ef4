#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "form_keys.h"

namespace korvast {
namespace {

using Elements = std::array<float, 7>;

constexpr Elements before{1.5f, 0.25f, 4, 2, 3, 9.81f, 0.5f};

class IncompressibleFoundationTest : public FormKeysTest {
protected:
    IncompressibleFoundationTest() {
        for (int e = 1; e <= 7; ++e) data.incompressibleFoundation.element(e) = before[e - 1];
        data.secondaryCompression = 1;
    }
    Elements stored() const {
        Elements values{};
        for (int e = 1; e <= 7; ++e) values[e - 1] = data.incompressibleFoundation.element(e);
        return values;
    }
    ui::TextBox& box(int n) {
        return app.form(formName::incompressibleFoundation)->control<ui::TextBox>("Text" + std::to_string(n));
    }
};

struct FoundationCase {
    std::vector<std::string> typed;  // A. to G.
    Press button;
    const char* message;     // first line of the message shown, nullptr for none
    const char* notMessage;  // a failure that is not to be reported
    const char* next;
    Elements stored;
};

constexpr const char* voidRatioMessage = "The Void Ratio of the Incompressible Foundation";
constexpr const char* permeabilityMessage = "The Permeability of the Incompressible Foundation";
constexpr const char* drainageMessage = "The Length of Drainage Path of the Incompressible Foundation";
constexpr const char* unitWeightMessage = "The Unit Weight of Water in the Incompressible Foundation";
constexpr const char* pressureMessage = "The Excess Pore Presure at which Secondary Compression";

class IncompressibleFoundationCases : public IncompressibleFoundationTest,
                                      public ::testing::WithParamInterface<FoundationCase> {};

TEST_P(IncompressibleFoundationCases, CheckStoreAndGoOn) {
    const FoundationCase& c = GetParam();
    show(formName::incompressibleFoundation);
    enterAndExpect(c.typed, -1, c.button, c.message, c.notMessage, c.next);
    EXPECT_EQ(stored(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Mapricom, IncompressibleFoundationCases,
                         ::testing::Values(
                             // Negative elevations are taken, and a pressure of 0.
                             FoundationCase{{"0.8", "0.001", "10", "-3", "-5.5", "62.4", "0"},
                                            Press::continueButton,
                                            nullptr,
                                            nullptr,
                                            formName::firstFill,
                                            {0.8f, 0.001f, 10, -3, -5.5f, 62.4f, 0}},
                             FoundationCase{{"0", "0.001", "10", "1", "1", "62.4", "1"},
                                            Press::continueButton,
                                            voidRatioMessage,
                                            nullptr,
                                            formName::incompressibleFoundation,
                                            before},
                             FoundationCase{{"0.8", "", "10", "1", "1", "62.4", "1"},
                                            Press::continueButton,
                                            permeabilityMessage,
                                            nullptr,
                                            formName::incompressibleFoundation,
                                            before},
                             FoundationCase{{"0.8", "0.001", "0", "1", "1", "62.4", "1"},
                                            Press::continueButton,
                                            drainageMessage,
                                            nullptr,
                                            formName::incompressibleFoundation,
                                            before},
                             FoundationCase{{"0.8", "0.001", "10", "1", "1", "-1", "1"},
                                            Press::continueButton,
                                            unitWeightMessage,
                                            nullptr,
                                            formName::incompressibleFoundation,
                                            before},
                             FoundationCase{{"0.8", "0.001", "10", "1", "1", "62.4", "-0.5"},
                                            Press::continueButton,
                                            pressureMessage,
                                            nullptr,
                                            formName::incompressibleFoundation,
                                            before},
                             // Main Menu reports the first failure.
                             FoundationCase{{"0", "0.001", "10", "1", "1", "62.4", "-1"},
                                            Press::mainMenuThenNo,
                                            voidRatioMessage,
                                            pressureMessage,
                                            formName::incompressibleFoundation,
                                            before},
                             FoundationCase{{"2", "0.001", "10", "1", "1", "0", "-1"},
                                            Press::mainMenuThenYes,
                                            unitWeightMessage,
                                            pressureMessage,
                                            formName::mainMenu,
                                            before},
                             FoundationCase{{"2", "0.5", "3", "4", "5", "6", "7"},
                                            Press::mainMenuThenYes,
                                            nullptr,
                                            nullptr,
                                            formName::mainMenu,
                                            {2, 0.5f, 3, 4, 5, 6, 7}}));

TEST_F(IncompressibleFoundationTest, TheFormShowsItsCaptionAndStartsAtTheVoidRatio) {
    show(formName::incompressibleFoundation);
    ui::Form& form = *app.form(formName::incompressibleFoundation);
    EXPECT_EQ(form.caption(), "PROPERTIES OF INCOMPRESIBLE FOUNDATION LAYER");
    EXPECT_EQ(form.focused()->name(), "Text1");
}

TEST_F(IncompressibleFoundationTest, WithoutSecondaryCompressionThePressureIsHiddenButStillChecked) {
    data = ProjectData{};
    show(formName::incompressibleFoundation);
    EXPECT_FALSE(box(7).visible());
    const std::string screen = screenText();
    EXPECT_NE(screen.find("G."), std::string::npos);
    EXPECT_NE(screen.find("Excess Pore-Water"), std::string::npos);
    // Tab passes over the hidden box.
    ui::Form& form = *app.form(formName::incompressibleFoundation);
    std::vector<std::string> order;
    for (ui::Control* control : form.tabOrder()) order.push_back(control->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
                                               "Command1", "Command2", "Command3"}));
    typeValues({"0.8", "0.001", "10", "1", "1", "62.4"});
    press(Press::continueButton, false);
    EXPECT_EQ(app.activeFormName(), formName::firstFill);
    EXPECT_FLOAT_EQ(data.incompressibleFoundation.waterUnitWeight, 62.4f);
    EXPECT_FLOAT_EQ(data.incompressibleFoundation.secondaryStartPressure, 0);

    // A negative pressure held while hidden is refused all the same.
    app.unload(formName::firstFill);
    data.incompressibleFoundation.secondaryStartPressure = -2;
    show(formName::incompressibleFoundation);
    press(Press::continueButton, true);
    EXPECT_NE(errorBox().find(pressureMessage), std::string::npos);
    EXPECT_EQ(app.activeFormName(), formName::incompressibleFoundation);
}

}  // namespace
}  // namespace korvast
