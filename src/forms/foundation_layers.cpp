/*
 * Takes the user through the compressible foundation layers: first how many there are, then one
 * showing of the layer form per layer. The constructors lay out the boxes with their checks, and
 * the two proceed functions choose the next form. Both work on data.currentIndex, which the count
 * form sets to 1 and the layer form raises until the stored count is reached. A count of 0 skips
 * the loop, and either way the path ends at the incompressible foundation. The foundation
 * materials must be in the data by then, since a layer's material number is checked against them.
 */
#include "forms/foundation_layers.h"

#include <algorithm>

#include "data/material_places.h"
#include "data/whole_number.h"
#include "flow/form_names.h"
#include "forms/first_fill.h"
#include "text/number_text.h"

namespace korvast {

namespace {

// currentIndex also serves the other loops, so it is brought into the layer table before it is
// used as a subscript: an index of 0 gives layer 1, and one past the table gives the last place.
int currentLayer(const ProjectData& data) {
    return std::clamp<int>(data.currentIndex, 1, maxFoundationLayers);
}

}  // namespace

FoundationLayerCountForm::FoundationLayerCountForm(ProjectData& data)
    : EntryForm(data, "COMPRESSIBLE FOUNDATION", 3, 11, 11, 58) {
    declareRows(
        {.letterLeft = 0, .captionLeft = 1, .boxLeft = 43, .boxWidth = 12},
        {{Text::Text1,
          FieldId::foundationLayerCount,
          1,
          nullptr,
          {{2, 1, 42, "Number of Compressible Foundation Layers:"}},
          // The count is stored rounded, so the rounded value is the one to hold within the layer table.
          {{{[](double count) { return storeCount(count) >= 0 && storeCount(count) <= maxFoundationLayers; },
             "a whole number from 0 to 100"},
            "The Number of Compressible Foundation Layers can't be\r"
            "Lower than Zero or Greater than One Hundred (100)."}},
          {.about = "Number of compressible foundation layers; 0 leads straight to the incompressible "
                    "foundation."}}});
    buttons(6, {{Command::Command1, EntryButton::continueButton, 4},
                {Command::Command2, EntryButton::mainMenu, 21, 13},
                {Command::Command3, EntryButton::undo, 39}});
    fillWhen([&data] { return data.foundationLayerCount > 0; });
}

void FoundationLayerCountForm::proceed() {
    if (data.foundationLayerCount == 0) {
        leaveFor(formName::incompressibleFoundation);
        return;
    }
    // The layer form takes its caption and its fields from currentIndex, so the index has to point
    // at the first layer before that form is opened.
    data.currentIndex = 1;
    leaveFor(formName::foundationLayer);
}

FoundationLayerForm::FoundationLayerForm(ProjectData& data) : EntryForm(data, "", 2, 9, 17, 61) {
    using enum Text;
    declareRows({.letterLeft = 3, .captionLeft = 6, .boxLeft = 40, .boxWidth = 14},
                {
                    {Text2,
                     FieldId::layerMaterialId,
                     1,
                     "A.",
                     {{2, 1, 33, "Material Identification Number:"}},
                     {{positiveWhole,
                       "The Material Identification Number must be\ran Integer Greater than Zero.", false, 2},
                      {{[this](double id) { return isFoundationMaterial(this->data, id); },
                        "the identification number of one of the compressible foundation materials"},
                       undefinedMaterialMessage,
                       false,
                       3}},
                     {.about = "Material identification number of the layer's material."}},
                    {Text1,
                     FieldId::layerThickness,
                     4,
                     "B.",
                     {{5, 1, 33, "Initial Thickness of Layer:"}},
                     {{aboveZero,
                       "The Initial Thickness of the Compressible Foundation\rLayer must be a Number Greater "
                       "than Zero.",
                       false, 1}},
                     {.about = "Initial thickness of the compressible foundation layer.",
                      .acceptedNote = " (F4 on the main menu draws the layers to scale)"}},
                    {Text3,
                     FieldId::layerSubLayers,
                     7,
                     "C.",
                     {{8, 1, 33, "Number of Sub-Layers:"}, {9, 1, 33, "(Recomended 4 to 10 Sub-Layers)"}},
                     {{positiveWhole,
                       "The Number of Sub-Layers of the Compressible Foundation\rLayer must be an Integer "
                       "Greater than "
                       "Zero.",
                       false, 4}},
                     subLayersHelp},
                });
    buttons(12, {{Command::Command1, EntryButton::continueButton, 4},
                 {Command::Command2, EntryButton::mainMenu, 23, 13},
                 {Command::Command3, EntryButton::undo, 43}});
    // An accepted thickness is above zero, so 0 marks a layer that has not been entered yet. The
    // test reads the layer of the current index each time it runs, not the one current at
    // construction.
    fillWhen([this] { return this->data.foundationLayers[fieldIndex()].thickness != 0; });
    resetIndexOnMenu();
}

int FoundationLayerForm::fieldIndex() const { return currentLayer(data); }

// One form serves each layer in turn, so the constructor passes an empty title and the layer's
// number is put in here.
std::string FoundationLayerForm::loadedCaption() const {
    return "PROPERTIES OF COMPRESIBLE FOUNDATION LAYER No. " + formatGeneral(currentLayer(data));
}

void FoundationLayerForm::proceed() {
    const int layer = currentLayer(data);
    // The smaller of the stored count and the table size ends the loop, so a larger count in the
    // data cannot lead past the table. With 3 layers, layer 1 sets the index to 2, layer 2 sets it
    // to 3, and at layer 3 the test 3 < 3 fails and the loop is left.
    if (layer < std::min<int>(data.foundationLayerCount, maxFoundationLayers)) {
        data.currentIndex = static_cast<std::int16_t>(layer + 1);
        leaveFor(formName::foundationLayer);
        return;
    }
    leaveFor(formName::incompressibleFoundation);
}

}  // namespace korvast
