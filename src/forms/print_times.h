// The print times: how many there are, then each one's time, print option
// and the new fill placed at it. In restart work the same loop takes the new
// dredged fill layers.
#pragma once

#include <string>

#include "flow/entry_form.h"
#include "forms/first_fill.h"

namespace korvast {

// At most this many print times (or new layers) follow the first layer in the schedule.
inline constexpr int maxPrintTimes = maxScheduleRows - 1;

// The print time (or new layer) the loop is at, kept within the schedule.
int currentPrintTime(const ProjectData& data);
// "No. k OF n": n is the number of new layers in restart work, of print times otherwise.
std::string printTimeOfTotal(const ProjectData& data);
// The step after a print time is complete: the next print time, or the form
// that follows the loop (currentIndex back to 1 then).
const char* advancePrintTime(ProjectData& data);

class PrintTimeCountForm : public EntryForm {
public:
    explicit PrintTimeCountForm(ProjectData& data);

private:
    void undo() override;
    void proceed() override;
};

class PrintTimeForm : public EntryForm {
public:
    explicit PrintTimeForm(ProjectData& data);

private:
    int fieldIndex() const override;
    std::string loadedCaption() const override;
    void proceed() override;
    ScheduleRow& row() const;
};

}  // namespace korvast
