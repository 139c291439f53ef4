// What every entry form does alike: a new data set shows empty boxes, leaving
// through Main Menu with the values shown stores them unchanged, and a box whose
// text is not one number is refused, named and quoted.
#include <set>
#include <sstream>
#include <vector>

#include "flow/entry_form.h"
#include "forms_fixture.h"
#include "text/text.h"

namespace korvast {
namespace {

struct EntryFormCase {
    const char* name;
    bool restart;
    int index;  // currentIndex of a form shown once per item
};

const EntryFormCase everyEntryForm[] = {
    {formName::problemDescription, false, 1},
    {formName::problemDescription, true, 1},
    {formName::executionData, false, 1},
    {formName::materialCounts, false, 1},
    {formName::materialProperties, false, 2},
    {formName::materialProperties, true, 1},
    {formName::propertyTablePage1, false, 2},
    {formName::propertyTablePage1, true, 1},
    {formName::propertyTablePage2, false, 1},
    {formName::foundationLayerCount, false, 1},
    {formName::foundationLayer, false, 1},
    {formName::incompressibleFoundation, false, 1},
    {formName::firstFill, false, 1},
    {formName::firstFillMaterial, false, 1},
    {formName::printTimeCount, false, 1},
    {formName::printTime, false, 1},
    {formName::printTime, true, 2},
    {formName::newFillLayer, false, 1},
    {formName::newFillLayer, true, 1},
    {formName::desiccation, false, 1},
    {formName::climate, false, 1},
    {formName::placementArea, false, 1},
    {formName::newFillMaterialCount, true, 1},
    {formName::newFillLayerCount, true, 1},
};

class EveryEntryForm : public FormTest, public ::testing::WithParamInterface<EntryFormCase> {
protected:
    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (const auto& control : app.form(GetParam().name)->controls())
            if (auto* box = dynamic_cast<ui::TextBox*>(control.get())) texts.push_back(box->text());
        return texts;
    }
    // The sample data, with fill added at its print time so every form has values to show.
    void loadSample() {
        if (GetParam().restart) {
            data = testing::sampleRestart();
            data.restartMode = restartWork;
        } else {
            data = testing::sampleProject();
            data.fillSchedule[2].thickness = 3;
            data.fillSchedule[2].initialVoidRatio = 7.5f;
            data.fillSchedule[2].materialId = 2;
            data.fillSchedule[2].subLayers = 4;
            // Page 2 shows the points 31 to 60 of a full table.
            for (int r = 1; r <= 40; ++r)
                data.propertyTables[1][r] =
                    TableRow{3.0f - 0.05f * static_cast<float>(r), 0.5f * r, 1e-7f / r};
            data.materials[1].tableRows = 40;
        }
        data.currentIndex = static_cast<std::int16_t>(GetParam().index);
    }
};

TEST_P(EveryEntryForm, ANewDataSetShowsEmptyBoxes) {
    data.restartMode = GetParam().restart ? restartWork : dataFileWork;
    data.currentIndex = 1;
    show(GetParam().name);
    for (const auto& control : app.form(GetParam().name)->controls()) {
        auto* box = dynamic_cast<ui::TextBox*>(control.get());
        // Boxes that take no input show the defaults they stand for.
        if (box != nullptr && box->enabled()) {
            EXPECT_EQ(box->text(), "") << box->name() << "(" << box->index() << ")";
        }
    }
}

TEST_P(EveryEntryForm, MainMenuStoresTheShownValuesUnchanged) {
    loadSample();
    const std::string before = GetParam().restart ? "" : savedBytes();
    const ProjectData original = data;
    show(GetParam().name);
    const std::vector<std::string> shown = boxTexts();
    pressMainMenu();
    run();
    EXPECT_EQ(app.activeFormName(), GetParam().restart ? formName::restartMenu : formName::mainMenu);
    EXPECT_EQ(testing::firstDifference(data, original), "");
    if (!GetParam().restart) {
        EXPECT_EQ(savedBytes(), before);
    }
    data.currentIndex = static_cast<std::int16_t>(GetParam().index);
    show(GetParam().name);
    EXPECT_EQ(boxTexts(), shown);
}

// The text of the message box on a screen: its lines inside the frame below
// the title, up to its buttons, joined by blanks.
std::string messageText(const std::string& screen) {
    std::vector<std::u32string> rows;
    std::istringstream lines(screen);
    for (std::string line; std::getline(lines, line);) rows.push_back(fromUtf8(line));
    const std::u32string title = fromUtf8(std::string(" ") + errorTitle + " ");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::size_t at = rows[r].find(title);
        if (at == std::u32string::npos) continue;
        const std::size_t left = rows[r].rfind(U'╔', at);
        const std::size_t right = rows[r].find(U'╗', at);
        std::string text;
        for (std::size_t below = r + 1; below < rows.size(); ++below) {
            const std::u32string inside = rows[below].substr(left + 1, right - left - 1);
            if (inside.find(U'[') != std::u32string::npos || rows[below][left] != U'║') break;
            std::string line = toUtf8(inside);
            line.erase(0, line.find_first_not_of(' '));
            line.erase(line.find_last_not_of(' ') + 1);
            if (!line.empty()) text += (text.empty() ? "" : " ") + line;
        }
        return text;
    }
    return {};
}

