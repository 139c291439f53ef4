/*
 * Lists what stands in the way of a save, followed by warnings, and leads from an entry to the
 * form that holds the value. findingsToMend joins the findings of the save check with refusals by
 * the forms themselves, and targetOf turns a finding into a menu option, form, index and row. The
 * list form keeps findings_ in step with the list box, entry for entry, so that the highlighted
 * position selects the finding. Opening an entry sets the data's current index and unloads the
 * hidden menu before going to the form; leaving the list brings the menu back or shows it anew.
 */
#include "flow/findings_list.h"

#include <algorithm>
#include <set>
#include <utility>

#include "data/plausibility.h"
#include "data/save_findings.h"
#include "flow/entry_form.h"
#include "flow/form_names.h"
#include "flow/menus.h"
#include "flow/navigation.h"
#include "text/text.h"

namespace korvast {

namespace {

// Columns 6 to 8 of a fillSchedule row: the material of the fill a row places.
bool isFillMaterialField(std::optional<FieldId> field) {
    // A finding without a field equals none of these, so it leads to the general form of its layer
    // and not to the material's.
    return field == FieldId::initialVoidRatio || field == FieldId::fillMaterialId ||
           field == FieldId::fillSubLayers;
}

// While this is null, findingsToMend gives the findings of the save check alone.
FormRefusalLookup formRefusalLookup = nullptr;

FindingTarget reachedBy(const MenuOption& option, const char* form, int index = 0, int row = 0) {
    // The order follows the members of FindingTarget. An index of 0 means the form needs no
    // current item, and openHighlighted then leaves the data's index alone.
    return {fullCaption(option), form, index, row, option.showsRatios == ShowsRatios::yes};
}

// Restart work changes the answer for two groups: materials are reached through the new fill
// materials option, and the new fill counts have a form only there. An empty target, with no
// option and a null form, means that no single form holds the value.
FindingTarget targetOfGroup(const CheckFinding& finding, bool restartWork) {
    namespace mainOption = mainMenuOption;
    namespace restartOption = restartMenuOption;
    const int n = finding.number;
    switch (finding.group) {
        case InputGroup::problemDescription:
            return reachedBy(mainOption::problemDescription, formName::problemDescription);
        case InputGroup::executionData: return reachedBy(mainOption::executionData, formName::executionData);
        case InputGroup::materialCounts: return reachedBy(mainOption::materials, formName::materialCounts);
        case InputGroup::material: {
            const MenuOption& option = restartWork ? restartOption::newFillMaterials : mainOption::materials;
            if (finding.field == FieldId::tableRows || finding.tableRow > 0) {
                // The table is split in half over two pages. Were maxTableRows 20, row 10 would be
                // on the first page and row 11 on the second. A finding on the number of rows,
                // with row 0, falls on the first. The row passed on is that of the whole table,
                // not of the page.
                const bool secondPage = finding.tableRow > maxTableRows / 2;
                return reachedBy(option,
                                 secondPage ? formName::propertyTablePage2 : formName::propertyTablePage1, n,
                                 finding.tableRow);
            }
            return reachedBy(option, formName::materialProperties, n);
        }
        case InputGroup::foundationLayerCount:
            return reachedBy(mainOption::foundationLayers, formName::foundationLayerCount);
        case InputGroup::foundationLayer:
            return reachedBy(mainOption::foundationLayers, formName::foundationLayer, n);
        case InputGroup::incompressibleFoundation:
            return reachedBy(mainOption::incompressibleFoundation, formName::incompressibleFoundation);
        case InputGroup::firstFillLayer:
            return reachedBy(mainOption::firstFill, isFillMaterialField(finding.field)
                                                        ? formName::firstFillMaterial
                                                        : formName::firstFill);
        case InputGroup::printTimeCount: return reachedBy(mainOption::printTimes, formName::printTimeCount);
        // Row 2 of the schedule therefore opens print time 1, and a finding on its fill material
        // opens the fill layer form with the same index.
        case InputGroup::printTime:
            // The print time forms count print times, the schedule's row 1 being the first layer.
            return reachedBy(
                mainOption::printTimes,
                isFillMaterialField(finding.field) ? formName::newFillLayer : formName::printTime, n - 1);
        case InputGroup::desiccation: return reachedBy(mainOption::desiccation, formName::desiccation);
        // The number goes in as the row, with index 0, because one form shows the climate rows
        // together.
        case InputGroup::climate: return reachedBy(mainOption::climate, formName::climate, 0, n);
        case InputGroup::placementArea: return reachedBy(mainOption::placementArea, formName::placementArea);
        case InputGroup::newFillCounts:
            if (restartWork)
                return reachedBy(restartOption::newFillMaterials, formName::newFillMaterialCount);
            return {};
        case InputGroup::none: return {};
    }
    return {};
}

}  // namespace

FindingTarget targetOf(const CheckFinding& finding, bool restartWork) {
    FindingTarget target = targetOfGroup(finding, restartWork);
    // Replaces the form alone; the menu option, index and row still come from the group, so the
    // list can name the way to it.
    if (finding.refusingForm != nullptr) target.form = finding.refusingForm;
    return target;
}

void setFormRefusalLookup(FormRefusalLookup lookup) { formRefusalLookup = lookup; }

std::vector<CheckFinding> findingsToMend(const ProjectData& data) {
    std::vector<CheckFinding> findings = findingsBeforeSave(data);
    if (formRefusalLookup == nullptr) return findings;
    const bool restart = data.inRestartWork();
    // Keyed by form and index, so material 3 and material 4 count apart on the same form. The
    // names are held as strings to be compared by their text and not by their address.
    std::set<std::pair<std::string, int>> formsReached;
    for (const CheckFinding& finding : findings) {
        const FindingTarget target = targetOf(finding, restart);
        // A finding without a form is left out, since a string cannot be made from a null pointer.
        if (target.form != nullptr) formsReached.insert({target.form, target.index});
    }
    for (CheckFinding& refusal : formRefusalLookup(data)) {
        const FindingTarget target = targetOf(refusal, restart);
        // A form the save check already leads to will show its own refusals there, so they are not
        // listed twice. Refusals are not added to the set, so several from one form that the check
        // did not reach stay in the list.
        if (formsReached.count({target.form, target.index}) == 0) findings.push_back(std::move(refusal));
    }
    return findings;
}

void showFindings(ui::App& app, const char* menu) {
    // Hidden, not unloaded, so that backToMenu can make the same menu visible again.
    app.hide(menu);
    app.show(formName::findings);
}

FindingsList::FindingsList(ProjectData& data) : Form("DATA INCORRECT OR MISSING", 1, 2, 23, 76), data_(data) {
    summary_ = &add<ui::Label>("Label1", 0, 2, 1, 72);
    add<ui::Label>("Label4", 1, 2, 1, 72)
        .setCaption("Enter: open the form of the value.  Escape: back to the menu.");
    list_ = &add<ui::ListBox>("List1", 3, 2, 10, 72);
    // Repeats the highlighted entry over two lines, since a row of the list has room for one.
    fullText_ = &add<ui::Label>("Label2", 14, 2, 2, 72);
    editedIn_ = &add<ui::Label>("Label3", 16, 2, 2, 72);
    openButton_ = &add<ui::CommandButton>("Command1", 18, 14, 3, 15);
    openButton_->setCaption("&Open Form");
    auto& menuButton = add<ui::CommandButton>("Command2", 18, 44, 3, 12);
    menuButton.setCaption("&Menu");
    setDefaultButton(openButton_);
    setCancelButton(&menuButton);

    list_->onClick([this] { showHighlighted(); });
    openButton_->onClick([this] { openHighlighted(); });
    menuButton.onClick([this] { backToMenu(); });
    onLoad([this] { fill(); });
}

void FindingsList::fill() {
    // Taken afresh at load, so the list reflects the data as they stand. The steps below must add
    // to the list box and to findings_ in the same order, because positions in one are used in the
    // other.
    findings_ = findingsToMend(data_);
    list_->clear();
    for (const CheckFinding& finding : findings_)
        list_->addItem(escapeUnprintable(describeFinding(finding)));
    // Worked out before warnings are appended, as they would spoil the test. A form message marks
    // a finding that comes from a form and not from the save check; one finding without it is
    // enough to make the data unsavable.
    const bool savable = std::all_of(findings_.begin(), findings_.end(), [](const CheckFinding& finding) {
        return !finding.formMessage.empty();
    });
    // Kept now because findings_ grows below, and the summary must count the values to mend
    // without the warnings.
    const std::size_t mends = findings_.size();
    const std::string count = std::to_string(mends) + (mends == 1 ? " value" : " values");
    // After them, what a save lets pass but the user should see.
    for (CheckFinding& warning : warningsBeforeSave(data_)) {
        list_->addItem("Warning: " + warning.item + " at " + warning.shown + " is not " + warning.rule +
                       "; the data can still be saved");
        // Moved only after the text has been built from its members.
        findings_.push_back(std::move(warning));
    }
    // The values that are likely typos, each leading to its box.
    for (PlausibilityWarning& warning : plausibilityWarnings(data_)) {
        list_->addItem("Warning: " + escapeUnprintable(describeWarning(warning)));
        findings_.push_back(std::move(warning.place));
    }
    // Then what the reading of the file read through.
    firstReadWarning_ = findings_.size();
    for (const std::string& warning : data_.readWarnings) {
        list_->addItem("Warning: " + escapeUnprintable(warning));
        // An empty finding holds the place, as a warning from reading has no value to lead to; it
        // keeps both lists equally long.
        findings_.push_back({});
    }
    if (mends == 0) {
        summary_->setCaption(findings_.empty() ? "Nothing keeps the data from being saved."
                                               : "Nothing keeps the data from being saved; to look at:");
    } else if (savable) {
        // Only forms refuse them: a save would pass, the next visit to the form would not.
        summary_->setCaption("The data can be saved, but their forms refuse " + count + ":");
    } else {
        // One finding reads "1 value keeps the data from being saved:", three read "3 values keep
        // the data from being saved:".
        summary_->setCaption(count + (mends == 1 ? " keeps" : " keep") + " the data from being saved:");
    }
    if (!findings_.empty()) list_->setListIndex(0);
    openButton_->setEnabled(!findings_.empty());
    setFocus(*list_);
    // Fills the two labels for the first entry, or clears them when nothing is highlighted.
    showHighlighted();
}

void FindingsList::showHighlighted() {
    const int at = list_->listIndex();
    if (at < 0) {
        fullText_->setCaption("");
        editedIn_->setCaption("");
        return;
    }
    fullText_->setCaption(list_->item(at));
    const CheckFinding& finding = findings_[static_cast<std::size_t>(at)];
    // Told by position, because the empty findings from here on would otherwise get the general
    // wording for values without a form.
    if (static_cast<std::size_t>(at) >= firstReadWarning_) {
        editedIn_->setCaption("From reading the file: its values were taken one after another.");
        return;
    }
    const FindingTarget target = targetOf(finding, data_.inRestartWork());
    editedIn_->setCaption(target.menuOption.empty() ? "Not held by one form: look through the data."
                                                    : "Edited in: " + target.menuOption);
}

void FindingsList::openHighlighted() {
    const int at = list_->listIndex();
    if (at < 0) return;
    const CheckFinding& finding = findings_[static_cast<std::size_t>(at)];
    // A copy, as is the field below: finding refers into findings_, which belongs to the list
    // being left, while the target is still needed after the move.
    const FindingTarget target = targetOf(finding, data_.inRestartWork());
    // A form the program does not have yet leaves the list as it is.
    if (target.form == nullptr || !app().isRegistered(target.form)) return;
    // The form shows the item at currentIndex, so it is set before the form opens. An index of 0
    // keeps the present one.
    if (target.index > 0) data_.currentIndex = static_cast<std::int16_t>(target.index);
    // As the main menu does before the forms that show the ratios C-alpha/Cc and Cr/Cc.
    if (!data_.inRestartWork() && target.keepsRatiosInStep) data_.keepSecondaryCompressionInStep();
    const std::optional<FieldId> field = finding.field;  // the list goes, the field is needed after
    app().unload(menuFor(data_));
    goTo(app(), formName::findings, target.form);
    // The value's own box takes the next key, not the form's first field.
    auto* form = app().form<EntryForm>(target.form);
    // The pointer is null if the target is not an entry form, and a finding may have no field; in
    // both cases the form keeps its own first focus. The row picks the line in a table form.
    if (form != nullptr && field) form->focusOnField(*field, target.row);
}

void FindingsList::backToMenu() {
    const char* menu = menuFor(data_);
    app().unload(formName::findings);
    // A menu hidden by showFindings is still loaded and is made visible again; one that has been
    // unloaded is shown anew.
    if (app().isLoaded(menu)) {
        app().setVisible(menu, true);
    } else {
        app().show(menu);
    }
}

}  // namespace korvast
