/*
 * Finds out before a save what would stop it and what deserves a warning. The refusals come from a
 * trial rendering whose text is dropped; the warnings come from comparing neighbouring rows of the
 * fill schedule.
 */
#include "data/save_findings.h"

#include <algorithm>

#include "data/file_formats.h"
#include "data/file_number.h"

namespace korvast {

std::vector<CheckFinding> findingsBeforeSave(const ProjectData& data) {
    FileStatus status = fileOk;
    FileReport report;
    renderFile(kindOfWork(data), data, status, &report);
    return std::move(report.findings);
}

namespace {

// A time as the file writes it, without the blanks around it.
std::string shownTime(float time) {
    const std::string text = formatFileNumber(time);
    const std::size_t first = text.find_first_not_of(' ');
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<CheckFinding> warningsBeforeSave(const ProjectData& data) {
    std::vector<CheckFinding> warnings;
    // Times begin in row 2, so 3 new layers fill rows 2 to 4 and lastRow is 4. The clamp keeps a
    // wrong count inside the schedule.
    const int lastRow = std::clamp<int>(
        data.inRestartWork() ? data.newFillLayerCount + 1 : data.printRowCount, 0, maxScheduleRows);
    for (int row = 3; row <= lastRow; ++row) {
        const float time = data.fillSchedule[row].printTime;
        const float before = data.fillSchedule[row - 1].printTime;
        // Equal times are warned of too, and so is a time that is not a number, as its comparison
        // is false.
        if (time > before) continue;
        CheckFinding warning;
        warning.item = "print time " + std::to_string(row - 1);
        warning.field = FieldId::printTime;
        warning.shown = shownTime(time);
        warning.rule = "later than print time " + std::to_string(row - 2) + " at " + shownTime(before);
        warning.group = InputGroup::printTime;
        // The row itself, while the texts count times from 1: row 3 is print time 2.
        warning.number = row;
        warnings.push_back(std::move(warning));
    }
    return warnings;
}

}  // namespace korvast
