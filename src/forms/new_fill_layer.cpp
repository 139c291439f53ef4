/*
 * Collects the material number, initial void ratio and sub-layer count of the fill added at the
 * current print time. The shared data.currentIndex selects the schedule row, and the caption, the
 * row lookup and the step onward all read it through the print-time helpers. PrintTimeForm opens
 * this form without moving the index, so both forms work on the same row. Continue then moves the
 * index and picks the next form.
 */
#include "forms/new_fill_layer.h"

#include "data/material_places.h"
#include "data/whole_number.h"
#include "forms/print_times.h"

namespace korvast {

NewFillLayerForm::NewFillLayerForm(ProjectData& data) : EntryForm(data, "", 3, 10, 17, 60) {
    using enum Text;
    declareRows(
        {.letterLeft = 1, .captionLeft = 4, .boxLeft = 44, .boxWidth = 13},
        {
            {Text2,
             FieldId::fillMaterialId,
             1,
             "A.",
             {{2, 1, 40, "Material Identification No. of New Fill:"}},
             {{positiveWhole, "The Material Identification Number must be an\rInteger Greater than Zero.",
               false, 1},
              // A restart layer may use a material of the earlier run, which this data does not hold.
              {{[this](double id) { return this->data.inRestartWork() || isFillMaterial(this->data, id); },
                "; in a data file the number of one of the dredged fill materials, in a restart data file "
                "that of a new material"},
               undefinedMaterialMessage,
               true,
               3}},
             {.about = "Material identification number of the new fill's material."}},
            {Text1,
             FieldId::initialVoidRatio,
             4,
             "B.",
             {{5, 1, 40, "Initial Void Ratio of New Dredged Fill:"}},
             {},
             {"Initial void ratio of the new dredged fill as placed.", "any value (no check)."}},
            {Text3,
             FieldId::fillSubLayers,
             7,
             "C.",
             {{8, 1, 38, "Number of Sub-Layers to Divide Layer:"},
              {9, 1, 38, "(Recommend 4 to 10 Sub-Layers)"}},
             {{positiveWhole,
               "The Number of Sub-Layer to Divide the New Dredged\rFill must be an Integer Greater than "
               "Zero.",
               false, 2}},
             subLayersHelp},
        });
    buttons(12, {{Command::Command1, EntryButton::continueButton, 4},
                 {Command::Command2, EntryButton::mainMenu, 22, 13},
                 {Command::Command3, EntryButton::undo, 41}});
    // A void ratio of 0 marks a row whose fill has not been entered. The row is looked up when the
    // condition runs, so it follows currentIndex.
    fillWhen([this] { return this->data.fillSchedule[fieldIndex()].initialVoidRatio != 0; });
}

// Row 1 of the schedule belongs to the first layer, so print time 1 uses row 2 and print time 99
// uses row 100.
int NewFillLayerForm::fieldIndex() const { return currentPrintTime(data) + 1; }

std::string NewFillLayerForm::loadedCaption() const {
    return "DREDGED FILL PROPERTIES AT PRINT TIME " + printTimeOfTotal(data);
}

// advancePrintTime() changes currentIndex as well as naming the next form. Call it once, after the
// boxes are stored, because fieldIndex() gives another row afterwards.
void NewFillLayerForm::proceed() { leaveFor(advancePrintTime(data)); }

}  // namespace korvast
