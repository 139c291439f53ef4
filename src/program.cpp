#include "program.h"

#include <memory>

#include "flow/findings_list.h"
#include "flow/form_names.h"
#include "flow/menus.h"
#include "flow/start_form.h"

namespace korvast {

void registerProgramForms(ui::App& app, ProjectData& data, FileRoutines routines) {
    app.registerForm(formName::start, [&data] { return std::make_unique<StartForm>(data); });
    app.registerForm(formName::mainMenu, [&data] { return std::make_unique<MainMenu>(data); });
    app.registerForm(formName::restartMenu, [&data] { return std::make_unique<RestartMenu>(data); });
    app.registerForm(formName::fileDialog,
                     [&data, routines] { return std::make_unique<FileDialog>(data, routines); });
    app.registerForm(formName::findings, [&data] { return std::make_unique<FindingsList>(data); });
}

}  // namespace korvast
