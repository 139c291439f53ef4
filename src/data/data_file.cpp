#include "data/data_file.h"

#include <algorithm>

#include "data/card_lines.h"
#include "data/consistency_check.h"
#include "data/file_save.h"
#include "data/material_places.h"
#include "data/value_reader.h"

namespace korvast {

namespace {

bool readDataValues(ValueReader& in, ProjectData& data) {
    if (!in.readCard() || !in.readInteger(data.executionOption) || !in.readCard()) return false;
    for (int e = 1; e <= IncompressibleFoundation::elementCount; ++e) {
        if (!in.readSingle(data.incompressibleFoundation.element(e))) return false;
    }
    if (!in.readCard() ||
        !readCount(in, data.foundationLayerCount, maxFoundationLayers, "foundation layers") ||
        !readCount(in, data.foundationMaterialCount, maxMaterials, "foundation materials") ||
        !readCount(in, data.fillMaterialCount, maxMaterials - std::max<int>(data.foundationMaterialCount, 0),
                   "dredged fill materials beside the foundation materials")) {
        return false;
    }
    for (int i = 1; i <= data.foundationLayerCount; ++i) {
        FoundationLayer& layer = data.foundationLayers[i];
        if (!in.readCard() || !in.readSingle(layer.thickness) || !in.readSingle(layer.materialId) ||
            !in.readSingle(layer.subLayers)) {
            return false;
        }
    }
    const int materials = data.foundationMaterialCount + data.fillMaterialCount;
    for (int m = 1; m <= materials; ++m) {
        if (!readMaterialBlock(in, data, m)) return false;
    }
    if (!in.readCard() || !readCount(in, data.printRowCount, maxScheduleRows, "schedule rows") ||
        !in.readCard()) {
        return false;
    }
    ScheduleRow& firstLayer = data.fillSchedule[1];
    for (int c = 2; c <= ScheduleRow::columnCount; ++c) {
        if (!in.readSingle(firstLayer.column(c))) return false;
    }
    for (int i = 2; i <= data.printRowCount; ++i) {
        if (!readPrintTimeRow(in, data.fillSchedule[i])) return false;
    }
    if (!in.readCard() || !in.readSingle(data.desiccationLimit) || !in.readSingle(data.shrinkageLimit) ||
        !in.readInteger(data.periodsPerMonth) || !in.readSingle(data.drainageEfficiency)) {
        return false;
    }
    return readClimateAndEfficiencies(in, data);
}

// The file's lines, with the writer's changes to the data made.
CardLines composeDataText(ProjectData& data) {
    // Loops stop at the capacities (the check refuses counts above them); a
    // negative count runs its loop no times.
    const int layers = std::clamp<int>(data.foundationLayerCount, 0, maxFoundationLayers);
    const int materials = std::clamp(data.foundationMaterialCount + data.fillMaterialCount, 0, maxMaterials);
    const int printRows = std::clamp<int>(data.printRowCount, 0, maxScheduleRows);

    int tableLines = 0;
    for (int m = 1; m <= materials; ++m) tableLines += std::min(data.materials[m].rowsInUse(), maxTableRows);
    CardLines out(
        CardLines::expectedLength(20 + layers + materials + tableLines + printRows,
                                  40 + 3 * layers + 5 * materials + 3 * tableLines + 8 * printRows));
    data.fileKind = 1;
    out.titleLine(data.title, data.fileKind, data.continuationOption);
    out.line().integer(data.executionOption);
    out.line();
    for (int e = 1; e <= IncompressibleFoundation::elementCount; ++e) {
        out.number(data.incompressibleFoundation.element(e));
    }
    out.line()
        .integer(data.foundationLayerCount)
        .integer(data.foundationMaterialCount)
        .integer(data.fillMaterialCount);
    for (int i = 1; i <= layers; ++i) {
        const FoundationLayer& layer = data.foundationLayers[i];
        out.line().number(layer.thickness).number(layer.materialId).number(layer.subLayers);
    }
    // Without secondary compression VOREN takes the default ratios.
    if (data.secondaryCompression == 0) useDefaultRatios(data, materials);
    for (int m = 1; m <= materials; ++m) addMaterialBlock(out, data, m);
    out.line().integer(data.printRowCount);
    out.line();
    for (int c = 2; c <= ScheduleRow::columnCount; ++c) out.number(data.fillSchedule[1].column(c));
    for (int i = 2; i <= printRows; ++i) addPrintTimeLine(out, data.fillSchedule[i]);
    out.line()
        .number(data.desiccationLimit)
        .number(data.shrinkageLimit)
        .integer(data.periodsPerMonth)
        .number(data.drainageEfficiency);
    for (int month = 1; month <= monthCount; ++month) {
        out.line().number(data.monthlyClimate.evaporation[month]).number(data.monthlyClimate.rainfall[month]);
    }
    out.line()
        .number(data.evaporationEfficiency)
        .number(data.saturationAtDesiccationLimit)
        .number(data.secondStageDepth);
    return out;
}

}  // namespace

std::string renderDataFile(ProjectData& data, FileStatus& status, FileReport* report) {
    CardLines out = composeDataText(data);
    std::string text = out.finish();

    checkProjectData(data, status, false, findingsOf(report));
    if (status != fileUnusable) return text;
    note(report, "the data fail the check");
    return {};
}

void writeDataFile(ProjectData& data, const std::string& fileName, FileStatus& status, FileReport* report) {
    saveRendered(fileName, renderDataFile(data, status, report), status, report);
}

void readDataText(ProjectData& data, std::string_view text, FileStatus& status, FileReport* report) {
    ValueReader in(text, data);
    if (!readTitle(in, data, {2, fileOtherKind, "the file is a restart data file"}, status, report)) return;
    if (!readDataValues(in, data)) {
        refuse(status, report, in.problem());
        return;
    }
    checkProjectData(data, status, false, findingsOf(report));
    if (status == fileUnusable) note(report, "the data fail the check");
}

std::string unsavedDataText(ProjectData data) { return composeDataText(data).finish(); }

void readUnsavedDataText(ProjectData& data, std::string_view text, FileStatus& status, FileReport* report) {
    ValueReader in(text, data);
    if (!readTitle(in, data, {2, fileOtherKind, "the file is a restart data file"}, status, report,
                   ContinuationOption::mayBeMissing))
        return;
    if (!readDataValues(in, data)) refuse(status, report, in.problem());
}

void readDataFile(ProjectData& data, const std::string& fileName, FileStatus& status, FileReport* report) {
    std::string text;
    if (loadFileText(fileName, text, status, report)) readDataText(data, text, status, report);
}

}  // namespace korvast
