/*
 * Gives the application one factory for each database form, all built from the same form template
 * over different record types.
 */
#include "databases/database_forms.h"

#include <memory>

#include "flow/form_names.h"

namespace korvast {

namespace {

template <class Record>
void registerDatabaseForm(ui::App& app, const char* name, ProjectData& data, const Database<Record>& database,
                          const std::vector<std::filesystem::path>& directories) {
    // The factory runs later, so it keeps its own copy of the directories; the project data and
    // the description are held by reference and must outlive it.
    app.registerForm(name, [&data, &database, directories] {
        return std::make_unique<RecordDatabaseForm<Record>>(data, database, directories);
    });
}

}  // namespace

void registerDatabaseForms(ui::App& app, ProjectData& data, const std::vector<std::filesystem::path>& directories) {
    registerDatabaseForm(app, formName::materialDatabase, data, materialDatabase, directories);
    registerDatabaseForm(app, formName::climateDatabase, data, climateDatabase, directories);
    registerDatabaseForm(app, formName::desiccationDatabase, data, desiccationDatabase, directories);
}

}  // namespace korvast
