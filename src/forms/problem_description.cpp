#include "forms/problem_description.h"

#include "data/material_places.h"
#include "flow/form_names.h"

namespace korvast {

namespace {

// The title line then fits a card of 80 columns.
constexpr int longestTitle = 67;

}  // namespace

ProblemDescriptionForm::ProblemDescriptionForm(ProjectData& data)
    : EntryForm(data, "PROBLEM DESCRIPTION/INFORMATION", 2, 0, 23, 80),
      descriptionLabel_(label("Label3", 1, 4, 1, 20, "Problem Description:")),
      title_(add<ui::TextBox>("Text1", 0, 24, 3, 49)),
      secondaryFrame_(add<ui::Frame>("Frame1", 4, 4, 7, 52)),
      doNotSimulate_(
          option("Option1", 0, 1, 6, 43, "Do not Simulate Secondary Compression", &secondaryFrame_)),
      simulate_(option("Option1", 1, 3, 6, 43, "Simulate Secondary Compression", &secondaryFrame_)),
      continuationFrame_(add<ui::Frame>("Frame2", 12, 4, 9, 52)),
      doNotSave_(option("Option2", 0, 1, 6, 44, "Do Not Save Output in Continuation ", &continuationFrame_)),
      save_(option("Option2", 1, 4, 6, 44, "Save Output in Continuation File", &continuationFrame_)) {
    secondaryFrame_.setCaption("Secondary Compression Option");
    continuationFrame_.setCaption("Select Desired Option");
    label("Label1", 2, 10, 1, 21, "File for Restart", &continuationFrame_);
    label("Label2", 5, 10, 1, 21, "for Restart", &continuationFrame_);
    title_.setValidator(keyRuleValidator(data, titleKeyFilter));
    title_.setMaxLength(longestTitle);
    doNotSimulate_.setValue(true);
    doNotSave_.setValue(true);
    showsField(title_, "title");
    showsField(doNotSave_, "continuationOption");
    button(EntryButton::continueButton, "Command1", 4, 61);
    button(EntryButton::mainMenu, "Command2", 8, 61);
    button(EntryButton::undo, "Command3", 12, 61);
}

void ProblemDescriptionForm::selectOptions(bool simulateSecondaryCompression) {
    (simulateSecondaryCompression ? simulate_ : doNotSimulate_).setValue(true);
}

void ProblemDescriptionForm::load() {
    if (data.inRestartWork()) {
        move(3, 1, 17, 78);
        secondaryFrame_.setVisible(false);
        secondaryFrame_.setEnabled(false);
        doNotSimulate_.setEnabled(false);
        simulate_.setEnabled(false);
        continuationFrame_.setTop(secondaryFrame_.top());
    } else {
        move(1, 1, 23, 78);
        // A pressure entered means secondary compression is simulated; an earlier
        // choice to simulate stands even before the pressure is entered.
        data.keepSecondaryCompressionInStep();
        selectOptions(data.secondaryCompression == 1);
    }
    (data.continuationOption == 2 ? save_ : doNotSave_).setValue(true);
    title_.setText(data.title);
}

void ProblemDescriptionForm::undo() {
    selectOptions(data.secondaryCompression == 1);
    (data.continuationOption == 1 ? doNotSave_ : save_).setValue(true);
    title_.setText(data.title);
}

void ProblemDescriptionForm::store() {
    if (doNotSimulate_.value()) {
        data.secondaryCompression = 0;
        useDefaultRatios(data, data.fillMaterialCount + data.foundationMaterialCount);
        data.incompressibleFoundation.secondaryStartPressure = 0;
    } else {
        data.secondaryCompression = 1;
    }
    data.continuationOption = doNotSave_.value() ? 1 : 2;
    data.title = title_.text();
}

void ProblemDescriptionForm::proceed() {
    leaveFor(data.inRestartWork() ? formName::newFillMaterialCount : formName::executionData);
}

ExecutionDataForm::ExecutionDataForm(ProjectData& data)
    : EntryForm(data, "PROGRAM EXECUTION DATA", 1, 6, 20, 69),
      frame_(add<ui::Frame>("Frame1", 1, 4, 12, 57)),
      complete_(option("Option1", 0, 1, 3, 50, "Complete execution and printing of soil data,", &frame_)),
      currentOnly_(
          option("Option1", 1, 5, 3, 52, "Complete execution and printing of only current", &frame_)),
      terminate_(option("Option1", 2, 8, 3, 52, "Terminate execution after printing soil data", &frame_)) {
    frame_.setCaption("Select Desired Option");
    label("Label3", 2, 7, 1, 46, "initial conditions, and current condition for", &frame_);
    label("Label4", 3, 7, 1, 46, "specified times.", &frame_);
    label("Label5", 6, 7, 1, 46, "condition for specified print times.", &frame_);
    label("Label6", 9, 7, 1, 46, "and initial conditions.", &frame_);
    complete_.setValue(true);
    button(EntryButton::continueButton, "Command1", 15, 6);
    button(EntryButton::mainMenu, "Command2", 15, 26, 13);
    button(EntryButton::undo, "Command3", 15, 46);
    bind({}, {bindOptions({&complete_, &currentOnly_, &terminate_}, "executionOption",
                          [&data]() -> std::int16_t& { return data.executionOption; })});
    continueTo(formName::materialCounts);
}

void ExecutionDataForm::undo() {
    // Any value but 1 and 2 shows the last choice.
    const int option = data.executionOption;
    (option == 1 ? complete_ : option == 2 ? currentOnly_ : terminate_).setValue(true);
}

}  // namespace korvast
