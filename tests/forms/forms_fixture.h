// Drives the entry forms headless: keys in, screen text and project data out.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/file_formats.h"
#include "data/test_support.h"
#include "databases/database_forms.h"
#include "flow/form_names.h"
#include "flow/key_filter.h"
#include "flow/messages.h"
#include "flow/program_fixture.h"
#include "ui/controls.h"

namespace korvast {

// The nineteen entry forms.
inline const char* const entryForms[] = {
    formName::problemDescription,
    formName::executionData,
    formName::materialCounts,
    formName::materialProperties,
    formName::propertyTablePage1,
    formName::propertyTablePage2,
    formName::foundationLayerCount,
    formName::foundationLayer,
    formName::incompressibleFoundation,
    formName::firstFill,
    formName::firstFillMaterial,
    formName::printTimeCount,
    formName::printTime,
    formName::newFillLayer,
    formName::desiccation,
    formName::climate,
    formName::placementArea,
    formName::newFillMaterialCount,
    formName::newFillLayerCount,
};

// The boxes take a comma as the point for the length of a test.
class DecimalCommaInBoxes {
public:
    DecimalCommaInBoxes() { setDecimalCommaInBoxes(true); }
    ~DecimalCommaInBoxes() { setDecimalCommaInBoxes(false); }
    DecimalCommaInBoxes(const DecimalCommaInBoxes&) = delete;
    DecimalCommaInBoxes& operator=(const DecimalCommaInBoxes&) = delete;
};

class FormTest : public ProgramTest {
protected:
    ui::TextBox& box(const char* form, const std::string& name, int index = -1) {
        return app.form(form)->element<ui::TextBox>(name, index);
    }
    // Point p (1 to 30) of a property table page: element (p - 1) % 15 of
    // Text1 to Text3 in the left block, of Text4 to Text6 in the right one.
    ui::TextBox& tableCell(const char* page, int point, int column) {
        return box(page, "Text" + std::to_string((point - 1) / 15 * 3 + column), (point - 1) % 15);
    }
    // Month m's evaporation (column 0) or rainfall (column 1).
    ui::TextBox& climateCell(int month, int column) {
        return box(formName::climate, column == 0 ? "Text1" : "Text2", month - 1);
    }
    ui::OptionButton& option(const char* form, const std::string& name, int index) {
        return app.form(form)->element<ui::OptionButton>(name, index);
    }
    // Focuses a box as Tab does (its text selected) and types over it.
    void typeInto(ui::TextBox& box, std::string_view text) {
        box.setFocus();
        terminal.pushKey(ui::key::del);
        terminal.pushText(text);
        run();
    }
    void pressContinue() { terminal.pushKey(ui::key::enter); }
    void pressMainMenu() { terminal.push(ui::Event::altKey(U'm')); }
    void pressUndo() { terminal.push(ui::Event::altKey(U'u')); }
    void answer(char32_t yesOrNo) { terminal.push(ui::Event::character(yesOrNo)); }
    void acknowledge() { terminal.pushKey(ui::key::enter); }

    // A plain form under the name, for a hand-over to a form this test does not drive.
    void standIn(const char* name) {
        if (!app.isRegistered(name)) app.registerForm(name, [] { return std::make_unique<ui::Form>(); });
    }

    std::string savedBytes() {
        ProjectData copy = data;
        FileStatus status = fileOk;
        return renderFile(FileKind::data, copy, status);
    }

