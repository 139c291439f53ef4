#include "forms/print_times.h"

#include <algorithm>

#include "data/whole_number.h"
#include "flow/form_names.h"
#include "text/number_text.h"

namespace korvast {

int currentPrintTime(const ProjectData& data) { return std::clamp<int>(data.currentIndex, 1, maxPrintTimes); }

std::string printTimeOfTotal(const ProjectData& data) {
    const int total = data.inRestartWork() ? data.newFillLayerCount : data.printRowCount - 1;
    return "No. " + formatGeneral(currentPrintTime(data)) + " OF " + formatGeneral(total);
}

const char* advancePrintTime(ProjectData& data) {
    const int k = currentPrintTime(data);
    const int last = data.inRestartWork() ? data.newFillLayerCount : data.printRowCount - 1;
    if (k < std::min(last, maxPrintTimes)) {
        data.currentIndex = static_cast<std::int16_t>(k + 1);
        return formName::printTime;
    }
    data.currentIndex = 1;
    return data.inRestartWork() ? formName::restartMenu : formName::desiccation;
}

// ---------------------------------------------------------------- Numbpt

PrintTimeCountForm::PrintTimeCountForm(ProjectData& data)
    : EntryForm(data, "NUMBER OF PRINT TIMES", 3, 10, 11, 58),
      printTimeCount_(numberBox("Text1", 1, 43, 3, 12)) {
    label("Label1", 2, 1, 1, 42, "Total Number of Print Times in Simulation:");
    button(EntryButton::continueButton, "Command1", 6, 4);
    button(EntryButton::mainMenu, "Command2", 6, 21, 13);
    button(EntryButton::undo, "Command3", 6, 39);
    // The box shows the print times; the schedule's count includes the first layer's row.
    BoxBinding count = bindCount(printTimeCount_, FieldId::printRowCount,
                                 [&data]() -> std::int16_t& { return data.printRowCount; });
    count.stored = [&data] { return static_cast<double>(data.printRowCount) - 1; };
    count.store = [&data](double v) { data.printRowCount = static_cast<std::int16_t>(storeCount(v) + 1); };
    bind({count});
    fillWhen([&data] { return data.printRowCount - 1 > 0; });
}

std::vector<FormCheck> PrintTimeCountForm::checks() {
    const double count = value(printTimeCount_);
    return {
        {&printTimeCount_, [count] { return isPositiveWhole(count); },
         "The Total Number of Print Times in Simulation\rmust be an Integer Greater than Zero."},
        {&printTimeCount_, [count] { return count <= maxPrintTimes; },
         "The Total Number of Print Times in Simulation\rcan't be Greater than Ninety Nine (99)."},
    };
}

void PrintTimeCountForm::undo() {
    // Data without print times has no count to show.
    if (data.printRowCount >= 1)
        EntryForm::undo();
    else
        printTimeCount_.setText("");
}

void PrintTimeCountForm::proceed() {
    data.currentIndex = 1;
    leaveFor(formName::printTime);
}

// ---------------------------------------------------------------- DredgeFillPT

PrintTimeForm::PrintTimeForm(ProjectData& data)
    : EntryForm(data, "", 0, 0, 25, 80),
      printTime_(numberBox("Text1", 0, 64, 3, 13)),
      thickness_(numberBox("Text2", 3, 64, 3, 13)),
      desiccationStartPeriods_(numberBox("Text3", 6, 64, 3, 13)),
      desiccationStartMonth_(numberBox("Text4", 10, 64, 3, 13)),
      printOptions_(addPrintOptions(*this, 14, 5, 0)) {
    label("Label1", 1, 1, 1, 3, "A.");
    label("Label2", 1, 4, 2, 59, "Time Periods (days) after addition of First Dredged Fill Layer:");
    label("Label3", 4, 1, 1, 3, "B.");
    label(
        "Label4", 4, 4, 2, 59,
        "Initial Thickness of New Dredged Fill (If Greater than zero, properties of New Dredged Fill will be "
        "required):");
    label("Label5", 7, 1, 1, 3, "C.");
    label("Label6", 7, 4, 3, 59,
          "No. of Time Periods after addition of First Dredged Fill layer at which Desiccation starts in the "
          "New "
          "Dredged Fill Layer:");
    label("Label7", 11, 1, 1, 3, "D.");
    label("Label8", 11, 4, 2, 59, "Month at which Desiccation starts in New Dredged Fill (January = 1):");
    button(EntryButton::continueButton, "Command1", 20, 9);
    button(EntryButton::mainMenu, "Command2", 20, 33, 13);
    button(EntryButton::undo, "Command3", 20, 58);
    bind(
        {bindSingle(printTime_, FieldId::printTime, [this]() -> float& { return row().printTime; }),
         bindSingle(thickness_, FieldId::fillThickness, [this]() -> float& { return row().thickness; }),
         bindSingle(desiccationStartPeriods_, FieldId::desiccationStartPeriods,
                    [this]() -> float& { return row().desiccationStartPeriods; }),
         bindSingle(desiccationStartMonth_, FieldId::desiccationStartMonth,
                    [this]() -> float& { return row().desiccationStartMonth; })},
        {bindOptions(printOptions_, FieldId::printOption, [this]() -> float& { return row().printOption; })});
    fillWhen([this] { return row().printTime != 0; });
    resetIndexOnMenu();
}

ScheduleRow& PrintTimeForm::row() const { return data.fillSchedule[currentPrintTime(data) + 1]; }

std::string PrintTimeForm::loadedCaption() const {
    return "DREDGED FILL DATA AT PRINT TIME " + printTimeOfTotal(data);
}

std::vector<FormCheck> PrintTimeForm::checks() {
    const double time = value(printTime_);
    const double thickness = value(thickness_);
    const double periods = value(desiccationStartPeriods_);
    const double month = value(desiccationStartMonth_);
    return {
        {&printTime_, [time] { return isPositiveWhole(time); },
         "The Time Periods after addition of the First Dredged Fill\rmust be an Integer Greater than Zero."},
        {&thickness_, [thickness] { return thickness >= 0; },
         "The Initial Thickness of the New Dredged Fill\rcan't be a Number Lower than Zero."},
        {&desiccationStartPeriods_, [periods] { return isPositiveWhole(periods); },
         "The Number of Time Periods after addition of First Dredged Fill Layer\r"
         "at which Dessication Starts in the New Dredged Fill Layer must be\r"
         "an Integer Greater than Zero."},
        {&desiccationStartMonth_, [month] { return isMonth(month); }, monthMessage},
    };
}

void PrintTimeForm::proceed() {
    leaveFor(row().thickness > 0 ? formName::newFillLayer : advancePrintTime(data));
}

}  // namespace korvast
