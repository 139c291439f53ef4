/*
 * Holds the form for the run's title, secondary compression and continuation choices, and the form
 * for the execution option. The first form moves values between its controls and the project data
 * in its own load, undo and store, while the second leaves storing to the binding of its three
 * buttons. Restart work uses a shorter layout of the first form, and Continue then skips the
 * execution option and goes to the count of new fill materials.
 */
#include "forms/problem_description.h"

#include "data/material_places.h"
#include "data/title_rule.h"
#include "flow/form_names.h"

namespace korvast {

// The option buttons take the address of their frame, so each frame has to be created before its
// buttons. C++ initializes members in the order the header declares them, so keep that order when
// adding controls.
ProblemDescriptionForm::ProblemDescriptionForm(ProjectData& data)
    : EntryForm(data, "PROBLEM DESCRIPTION/INFORMATION", 2, 0, 23, 80),
      descriptionLabel_(label("Label3", 1, 4, 1, 20, "Problem Description:")),
      title_(add<ui::TextBox>(controlName(Text::Text1), 0, 24, 3, 49)),
      secondaryFrame_(add<ui::Frame>("Frame1", 4, 4, 7, 52)),
      doNotSimulate_(
          option(Option::Option1, 0, 1, 6, 43, "Do not Simulate Secondary Compression", &secondaryFrame_)),
      simulate_(option(Option::Option1, 1, 3, 6, 43, "Simulate Secondary Compression", &secondaryFrame_)),
      continuationFrame_(add<ui::Frame>("Frame2", 12, 4, 9, 52)),
      doNotSave_(
          option(Option::Option2, 0, 1, 6, 44, "Do Not Save Output in Continuation ", &continuationFrame_)),
      save_(option(Option::Option2, 1, 4, 6, 44, "Save Output in Continuation File", &continuationFrame_)) {
    secondaryFrame_.setCaption("Secondary Compression Option");
    continuationFrame_.setCaption("Select Desired Option");
    label("Label1", 2, 10, 1, 21, "File for Restart", &continuationFrame_);
    label("Label2", 5, 10, 1, 21, "for Restart", &continuationFrame_);
    // Typed keys go through titleKeyFilter and pasted text through its own handler below. A change
    // to the characters a title may hold has to consider both paths.
    title_.setValidator(keyRuleValidator(data, titleKeyFilter));
    title_.setMaxLength(longestTitle);
    title_.onPaste([this](std::u32string_view pasted) { return refuseChangedPaste(title_, pasted, false); });
    // Gives each group a choice from the start. store() looks at only one button per group, so
    // with none set it would record "simulate" and "save".
    doNotSimulate_.setValue(true);
    doNotSave_.setValue(true);
    showsField(title_, FieldId::title,
               {"Problem description: the title of the run, one line of text.",
                "any text but the apostrophe (the file encloses the title in apostrophes)."});
    const HelpWords continuationHelp{
        "Whether VOREN saves its output in a continuation file, from which a restart data file can continue "
        "the run with new dredged fill layers.",
        "one of the two choices (1 do not save, 2 save)."};
    showsField(doNotSave_, FieldId::continuationOption, continuationHelp);
    showsField(save_, FieldId::continuationOption, continuationHelp);
    // The option the form stores itself; no finding leads to it.
    const HelpWords secondaryHelp{
        "Whether VOREN simulates secondary compression. Not simulating it sets every material's C\u03b1/Cc "
        "to 0.04 and Cr/Cc to 0.15 and the excess pore-water pressure at which secondary compression starts "
        "to 0.",
        "one of the two choices; it decides the ratios on the material cards and the last number of card "
        "102."};
    explainsField(doNotSimulate_, FieldId::secondaryCompression, secondaryHelp);
    explainsField(simulate_, FieldId::secondaryCompression, secondaryHelp);
    button(EntryButton::continueButton, Command::Command1, 4, 61);
    button(EntryButton::mainMenu, Command::Command2, 8, 61);
    button(EntryButton::undo, Command::Command3, 12, 61);
}

// Sets only the chosen button; clearing the other one is left to the option group.
void ProblemDescriptionForm::selectOptions(bool simulateSecondaryCompression) {
    (simulateSecondaryCompression ? simulate_ : doNotSimulate_).setValue(true);
}

// Fits the layout to the kind of work before showing the stored values. In restart work the
// secondary compression frame is hidden, the continuation frame moves up from row 12 to row 4 in
// its place, and the form is 17 rows high instead of 23.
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
        // Has to follow the call above, which brings secondaryCompression into line with the
        // pressure; read earlier, the flag could show the wrong button.
        selectOptions(data.secondaryCompression == 1);
    }
    (data.continuationOption == 2 ? save_ : doNotSave_).setValue(true);
    title_.setText(data.title);
}

