/*
 * Runs the loop over the print times, or over the new fill layers in restart work. The loop
 * counter is data.currentIndex: the count form sets it to 1, PrintTimeForm finds its schedule row
 * through it, and advancePrintTime() raises it or ends the loop. A print time with a fill
 * thickness above 0 goes through the new fill form first, and that form then makes the step.
 * Either way the index moves once per print time.
 */
#include "forms/print_times.h"

#include <algorithm>

#include "data/whole_number.h"
#include "flow/form_names.h"
#include "text/number_text.h"

namespace korvast {

// An index of 0 becomes 1 and one of 120 becomes 99, so the row number k + 1 used by the forms
// stays between 2 and 100. The index itself is not corrected.
int currentPrintTime(const ProjectData& data) { return std::clamp<int>(data.currentIndex, 1, maxPrintTimes); }

std::string printTimeOfTotal(const ProjectData& data) {
    // printRowCount includes the first layer's row and newFillLayerCount does not: 5 rows give "OF
    // 4", while 5 new layers give "OF 5".
    const int total = data.inRestartWork() ? data.newFillLayerCount : data.printRowCount - 1;
    return "No. " + formatGeneral(currentPrintTime(data)) + " OF " + formatGeneral(total);
}

// With printRowCount at 4 the last print time is 3: the calls move the index from 1 to 2 and from
// 2 to 3, and the third call resets it to 1 and leads out of the loop.
const char* advancePrintTime(ProjectData& data) {
    const int k = currentPrintTime(data);
    const int last = data.inRestartWork() ? data.newFillLayerCount : data.printRowCount - 1;
    // The smaller of the two limits ends the loop, so a stored total of 150 still stops at print
    // time 99. A total of 0 ends it at the first call.
    if (k < std::min(last, maxPrintTimes)) {
        data.currentIndex = static_cast<std::int16_t>(k + 1);
        return formName::printTime;
    }
    // The material forms count with the same index, so it goes back to 1 before another loop can
    // start from it.
    data.currentIndex = 1;
    return data.inRestartWork() ? formName::restartMenu : formName::desiccation;
}

// ---------------------------------------------------------------- Numbpt

PrintTimeCountForm::PrintTimeCountForm(ProjectData& data)
    : EntryForm(data, "NUMBER OF PRINT TIMES", 3, 10, 11, 58) {
    declareRows(
        {.letterLeft = 0, .captionLeft = 1, .boxLeft = 43, .boxWidth = 12},
        {{Text::Text1,
          FieldId::printRowCount,
          1,
          nullptr,
          {{2, 1, 42, "Total Number of Print Times in Simulation:"}},
          {{positiveWhole,
            "The Total Number of Print Times in Simulation\rmust be an Integer Greater than Zero."},
           // With the rule before it, from 1 to 99.
           {{[](double count) { return count <= maxPrintTimes; }, "a whole number from 1 to 99"},
            "The Total Number of Print Times in Simulation\rcan't be Greater than Ninety Nine (99)."}},
          {.about = "Total number of print times: the times at which VOREN reports, each of which can add a "
                    "new dredged fill layer.",
           .acceptedNote = ".\rThe file holds this number plus 1 (the first fill layer counts as a row)"}}});
    buttons(6, {{Command::Command1, EntryButton::continueButton, 4},
                {Command::Command2, EntryButton::mainMenu, 21, 13},
                {Command::Command3, EntryButton::undo, 39}});
    // The box shows the print times; the schedule's count includes the first layer's row.
    BoxBinding& count = boxBindings().front();
    // This and the store function below must stay inverse: 6 stored rows show as 5, and typing 5
    // stores 6. The checks above judge the typed number, not the row count.
    count.stored = [&data] { return static_cast<double>(data.printRowCount) - 1; };
    count.store = [&data](double v) { data.printRowCount = static_cast<std::int16_t>(storeCount(v) + 1); };
    // One row means only the first layer, so a row count of 1 or less does not count as an entered
    // number of print times.
    fillWhen([&data] { return data.printRowCount - 1 > 0; });
}

// With a row count of 0 the binding would give -1, so the box is emptied instead. A row count of 1
// takes the normal path and gives 0.
void PrintTimeCountForm::undo() {
    // Data without print times has no count to show.
    if (data.printRowCount >= 1)
        EntryForm::undo();
    else
        box(Text::Text1).setText("");
}

// Starts the loop at its first print time; an index left by another loop would open it partway
// through.
void PrintTimeCountForm::proceed() {
    data.currentIndex = 1;
    leaveFor(formName::printTime);
}

// ---------------------------------------------------------------- DredgeFillPT

PrintTimeForm::PrintTimeForm(ProjectData& data) : EntryForm(data, "", 0, 0, 25, 80) {
    using enum Text;
    declareRows(
        {.letterLeft = 1, .captionLeft = 4, .boxLeft = 64, .boxWidth = 13},
        {
            {Text1,
             FieldId::printTime,
             0,
             "A.",
             {{1, 2, 59, "Time Periods (days) after addition of First Dredged Fill Layer:"}},
             {{positiveWhole,
               "The Time Periods after addition of the First Dredged Fill\rmust be an Integer Greater than "
               "Zero."}},
             {.about = "Print time: time periods after the first dredged fill layer was placed."}},
            {Text2,
             FieldId::fillThickness,
             3,
             "B.",
             {{4, 2, 59,
               "Initial Thickness of New Dredged Fill (If Greater than zero, properties of New Dredged Fill "
               "will "
               "be required):"}},
             {{zeroOrMore,
               "The Initial Thickness of the New Dredged Fill\rcan't be a Number Lower than Zero."}},
             {.about = "Initial thickness of the new dredged fill placed at this print time; 0 places none.",
              .acceptedNote = "; above 0 asks next for the new fill's properties"}},
            {Text3,
             FieldId::desiccationStartPeriods,
             6,
             "C.",
             {{7, 3, 59,
               "No. of Time Periods after addition of First Dredged Fill layer at which Desiccation starts "
               "in the "
               "New Dredged Fill Layer:"}},
             {{positiveWhole,
               "The Number of Time Periods after addition of First Dredged Fill Layer\r"
               "at which Dessication Starts in the New Dredged Fill Layer must be\r"
               "an Integer Greater than Zero."}},
             {.about = "Time periods after the first layer was placed at which desiccation starts in the new "
                       "layer."}},
            {Text4,
             FieldId::desiccationStartMonth,
             10,
             "D.",
             {{11, 2, 59, "Month at which Desiccation starts in New Dredged Fill (January = 1):"}},
             {{monthOfYear, monthMessage}},
             monthHelp},
        });
    bindOptions(addPrintOptions(*this, 14, 5, 0), FieldId::printOption, printOptionHelp);
    buttons(20, {{Command::Command1, EntryButton::continueButton, 9},
                 {Command::Command2, EntryButton::mainMenu, 33, 13},
                 {Command::Command3, EntryButton::undo, 58}});
    // The check on the print time accepts only numbers above 0, so a 0 in the row means this print
    // time has not been entered yet.
    fillWhen([this] { return row().printTime != 0; });
    resetIndexOnMenu();
}

// Must match NewFillLayerForm::fieldIndex(); otherwise a fill's thickness and its material would
// land in different rows.
int PrintTimeForm::fieldIndex() const { return currentPrintTime(data) + 1; }

ScheduleRow& PrintTimeForm::row() const { return data.fillSchedule[fieldIndex()]; }

std::string PrintTimeForm::loadedCaption() const {
    return "DREDGED FILL DATA AT PRINT TIME " + printTimeOfTotal(data);
}

// Reads the thickness from the stored row, so the boxes must be stored first. Only the chosen
// branch runs: with a thickness above 0 the index stays put for the new fill form, which advances
// it when done.
void PrintTimeForm::proceed() {
    leaveFor(row().thickness > 0 ? formName::newFillLayer : advancePrintTime(data));
}

}  // namespace korvast
