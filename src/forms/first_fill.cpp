#include "forms/first_fill.h"

#include "data/material_places.h"
#include "data/whole_number.h"
#include "flow/form_names.h"
#include "text/number_text.h"

namespace korvast {

namespace {

ScheduleRow& firstLayer(ProjectData& data) { return data.fillSchedule[1]; }

}  // namespace

std::vector<ui::OptionButton*> addPrintOptions(ui::Form& form, int top, int height, int firstRow) {
    static constexpr const char* captions[] = {"Print current void ratio, stress, and pore presure profile.",
                                               "Print only current void ratio profile.",
                                               "Do not print any current profile."};
    static constexpr int widths[] = {68, 54, 43};
    auto& frame = form.add<ui::Frame>("Frame1", top, 2, height, 73);
    frame.setCaption("Select Desired Print Option");
    std::vector<ui::OptionButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto& button = form.addElement<ui::OptionButton>("Option1", i, firstRow + i, 1, 1, widths[i], &frame);
        button.setCaption(captions[i]);
        buttons.push_back(&button);
    }
    buttons[0]->setValue(true);
    return buttons;
}

bool isMonth(double value) { return value >= 1 && value <= monthCount && isWhole(value); }

FirstFillForm::FirstFillForm(ProjectData& data)
    : EntryForm(data, "PROPERTIES OF FIRST DREDGED FILL LAYER", 1, 0, 23, 80),
      thickness_(numberBox("Text1", 0, 64, 3, 13)),
      desiccationStartPeriods_(numberBox("Text2", 3, 64, 3, 13)),
      desiccationStartMonth_(numberBox("Text3", 6, 64, 3, 13)),
      printOptions_(addPrintOptions(*this, 10, 7, 1)) {
    label("Label1", 1, 1, 1, 3, "A.");
    label("Label2", 1, 4, 1, 59, "Initial Thickness of First Dredged Fill Layer:");
    label("Label3", 4, 1, 1, 3, "B.");
    label("Label4", 4, 4, 2, 54,
          "No. of Time Periods at which Desiccation Starts in New Dredged Fill Layer:");
    label("Label5", 7, 1, 1, 3, "C.");
    label("Label6", 7, 4, 1, 59, "Month at which Desiccation Starts (January = 1):");
    button(EntryButton::continueButton, "Command1", 18, 8);
    button(EntryButton::mainMenu, "Command2", 18, 32, 13);
    button(EntryButton::undo, "Command3", 18, 58);
    bind({bindSingle(thickness_, FieldId::fillThickness,
                     [&data]() -> float& { return firstLayer(data).thickness; }),
          bindSingle(desiccationStartPeriods_, FieldId::desiccationStartPeriods,
                     [&data]() -> float& { return firstLayer(data).desiccationStartPeriods; }),
          bindSingle(desiccationStartMonth_, FieldId::desiccationStartMonth,
                     [&data]() -> float& { return firstLayer(data).desiccationStartMonth; })},
         {bindOptions(printOptions_, FieldId::printOption,
                      [&data]() -> float& { return firstLayer(data).printOption; })});
    fillWhen([&data] { return firstLayer(data).thickness != 0; });
    continueTo(formName::firstFillMaterial);
}

std::vector<FormCheck> FirstFillForm::checks() {
    const double thickness = value(thickness_);
    const double periods = value(desiccationStartPeriods_);
    const double month = value(desiccationStartMonth_);
    return {
        {&thickness_, [thickness] { return thickness > 0; },
         "The Initial Thickness of the First Dredged Fill\rmust be a Number Greater than Zero."},
        {&desiccationStartPeriods_, [periods] { return isPositiveWhole(periods); },
         "The Number of Time Periods at which Dessication Starts in\r"
         "New Dredged Fill must be an Integer Greater than Zero."},
        {&desiccationStartMonth_, [month] { return isMonth(month); }, monthMessage},
    };
}

FirstFillMaterialForm::FirstFillMaterialForm(ProjectData& data)
    : EntryForm(data, "PROPERTIES OF FIRST DREDGED FILL LAYER", 3, 9, 18, 60),
      materialId_(numberBox("Text2", 1, 44, 3, 13)),
      initialVoidRatio_(numberBox("Text1", 4, 44, 3, 13)),
      subLayers_(numberBox("Text3", 7, 44, 3, 13)) {
    label("Label1", 2, 1, 1, 3, "A.");
    label("Label2", 2, 4, 1, 39, "Material Identification Number:");
    label("Label3", 5, 1, 1, 3, "B.");
    label("Label4", 5, 4, 1, 39, "Initial Void Ratio of Dredged Fill:");
    label("Label5", 8, 1, 1, 3, "C.");
    label("Label6", 8, 4, 1, 38, "Number of Sub-Layers to Divide Layer:");
    label("Label7", 9, 4, 1, 37, "Recommend 4 to 10 Sub-Layers)");
    button(EntryButton::continueButton, "Command1", 12, 4);
    button(EntryButton::mainMenu, "Command2", 12, 22, 13);
    button(EntryButton::undo, "Command3", 12, 41);
    bind({bindIdentification(materialId_, FieldId::fillMaterialId,
                             [&data]() -> float& { return firstLayer(data).materialId; }),
          bindSingle(initialVoidRatio_, FieldId::initialVoidRatio,
                     [&data]() -> float& { return firstLayer(data).initialVoidRatio; }),
          bindSingle(subLayers_, FieldId::fillSubLayers,
                     [&data]() -> float& { return firstLayer(data).subLayers; })});
    fillWhen([&data] { return firstLayer(data).initialVoidRatio != 0; });
    continueTo(formName::printTimeCount);
}

std::vector<FormCheck> FirstFillMaterialForm::checks() {
    const double id = value(materialId_);
    const double subLayers = value(subLayers_);
    return {
        {&materialId_, [id] { return isPositiveWhole(id); },
         "The Material Identification Number must be an\rInteger Greater than Zero."},
        {&subLayers_, [subLayers] { return isPositiveWhole(subLayers); },
         "The Number of Sub-Layer to Divide then First Dredged\rFill must be an Integer Greater than Zero."},
        {&materialId_, [this, id] { return isFillMaterial(data, id); },
         "This Material Identification Number is not\rDefined, Please try again.", true},
    };
}

}  // namespace korvast
