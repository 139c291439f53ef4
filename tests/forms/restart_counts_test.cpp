/*
 * Checks the two forms of restart work that ask for a count, one for new fill materials and one
 * for new fill layers. Each case types a text, presses Continue or Main Menu, answers the message
 * if one is due, and compares the form reached and the stored values. The stored count and the
 * index start at values that no accepted entry here would store as its count, so a refused entry
 * that was stored after all would show.
 */
#include "forms/restart_counts.h"

#include "forms_fixture.h"

namespace korvast {
namespace {

// A count of 4 stored and currentIndex 3 before; stored: the count, then currentIndex.
class RestartCountCases : public FormCaseTest, public ::testing::WithParamInterface<EntryCase> {
protected:
    // The count must be a member of data, since the form writes there and the callback reads it
    // through this reference only after the case has run. It is set before show(), so the form
    // opens on the old count.
    void runOn(const char* form, std::int16_t& count) {
        data.restartMode = restartWork;
        count = 4;
        data.currentIndex = 3;
        show(form);
        runCase(GetParam(), [this, &count] {
            return std::vector<float>{static_cast<float>(count), static_cast<float>(data.currentIndex)};
        });
    }
};

class NewFillMaterialCountCases : public RestartCountCases {};

TEST_P(NewFillMaterialCountCases, CheckStoreAndLeave) {
    runOn(formName::newFillMaterialCount, data.newFillMaterialCount);
}

// The opening words shared by the refusals of a negative count and of one above 30.
constexpr const char* materialRange = "The Number of New Dredged Fill Materials must be";

// Counts from 0 to 30 are accepted after rounding, so 2.5 is stored as 2. A count above zero sets
// the index to 1 for the pass through the materials; zero skips them and leaves it at 3. Main Menu
// resets the index to 1 even when Yes gives up the entry, while No changes neither value.
INSTANTIATE_TEST_SUITE_P(
    Nndmtype, NewFillMaterialCountCases,
    ::testing::Values(
        EntryCase{"ContinueGoesThroughTheNewMaterials",
                  {"2"},
                  U'c',
                  0,
                  nullptr,
                  nullptr,
                  formName::materialProperties,
                  {2, 1}},
        EntryCase{"ZeroGoesStraightOnToTheLayers",
                  {"0"},
                  U'c',
                  0,
                  nullptr,
                  nullptr,
                  formName::newFillLayerCount,
                  {0, 3}},
        EntryCase{"AFractionIsRoundedHalfToEven",
                  {"2.5"},
                  U'c',
                  0,
                  nullptr,
                  nullptr,
                  formName::materialProperties,
                  {2, 1}},
        EntryCase{"ThirtyFit", {"30"}, U'c', 0, nullptr, nullptr, formName::materialProperties, {30, 1}},
        EntryCase{"MoreThanThirtyAreRefused",
                  {"31"},
                  U'c',
                  U'\r',
                  materialRange,
                  nullptr,
                  formName::newFillMaterialCount,
                  {4, 3}},
        EntryCase{"ANegativeCountIsRefused",
                  {"-1"},
                  U'c',
                  U'\r',
                  materialRange,
                  nullptr,
                  formName::newFillMaterialCount,
                  {4, 3}},
        EntryCase{"MainMenuStoresAndResetsTheIndex",
                  {"5"},
                  U'm',
                  0,
                  nullptr,
                  nullptr,
                  formName::restartMenu,
                  {5, 1}},
        EntryCase{"MainMenuYesStoresNothing",
                  {"-2"},
                  U'm',
                  U'y',
                  "Data is incorrect, 'Exit' anyway?.",
                  nullptr,
                  formName::restartMenu,
                  {4, 1}},
        EntryCase{"MainMenuNoStays",
                  {"99"},
                  U'm',
                  U'n',
                  materialRange,
                  nullptr,
                  formName::newFillMaterialCount,
                  {4, 3}}),
    caseName);

class NewFillLayerCountCases : public RestartCountCases {};

TEST_P(NewFillLayerCountCases, CheckStoreAndLeave) {
    runOn(formName::newFillLayerCount, data.newFillLayerCount);
}

constexpr const char* layersPositive = "Then Number of New Dredged Fill Layers";
constexpr const char* layersAtMost = "Greater than Ninety Nine (99).";
constexpr const char* layers = formName::newFillLayerCount;

// The accepted range is 1 to 99, tested on the rounded value: 0.4 becomes 0 and is refused. Unlike
// the form for the materials, this one leaves the index at 3 on Main Menu, both after storing and
// after Yes to a refused count.
INSTANTIATE_TEST_SUITE_P(
    Nndflaye, NewFillLayerCountCases,
    ::testing::Values(
        EntryCase{"ZeroIsRefused", {"0"}, U'c', U'\r', layersPositive, nullptr, layers, {4, 3}},
        EntryCase{"ANegativeCountIsRefused", {"-3"}, U'c', U'\r', layersPositive, nullptr, layers, {4, 3}},
        EntryCase{
            "ACountThatRoundsToZeroIsRefused", {"0.4"}, U'c', U'\r', layersPositive, nullptr, layers, {4, 3}},
        EntryCase{
            "MoreThanNinetyNineAreRefused", {"100"}, U'c', U'\r', layersAtMost, nullptr, layers, {4, 3}},
        EntryCase{"MainMenuStoresAndKeepsTheIndex",
                  {"6"},
                  U'm',
                  0,
                  nullptr,
                  nullptr,
                  formName::restartMenu,
                  {6, 3}},
        EntryCase{"MainMenuStoresRoundedHalfToEven",
                  {"2.5"},
                  U'm',
                  0,
                  nullptr,
                  nullptr,
                  formName::restartMenu,
                  {2, 3}},
        EntryCase{"MainMenuNoLongerStoresARefusedCount",
                  {"0.4"},
                  U'm',
                  U'y',
                  layersPositive,
                  nullptr,
                  formName::restartMenu,
                  {4, 3}},
        EntryCase{"MainMenuNoStays", {"150"}, U'm', U'n', layersAtMost, nullptr, layers, {4, 3}}),
    caseName);

// 99 is the largest count accepted. Continue moves the index from 3 back to 1, because the print
// time form that follows uses it for the layer; Main Menu, in the cases above, does not touch it.
TEST_F(FormCaseTest, NndflayeContinueStoresAndStartsThePrintTimesAtTheFirstLayer) {
    data.restartMode = restartWork;
    data.currentIndex = 3;
    show(formName::newFillLayerCount);
    typeInOrder({"99"});
    press(U'c');
    EXPECT_EQ(data.newFillLayerCount, 99);
    EXPECT_EQ(data.currentIndex, 1);
    EXPECT_EQ(app.activeFormName(), formName::printTime);
}

}  // namespace
}  // namespace korvast
