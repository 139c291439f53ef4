#include "forms/form_refusals.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/title_rule.h"
#include "flow/entry_form.h"
#include "flow/form_names.h"
#include "forms/entry_forms.h"
#include "forms/material_loop.h"
#include "forms/print_times.h"
#include "forms/property_table.h"
#include "text/text.h"
#include "ui/backend.h"

namespace korvast {

namespace {

// One showing of a form: which one, for which item, and where its findings belong.
struct FormShowing {
    // Used both to show and unload the form and as the refusingForm of its findings.
    const char* form;
    int index;  // currentIndex while it is shown; 0 leaves it
    // Readable name of the item, such as "material 2 table", passed on as the first value of each
    // finding.
    std::string item;
    InputGroup group;
    // Record within the group, which can differ from index: print time 1 has index 1 but number 2.
    // Groups without numbered records use 0.
    int number;
};

// Materials count from 1, and the same m serves as currentIndex and as the finding's number.
void addMaterials(std::vector<FormShowing>& showings, const ProjectData& data) {
    for (int m = 1; m <= lastMaterial(data); ++m) {
        const std::string item = "material " + std::to_string(m);
        showings.push_back({formName::materialProperties, m, item, InputGroup::material, m});
        showings.push_back({formName::propertyTablePage1, m, item + " table", InputGroup::material, m});
        // The second page is listed only when the table has more rows than the first page holds; a
        // table that exactly fills page one gets no second showing.
        if (data.materials[m].rowsInUse() > PropertyTablePage::pointsPerPage)
            showings.push_back({formName::propertyTablePage2, m, item + " table", InputGroup::material, m});
    }
}

// Print times in data-file work, new layers in restart work: the form of
// each, and the form of its new fill where it places some.
void addPrintTimes(std::vector<FormShowing>& showings, const ProjectData& data) {
    // Row 1 of the fill schedule is the first fill layer, so the print times begin at row 2. With
    // a printRowCount of 4, k runs from 1 to 3 and reaches rows 2 to 4. A count of 0 gives -1 and
    // the loop adds nothing.
    const int count = data.inRestartWork() ? data.newFillLayerCount : data.printRowCount - 1;
    for (int k = 1; k <= std::min(count, maxPrintTimes); ++k) {
        const std::string item = (data.inRestartWork() ? "new layer " : "print time ") + std::to_string(k);
        showings.push_back({formName::printTime, k, item, InputGroup::printTime, k + 1});
        if (data.fillSchedule[k + 1].thickness > 0)
            showings.push_back({formName::newFillLayer, k, item, InputGroup::printTime, k + 1});
    }
}

std::vector<FormShowing> formsOfTheWork(const ProjectData& data) {
    std::vector<FormShowing> showings;
    if (data.inRestartWork()) {
        showings.push_back(
            {formName::newFillMaterialCount, 0, "new dredged fill", InputGroup::newFillCounts, 0});
        addMaterials(showings, data);
        showings.push_back(
            {formName::newFillLayerCount, 0, "new dredged fill", InputGroup::printTimeCount, 0});
        addPrintTimes(showings, data);
        return showings;
    }
    showings.push_back({formName::materialCounts, 0, "materials", InputGroup::materialCounts, 0});
    addMaterials(showings, data);
    showings.push_back(
        {formName::foundationLayerCount, 0, "foundation layers", InputGroup::foundationLayerCount, 0});
    for (int i = 1; i <= std::clamp<int>(data.foundationLayerCount, 0, maxFoundationLayers); ++i)
        showings.push_back({formName::foundationLayer, i, "foundation layer " + std::to_string(i),
                            InputGroup::foundationLayer, i});
    showings.push_back({formName::incompressibleFoundation, 0, "incompressible foundation",
                        InputGroup::incompressibleFoundation, 0});
    showings.push_back({formName::firstFill, 0, "first dredged fill layer", InputGroup::firstFillLayer, 1});
    showings.push_back(
        {formName::firstFillMaterial, 0, "first dredged fill layer", InputGroup::firstFillLayer, 1});
    showings.push_back({formName::printTimeCount, 0, "print times", InputGroup::printTimeCount, 0});
    addPrintTimes(showings, data);
    showings.push_back({formName::desiccation, 0, "desiccation", InputGroup::desiccation, 0});
    showings.push_back({formName::climate, 0, "evaporation and rainfall", InputGroup::climate, 0});
    showings.push_back({formName::placementArea, 0, "placement area", InputGroup::placementArea, 0});
    return showings;
}

}  // namespace

std::vector<CheckFinding> formRefusals(const ProjectData& data) {
    auto copy = std::make_unique<ProjectData>(data);
    ui::HeadlessBackend unseen;
    ui::App app(unseen);
    registerEntryForms(app, *copy);
    std::vector<CheckFinding> refusals;
    // A file can hold a title the title box could never hold (a tab, too many
    // characters); the box would lose it, and the JSON import refuses it.
    if (const std::string refusal = titleRefusal(fromUtf8(data.title)); !refusal.empty()) {
        CheckFinding finding{"problem description", FieldId::title, "", "", InputGroup::problemDescription};
        finding.refusingForm = formName::problemDescription;
        finding.formMessage = "The Title " + refusal + ".";
        refusals.push_back(std::move(finding));
    }
    for (const FormShowing& showing : formsOfTheWork(data)) {
        // A Load may change the data (secondary compression kept in step): each form sees them as stored.
        *copy = data;
        if (showing.index > 0) copy->currentIndex = static_cast<std::int16_t>(showing.index);
        auto* form = dynamic_cast<EntryForm*>(&app.show(showing.form));
        if (form == nullptr) continue;
        for (EntryForm::StoredRefusal& refusal : form->refusalsOfStored()) {
            // The field and row lead Open Form to the box the message is about.
            CheckFinding finding{showing.item,  refusal.field,  "",         "",
                                 showing.group, showing.number, refusal.row};
            if (showing.group == InputGroup::climate) finding.number = refusal.row;
            finding.refusingForm = showing.form;
            finding.formMessage = std::move(refusal.message);
            refusals.push_back(std::move(finding));
        }
        app.unload(showing.form);
    }
    return refusals;
}

}  // namespace korvast
