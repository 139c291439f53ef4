/*
 * Ties form names to factories, so that screens can be opened by name without the callers knowing
 * their classes. Nothing is built here: a factory makes its form when the app calls it, and hands
 * over ownership through a unique_ptr. The forms refer to one another by name alone, as the
 * climate form does when it continues to the placement area, so a name left out here breaks such a
 * chain only once it is followed.
 */
#include "forms/entry_forms.h"

#include <memory>

#include "flow/form_names.h"
#include "forms/climate.h"
#include "forms/desiccation.h"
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

// Each lambda keeps a reference to the data, not a copy, so the data must live as long as the app
// may still build forms. Values typed in one form are seen by the next because they all work on
// that one object.
void registerEntryForms(ui::App& app, ProjectData& data) {
    app.registerForm(formName::problemDescription,
                     [&data] { return std::make_unique<ProblemDescriptionForm>(data); });
    app.registerForm(formName::executionData, [&data] { return std::make_unique<ExecutionDataForm>(data); });
    app.registerForm(formName::materialCounts,
                     [&data] { return std::make_unique<MaterialCountsForm>(data); });
    app.registerForm(formName::materialProperties,
                     [&data] { return std::make_unique<MaterialPropertiesForm>(data); });
    // Both pages of the property table come from one class; the number passed, 1 or 2, tells them
    // apart. Each still needs a name of its own, since a name leads to a single factory.
    app.registerForm(formName::propertyTablePage1,
                     [&data] { return std::make_unique<PropertyTablePage>(data, 1); });
    app.registerForm(formName::propertyTablePage2,
                     [&data] { return std::make_unique<PropertyTablePage>(data, 2); });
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
    // Its class is declared with the desiccation form and has no header of its own.
    app.registerForm(formName::placementArea, [&data] { return std::make_unique<PlacementAreaForm>(data); });
    app.registerForm(formName::newFillMaterialCount,
                     [&data] { return std::make_unique<NewFillMaterialCountForm>(data); });
    app.registerForm(formName::newFillLayerCount,
                     [&data] { return std::make_unique<NewFillLayerCountForm>(data); });
}

}  // namespace korvast
