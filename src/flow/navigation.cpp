/*
 * Switches between forms by name and ends the program. Both ways of quitting, from a menu or by an
 * interrupt, ask the same question and go on to the exit screen after a Yes.
 */
#include "flow/navigation.h"

#include "flow/entry_form.h"
#include "flow/form_names.h"
#include "flow/shell_screen.h"

namespace korvast {

void goTo(ui::App& app, const char* from, const char* to) {
    app.unload(from);
    app.show(to);
}

const char* menuFor(const ProjectData& data) {
    return data.inRestartWork() ? formName::restartMenu : formName::mainMenu;
}

namespace {

bool quitConfirmed(ui::App& app) {
    // Yes throws away what was not saved, so Enter alone answers No.
    return app.messageBox("Are you sure you want to quit?.\r(Did you save your data?)",
                          ui::MessageButtons::yesNo, errorTitle,
                          ui::MessageResult::no) == ui::MessageResult::yes;
}

}  // namespace

void askToQuit(ui::App& app, const char* menu) {
    if (!quitConfirmed(app)) return;
    app.unload(menu);
    shellOrExitScreen(app, true);
}

void askToQuitOnInterrupt(ui::App& app) {
    // Holds app by reference, so app must outlive the handler. No form is named here, so none is
    // unloaded.
    app.onInterrupt([&app] {
        if (quitConfirmed(app)) shellOrExitScreen(app, true);
    });
}

}  // namespace korvast
