// Driving an entry form by keys, as a user does: typed values box after box,
// then a button and the answer to its message.
#pragma once

#include <string>
#include <vector>

#include "flow/entry_form.h"
#include "program_fixture.h"
#include "ui/controls.h"

namespace korvast {

// The button, and the answer to the question Main Menu asks when a check fails.
enum class Press { continueButton, mainMenuThenNo, mainMenuThenYes };

class FormKeysTest : public ProgramTest {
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
