#include "forms/new_fill_layer.h"

#include "data/material_places.h"
#include "data/whole_number.h"
#include "text/number_text.h"
#include "forms/print_times.h"

namespace korvast {

NewFillLayerForm::NewFillLayerForm(ProjectData& data)
    : EntryForm(data, "", 3, 10, 17, 60),
      materialId_(numberBox("Text2", 1, 44, 3, 13)),
      initialVoidRatio_(numberBox("Text1", 4, 44, 3, 13)),
      subLayers_(numberBox("Text3", 7, 44, 3, 13)) {
    label("Label1", 2, 1, 1, 3, "A.");
    label("Label2", 2, 4, 1, 40, "Material Identification No. of New Fill:");
    label("Label3", 5, 1, 1, 3, "B.");
    label("Label4", 5, 4, 1, 40, "Initial Void Ratio of New Dredged Fill:");
    label("Label5", 8, 1, 1, 3, "C.");
    label("Label6", 8, 4, 1, 38, "Number of Sub-Layers to Divide Layer:");
    label("Label7", 9, 4, 1, 38, "(Recommend 4 to 10 Sub-Layers)");
    button(EntryButton::continueButton, "Command1", 12, 4);
    button(EntryButton::mainMenu, "Command2", 12, 22, 13);
    button(EntryButton::undo, "Command3", 12, 41);
    bind({bindIdentification(materialId_, FieldId::fillMaterialId,
                             [this]() -> float& { return row().materialId; }),
          bindSingle(initialVoidRatio_, FieldId::initialVoidRatio,
                     [this]() -> float& { return row().initialVoidRatio; }),
          bindSingle(subLayers_, FieldId::fillSubLayers, [this]() -> float& { return row().subLayers; })});
    fillWhen([this] { return row().initialVoidRatio != 0; });
}

ScheduleRow& NewFillLayerForm::row() const { return data.fillSchedule[currentPrintTime(data) + 1]; }

std::string NewFillLayerForm::loadedCaption() const {
    return "DREDGED FILL PROPERTIES AT PRINT TIME " + printTimeOfTotal(data);
}

std::vector<FormCheck> NewFillLayerForm::checks() {
    const double id = value(materialId_);
    const double subLayers = value(subLayers_);
    std::vector<FormCheck> made{
        {&materialId_, [id] { return isPositiveWhole(id); },
         "The Material Identification Number must be an\rInteger Greater than Zero."},
        {&subLayers_, [subLayers] { return isPositiveWhole(subLayers); },
         "The Number of Sub-Layer to Divide the New Dredged\rFill must be an Integer Greater than Zero."},
    };
    // A restart layer may use a material of the earlier run, which this data does not hold.
    if (!data.inRestartWork())
        made.push_back({&materialId_, [this, id] { return isFillMaterial(data, id); },
                        "This Material Identification Number is not\rDefined, Please try again.", true});
    return made;
}

void NewFillLayerForm::proceed() { leaveFor(advancePrintTime(data)); }

}  // namespace korvast