// Puts back the stored choices and title only; the layout and the pressure rule belong to load().
void ProblemDescriptionForm::undo() {
    selectOptions(data.secondaryCompression == 1);
    (data.continuationOption == 1 ? doNotSave_ : save_).setValue(true);
    title_.setText(data.title);
}

// The two choices are not symmetrical. Turning simulation off overwrites the ratios of the
// materials, while turning it on only sets the flag, so ratios typed before are not brought back.
void ProblemDescriptionForm::store() {
    if (doNotSimulate_.value()) {
        data.secondaryCompression = 0;
        // The count covers fill and foundation materials together: 3 fill and 2 foundation
        // materials pass 5.
        useDefaultRatios(data, data.fillMaterialCount + data.foundationMaterialCount);
        // A pressure left here would count as a sign that secondary compression is simulated, and
        // the next load() could turn the option on again.
        data.incompressibleFoundation.secondaryStartPressure = 0;
    } else {
        data.secondaryCompression = 1;
    }
    // Writes 1 or 2, the two values the continuation option's help names.
    data.continuationOption = doNotSave_.value() ? 1 : 2;
    data.title = title_.text();
}

void ProblemDescriptionForm::proceed() {
    leaveFor(data.inRestartWork() ? formName::newFillMaterialCount : formName::executionData);
}

ExecutionDataForm::ExecutionDataForm(ProjectData& data)
    : EntryForm(data, "PROGRAM EXECUTION DATA", 1, 6, 20, 69),
      frame_(add<ui::Frame>("Frame1", 1, 4, 12, 57)),
      complete_(
          option(Option::Option1, 0, 1, 3, 50, "Complete execution and printing of soil data,", &frame_)),
      currentOnly_(
          option(Option::Option1, 1, 5, 3, 52, "Complete execution and printing of only current", &frame_)),
      terminate_(
          option(Option::Option1, 2, 8, 3, 52, "Terminate execution after printing soil data", &frame_)) {
    frame_.setCaption("Select Desired Option");
    // These labels carry on the captions of the option buttons: the first option starts on row 1
    // and its sentence runs over rows 2 and 3. Moving a button means moving its labels too.
    label("Label3", 2, 7, 1, 46, "initial conditions, and current condition for", &frame_);
    label("Label4", 3, 7, 1, 46, "specified times.", &frame_);
    label("Label5", 6, 7, 1, 46, "condition for specified print times.", &frame_);
    label("Label6", 9, 7, 1, 46, "and initial conditions.", &frame_);
    complete_.setValue(true);
    buttons(15, {{Command::Command1, EntryButton::continueButton, 6},
                 {Command::Command2, EntryButton::mainMenu, 26, 13},
                 {Command::Command3, EntryButton::undo, 46}});
    // The order of the buttons is their stored number: complete_ is 1, currentOnly_ 2 and
    // terminate_ 3. Reordering the list would change the meaning of saved data.
    bindOptions(
        {&complete_, &currentOnly_, &terminate_}, FieldId::executionOption,
        {"Program execution option: 1 complete execution, printing soil data, initial conditions and the "
         "current condition at the print times; 2 complete execution, printing only the current "
         "condition at the print times; 3 stop after printing soil data and initial conditions.",
         "one of the three choices."});
    continueTo(formName::materialCounts);
}

// Turns the stored number back into a button and must keep to the order given to bindOptions() in
// the constructor.
void ExecutionDataForm::undo() {
    // Any value but 1 and 2 shows the last choice.
    const int option = data.executionOption;
    (option == 1 ? complete_ : option == 2 ? currentOnly_ : terminate_).setValue(true);
}

}  // namespace korvast
