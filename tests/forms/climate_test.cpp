/*
 * Drives the climate form through its 24 boxes and checks which form ends up active and what the
 * monthly data then holds. The case table feeds one parameterized test, which fills the data,
 * opens the form and hands the case to runCase. Typed texts and stored values share one numbering,
 * the tab order, so a stop number means the same box in both. The separate tests cover rounding,
 * arrow keys and restart work.
 */
#include "forms_fixture.h"

namespace korvast {
namespace {

// Flattens the months, indexed from 1, into tab order: month m has its evaporation at stop 2(m -
// 1) and its rainfall one later. months() must keep the same order, or comparisons pair the wrong
// values.
std::vector<float> climateValues(const ProjectData& data) {
    std::vector<float> values;
    for (int m = 1; m <= monthCount; ++m) {
        values.push_back(data.monthlyClimate.evaporation[m]);
        values.push_back(data.monthlyClimate.rainfall[m]);
    }
    return values;
}

// The 24 values in tab order: month m holds m times the evaporation and the rainfall given.
std::vector<float> months(float evaporation, float rainfall) {
    std::vector<float> values;
    for (int m = 1; m <= monthCount; ++m) {
        values.push_back(evaporation * static_cast<float>(m));
        values.push_back(rainfall * static_cast<float>(m));
    }
    return values;
}

// Texts for the 24 boxes: `text` at the tab stops given, the others left as they are.
std::vector<const char*> at(std::initializer_list<std::pair<int, const char*>> stops) {
    // A null text marks a box to skip. The list is cut after the highest stop, so stops 5 and 10
    // give 11 entries. Stops must lie in 0 to 23, as the write is not range-checked.
    std::vector<const char*> texts(24, nullptr);
    int last = 0;
    for (const auto& [stop, text] : stops) {
        texts[static_cast<std::size_t>(stop)] = text;
        last = std::max(last, stop);
    }
    texts.resize(static_cast<std::size_t>(last + 1));
    return texts;
}

std::vector<float> with(std::vector<float> values, std::initializer_list<std::pair<int, float>> changes) {
    for (const auto& [stop, value] : changes) values[static_cast<std::size_t>(stop)] = value;
    return values;
}

// The case table copies this at start-up, so it must stay defined above that table.
const std::vector<float> before = months(1.5f, 0.25f);
constexpr const char* evaporationMessage = "The Class A Pan Evaporation Potencial can't be a";
constexpr const char* rainfallMessage = "The Rainfall Expected can't be a";

class ClimateCases : public FormCaseTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ClimateCases, CheckStoreAndLeave) {
    // The factors must match those of `before`, which the cases that store nothing expect back.
    for (int m = 1; m <= monthCount; ++m) {
        data.monthlyClimate.evaporation[m] = 1.5f * static_cast<float>(m);
        data.monthlyClimate.rainfall[m] = 0.25f * static_cast<float>(m);
    }
    show(formName::climate);
    runCase(GetParam(), [this] { return climateValues(data); });
}

// A faulty entry holds back the valid ones too: with 4 at stop 0 and -1 at stop 3, leaving with
// Yes must keep January's 1.5.
const EntryCase climateCases[] = {
    // Tab runs across each month, evaporation before rainfall.
    {.name = "ContinueStoresInTabOrder",
     .typed = at({{0, "6"}, {1, "2.5"}, {23, "0"}}),
     .button = U'c',
     .next = formName::placementArea,
     .stored = with(before, {{0, 6}, {1, 2.5f}, {23, 0}})},
    // March's rainfall (stop 5) comes before June's evaporation (stop 10).
    {.name = "TheEarlierMonthIsReported",
     .typed = at({{5, "-1"}, {10, "-2"}}),
     .button = U'c',
     .answer = U'\r',
     .message = rainfallMessage,
     .absent = evaporationMessage,
     .next = formName::climate,
     .stored = before},
    {.name = "NegativeEvaporation",
     .typed = at({{10, "-2"}}),
     .button = U'c',
     .answer = U'\r',
     .message = evaporationMessage,
     .next = formName::climate,
     .stored = before},
    {.name = "MainMenuStoresAndNeverGoesOn",
     .typed = at({{2, "9"}}),
     .button = U'm',
     .next = formName::mainMenu,
     .stored = with(before, {{2, 9}})},
    // Escape presses Main Menu.
    {.name = "EscapeStoresAndNeverGoesOn",
     .typed = at({{3, "5"}}),
     .button = escapeKey,
     .next = formName::mainMenu,
     .stored = with(before, {{3, 5}})},
    {.name = "MainMenuYesLeavesWithoutStoring",
     .typed = at({{0, "4"}, {3, "-1"}}),
     .button = U'm',
     .answer = U'y',
     .message = rainfallMessage,
     .next = formName::mainMenu,
     .stored = before},
    {.name = "MainMenuNoStays",
     .typed = at({{22, "-0.5"}}),
     .button = U'm',
     .answer = U'n',
     .message = evaporationMessage,
     .next = formName::climate,
     .stored = before},
};

INSTANTIATE_TEST_SUITE_P(Anpreeva, ClimateCases, ::testing::ValuesIn(climateCases), caseName);

TEST_F(FormCaseTest, AnpreevaUnchangedBoxesKeepTheStoredValueNotTheShownOne) {
    // Shown as 0.46. If an untouched box were stored from its text, January would change from
    // 0.456 to 0.46.
    data.monthlyClimate.evaporation[1] = 0.456f;
    data.monthlyClimate.rainfall[7] = 3.14159f;
    show(formName::climate);
    EXPECT_EQ(climateCell(1, 0).text(), "0.46");
    typeInOrder({nullptr, "1"});
    terminal.pushKey(ui::key::enter);
    run();
    EXPECT_EQ(app.activeFormName(), formName::placementArea);
    EXPECT_FLOAT_EQ(data.monthlyClimate.evaporation[1], 0.456f);
    EXPECT_FLOAT_EQ(data.monthlyClimate.rainfall[1], 1);
    EXPECT_FLOAT_EQ(data.monthlyClimate.rainfall[7], 3.14159f);
}

TEST_F(FormCaseTest, AnpreevaArrowKeysDoNotMoveBetweenBoxes) {
    show(formName::climate);
    ui::TextBox& januaryEvaporation = climateCell(1, 0);
    // The check after the keys means nothing unless this box had the focus first.
    ASSERT_TRUE(januaryEvaporation.hasFocus());
    terminal.pushKey(ui::key::down);
    terminal.pushKey(ui::key::right);
    run();
    EXPECT_TRUE(januaryEvaporation.hasFocus());
}

TEST_F(FormCaseTest, AnpreevaReturnsToTheMainMenuAlsoInRestartWork) {
    data.restartMode = restartWork;
    show(formName::climate);
    terminal.pushKey(ui::key::escape);
    run();
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
}

}  // namespace
}  // namespace korvast
