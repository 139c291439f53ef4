#include "data/restart_file.h"

#include <algorithm>

#include "data/card_lines.h"
#include "data/file_save.h"
#include "data/value_reader.h"

namespace korvast {

namespace {

constexpr int maxNewFillLayers = maxScheduleRows - 1;  // rows 2 onward

bool exceedsCapacity(const ProjectData& data) {
    if (data.newFillLayerCount > maxNewFillLayers || data.newFillMaterialCount > maxMaterials) return true;
    for (int m = 1; m <= data.newFillMaterialCount; ++m) {
        if (data.materials[m].rowsInUse() > maxTableRows) return true;
    }
    return false;
}

// Status 2, the first refusal as the reason, and every refusal as a finding.
std::string refused(FileStatus& status, FileReport* report, std::vector<CheckFinding> refusals) {
    status = fileUnusable;
    note(report, describeFinding(refusals.front()));
    if (report) report->findings = std::move(refusals);
    return {};
}

bool readRestartValues(ValueReader& in, ProjectData& data) {
    if (!in.readCard() ||
        !readCount(in, data.newFillLayerCount, maxNewFillLayers, "new dredged fill layers") ||
        !readCount(in, data.newFillMaterialCount, maxMaterials, "new dredged fill materials")) {
        return false;
    }
    for (int m = 1; m <= data.newFillMaterialCount; ++m) {
        if (!readMaterialBlock(in, data, m)) return false;
    }
    for (int i = 2; i <= data.newFillLayerCount + 1; ++i) {
        if (!readPrintTimeRow(in, data.fillSchedule[i])) return false;
    }
    return true;
}

// The file's lines. Loops stop at the capacities (the writer refuses counts
// above them); a negative count runs its loop no times.
CardLines composeRestartText(ProjectData& data) {
    data.fileKind = 2;
    const int materials = std::clamp<int>(data.newFillMaterialCount, 0, maxMaterials);
    const int layers = std::clamp<int>(data.newFillLayerCount, 0, maxNewFillLayers);
    int tableLines = 0;
    for (int m = 1; m <= materials; ++m) tableLines += std::min(data.materials[m].rowsInUse(), maxTableRows);
    CardLines out(CardLines::expectedLength(2 + materials + tableLines + layers,
                                            2 + 5 * materials + 3 * tableLines + 8 * layers));
    out.titleLine(data.title, data.fileKind, data.continuationOption);
    out.line().integer(data.newFillLayerCount).integer(data.newFillMaterialCount);
    for (int m = 1; m <= materials; ++m) addMaterialBlock(out, data, m);
    for (int i = 2; i <= layers + 1; ++i) addPrintTimeLine(out, data.fillSchedule[i]);
    return out;
}

}  // namespace

std::string renderRestartFile(ProjectData& data, FileStatus& status, FileReport* report) {
    data.fileKind = 2;
    std::vector<CheckFinding> refusals;
    FileStatus titleStatus = fileOk;
    checkTitleLine(data, titleStatus, &refusals);
    if (exceedsCapacity(data)) {
        refusals.push_back(
            {"new dredged fill", "newFillMaterialCount", std::to_string(data.newFillMaterialCount),
             "within what the data can hold (" + std::to_string(maxMaterials) + " materials of " +
                 std::to_string(maxTableRows) + " points, " + std::to_string(maxNewFillLayers) + " layers)",
             InputGroup::newFillCounts});
        return refused(status, report, std::move(refusals));
    }
    CardLines out = composeRestartText(data);
    std::string text = out.finish();

    if (!out.allFinite()) {
        refusals.push_back({"new dredged fill", "value", "not a finite number", "a finite number"});
    }
    if (refusals.empty()) return text;
    return refused(status, report, std::move(refusals));
}

void writeRestartFile(ProjectData& data, const std::string& fileName, FileStatus& status,
                      FileReport* report) {
    saveRendered(fileName, renderRestartFile(data, status, report), status, report);
}

void readRestartText(ProjectData& data, std::string_view text, FileStatus& status, FileReport* report) {
    ValueReader in(text, data);
    if (!readTitle(in, data, {1, fileOtherKind, "the file is a data file"}, status, report)) return;
    if (!readRestartValues(in, data)) refuse(status, report, in.problem());
}

std::string unsavedRestartText(ProjectData data) { return composeRestartText(data).finish(); }

void readUnsavedRestartText(ProjectData& data, std::string_view text, FileStatus& status,
                            FileReport* report) {
    ValueReader in(text, data);
    if (!readTitle(in, data, {1, fileOtherKind, "the file is a data file"}, status, report,
                   ContinuationOption::mayBeMissing))
        return;
    if (!readRestartValues(in, data)) refuse(status, report, in.problem());
}

void readRestartFile(ProjectData& data, const std::string& fileName, FileStatus& status, FileReport* report) {
    std::string text;
    if (loadFileText(fileName, text, status, report)) readRestartText(data, text, status, report);
}

}  // namespace korvast
