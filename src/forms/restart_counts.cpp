/*
 * Asks for the two counts that open restart work: the new fill materials, then the new fill
 * layers. Both are checked after rounding by storeCount(), so the test sees the number that will
 * be kept. Continue sets the shared currentIndex to 1 before entering the material forms or the
 * print-time loop, and the menu button of either form returns to the restart menu.
 */
#include "forms/restart_counts.h"

#include "flow/form_names.h"
#include "text/number_text.h"

namespace korvast {

namespace {

// The new layers are rows 2 to 100 of the schedule.
constexpr int maxNewLayers = maxScheduleRows - 1;

}  // namespace

NewFillMaterialCountForm::NewFillMaterialCountForm(ProjectData& data)
    : EntryForm(data, "DIFFERENT DREDGED FILL MATERIAL TYPES IN RESTART", 3, 9, 12, 62) {
    declareRows(
        {.letterLeft = 0, .captionLeft = 2, .boxLeft = 46, .boxWidth = 12},
        {{Text::Text1,
          FieldId::newFillMaterialCount,
          2,
          nullptr,
          {{3, 1, 43, "Total Number of New Dredged Fill Materials:"}},
          // Judged as it will be stored: rounded to a whole number.
          {{{[](double count) { return storeCount(count) >= 0 && storeCount(count) <= maxMaterials; },
             "a whole number from 0 to 30"},
            "The Number of New Dredged Fill Materials must be\rbetween Zero (0) and Thirty (30)."}},
          {"Number of new dredged fill material types of the restart; 0 goes straight to the number of new "
           "layers."}}});
    buttons(7, {{Command::Command1, EntryButton::continueButton, 5},
                {Command::Command2, EntryButton::mainMenu, 22, 13},
                {Command::Command3, EntryButton::undo, 40}});
}

// With no new materials the property forms are skipped. The index needs no reset on that path,
// because the layer count form sets it before its own loop starts.
void NewFillMaterialCountForm::proceed() {
    if (data.newFillMaterialCount > 0) {
        data.currentIndex = 1;
        leaveFor(formName::materialProperties);
    } else {
        leaveFor(formName::newFillLayerCount);
    }
}

// The argument is ignored: the way out is the same whether or not the values were stored.
void NewFillMaterialCountForm::toMenu(bool) {
    data.currentIndex = 1;
    leaveFor(formName::restartMenu);
}

NewFillLayerCountForm::NewFillLayerCountForm(ProjectData& data)
    : EntryForm(data, "NEW DREDGED FILL LAYERS", 3, 9, 11, 61) {
    declareRows(
        {.letterLeft = 0, .captionLeft = 2, .boxLeft = 44, .boxWidth = 12},
        {{Text::Text1,
          FieldId::newFillLayerCount,
          1,
          nullptr,
          {{2, 1, 41, "Total Number of New Dredged Fill Layers:"}},
          // Judged as it will be stored: 0.4 would store no layer at all.
          {{{[](double count) { return storeCount(count) > 0; }, "a whole number greater than 0"},
            "Then Number of New Dredged Fill Layers\rmust be Greater than Zero."},
           // With the rule before it, from 1 to 99.
           {{[](double count) { return storeCount(count) <= maxNewLayers; }, "a whole number from 1 to 99"},
            "The Number of New Dredged Fill Layers can't be\rGreater than Ninety Nine (99)."}},
          {.about = "Number of new dredged fill layers the restart places."}}});
    buttons(6, {{Command::Command1, EntryButton::continueButton, 5},
                {Command::Command2, EntryButton::mainMenu, 22, 13},
                {Command::Command3, EntryButton::undo, 40}});
}

// The new layers use the same form as the print times; in restart work that loop takes
// newFillLayerCount as its total, so the count must be stored before leaving.
void NewFillLayerCountForm::proceed() {
    data.currentIndex = 1;
    leaveFor(formName::printTime);
}

// Leaves currentIndex as it is; proceed() sets it when the layer loop starts.
void NewFillLayerCountForm::toMenu(bool) { leaveFor(formName::restartMenu); }

}  // namespace korvast
