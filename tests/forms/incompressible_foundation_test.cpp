/*
 * Types seven values into the form, presses a key and compares the record, the message and the
 * active form with what is expected. The fixture fills the record with known values first, so a
 * refused entry shows as a record still equal to them. The parameterised suite runs the rows of
 * one table through runCase, and the single tests cover the caption, the first focus and the form
 * without secondary compression.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_fixture.h"

namespace korvast {
namespace {

// Stored: the seven elements.
const std::vector<float> before{1.5f, 0.25f, 4, 2, 3, 9.81f, 0.5f};

class IncompressibleFoundationTest : public FormCaseTest {
protected:
    // Elements count from 1 and the vector from 0, so element(7) gets before[6], 0.5. Secondary
    // compression is switched on because the seventh box is hidden without it, and the rows type
    // seven values.
    IncompressibleFoundationTest() {
        for (int e = 1; e <= 7; ++e) data.incompressibleFoundation.element(e) = before[e - 1];
        data.secondaryCompression = 1;
    }
    // Reads the elements in the order the constructor wrote them, so a row's stored list is
    // matched by position.
    std::vector<float> stored() const {
        std::vector<float> values;
        for (int e = 1; e <= 7; ++e) values.push_back(data.incompressibleFoundation.element(e));
        return values;
    }
    ui::TextBox& box(int n) {
        return app.form(formName::incompressibleFoundation)->control<ui::TextBox>("Text" + std::to_string(n));
    }
};

// Typed: A. to G.
constexpr const char* voidRatioMessage = "The Void Ratio of the Incompressible Foundation";
constexpr const char* permeabilityMessage = "The Permeability of the Incompressible Foundation";
constexpr const char* drainageMessage = "The Length of Drainage Path of the Incompressible Foundation";
constexpr const char* unitWeightMessage = "The Unit Weight of Water in the Incompressible Foundation";
// The spelling is the one the form shows; correcting it here alone would fail the tests that
// expect this message.
constexpr const char* pressureMessage = "The Excess Pore Presure at which Secondary Compression";

class IncompressibleFoundationCases : public IncompressibleFoundationTest,
                                      public ::testing::WithParamInterface<EntryCase> {};

// The record is passed as a lambda, so it is read when runCase asks for it and not before the keys
// are played.
TEST_P(IncompressibleFoundationCases, CheckStoreAndGoOn) {
    show(formName::incompressibleFoundation);
    runCase(GetParam(), [this] { return stored(); });
}

// The five refusals by Enter have one bad value apiece, so the message can come from that check
// alone. The two Main Menu refusals have two: with void ratio 0 and pressure -1, the void ratio
// must be reported and the pressure text be absent. Answering n stays on the form and y leaves it,
// and in both cases the record keeps its old values.
const EntryCase incompressibleFoundationCases[] = {
    // Negative elevations are taken, and a pressure of 0.
    {.name = "NegativeElevationsAndAZeroPressureAreTaken",
     .typed = {"0.8", "0.001", "10", "-3", "-5.5", "62.4", "0"},
     .button = enterKey,
     .next = formName::firstFill,
     .stored = {0.8f, 0.001f, 10, -3, -5.5f, 62.4f, 0}},
    {.name = "ZeroVoidRatio",
     .typed = {"0", "0.001", "10", "1", "1", "62.4", "1"},
     .button = enterKey,
     .answer = U'\r',
     .message = voidRatioMessage,
     .next = formName::incompressibleFoundation,
     .stored = before},
    {.name = "EmptyPermeability",
     .typed = {"0.8", "", "10", "1", "1", "62.4", "1"},
     .button = enterKey,
     .answer = U'\r',
     .message = permeabilityMessage,
     .next = formName::incompressibleFoundation,
     .stored = before},
    {.name = "ZeroDrainagePath",
     .typed = {"0.8", "0.001", "0", "1", "1", "62.4", "1"},
     .button = enterKey,
     .answer = U'\r',
     .message = drainageMessage,
     .next = formName::incompressibleFoundation,
     .stored = before},
    {.name = "NegativeUnitWeight",
     .typed = {"0.8", "0.001", "10", "1", "1", "-1", "1"},
     .button = enterKey,
     .answer = U'\r',
     .message = unitWeightMessage,
     .next = formName::incompressibleFoundation,
     .stored = before},
    {.name = "NegativePressure",
     .typed = {"0.8", "0.001", "10", "1", "1", "62.4", "-0.5"},
     .button = enterKey,
     .answer = U'\r',
     .message = pressureMessage,
     .next = formName::incompressibleFoundation,
     .stored = before},
    // Main Menu reports the first failure.
    {.name = "MainMenuReportsTheFirstFailure",
     .typed = {"0", "0.001", "10", "1", "1", "62.4", "-1"},
     .button = escapeKey,
     .answer = U'n',
     .message = voidRatioMessage,
     .absent = pressureMessage,
     .next = formName::incompressibleFoundation,
     .stored = before},
    {.name = "MainMenuYesReportsTheFirstFailure",
     .typed = {"2", "0.001", "10", "1", "1", "0", "-1"},
     .button = escapeKey,
     .answer = U'y',
     .message = unitWeightMessage,
     .absent = pressureMessage,
     .next = formName::mainMenu,
     .stored = before},
    {.name = "MainMenuStores",
     .typed = {"2", "0.5", "3", "4", "5", "6", "7"},
     .button = escapeKey,
     .next = formName::mainMenu,
     .stored = {2, 0.5f, 3, 4, 5, 6, 7}},
};

INSTANTIATE_TEST_SUITE_P(Mapricom, IncompressibleFoundationCases,
                         ::testing::ValuesIn(incompressibleFoundationCases), caseName);

TEST_F(IncompressibleFoundationTest, TheFormShowsItsCaptionAndStartsAtTheVoidRatio) {
    show(formName::incompressibleFoundation);
    ui::Form& form = *app.form(formName::incompressibleFoundation);
    EXPECT_EQ(form.caption(), "PROPERTIES OF INCOMPRESIBLE FOUNDATION LAYER");
    EXPECT_EQ(form.focused()->name(), "Text1");
}

// The label stays on the screen while its box is hidden, and the pressure check still runs on the
// value behind it.
TEST_F(IncompressibleFoundationTest, WithoutSecondaryCompressionThePressureIsHiddenButStillChecked) {
    // A fresh record drops both the secondary compression flag and the values set by the fixture.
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
    // Six values are enough, as the hidden Text7 has no place in the tab order.
    typeInOrder({"0.8", "0.001", "10", "1", "1", "62.4"});
    press(enterKey);
    EXPECT_EQ(app.activeFormName(), formName::firstFill);
    EXPECT_FLOAT_EQ(data.incompressibleFoundation.waterUnitWeight, 62.4f);
    // The untouched pressure is the 0 of the fresh record, which the check accepts.
    EXPECT_FLOAT_EQ(data.incompressibleFoundation.secondaryStartPressure, 0);

    // A negative pressure held while hidden is refused all the same.
    app.unload(formName::firstFill);
    // The first half left six valid values in the record, so the pressure is the only one that can
    // be refused now.
    data.incompressibleFoundation.secondaryStartPressure = -2;
    show(formName::incompressibleFoundation);
    press(enterKey, U'\r');
    EXPECT_TRUE(errorShown(pressureMessage));
    EXPECT_EQ(app.activeFormName(), formName::incompressibleFoundation);
}

}  // namespace
}  // namespace korvast
