#include "forms/restart_counts.h"

#include "flow/form_names.h"
#include "text/number_text.h"

namespace korvast {

namespace {

// The new layers are rows 2 to 100 of the schedule.
constexpr int maxNewLayers = maxScheduleRows - 1;

}  // namespace

NewFillMaterialCountForm::NewFillMaterialCountForm(ProjectData& data)
    : EntryForm(data, "DIFFERENT DREDGED FILL MATERIAL TYPES IN RESTART", 3, 9, 12, 62),
      count_(numberBox("Text1", 2, 46, 3, 12)) {
    label("Label1", 3, 2, 1, 43, "Total Number of New Dredged Fill Materials:");
    button(EntryButton::continueButton, "Command1", 7, 5);
    button(EntryButton::mainMenu, "Command2", 7, 22, 13);
    button(EntryButton::undo, "Command3", 7, 40);
    bind({bindCount(count_, FieldId::newFillMaterialCount,
                    [&data]() -> std::int16_t& { return data.newFillMaterialCount; })});
}

std::vector<FormCheck> NewFillMaterialCountForm::checks() {
    // Judged as it will be stored: rounded to a whole number.
    const int count = storeCount(value(count_));
    return {{&count_, [count] { return count >= 0 && count <= maxMaterials; },
             "The Number of New Dredged Fill Materials must be\rbetween Zero (0) and Thirty (30)."}};
}

void NewFillMaterialCountForm::proceed() {
    if (data.newFillMaterialCount > 0) {
        data.currentIndex = 1;
        leaveFor(formName::materialProperties);
    } else {
        leaveFor(formName::newFillLayerCount);
    }
}

void NewFillMaterialCountForm::toMenu(bool) {
    data.currentIndex = 1;
    leaveFor(formName::restartMenu);
}

NewFillLayerCountForm::NewFillLayerCountForm(ProjectData& data)
    : EntryForm(data, "NEW DREDGED FILL LAYERS", 3, 9, 11, 61), count_(numberBox("Text1", 1, 44, 3, 12)) {
    label("Label1", 2, 2, 1, 41, "Total Number of New Dredged Fill Layers:");
    button(EntryButton::continueButton, "Command1", 6, 5);
    button(EntryButton::mainMenu, "Command2", 6, 22, 13);
    button(EntryButton::undo, "Command3", 6, 40);
    bind({bindCount(count_, FieldId::newFillLayerCount,
                    [&data]() -> std::int16_t& { return data.newFillLayerCount; })});
}

std::vector<FormCheck> NewFillLayerCountForm::checks() {
    // Judged as it will be stored: 0.4 would store no layer at all.
    const int count = storeCount(value(count_));
    return {
        {&count_, [count] { return count > 0; },
         "Then Number of New Dredged Fill Layers\rmust be Greater than Zero."},
        {&count_, [count] { return count <= maxNewLayers; },
         "The Number of New Dredged Fill Layers can't be\rGreater than Ninety Nine (99)."},
    };
}

void NewFillLayerCountForm::proceed() {
    data.currentIndex = 1;
    leaveFor(formName::printTime);
}

void NewFillLayerCountForm::toMenu(bool) { leaveFor(formName::restartMenu); }

}  // namespace korvast
