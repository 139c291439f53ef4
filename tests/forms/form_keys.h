// Driving an entry form by keys, as a user does: typed values box after box,
// then a button and the answer to its message.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "flow/entry_form.h"
#include "forms_fixture.h"
#include "ui/controls.h"

namespace korvast {

// Columns 1 to 8 of a row of the fill schedule.
using ScheduleColumns = std::array<float, ScheduleRow::columnCount>;

// The button, and the answer to the question Main Menu asks when a check fails.
enum class Press { continueButton, mainMenuThenNo, mainMenuThenYes };

class FormKeysTest : public FormTest {
protected:
    // Types each value into the box the focus is in, then Tab to the next
    // ("" empties the box); the first value goes to the first data field.
    void typeValues(const std::vector<std::string>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) terminal.pushKey(ui::key::tab);
            if (values[i].empty())
                terminal.pushKey(ui::key::backspace);
            else
                terminal.pushText(values[i]);
        }
    }

    // Presses the button; when a check is to fail, also answers its message box.
    void press(Press button, bool checkFails) {
        if (button == Press::continueButton) {
            terminal.pushKey(ui::key::enter);
            if (checkFails) terminal.pushKey(ui::key::enter);  // OK
        } else {
            terminal.pushKey(ui::key::escape);
            if (checkFails)
                terminal.push(ui::Event::character(button == Press::mainMenuThenYes ? U'y' : U'n'));
        }
        run();
    }

    // Moves from the selected option to the one `steps` further down (the focus
    // must be in the group).
    void moveOption(int steps) {
        for (int i = 0; i < steps; ++i) terminal.pushKey(ui::key::down);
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

    // The text of the last "ERROR!!" box shown, empty when none was.
    std::string errorBox() { return boxTitled(errorTitle); }

    // The message box shown: `message` (nullptr: none), with the Main Menu
    // question after Main Menu; `notMessage` is a failure it must not name.
    void expectMessage(const char* message, const char* notMessage, Press button) {
        const std::string box = errorBox();
        if (message != nullptr) {
            EXPECT_NE(box.find(message), std::string::npos) << box;
            EXPECT_EQ(box.find(exitAnywayQuestion) != std::string::npos, button != Press::continueButton)
                << box;
        } else {
            EXPECT_EQ(box, "");
        }
        if (notMessage != nullptr) {
            EXPECT_EQ(box.find(notMessage), std::string::npos) << box;
        }
    }

    // One case of a form's table: types the values (then, with optionSteps of 0
    // or more, moves to the print option and down that many), presses the
    // button, and expects the message and the form shown after.
    void enterAndExpect(const std::vector<std::string>& typed, int optionSteps, Press button,
                        const char* message, const char* notMessage, const char* next) {
        typeValues(typed);
        if (optionSteps >= 0) {
            terminal.pushKey(ui::key::tab);
            moveOption(optionSteps);
        }
        press(button, message != nullptr);
        expectMessage(message, notMessage, button);
        EXPECT_EQ(app.activeFormName(), next);
    }

    void setScheduleRow(int row, const ScheduleColumns& columns) {
        for (int c = 1; c <= ScheduleRow::columnCount; ++c) data.fillSchedule[row].column(c) = columns[c - 1];
    }
    ScheduleColumns scheduleRow(int row) const {
        ScheduleColumns values{};
        for (int c = 1; c <= ScheduleRow::columnCount; ++c) values[c - 1] = data.fillSchedule[row].column(c);
        return values;
    }

    std::string boxText(const char* form, const char* box) {
        return app.form(form)->control<ui::TextBox>(box).text();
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
};

}  // namespace korvast
