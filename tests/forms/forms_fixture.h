// Drives the entry forms headless: keys in, screen text and project data out.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/data_file.h"
#include "data/test_support.h"
#include "flow/form_names.h"
#include "flow/program_fixture.h"
#include "ui/controls.h"

namespace korvast {

class FormTest : public ProgramTest {
protected:
    ui::TextBox& box(const char* form, const std::string& name, int index = -1) {
        return app.form(form)->element<ui::TextBox>(name, index);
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
        return renderDataFile(copy, status);
    }

    // The text of the last message box with this first line; empty when none was shown.
    std::string messageShown(std::string_view firstLine) { return terminal.screenWith(firstLine); }
};

}  // namespace korvast
