/*
 * Drives the desiccation form and the placement area form the way a user does: values go into the
 * project data, the form is shown, texts are typed into its boxes in order and a key leaves it.
 * The parameterized suites hand one table row to the shared runCase, along with a callable that
 * reads the stored values back. A case therefore checks the message, the form reached and the data
 * together. A refused entry must leave the values set before the form was shown, so those are set
 * first. Separate tests cover Enter and Escape.
 */
#include "forms/desiccation.h"

#include "forms_fixture.h"

namespace korvast {
namespace {

using ui::key::enter;
using ui::key::escape;

// The order is that of the boxes on the form, so the texts of a case and its expected numbers line
// up position by position.
std::vector<float> desiccationValues(const ProjectData& data) {
    return {data.desiccationLimit, data.shrinkageLimit, data.secondStageDepth};
}

class DesiccationCases : public FormCaseTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DesiccationCases, CheckStoreAndLeave) {
    // Three different values that themselves pass the form's checks. A box the case leaves alone
    // then cannot fail, and {7, 8, 9} afterwards proves that nothing was stored, not even the
    // valid entries. They must be set before show, which fills the boxes from them.
    data.desiccationLimit = 7;
    data.shrinkageLimit = 8;
    data.secondStageDepth = 9;
    show(formName::desiccation);
    // The values are handed over as a callable, not as a vector, so that they are read after the
    // keys have run and not before.
    runCase(GetParam(), [this] { return desiccationValues(data); });
}

// These are fragments of the messages, matched against what the form displays, so the spelling has
// to agree with the form's text letter for letter.
constexpr const char* limitMessage = "The Desication Limit for the Dredged Fill";
constexpr const char* shrinkageMessage = "The Shrinkage Limit for the Dredged Fill";
constexpr const char* depthMessage = "The Maximum Depth at which Second-Stage Drying";
constexpr const char* desiccation = formName::desiccation;
constexpr const char* mainMenu = formName::mainMenu;

// A null text leaves its box as shown, while "" empties it. ZeroDepth therefore keeps 7 and 8 and
// fails on the depth alone. Where a case gives two messages, the first is expected and the second
// belongs to a later check that must not be reported: with "0" and "-1" typed, only the limit is
// named. MainMenuYesLeavesWithoutStoring types 5 and 6 around a bad 0 and still expects {7, 8, 9},
// since one failure keeps the valid entries out too.
INSTANTIATE_TEST_SUITE_P(
    Desication, DesiccationCases,
    ::testing::Values(
        EntryCase{"ContinueStoresAndGoesToTheClimate",
                  {"4.5", "2.2", "1.5"},
                  U'c',
                  0,
                  nullptr,
                  nullptr,
                  formName::climate,
                  {4.5f, 2.2f, 1.5f}},
        EntryCase{"ShrinkageAboveTheLimitIsAccepted",
                  {"2", "3", "1"},
                  U'c',
                  0,
                  nullptr,
                  nullptr,
                  formName::climate,
                  {2, 3, 1}},
        EntryCase{"ContinueNamesTheFirstFailure",
                  {"0", "-1", "1"},
                  U'c',
                  U'\r',
                  limitMessage,
                  shrinkageMessage,
                  desiccation,
                  {7, 8, 9}},
        EntryCase{"EmptyShrinkageLimit",
                  {nullptr, "", nullptr},
                  U'c',
                  U'\r',
                  shrinkageMessage,
                  nullptr,
                  desiccation,
                  {7, 8, 9}},
        EntryCase{
            "ZeroDepth", {nullptr, nullptr, "0"}, U'c', U'\r', depthMessage, nullptr, desiccation, {7, 8, 9}},
        EntryCase{"MainMenuStores", {"3", "2", "1"}, U'm', 0, nullptr, nullptr, mainMenu, {3, 2, 1}},
        EntryCase{"MainMenuYesLeavesWithoutStoring",
                  {"5", "0", "6"},
                  U'm',
                  U'y',
                  shrinkageMessage,
                  nullptr,
                  mainMenu,
                  {7, 8, 9}},
        EntryCase{"MainMenuAsksWithTheFirstFailureAndNoStays",
                  {"0", "0", "0"},
                  U'm',
                  U'n',
                  "Data is incorrect, 'Exit' anyway?.",
                  depthMessage,
                  desiccation,
                  {7, 8, 9}}),
    caseName);

TEST_F(FormCaseTest, DesicationEnterIsContinue) {
    data.shrinkageLimit = 2.2f;
    show(formName::desiccation);
    // The null text skips the second box, so the 2.2 put into the data before show has to survive
    // the trip through the box and back.
    typeInOrder({"4", nullptr, "1"});
    terminal.pushKey(enter);
    run();
    EXPECT_EQ(app.activeFormName(), formName::climate);
    EXPECT_EQ(desiccationValues(data), (std::vector<float>{4, 2.2f, 1}));
}

std::vector<float> placementValues(const ProjectData& data) {
    // The period count is cast because a braced list does not accept a narrowing conversion to
    // float.
    return {data.evaporationEfficiency, data.saturationAtDesiccationLimit,
            static_cast<float>(data.periodsPerMonth), data.drainageEfficiency};
}

class PlacementAreaCases : public FormCaseTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PlacementAreaCases, CheckStoreAndLeave) {
    // The same four numbers as placementBefore below. Change both together, or the refused cases
    // will report a change that never happened.
    data.evaporationEfficiency = 0.8f;
    data.saturationAtDesiccationLimit = 0.7f;
    data.periodsPerMonth = 20;
    data.drainageEfficiency = 0.6f;
    show(formName::placementArea);
    runCase(GetParam(), [this] { return placementValues(data); });
}