    // The text of the last message box with this first line; empty when none was shown.
    std::string messageShown(std::string_view firstLine) { return terminal.screenWith(firstLine); }
};

// A directory of its own for each test, removed afterwards.
class TempDirectory {
public:
    TempDirectory() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() / ("korvast-forms-" + std::to_string(::getpid()) +
                                                          "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};

// Keys that press a form's default and cancel buttons (Continue and Main Menu).
inline constexpr char32_t enterKey = U'\r';
inline constexpr char32_t escapeKey = U'\x1b';

// One row of a form's table of cases, its members named where it is written
// (`.typed = {...}, .button = U'm'`): what is typed into its boxes in tab
// order, the button pressed and the answer given, then what is shown, which
// form is active and what the project data hold.
struct EntryCase {
    const char* name = nullptr;
    std::vector<const char*> typed{};
    char32_t button = U'c';         // accelerator letter, enterKey or escapeKey
    char32_t answer = 0;            // see FormCaseTest::press; 0 for no message box
    const char* message = nullptr;  // in the message box, its lines parted by '\n'; nullptr for none
    const char* absent = nullptr;   // not in the message box
    const char* next = nullptr;     // the active form afterwards; every case names it
    std::vector<float> stored{};
    int optionSteps = 0;  // Down keys in the option group the typing ends in
};

// Columns 1 to 8 of a row of the fill schedule.
using ScheduleColumns = std::array<float, ScheduleRow::columnCount>;

inline std::string caseName(const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; }
inline void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

// Forms driven by tables of cases, with the databases read from the test's own directory.
class FormCaseTest : public FormTest {
protected:
    FormCaseTest() {
        registerDatabaseForms(app, data, {databases.path()});
    }

    // Types each text into the next box in tab order (the box's text is
    // selected when the focus arrives, so typing replaces it); an empty text
    // clears the box, a null one leaves it as it is.
    void typeInOrder(const std::vector<const char*>& texts) {
        for (const char* text : texts) {
            if (text != nullptr) {
                if (*text == '\0')
                    terminal.pushKey(ui::key::backspace);
                else
                    terminal.pushText(text);
            }
            terminal.pushKey(ui::key::tab);
        }
    }

    // Presses the button by its accelerator (or Enter or Escape), then answers
    // a message box: 'y' or 'n' a question, '\r' (Enter) an OK box, 0 none expected.
    void press(char32_t button, char32_t answer = 0) {
        if (button == enterKey)
            terminal.pushKey(ui::key::enter);
        else if (button == escapeKey)
            terminal.pushKey(ui::key::escape);
        else
            terminal.push(ui::Event::altKey(button));
        if (answer == U'\r')
            terminal.pushKey(ui::key::enter);
        else if (answer != 0)
            terminal.push(ui::Event::character(answer));
        run();
    }

    // Runs a case on the form shown; `stored` reads back the values the case checks.
    // A failure is told after Continue, and asked about after Main Menu.
    void runCase(const EntryCase& c, const std::function<std::vector<float>()>& stored) {
        ASSERT_NE(c.next, nullptr) << c.name << " names no form to end on";
        typeInOrder(c.typed);
        for (int i = 0; i < c.optionSteps; ++i) terminal.pushKey(ui::key::down);
        press(c.button, c.answer);
        if (c.message != nullptr) {
            EXPECT_TRUE(errorShown(c.message)) << boxTitled(errorTitle);
            const bool mainMenu = c.button == U'm' || c.button == escapeKey;
            EXPECT_EQ(errorShown(exitAnywayQuestion), mainMenu) << boxTitled(errorTitle);
        } else {
            EXPECT_EQ(boxTitled(errorTitle), "");
        }
        if (c.absent != nullptr) {
            EXPECT_FALSE(errorShown(c.absent));
        }
        EXPECT_EQ(app.activeFormName(), c.next);
        EXPECT_EQ(stored(), c.stored);
    }

    // From a form with a Database button: the database form, `downs` entries
    // down its list, then Continue ('c') or CanceL ('l'); an OK box is answered.
    void chooseFromDatabase(std::size_t downs, char32_t button, bool acknowledge) {
        terminal.push(ui::Event::altKey(U'd'));
        for (std::size_t i = 0; i < downs; ++i) terminal.pushKey(ui::key::down);
        terminal.push(ui::Event::altKey(button));
        if (acknowledge) terminal.pushKey(ui::key::enter);
        run();
    }

    // Whether the last "ERROR!!" box showed each of the lines.
    bool errorShown(std::string_view lines) {
        const std::string box = boxTitled(errorTitle);
        for (std::size_t from = 0; from <= lines.size();) {
            const std::size_t end = std::min(lines.find('\n', from), lines.size());
            if (box.find(lines.substr(from, end - from)) == std::string::npos) return false;
            from = end + 1;
        }
        return true;
    }

    // The form's tab stops, "Option1(0)" for an element of a control array.
    std::vector<std::string> tabStops(const char* form) {
        std::vector<std::string> names;
        for (ui::Control* control : app.form(form)->tabOrder())
            names.push_back(control->index() < 0
                                ? control->name()
                                : control->name() + "(" + std::to_string(control->index()) + ")");
        return names;
    }
    std::string focusedName(const char* form) { return app.form(form)->focused()->name(); }
    std::string boxText(const char* form, const char* name) { return box(form, name).text(); }

    void setScheduleRow(int row, const ScheduleColumns& columns) {
        for (int c = 1; c <= ScheduleRow::columnCount; ++c) data.fillSchedule[row].column(c) = columns[c - 1];
    }
    ScheduleColumns scheduleRow(int row) const {
        ScheduleColumns values{};
        for (int c = 1; c <= ScheduleRow::columnCount; ++c) values[c - 1] = data.fillSchedule[row].column(c);
        return values;
    }

    // Materials 1..foundation are foundation materials numbered 11, 12, ...;
    // the fill materials after them are numbered 21, 22, ...
    void defineMaterials(int foundation, int fill) {
        data.foundationMaterialCount = static_cast<std::int16_t>(foundation);
        data.fillMaterialCount = static_cast<std::int16_t>(fill);
        for (int m = 1; m <= foundation; ++m) data.materials[m].materialId = static_cast<float>(10 + m);
        for (int m = 1; m <= fill; ++m)
            data.materials[foundation + m].materialId = static_cast<float>(20 + m);
    }

    TempDirectory databases;
};

}  // namespace korvast
