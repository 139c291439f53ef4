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
    if (exceedsCapacity(data)) {
        data.fileKind = 2;
        note(report, "more new materials, table rows or layers than the data can hold");
        status = fileUnusable;
        return {};
    }
    CardLines out = composeRestartText(data);
    std::string text = out.finish();

    std::string reason = unreadableReason(data, out);
    if (reason.empty()) return text;
    status = fileUnusable;
    note(report, std::move(reason));
    return {};
}

void writeRestartFile(ProjectData& data, const std::string& fileName, FileStatus& status,
                      FileReport* report) {
    saveRendered(fileName, renderRestartFile(data, status, report), status, report);
}

void readRestartText(ProjectData& data, std::string_view text, FileStatus& status, FileReport* report) {
    ValueReader in(text);
    if (!readTitle(in, data, {1, fileOtherKind, "the file is a data file"}, status, report)) return;
    if (!readRestartValues(in, data)) refuse(status, report, in.problem());
}

std::string unsavedRestartText(ProjectData data) { return composeRestartText(data).finish(); }

void readUnsavedRestartText(ProjectData& data, std::string_view text, FileStatus& status,
                            FileReport* report) {
    ValueReader in(text);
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