constexpr const char* placementArea = formName::placementArea;
// What a refused case expects to find. The comparison is exact, which works because the same float
// literals are assigned in the test body.
const std::vector<float> placementBefore{0.8f, 0.7f, 20, 0.6f};

// Efficiency 2 and saturation 1.5 are stored, so these fields have no upper limit of one, while
// zero and empty are refused. The period count must be whole: 30.5 fails although 30 and 31 pass.
// With four zeros typed, only the evaporation efficiency is named. Answering U'y' leaves for the
// menu and U'n' stays, and in both cases the old values remain.
INSTANTIATE_TEST_SUITE_P(FDesication, PlacementAreaCases,
                         ::testing::Values(EntryCase{"MainMenuStoresAndGoesToTheMenu",
                                                     {"1", "0.9", "30", "1"},
                                                     U'm',
                                                     0,
                                                     nullptr,
                                                     nullptr,
                                                     mainMenu,
                                                     {1, 0.9f, 30, 1}},
                                           EntryCase{"SaturationAndEfficiencyAboveOneAreAccepted",
                                                     {"2", "1.5", "31", "0.5"},
                                                     U'm',
                                                     0,
                                                     nullptr,
                                                     nullptr,
                                                     mainMenu,
                                                     {2, 1.5f, 31, 0.5f}},
                                           EntryCase{"FractionalPeriodsAreRefused",
                                                     {nullptr, nullptr, "30.5", nullptr},
                                                     U'm',
                                                     U'y',
                                                     "The Number of Time Periods per Month for the Dredged",
                                                     nullptr,
                                                     mainMenu,
                                                     placementBefore},
                                           EntryCase{"TheFirstFailureIsNamedAndNoStays",
                                                     {"0", "0", "0", "0"},
                                                     U'm',
                                                     U'n',
                                                     "The Maximum Evaporation Efficiency for the",
                                                     "Degree of Saturation",
                                                     placementArea,
                                                     placementBefore},
                                           EntryCase{"EmptySaturation",
                                                     {nullptr, "", nullptr, nullptr},
                                                     U'm',
                                                     U'n',
                                                     "The Degree of Saturation of the Dredged Fill",
                                                     nullptr,
                                                     placementArea,
                                                     placementBefore},
                                           EntryCase{"ZeroDrainage",
                                                     {nullptr, nullptr, nullptr, "0"},
                                                     U'm',
                                                     U'y',
                                                     "The Surface Drainage Efficiency for the Dredged",
                                                     nullptr,
                                                     mainMenu,
                                                     placementBefore}),
                         caseName);

TEST_F(FormCaseTest, FDesicationEscapeDoesNothingAndEnterLeavesForTheMenu) {
    show(formName::placementArea);
    // There is no cancel button: Escape does nothing.
    terminal.pushKey(escape);
    // Escape is run on its own, before anything is typed, so that the check below sees its effect
    // alone. The same form then goes on to take the entries.
    run();
    EXPECT_EQ(app.activeFormName(), placementArea);
    typeInOrder({"1", "0.5", "28", "0.75"});
    terminal.pushKey(enter);
    run();
    EXPECT_EQ(app.activeFormName(), mainMenu);
    EXPECT_EQ(placementValues(data), (std::vector<float>{1, 0.5f, 28, 0.75f}));
}

}  // namespace
}  // namespace korvast
