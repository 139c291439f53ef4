/*
 * Writes and reads the restart file through one shared walk over its cards, so that both
 * directions keep the same order of values. Rendering gathers refusals first and gives text only
 * when there are none; saving passes that text, or the empty one, on with the status. Reading goes
 * through readCards, which is told the digit that marks the other kind of file.
 */
#include "data/restart_file.h"

#include "data/card_layout.h"
#include "data/file_save.h"
#include "data/value_reader.h"

namespace korvast {

namespace {

constexpr auto restartFile = [](auto& io, auto& data) { return walkRestartFile(io, data); };

// A title line with kind 1 ends the reading with status fileOtherKind instead of a failure.
constexpr OtherKind dataFileMark{1, fileOtherKind, "the file is a data file"};

bool exceedsCapacity(const ProjectData& data) {
    // The counts are tested before the loop, which uses the material count as an index into
    // materials, numbered from 1.
    if (data.newFillLayerCount > maxNewFillLayers || data.newFillMaterialCount > maxMaterials) return true;
    for (int m = 1; m <= data.newFillMaterialCount; ++m) {
        if (data.materials[m].rowsInUse() > maxTableRows) return true;
    }
    return false;
}

// Status 2, the first refusal as the reason, and every refusal as a finding.
std::string refused(FileStatus& status, FileReport* report, std::vector<CheckFinding> refusals) {
    status = fileUnusable;
    // The reason is taken before the findings are moved away; refusals must therefore hold at
    // least one.
    note(report, describeFinding(refusals.front()));
    if (report) report->findings = std::move(refusals);
    return {};
}

// The ratios are written as they stand.
CardLines restartLines(const ProjectData& data) { return writeCards(data, false, restartFile); }

}  // namespace

std::string renderRestartFile(const ProjectData& data, FileStatus& status, FileReport* report) {
    std::vector<CheckFinding> refusals;
    // Kept apart from the caller's status, as only the gathered refusals decide here.
    FileStatus titleStatus = fileOk;
    checkTitleLine(data, titleStatus, &refusals);
    if (exceedsCapacity(data)) {
        refusals.push_back(
            {"new dredged fill", FieldId::newFillMaterialCount, std::to_string(data.newFillMaterialCount),
             "within what the data can hold (" + std::to_string(maxMaterials) + " materials of " +
                 std::to_string(maxTableRows) + " points, " + std::to_string(maxNewFillLayers) + " layers)",
             InputGroup::newFillCounts});
        // Returns before any card is built, since the walk would go by counts larger than the
        // arrays.
        return refused(status, report, std::move(refusals));
    }
    CardLines out = restartLines(data);
    std::string text = out.finish();

    // Known only once the cards have been built from the values.
    if (!out.allFinite()) {
        refusals.push_back({"new dredged fill", std::nullopt, "not a finite number", "a finite number"});
    }
    if (refusals.empty()) return text;
    return refused(status, report, std::move(refusals));
}

void writeRestartFile(const ProjectData& data, const std::string& fileName, FileStatus& status,
                      FileReport* report) {
    saveRendered(fileName, renderRestartFile(data, status, report), status, report);
}

void holdWhatTheRestartFileHolds(ProjectData& data) { data.fileKind = 2; }

void readRestartText(ProjectData& data, std::string_view text, FileStatus& status, FileReport* report) {
    readCards(text, data, {dataFileMark}, status, report, restartFile);
}

std::string unsavedRestartText(const ProjectData& data) { return restartLines(data).finish(); }

void readUnsavedRestartText(ProjectData& data, std::string_view text, FileStatus& status,
                            FileReport* report) {
    // A continuation option of 0 looks missing to the title reader, which skips zeros, so unsaved
    // work needs the milder rule to come back.
    readCards(text, data, {dataFileMark, ContinuationOption::mayBeMissing}, status, report, restartFile);
}

void readRestartFile(ProjectData& data, const std::string& fileName, FileStatus& status, FileReport* report) {
    readNamedFile(readRestartText, data, fileName, status, report);
}

}  // namespace korvast
