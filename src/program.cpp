#include "program.h"

#include <memory>

#include "databases/climate_database.h"
#include "databases/database_files.h"
#include "databases/desiccation_database.h"
#include "databases/material_database.h"
#include "flow/findings_list.h"
#include "flow/form_names.h"
#include "flow/menus.h"
#include "flow/navigation.h"
#include "flow/start_form.h"
#include "forms/climate.h"
#include "forms/desiccation.h"
#include "forms/field_help.h"
#include "forms/first_fill.h"
#include "forms/foundation_layers.h"
#include "forms/incompressible_foundation.h"
#include "forms/material_counts.h"
#include "forms/material_properties.h"
#include "forms/new_fill_layer.h"
#include "forms/print_times.h"
#include "forms/problem_description.h"
#include "forms/property_table.h"
#include "forms/restart_counts.h"

namespace korvast {

void registerProgramForms(ui::App& app, ProjectData& data, FileRoutines routines, Recovery* recovery) {
    setFieldHelpLookup(fieldHelp);
    askToQuitOnInterrupt(app);
    app.registerForm(formName::start,
                     [&data, recovery] { return std::make_unique<StartForm>(data, recovery); });
    app.registerForm(formName::mainMenu, [&data] { return std::make_unique<MainMenu>(data); });
    app.registerForm(formName::restartMenu, [&data] { return std::make_unique<RestartMenu>(data); });
    app.registerForm(formName::fileDialog,
                     [&data, routines, recovery] { return std::make_unique<FileDialog>(data, routines, recovery); });
    app.registerForm(formName::findings, [&data] { return std::make_unique<FindingsList>(data); });
    app.registerForm(formName::problemDescription,
                     [&data] { return std::make_unique<ProblemDescriptionForm>(data); });
    app.registerForm(formName::executionData, [&data] { return std::make_unique<ExecutionDataForm>(data); });
    app.registerForm(formName::materialCounts, [&data] { return std::make_unique<MaterialCountsForm>(data); });
    app.registerForm(formName::materialProperties,
                     [&data] { return std::make_unique<MaterialPropertiesForm>(data); });
    app.registerForm(formName::propertyTablePage1, [&data] { return std::make_unique<PropertyTablePage>(data, 1); });
    app.registerForm(formName::propertyTablePage2, [&data] { return std::make_unique<PropertyTablePage>(data, 2); });
    app.registerForm(formName::foundationLayerCount,
                     [&data] { return std::make_unique<FoundationLayerCountForm>(data); });
    app.registerForm(formName::foundationLayer,
                     [&data] { return std::make_unique<FoundationLayerForm>(data); });
    app.registerForm(formName::incompressibleFoundation,
                     [&data] { return std::make_unique<IncompressibleFoundationForm>(data); });
    app.registerForm(formName::firstFill, [&data] { return std::make_unique<FirstFillForm>(data); });
    app.registerForm(formName::firstFillMaterial,
                     [&data] { return std::make_unique<FirstFillMaterialForm>(data); });
    app.registerForm(formName::printTimeCount,
                     [&data] { return std::make_unique<PrintTimeCountForm>(data); });
    app.registerForm(formName::printTime, [&data] { return std::make_unique<PrintTimeForm>(data); });
    app.registerForm(formName::newFillLayer, [&data] { return std::make_unique<NewFillLayerForm>(data); });
    app.registerForm(formName::desiccation, [&data] { return std::make_unique<DesiccationForm>(data); });
    app.registerForm(formName::climate, [&data] { return std::make_unique<ClimateForm>(data); });
    app.registerForm(formName::placementArea, [&data] { return std::make_unique<PlacementAreaForm>(data); });
    app.registerForm(formName::newFillMaterialCount,
                     [&data] { return std::make_unique<NewFillMaterialCountForm>(data); });
    app.registerForm(formName::newFillLayerCount,
                     [&data] { return std::make_unique<NewFillLayerCountForm>(data); });
    app.registerForm(formName::materialDatabase,
                     [&data] { return std::make_unique<MaterialDatabaseForm>(data, databaseDirectories()); });
    app.registerForm(formName::climateDatabase,
                     [&data] { return std::make_unique<ClimateDatabaseForm>(data, databaseDirectories()); });
    app.registerForm(formName::desiccationDatabase, [&data] {
        return std::make_unique<DesiccationDatabaseForm>(data, databaseDirectories());
    });
}

}  // namespace korvast
