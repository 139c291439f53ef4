#include "forms/foundation_layers.h"

#include <algorithm>

#include "data/material_places.h"
#include "data/whole_number.h"
#include "flow/form_names.h"
#include "text/number_text.h"

namespace korvast {

namespace {

int currentLayer(const ProjectData& data) {
    return std::clamp<int>(data.currentIndex, 1, maxFoundationLayers);
}

}  // namespace

FoundationLayerCountForm::FoundationLayerCountForm(ProjectData& data)
    : EntryForm(data, "COMPRESSIBLE FOUNDATION", 3, 11, 11, 58),
      layerCount_(numberBox("Text1", 1, 43, 3, 12)) {
    label("Label1", 2, 1, 1, 42, "Number of Compressible Foundation Layers:");
    button(EntryButton::continueButton, "Command1", 6, 4);
    button(EntryButton::mainMenu, "Command2", 6, 21, 13);
    button(EntryButton::undo, "Command3", 6, 39);
    bind({bindCount(layerCount_, FieldId::foundationLayerCount,
                    [&data]() -> std::int16_t& { return data.foundationLayerCount; })});
    fillWhen([&data] { return data.foundationLayerCount > 0; });
}

std::vector<FormCheck> FoundationLayerCountForm::checks() {
    // The count is stored rounded, so the rounded value is the one to hold within the layer table.
    const int count = storeCount(value(layerCount_));
    return {{&layerCount_, [count] { return count >= 0 && count <= maxFoundationLayers; },
             "The Number of Compressible Foundation Layers can't be\r"
             "Lower than Zero or Greater than One Hundred (100)."}};
}

void FoundationLayerCountForm::proceed() {
    if (data.foundationLayerCount == 0) {
        leaveFor(formName::incompressibleFoundation);
        return;
    }
    data.currentIndex = 1;
    leaveFor(formName::foundationLayer);
}

FoundationLayerForm::FoundationLayerForm(ProjectData& data)
    : EntryForm(data, "", 2, 9, 17, 61),
      materialId_(numberBox("Text2", 1, 40, 3, 14)),
      thickness_(numberBox("Text1", 4, 40, 3, 14)),
      subLayers_(numberBox("Text3", 7, 40, 3, 14)) {
    label("Label8", 2, 3, 1, 3, "A.");
    label("Label2", 2, 6, 1, 33, "Material Identification Number:");
    label("Label5", 5, 3, 1, 3, "B.");
    label("Label1", 5, 6, 1, 33, "Initial Thickness of Layer:");
    label("Label6", 8, 3, 1, 3, "C.");
    label("Label3", 8, 6, 1, 33, "Number of Sub-Layers:");
    label("Label4", 9, 6, 1, 33, "(Recomended 4 to 10 Sub-Layers)");
    button(EntryButton::continueButton, "Command1", 12, 4);
    button(EntryButton::mainMenu, "Command2", 12, 23, 13);
    button(EntryButton::undo, "Command3", 12, 43);
    bind({bindIdentification(materialId_, FieldId::layerMaterialId,
                             [this]() -> float& { return layer().materialId; }),
          bindSingle(thickness_, FieldId::layerThickness, [this]() -> float& { return layer().thickness; }),
          bindSingle(subLayers_, FieldId::layerSubLayers, [this]() -> float& { return layer().subLayers; })});
    fillWhen([this] { return layer().thickness != 0; });
    resetIndexOnMenu();
}

FoundationLayer& FoundationLayerForm::layer() const { return data.foundationLayers[currentLayer(data)]; }

std::string FoundationLayerForm::loadedCaption() const {
    return "PROPERTIES OF COMPRESIBLE FOUNDATION LAYER No. " + formatGeneral(currentLayer(data));
}

std::vector<FormCheck> FoundationLayerForm::checks() {
    const double thickness = value(thickness_);
    const double id = value(materialId_);
    const double subLayers = value(subLayers_);
    return {
        {&thickness_, [thickness] { return thickness > 0; },
         "The Initial Thickness of the Compressible Foundation\rLayer must be a Number Greater than Zero."},
        {&materialId_, [id] { return isPositiveWhole(id); },
         "The Material Identification Number must be\ran Integer Greater than Zero."},
        {&materialId_, [this, id] { return isFoundationMaterial(data, id); },
         "This Material Identification Number is not\rDefined, Please try again."},
        {&subLayers_, [subLayers] { return isPositiveWhole(subLayers); },
         "The Number of Sub-Layers of the Compressible Foundation\rLayer must be an Integer Greater than "
         "Zero."},
    };
}

void FoundationLayerForm::proceed() {
    const int layer = currentLayer(data);
    if (layer < std::min<int>(data.foundationLayerCount, maxFoundationLayers)) {
        data.currentIndex = static_cast<std::int16_t>(layer + 1);
        leaveFor(formName::foundationLayer);
        return;
    }
    leaveFor(formName::incompressibleFoundation);
}

}  // namespace korvast
