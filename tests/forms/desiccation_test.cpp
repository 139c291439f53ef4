/*
 * Checks what two entry forms, desiccation and placementArea, store and which form comes next, by
 * typing into them through the test terminal. Each form has a table of EntryCase rows that runs
 * through a parameterized test: the test sets known values in the project data, shows the form and
 * hands the row to runCase together with a function that reads the stored values back as floats.
 * Rows that expect a refusal list the values set beforehand, so a form that stored only some of
 * its boxes would fail. Two separate tests cover the Enter and Escape keys.
 */
#include "forms/desiccation.h"

#include "forms_fixture.h"

namespace korvast {
namespace {

using ui::key::enter;
using ui::key::escape;

// The order is that of the boxes in .typed and of the numbers in .stored, so the three lists of a
// row compare position by position.
std::vector<float> desiccationValues(const ProjectData& data) {
    return {data.desiccationLimit, data.shrinkageLimit, data.secondStageDepth};
}

// Each form has a class of its own because a table is instantiated per suite; with one shared
// class every row would run against both forms. FormCaseTest itself takes no parameter, so the
// plain TEST_F tests can use it.
class DesiccationCases : public FormCaseTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DesiccationCases, CheckStoreAndLeave) {
    // The values are set before show so that the boxes open with them. No row types 7, 8 or 9, so
    // finding {7, 8, 9} afterwards proves that nothing was stored.
    data.desiccationLimit = 7;
    data.shrinkageLimit = 8;
    data.secondStageDepth = 9;
    show(formName::desiccation);
    // A function is passed, not a vector, because the values have to be read after the keys have
    // run.
    runCase(GetParam(), [this] { return desiccationValues(data); });
}

constexpr const char* limitMessage = "The Desication Limit for the Dredged Fill";
constexpr const char* shrinkageMessage = "The Shrinkage Limit for the Dredged Fill";
constexpr const char* depthMessage = "The Maximum Depth at which Second-Stage Drying";
constexpr const char* desiccation = formName::desiccation;
constexpr const char* mainMenu = formName::mainMenu;

// A nullptr in .typed leaves the box as shown, while "" empties it. ContinueNamesTheFirstFailure
// types 0 and -1, both refused, and expects only the first message.
// MainMenuYesLeavesWithoutStoring types a good 5 beside a refused 0 and still expects 7, so one
// bad box keeps the others from being stored.
const EntryCase desiccationCases[] = {
    {.name = "ContinueStoresAndGoesToTheClimate",
     .typed = {"4.5", "2.2", "1.5"},
     .button = U'c',
     .next = formName::climate,
     .stored = {4.5f, 2.2f, 1.5f}},
    {.name = "ShrinkageAboveTheLimitIsAccepted",
     .typed = {"2", "3", "1"},
     .button = U'c',
     .next = formName::climate,
     .stored = {2, 3, 1}},
    {.name = "ContinueNamesTheFirstFailure",
     .typed = {"0", "-1", "1"},
     .button = U'c',
     .answer = U'\r',
     .message = limitMessage,
     .absent = shrinkageMessage,
     .next = desiccation,
     .stored = {7, 8, 9}},
    {.name = "EmptyShrinkageLimit",
     .typed = {nullptr, "", nullptr},
     .button = U'c',
     .answer = U'\r',
     .message = shrinkageMessage,
     .next = desiccation,
     .stored = {7, 8, 9}},
    {.name = "ZeroDepth",
     .typed = {nullptr, nullptr, "0"},
     .button = U'c',
     .answer = U'\r',
     .message = depthMessage,
     .next = desiccation,
     .stored = {7, 8, 9}},
    {.name = "MainMenuStores",
     .typed = {"3", "2", "1"},
     .button = U'm',
     .next = mainMenu,
     .stored = {3, 2, 1}},
    {.name = "MainMenuYesLeavesWithoutStoring",
     .typed = {"5", "0", "6"},
     .button = U'm',
     .answer = U'y',
     .message = shrinkageMessage,
     .next = mainMenu,
     .stored = {7, 8, 9}},
    {.name = "MainMenuAsksWithTheFirstFailureAndNoStays",
     .typed = {"0", "0", "0"},
     .button = U'm',
     .answer = U'n',
     .message = "Data is incorrect, 'Exit' anyway?.",
     .absent = depthMessage,
     .next = desiccation,
     .stored = {7, 8, 9}},
};

INSTANTIATE_TEST_SUITE_P(Desication, DesiccationCases, ::testing::ValuesIn(desiccationCases), caseName);

TEST_F(FormCaseTest, DesicationEnterIsContinue) {
    // This box is skipped by the nullptr below, so 2.2 has to survive the way from float to shown
    // text and back to the same float.
    data.shrinkageLimit = 2.2f;
    show(formName::desiccation);
    typeInOrder({"4", nullptr, "1"});
    terminal.pushKey(enter);
    run();
    EXPECT_EQ(app.activeFormName(), formName::climate);
    EXPECT_EQ(desiccationValues(data), (std::vector<float>{4, 2.2f, 1}));
}

std::vector<float> placementValues(const ProjectData& data) {
    // The cast is needed because a braced list of floats refuses a narrowing conversion from an
    // integer.
    return {data.evaporationEfficiency, data.saturationAtDesiccationLimit,
            static_cast<float>(data.periodsPerMonth), data.drainageEfficiency};
}

class PlacementAreaCases : public FormCaseTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PlacementAreaCases, CheckStoreAndLeave) {
    data.evaporationEfficiency = 0.8f;
    data.saturationAtDesiccationLimit = 0.7f;
    data.periodsPerMonth = 20;
    data.drainageEfficiency = 0.6f;
    show(formName::placementArea);
    runCase(GetParam(), [this] { return placementValues(data); });
}

