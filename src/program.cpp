/*
 * Ties form names to the functions that create the forms, so that navigation can work by name
 * alone. The forms work on one ProjectData held by reference, which therefore has to outlive the
 * app's use of them.
 */
#include "program.h"

#include <memory>

#include "databases/database_files.h"
#include "databases/database_forms.h"
#include "flow/entry_form.h"
#include "flow/findings_list.h"
#include "flow/form_names.h"
#include "flow/menus.h"
#include "flow/navigation.h"
#include "flow/start_form.h"
#include "forms/entry_forms.h"
#include "forms/form_refusals.h"

namespace korvast {

void registerProgramForms(ui::App& app, ProjectData& data, FileRoutines routines, Recovery* recovery) {
    setFormRefusalLookup(formRefusals);
    askToQuitOnInterrupt(app);
    app.registerForm(formName::start,
                     [&data, recovery] { return std::make_unique<StartForm>(data, recovery); });
    app.registerForm(formName::mainMenu, [&data] { return std::make_unique<MainMenu>(data); });
    app.registerForm(formName::restartMenu, [&data] { return std::make_unique<RestartMenu>(data); });
    // routines is copied into the function because the parameter is gone once registration
    // returns; data is kept by reference, and recovery stays a pointer that may be null.
    app.registerForm(formName::fileDialog, [&data, routines, recovery] {
        return std::make_unique<FileDialog>(data, routines, recovery);
    });
    app.registerForm(formName::findings, [&data] { return std::make_unique<FindingsList>(data); });
    registerEntryForms(app, data);
    registerDatabaseForms(app, data, databaseDirectories());
}

}  // namespace korvast
