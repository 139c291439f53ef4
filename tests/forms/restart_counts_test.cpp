/*
 * Checks the two forms that ask, in restart work, for the number of new fill materials and of new
 * fill layers. Each entry of a case table is one visit to a form: runOn() sets known values and
 * shows the form, then runCase() takes the entry through typing, button and answer and compares
 * the message, the next form and the stored numbers. Both forms round a fraction to a whole count,
 * but they differ in whether zero is allowed and in what happens to currentIndex.
 */
#include "forms/restart_counts.h"

#include "forms_fixture.h"

namespace korvast {
namespace {

// A count of 4 stored and currentIndex 3 before; stored: the count, then currentIndex.
class RestartCountCases : public FormCaseTest, public ::testing::WithParamInterface<EntryCase> {
protected:
    // The count must be a member of data, since the form stores there. Starting from 4 and 3 makes
    // a refused entry show as an unchanged {4, 3}.
    void runOn(const char* form, std::int16_t& count) {
        data.restartMode = restartWork;
        count = 4;
        data.currentIndex = 3;
        show(form);
        // count is captured by reference, so the lambda reads what the form has stored; a copy
        // would still hold 4.
        runCase(GetParam(), [this, &count] {
            return std::vector<float>{static_cast<float>(count), static_cast<float>(data.currentIndex)};
        });
    }
};

// Each form has its own class because every instantiation of a suite runs all of its TEST_P
// bodies: with one shared class, the layer cases would run on the materials form too.
class NewFillMaterialCountCases : public RestartCountCases {};

TEST_P(NewFillMaterialCountCases, CheckStoreAndLeave) {
    runOn(formName::newFillMaterialCount, data.newFillMaterialCount);
}

constexpr const char* materialRange = "The Number of New Dredged Fill Materials must be";

// Continue sets currentIndex to 1 only if there are materials to enter: 2 gives {2, 1}, while 0
// goes on to the layers with the index still 3. 2.5 lies halfway and goes to the even 2. Main Menu
// sets the index to 1 even when Yes gives up the entry: -2 leaves {4, 1}.
const EntryCase newFillMaterialCountCases[] = {
    {.name = "ContinueGoesThroughTheNewMaterials",
     .typed = {"2"},
     .button = U'c',
     .next = formName::materialProperties,
     .stored = {2, 1}},
    {.name = "ZeroGoesStraightOnToTheLayers",
     .typed = {"0"},
     .button = U'c',
     .next = formName::newFillLayerCount,
     .stored = {0, 3}},
    {.name = "AFractionIsRoundedHalfToEven",
     .typed = {"2.5"},
     .button = U'c',
     .next = formName::materialProperties,
     .stored = {2, 1}},
    {.name = "ThirtyFit",
     .typed = {"30"},
     .button = U'c',
     .next = formName::materialProperties,
     .stored = {30, 1}},
    {.name = "MoreThanThirtyAreRefused",
     .typed = {"31"},
     .button = U'c',
     .answer = U'\r',
     .message = materialRange,
     .next = formName::newFillMaterialCount,
     .stored = {4, 3}},
    {.name = "ANegativeCountIsRefused",
     .typed = {"-1"},
     .button = U'c',
     .answer = U'\r',
     .message = materialRange,
     .next = formName::newFillMaterialCount,
     .stored = {4, 3}},
    {.name = "MainMenuStoresAndResetsTheIndex",
     .typed = {"5"},
     .button = U'm',
     .next = formName::restartMenu,
     .stored = {5, 1}},
    {.name = "MainMenuYesStoresNothing",
     .typed = {"-2"},
     .button = U'm',
     .answer = U'y',
     .message = "Data is incorrect, 'Exit' anyway?.",
     .next = formName::restartMenu,
     .stored = {4, 1}},
    {.name = "MainMenuNoStays",
     .typed = {"99"},
     .button = U'm',
     .answer = U'n',
     .message = materialRange,
     .next = formName::newFillMaterialCount,
     .stored = {4, 3}},
};

INSTANTIATE_TEST_SUITE_P(Nndmtype, NewFillMaterialCountCases, ::testing::ValuesIn(newFillMaterialCountCases),
                         caseName);

class NewFillLayerCountCases : public RestartCountCases {};

TEST_P(NewFillLayerCountCases, CheckStoreAndLeave) {
    runOn(formName::newFillLayerCount, data.newFillLayerCount);
}

// This form has a message for each end of its range, where the materials form has one for both.
constexpr const char* layersPositive = "Then Number of New Dredged Fill Layers";
constexpr const char* layersAtMost = "Greater than Ninety Nine (99).";
constexpr const char* layers = formName::newFillLayerCount;

// Zero is refused here, and rounding comes before the check, so 0.4 counts as 0. Main Menu leaves
// currentIndex at 3, unlike on the materials form. Yes after a refusal leaves the form but keeps
// the stored 4.
const EntryCase newFillLayerCountCases[] = {
    {.name = "ZeroIsRefused",
     .typed = {"0"},
     .button = U'c',
     .answer = U'\r',
     .message = layersPositive,
     .next = layers,
     .stored = {4, 3}},
    {.name = "ANegativeCountIsRefused",
     .typed = {"-3"},
     .button = U'c',
     .answer = U'\r',
     .message = layersPositive,
     .next = layers,
     .stored = {4, 3}},
    {.name = "ACountThatRoundsToZeroIsRefused",
     .typed = {"0.4"},
     .button = U'c',
     .answer = U'\r',
     .message = layersPositive,
     .next = layers,
     .stored = {4, 3}},
    {.name = "MoreThanNinetyNineAreRefused",
     .typed = {"100"},
     .button = U'c',
     .answer = U'\r',
     .message = layersAtMost,
     .next = layers,
     .stored = {4, 3}},
    {.name = "MainMenuStoresAndKeepsTheIndex",
     .typed = {"6"},
     .button = U'm',
     .next = formName::restartMenu,
     .stored = {6, 3}},
    {.name = "MainMenuStoresRoundedHalfToEven",
     .typed = {"2.5"},
     .button = U'm',
     .next = formName::restartMenu,
     .stored = {2, 3}},
    {.name = "MainMenuNoLongerStoresARefusedCount",
     .typed = {"0.4"},
     .button = U'm',
     .answer = U'y',
     .message = layersPositive,
     .next = formName::restartMenu,
     .stored = {4, 3}},
    {.name = "MainMenuNoStays",
     .typed = {"150"},
     .button = U'm',
     .answer = U'n',
     .message = layersAtMost,
     .next = layers,
     .stored = {4, 3}},
};

INSTANTIATE_TEST_SUITE_P(Nndflaye, NewFillLayerCountCases, ::testing::ValuesIn(newFillLayerCountCases),
                         caseName);

TEST_F(FormCaseTest, NndflayeContinueStoresAndStartsThePrintTimesAtTheFirstLayer) {
    data.restartMode = restartWork;
    // Any start other than 1 would do: it lets the check below see that Continue sets the index
    // back.
    data.currentIndex = 3;
    show(formName::newFillLayerCount);
    // 99 is the largest count accepted; the case with 100 above is refused.
    typeInOrder({"99"});
    press(U'c');
    EXPECT_EQ(data.newFillLayerCount, 99);
    EXPECT_EQ(data.currentIndex, 1);
    EXPECT_EQ(app.activeFormName(), formName::printTime);
}

}  // namespace
}  // namespace korvast
