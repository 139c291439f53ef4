/*
 * Types values into the incompressible foundation form and checks which message comes up, which
 * form is active afterwards and what the project data then holds. The fixture stores seven known
 * values before a test starts, so a refused entry shows itself by those values still being there.
 * Most checks are rows of one table, run by a single parameterised test. Two separate tests cover
 * what a row does not express: the caption with the first focus, and the pressure box while
 * secondary compression is off.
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
    // Elements count from 1 and the vector from 0, so element 6 takes before[5], which is 9.81.
    // Secondary compression is switched on because the pressure box, Text7, is hidden without it.
    IncompressibleFoundationTest() {
        for (int e = 1; e <= 7; ++e) data.incompressibleFoundation.element(e) = before[e - 1];
        data.secondaryCompression = 1;
    }
    // Reads the elements back in the order of `before` and of the rows' expected values, so one
    // vector comparison covers all seven.
    std::vector<float> stored() const {
        std::vector<float> values;
        for (int e = 1; e <= 7; ++e) values.push_back(data.incompressibleFoundation.element(e));
        return values;
    }
    // Box n is the control "Text" plus n, so box(7) is the pressure. The form pointer is used
    // unchecked: show the form first.
    ui::TextBox& box(int n) {
        return app.form(formName::incompressibleFoundation)->control<ui::TextBox>("Text" + std::to_string(n));
    }
};

// Typed: A. to G.
constexpr const char* voidRatioMessage = "The Void Ratio of the Incompressible Foundation";
// An empty permeability box is refused with this message.
constexpr const char* permeabilityMessage = "The Permeability of the Incompressible Foundation";
// A drainage path of 0 is refused with this message.
constexpr const char* drainageMessage = "The Length of Drainage Path of the Incompressible Foundation";
// Given for a unit weight of -1 and also for 0. The two elevations before it, Text4 and Text5,
// have no message here because negative values are taken.
constexpr const char* unitWeightMessage = "The Unit Weight of Water in the Incompressible Foundation";
// The pressure differs from the void ratio, drainage path and unit weight: 0 is accepted and only
// a value below it, such as -0.5, is refused.
constexpr const char* pressureMessage = "The Excess Pore Presure at which Secondary Compression";

class IncompressibleFoundationCases : public IncompressibleFoundationTest,
                                      public ::testing::WithParamInterface<EntryCase> {};

// `stored` is handed over as a callable, not as a vector, so the data can be read after the keys
// have run. googletest builds a new fixture for each row, so no row sees what another one stored.
TEST_P(IncompressibleFoundationCases, CheckStoreAndGoOn) {
    show(formName::incompressibleFoundation);
    runCase(GetParam(), [this] { return stored(); });
}

// Enter goes on to the first fill form and Escape to the main menu. A refused row expects `before`
// in full: the valid texts typed beside the faulty one are not stored either. Where two values
// fail, the earlier box is reported: with a unit weight of 0 and a pressure of -1 it is the unit
// weight. Answering n then stays on the form, while y leaves for the main menu, still without
// storing.
INSTANTIATE_TEST_SUITE_P(Mapricom, IncompressibleFoundationCases,
                         ::testing::Values(
                             // Negative elevations are taken, and a pressure of 0.
                             EntryCase{"NegativeElevationsAndAZeroPressureAreTaken",
                                       {"0.8", "0.001", "10", "-3", "-5.5", "62.4", "0"},
                                       enterKey,
                                       0,
                                       nullptr,
                                       nullptr,
                                       formName::firstFill,
                                       {0.8f, 0.001f, 10, -3, -5.5f, 62.4f, 0}},
                             EntryCase{"ZeroVoidRatio",
                                       {"0", "0.001", "10", "1", "1", "62.4", "1"},
                                       enterKey,
                                       U'\r',
                                       voidRatioMessage,
                                       nullptr,
                                       formName::incompressibleFoundation,
                                       before},
                             EntryCase{"EmptyPermeability",
                                       {"0.8", "", "10", "1", "1", "62.4", "1"},
                                       enterKey,
                                       U'\r',
                                       permeabilityMessage,
                                       nullptr,
                                       formName::incompressibleFoundation,
                                       before},
                             EntryCase{"ZeroDrainagePath",
                                       {"0.8", "0.001", "0", "1", "1", "62.4", "1"},
                                       enterKey,
                                       U'\r',
                                       drainageMessage,
                                       nullptr,
                                       formName::incompressibleFoundation,
                                       before},
                             EntryCase{"NegativeUnitWeight",
                                       {"0.8", "0.001", "10", "1", "1", "-1", "1"},
                                       enterKey,
                                       U'\r',
                                       unitWeightMessage,
                                       nullptr,
                                       formName::incompressibleFoundation,
                                       before},
                             EntryCase{"NegativePressure",
                                       {"0.8", "0.001", "10", "1", "1", "62.4", "-0.5"},
                                       enterKey,
                                       U'\r',
                                       pressureMessage,
                                       nullptr,
                                       formName::incompressibleFoundation,
                                       before},
                             // Main Menu reports the first failure.
                             EntryCase{"MainMenuReportsTheFirstFailure",
                                       {"0", "0.001", "10", "1", "1", "62.4", "-1"},
                                       escapeKey,
                                       U'n',
                                       voidRatioMessage,
                                       pressureMessage,
                                       formName::incompressibleFoundation,
                                       before},
                             EntryCase{"MainMenuYesReportsTheFirstFailure",
                                       {"2", "0.001", "10", "1", "1", "0", "-1"},
                                       escapeKey,
                                       U'y',
                                       unitWeightMessage,
                                       pressureMessage,
                                       formName::mainMenu,
                                       before},
                             EntryCase{"MainMenuStores",
                                       {"2", "0.5", "3", "4", "5", "6", "7"},
                                       escapeKey,
                                       0,
                                       nullptr,
                                       nullptr,
                                       formName::mainMenu,
                                       {2, 0.5f, 3, 4, 5, 6, 7}}),
                         caseName);

TEST_F(IncompressibleFoundationTest, TheFormShowsItsCaptionAndStartsAtTheVoidRatio) {
    show(formName::incompressibleFoundation);
    ui::Form& form = *app.form(formName::incompressibleFoundation);
    EXPECT_EQ(form.caption(), "PROPERTIES OF INCOMPRESIBLE FOUNDATION LAYER");
    EXPECT_EQ(form.focused()->name(), "Text1");
}

TEST_F(IncompressibleFoundationTest, WithoutSecondaryCompressionThePressureIsHiddenButStillChecked) {
    // Clears the fixture's values along with the secondary compression choice, so the stored
    // pressure is 0, a value the check accepts.
    data = ProjectData{};
    show(formName::incompressibleFoundation);
    EXPECT_FALSE(box(7).visible());
    // Only the box is hidden; its letter and label stay on the screen.
    const std::string screen = screenText();
    EXPECT_NE(screen.find("G."), std::string::npos);
    EXPECT_NE(screen.find("Excess Pore-Water"), std::string::npos);
    // Tab passes over the hidden box.
    ui::Form& form = *app.form(formName::incompressibleFoundation);
    std::vector<std::string> order;
    for (ui::Control* control : form.tabOrder()) order.push_back(control->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
                                               "Command1", "Command2", "Command3"}));
    // Six texts, not seven, since Text7 cannot be reached. The form still goes on, because the
    // untouched pressure of 0 passes.
    typeInOrder({"0.8", "0.001", "10", "1", "1", "62.4"});
    press(enterKey);
    EXPECT_EQ(app.activeFormName(), formName::firstFill);
    EXPECT_FLOAT_EQ(data.incompressibleFoundation.waterUnitWeight, 62.4f);
    EXPECT_FLOAT_EQ(data.incompressibleFoundation.secondaryStartPressure, 0);

    // A negative pressure held while hidden is refused all the same.
    app.unload(formName::firstFill);
    // Set in the data directly, as a hidden box cannot be typed into. The other six values are the
    // valid ones stored above, so only the pressure can fail.
    data.incompressibleFoundation.secondaryStartPressure = -2;
    show(formName::incompressibleFoundation);
    press(enterKey, U'\r');
    EXPECT_TRUE(errorShown(pressureMessage));
    EXPECT_EQ(app.activeFormName(), formName::incompressibleFoundation);
}

}  // namespace
}  // namespace korvast