constexpr const char* placementArea = formName::placementArea;
// These have to equal the values set in CheckStoreAndLeave above, in the order of placementValues.
// The vector stands before the table because the rows copy it while the file's globals are
// initialized from top to bottom.
const std::vector<float> placementBefore{0.8f, 0.7f, 20, 0.6f};

const EntryCase placementAreaCases[] = {
    {.name = "MainMenuStoresAndGoesToTheMenu",
     .typed = {"1", "0.9", "30", "1"},
     .button = U'm',
     .next = mainMenu,
     .stored = {1, 0.9f, 30, 1}},
    {.name = "SaturationAndEfficiencyAboveOneAreAccepted",
     .typed = {"2", "1.5", "31", "0.5"},
     .button = U'm',
     .next = mainMenu,
     .stored = {2, 1.5f, 31, 0.5f}},
    {.name = "FractionalPeriodsAreRefused",
     .typed = {nullptr, nullptr, "30.5", nullptr},
     .button = U'm',
     .answer = U'y',
     .message = "The Number of Time Periods per Month for the Dredged",
     .next = mainMenu,
     .stored = placementBefore},
    {.name = "TheFirstFailureIsNamedAndNoStays",
     .typed = {"0", "0", "0", "0"},
     .button = U'm',
     .answer = U'n',
     .message = "The Maximum Evaporation Efficiency for the",
     .absent = "Degree of Saturation",
     .next = placementArea,
     .stored = placementBefore},
    {.name = "EmptySaturation",
     .typed = {nullptr, "", nullptr, nullptr},
     .button = U'm',
     .answer = U'n',
     .message = "The Degree of Saturation of the Dredged Fill",
     .next = placementArea,
     .stored = placementBefore},
    {.name = "ZeroDrainage",
     .typed = {nullptr, nullptr, nullptr, "0"},
     .button = U'm',
     .answer = U'y',
     .message = "The Surface Drainage Efficiency for the Dredged",
     .next = mainMenu,
     .stored = placementBefore},
};

INSTANTIATE_TEST_SUITE_P(FDesication, PlacementAreaCases, ::testing::ValuesIn(placementAreaCases), caseName);

TEST_F(FormCaseTest, FDesicationEscapeDoesNothingAndEnterLeavesForTheMenu) {
    show(formName::placementArea);
    // There is no cancel button: Escape does nothing.
    terminal.pushKey(escape);
    // Only Escape is queued for this run, so the form still being active is the effect of that key
    // alone.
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
