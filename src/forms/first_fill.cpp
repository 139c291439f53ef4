/*
 * Builds the two forms that describe the first dredged fill layer. The first takes its thickness,
 * when desiccation starts and which profiles to print, then continues to the second, which takes
 * its material, void ratio and sub-layers and leads on to the print times. Both judge whether they
 * were filled in before from entry 1 of the fill schedule. The print options and the month test
 * stand outside the forms as plain functions, with nothing in them tied to the first layer.
 */
#include "forms/first_fill.h"

#include "data/material_places.h"
#include "data/whole_number.h"
#include "flow/form_names.h"

namespace korvast {

// Takes the place and height from the caller, so that the same three options fit forms of
// different layout. The pointers come back in the order of the captions, and the caller binds them
// in that order; they do not own the buttons, which belong to the form.
std::vector<ui::OptionButton*> addPrintOptions(EntryForm& form, int top, int height, int firstRow) {
    static constexpr const char* captions[] = {"Print current void ratio, stress, and pore presure profile.",
                                               "Print only current void ratio profile.",
                                               "Do not print any current profile."};
    static constexpr int widths[] = {68, 54, 43};
    auto& frame = form.add<ui::Frame>("Frame1", top, 2, height, 73);
    frame.setCaption("Select Desired Print Option");
    std::vector<ui::OptionButton*> buttons;
    // The rows count from the top of the frame, the buttons' parent. The 3 must match the lengths
    // of captions and widths.
    for (int i = 0; i < 3; ++i) {
        auto& button = form.addElement<ui::OptionButton>(controlName(Option::Option1), i, firstRow + i, 1, 1,
                                                         widths[i], &frame);
        button.setCaption(captions[i]);
        buttons.push_back(&button);
    }
    // Gives the group a choice from the start, so that it is not left with none when nothing has
    // been stored.
    buttons[0]->setValue(true);
    return buttons;
}

// Accepts 1, 7 or 12 and refuses 0, 13 and 6.5. The range is tested first, so isWhole is asked
// only about small numbers; a NaN fails the first comparison.
bool isMonth(double value) { return value >= 1 && value <= monthCount && isWhole(value); }

// The start of desiccation is given twice over, as periods after placement and as a calendar
// month, and each is checked without regard to the other.
FirstFillForm::FirstFillForm(ProjectData& data)
    : EntryForm(data, "PROPERTIES OF FIRST DREDGED FILL LAYER", 1, 0, 23, 80) {
    using enum Text;
    declareRows(
        {.letterLeft = 1, .captionLeft = 4, .boxLeft = 64, .boxWidth = 13},
        {
            {Text1,
             FieldId::fillThickness,
             0,
             "A.",
             {{1, 1, 59, "Initial Thickness of First Dredged Fill Layer:"}},
             {{aboveZero,
               "The Initial Thickness of the First Dredged Fill\rmust be a Number Greater than Zero."}},
             {.about = "Initial thickness of the first dredged fill layer, placed when the run starts."}},
            {Text2,
             FieldId::desiccationStartPeriods,
             3,
             "B.",
             {{4, 2, 54, "No. of Time Periods at which Desiccation Starts in New Dredged Fill Layer:"}},
             {{positiveWhole,
               "The Number of Time Periods at which Dessication Starts in\r"
               "New Dredged Fill must be an Integer Greater than Zero."}},
             {.about = "Number of time periods after placement at which desiccation starts in the layer."}},
            {Text3,
             FieldId::desiccationStartMonth,
             6,
             "C.",
             {{7, 1, 59, "Month at which Desiccation Starts (January = 1):"}},
             {{monthOfYear, monthMessage}},
             monthHelp},
        });
    // The frame fills rows 10 to 16, between row C and the buttons on row 18, and its options sit
    // on its own rows 1 to 3.
    bindOptions(addPrintOptions(*this, 10, 7, 1), FieldId::printOption, printOptionHelp);
    buttons(18, {{Command::Command1, EntryButton::continueButton, 8},
                 {Command::Command2, EntryButton::mainMenu, 32, 13},
                 {Command::Command3, EntryButton::undo, 58}});
    fillWhen([&data] { return data.fillSchedule[1].thickness != 0; });
    continueTo(formName::firstFillMaterial);
}

// The identification number must pass two checks: it is a whole number above zero, and it is one
// of the dredged fill materials in the data. The void ratio has no check, and its help says so.
FirstFillMaterialForm::FirstFillMaterialForm(ProjectData& data)
    : EntryForm(data, "PROPERTIES OF FIRST DREDGED FILL LAYER", 3, 9, 18, 60) {
    using enum Text;
    // The rows go by letter, not by control number: Text2 is row A and Text1 row B. The material
    // check captures this and looks in the form's data when it runs, so it goes by the materials
    // defined at that moment. Plain data there would name the constructor's parameter, which the
    // lambda does not capture.
    declareRows({.letterLeft = 1, .captionLeft = 4, .boxLeft = 44, .boxWidth = 13},
                {
                    {Text2,
                     FieldId::fillMaterialId,
                     1,
                     "A.",
                     {{2, 1, 39, "Material Identification Number:"}},
                     {{positiveWhole,
                       "The Material Identification Number must be an\rInteger Greater than Zero.", false, 1},
                      {{[this](double id) { return isFillMaterial(this->data, id); },
                        "the identification number of one of the dredged fill materials"},
                       undefinedMaterialMessage,
                       true,
                       3}},
                     {.about = "Material identification number of the first dredged fill layer's material."}},
                    {Text1,
                     FieldId::initialVoidRatio,
                     4,
                     "B.",
                     {{5, 1, 39, "Initial Void Ratio of Dredged Fill:"}},
                     {},
                     {"Initial void ratio of the dredged fill as placed.",
                      "any value (no check; compare it with the first points of the material's table)."}},
                    {Text3,
                     FieldId::fillSubLayers,
                     7,
                     "C.",
                     {{8, 1, 38, "Number of Sub-Layers to Divide Layer:"},
                      {9, 1, 37, "Recommend 4 to 10 Sub-Layers)"}},
                     {{positiveWhole,
                       "The Number of Sub-Layer to Divide then First Dredged\rFill must be an Integer "
                       "Greater than Zero.",
                       false, 2}},
                     subLayersHelp},
                });
    buttons(12, {{Command::Command1, EntryButton::continueButton, 4},
                 {Command::Command2, EntryButton::mainMenu, 22, 13},
                 {Command::Command3, EntryButton::undo, 41}});
    // The first layer's void ratio stands for the whole form, zero being read as not entered yet.
    fillWhen([&data] { return data.fillSchedule[1].initialVoidRatio != 0; });
    continueTo(formName::printTimeCount);
}

}  // namespace korvast
