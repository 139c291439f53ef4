#include "forms/material_properties.h"

#include <algorithm>

#include "data/material_places.h"
#include "data/whole_number.h"
#include "flow/form_names.h"
#include "text/number_text.h"
#include "forms/material_loop.h"

namespace korvast {

MaterialPropertiesForm::MaterialPropertiesForm(ProjectData& data)
    : EntryForm(data, "", 2, 10, 19, 59),
      materialId_(numberBox("Text1", 1, 39, 3, 16)),
      specificGravity_(numberBox("Text2", 4, 39, 3, 16)),
      alphaRatio_(numberBox("Text3", 7, 39, 3, 16)),
      recompressionRatio_(numberBox("Text4", 10, 39, 3, 16)) {
    label("Label1", 2, 2, 1, 3, "A.");
    label("Label2", 2, 5, 1, 33, "Material Identification Number:");
    label("Label3", 5, 2, 1, 3, "B.");
    label("Label4", 5, 5, 1, 33, "Specific Gravity of Solids:");
    label("Label5", 8, 2, 1, 3, "C.");
    label("Label6", 8, 5, 1, 33, "C\u03b1/Cc:");
    label("Label7", 11, 2, 1, 3, "D.");
    label("Label8", 11, 5, 1, 33, "Cr/Cc:");
    button(EntryButton::continueButton, "Command1", 14, 4);
    button(EntryButton::mainMenu, "Command2", 14, 22, 13);
    button(EntryButton::undo, "Command3", 14, 41);
    bind({bindIdentification(materialId_, FieldId::materialId,
                             [this]() -> float& { return material().materialId; }),
          bindSingle(specificGravity_, FieldId::specificGravity,
                     [this]() -> float& { return material().specificGravity; }),
          bindSingle(alphaRatio_, FieldId::alphaRatio, [this]() -> float& { return material().alphaRatio; }),
          bindSingle(recompressionRatio_, FieldId::recompressionRatio,
                     [this]() -> float& { return material().recompressionRatio; })});
    continueTo(formName::propertyTablePage1);
}

Material& MaterialPropertiesForm::material() const { return data.materials[currentMaterial(data)]; }

bool MaterialPropertiesForm::ratiosEntered() const {
    return data.secondaryCompression != 0 || data.inRestartWork();
}

std::string MaterialPropertiesForm::loadedCaption() const { return materialCaption(data); }

void MaterialPropertiesForm::load() {
    setCaption(loadedCaption());
    auto& boxes = boxBindings();
    const bool entered = material().materialId != 0;
    if (ratiosEntered()) {
        if (entered)
            for (BoxBinding& binding : boxes) fill(binding);
        return;
    }
    alphaRatio_.setText("0.04");
    recompressionRatio_.setText("0.15");
    alphaRatio_.setEnabled(false);
    recompressionRatio_.setEnabled(false);
    if (entered) {
        fill(boxes[0]);
        fill(boxes[1]);
    }
}

void MaterialPropertiesForm::undo() {
    auto& boxes = boxBindings();
    if (material().materialId != 0) fill(boxes[0]);
    if (material().specificGravity != 0) fill(boxes[1]);
    fill(boxes[2]);
    fill(boxes[3]);
}

std::vector<FormCheck> MaterialPropertiesForm::checks() {
    const double id = value(materialId_);
    const double specificGravity = value(specificGravity_);
    auto unique = [this, id] {
        const int self = data.currentIndex;
        const int last = lastMaterial(data);
        const float stored = static_cast<float>(id);
        return findMaterial(data, stored, 1, std::min(self - 1, last)) == 0 &&
               findMaterial(data, stored, self + 1, last) == 0;
    };
    return {
        {&materialId_, [id] { return isPositiveWhole(id); },
         "The Material Identification Number\rmust be an Integer Greater than Zero."},
        {&materialId_, unique,
         "This Material Identification Number has already been\rused to Define a Different Material."},
        {&specificGravity_, [specificGravity] { return specificGravity > 0; },
         "The Specific Gravity of the Material\rmust be Greater than Zero."},
    };
}

}  // namespace korvast