// Every box that takes numbers, typed "1.2.3", is refused by Continue and by
// Main Menu with a message that quotes the text and names the box's own field.
TEST_P(EveryEntryForm, ATextThatIsNotOneNumberIsRefusedAndNamed) {
    loadSample();
    const ProjectData original = data;
    show(GetParam().name);
    ui::Form& form = *app.form(GetParam().name);
    std::set<std::string> names;
    int numericBoxes = 0;
    bool hasContinue = false;  // the last form of the sequence has none
    for (const auto& control : form.controls())
        hasContinue = hasContinue || control->caption() == "&Continue";
    for (ui::Control* control : form.tabOrder()) {
        auto* box = dynamic_cast<ui::TextBox*>(control);
        if (box == nullptr || !box->usable()) continue;
        const std::string shown = box->text();
        box->setFocus();
        terminal.pushKey(ui::key::end);
        terminal.pushText("a");
        run();
        if (box->text() != shown) {  // a letter is typed only into the title
            box->setText(shown);
            continue;
        }
        ++numericBoxes;
        const std::string where = box->name() + "(" + std::to_string(box->index()) + ")";
        box->selectAll();
        terminal.pushText("1.2.3");
        if (hasContinue) {
            pressContinue();
            acknowledge();
            run();
            const std::string refused = messageText(boxTitled(errorTitle));
            EXPECT_NE(refused.find(": \"1.2.3\" is not a Number, Please correct it."), std::string::npos)
                << where << ": " << refused;
            ASSERT_EQ(app.activeFormName(), GetParam().name) << where;
            // The correction goes into the box refused: focused, its text selected.
            EXPECT_TRUE(box->hasFocus()) << where;
            EXPECT_EQ(box->selLength(), 5) << where;
        }
        pressMainMenu();
        answer(U'n');
        run();
        const std::string asked = messageText(boxTitled(exitAnywayQuestion));
        const std::size_t quoted = asked.find(": \"1.2.3\" is not a Number, Please correct it.");
        EXPECT_NE(quoted, std::string::npos) << where << ": " << asked;
        ASSERT_EQ(app.activeFormName(), GetParam().name) << where;
        names.insert(asked.substr(0, quoted));
        EXPECT_EQ(box->text(), "1.2.3") << where;
        box->setText(shown);
    }
    EXPECT_EQ(testing::firstDifference(data, original), "");
    const std::string name = GetParam().name;
    if (name != formName::problemDescription && name != formName::executionData) {
        EXPECT_GT(numericBoxes, 0);
    }
    // Each box by a name of its own, none by the stand-in for a box without a label.
    EXPECT_EQ(static_cast<int>(names.size()), numericBoxes);
    EXPECT_EQ(names.count("This Field"), 0u);
}

// The bottom border names the form's keys: F1 on every entry form, F3 too on the property tables.
TEST_P(EveryEntryForm, TheBottomLineNamesItsKeys) {
    loadSample();
    show(GetParam().name);
    const std::string name = GetParam().name;
    const bool table = name == formName::propertyTablePage1 || name == formName::propertyTablePage2;
    const std::string hints = table ? "F1 Help   F3 Curves" : "F1 Help";
    const ui::Form& form = *app.form(GetParam().name);
    EXPECT_EQ(form.footer(), hints);
    const ui::Rect bounds = form.bounds();
    const std::optional<ui::Point> at = app.screen().find(" " + hints + " ");
    ASSERT_TRUE(at) << screenText();
    EXPECT_EQ(at->row, bounds.bottom() - 1) << screenText();
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryEntryForm, ::testing::ValuesIn(everyEntryForm), [](const auto& info) {
    return std::string(info.param.name) + (info.param.restart ? "Restart" : "");
});

}  // namespace
}  // namespace korvast
