/*
 * Shows and takes the general properties of one material at a time: its number, specific gravity
 * and two compression ratios. The material is the one the shared currentIndex points at, so the
 * same form serves the whole material loop, and its table pages follow. Whether the ratios can be
 * typed depends on the kind of work; otherwise load puts fixed values in their boxes and locks
 * them.
 */
#include "forms/material_properties.h"

#include <algorithm>

#include "data/material_places.h"
#include "data/whole_number.h"
#include "flow/form_names.h"
#include "forms/material_loop.h"
#include "text/number_text.h"

namespace korvast {

MaterialPropertiesForm::MaterialPropertiesForm(ProjectData& data) : EntryForm(data, "", 2, 10, 19, 59) {
    using enum Text;
    // Searches the places on both sides of the current one, so a material does not clash with its
    // own stored number: at material 3 of 5 it looks in 1 to 2 and 4 to 5, and at material 1 the
    // first range is empty. The number is compared as a float, so two numbers that round to the
    // same float count as equal, such as 16777216 and 16777217.
    auto unique = [this](double id) {
        const int self = this->data.currentIndex;
        const int last = lastMaterial(this->data);
        const float stored = static_cast<float>(id);
        return findMaterial(this->data, stored, 1, std::min(self - 1, last)) == 0 &&
               findMaterial(this->data, stored, self + 1, last) == 0;
    };
    declareRows(
        {.letterLeft = 2, .captionLeft = 5, .boxLeft = 39, .boxWidth = 16},
        {
            {Text1,
             FieldId::materialId,
             1,
             "A.",
             {{2, 1, 33, "Material Identification Number:"}},
             {{positiveWhole, "The Material Identification Number\rmust be an Integer Greater than Zero."},
              {{unique, " that no other material carries"},
               "This Material Identification Number has already been\rused to Define a Different Material."}},
             {"Material identification number: the name the foundation and fill layers use for this "
              "material."}},
            {Text2,
             FieldId::specificGravity,
             4,
             "B.",
             {{5, 1, 33, "Specific Gravity of Solids:"}},
             {{aboveZero, "The Specific Gravity of the Material\rmust be Greater than Zero."}},
             {.about = "Specific gravity of the material's solids."}},
            {Text3,
             FieldId::alphaRatio,
             7,
             "C.",
             {{8, 1, 33, "C\u03b1/Cc:"}},
             {},
             {"C\u03b1/Cc: secondary compression index over compression index.",
              "any value; 0.04, fixed, while secondary compression is not simulated."}},
            {Text4,
             FieldId::recompressionRatio,
             10,
             "D.",
             {{11, 1, 33, "Cr/Cc:"}},
             {},
             {"Cr/Cc: recompression index over compression index.",
              "any value; 0.15, fixed, while secondary compression is not simulated."}},
        });
    buttons(14, {{Command::Command1, EntryButton::continueButton, 4},
                 {Command::Command2, EntryButton::mainMenu, 22, 13},
                 {Command::Command3, EntryButton::undo, 41}});
    continueTo(formName::propertyTablePage1);
}

int MaterialPropertiesForm::fieldIndex() const { return currentMaterial(data); }

Material& MaterialPropertiesForm::material() const { return data.materials[currentMaterial(data)]; }

bool MaterialPropertiesForm::ratiosEntered() const {
    return data.secondaryCompression != 0 || data.inRestartWork();
}

std::string MaterialPropertiesForm::loadedCaption() const { return materialCaption(data); }

// Replaces the base class's loading instead of extending it, so the caption has to be set here
// too.
void MaterialPropertiesForm::load() {
    setCaption(loadedCaption());
    auto& boxes = boxBindings();
    const bool entered = material().materialId != 0;
    if (ratiosEntered()) {
        if (entered)
            for (BoxBinding& binding : boxes) fill(binding);
        return;
    }
    // The fixed ratios go in even for a material not entered yet. Below, only the first two boxes
    // are filled from the data, so stored ratios do not overwrite them.
    box(Text::Text3).setText("0.04");
    box(Text::Text4).setText("0.15");
    box(Text::Text3).setEnabled(false);
    box(Text::Text4).setEnabled(false);
    if (entered) {
        fill(boxes[0]);
        fill(boxes[1]);
    }
}

void MaterialPropertiesForm::undo() {
    // The bindings are reached by position, in the order in which the constructor declares the
    // rows: number, gravity, then the two ratios. Moving a row there means changing the subscripts
    // here and in load.
    auto& boxes = boxBindings();
    // Neither the number nor the gravity may be 0, so a stored 0 means there is no earlier value
    // to bring back.
    if (material().materialId != 0) fill(boxes[0]);
    if (material().specificGravity != 0) fill(boxes[1]);
    fill(boxes[2]);
    fill(boxes[3]);
}

}  // namespace korvast
