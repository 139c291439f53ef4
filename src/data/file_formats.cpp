/*
 * Turns ProjectData into the text of a data or restart data file and back. One layout walk per
 * kind is handed to the field collector, the writer and the reader alike, so the three share one
 * order of cards. writeFile renders first and passes the text on to be saved; readFile loads the
 * text and passes it to readText, which checks a data file once its cards are read. Outcomes
 * travel through the caller's FileStatus and an optional FileReport.
 */
#include "data/file_formats.h"

#include "data/card_layout.h"
#include "data/consistency_check.h"
#include "data/file_save.h"
#include "data/material_places.h"
#include "data/value_reader.h"

namespace korvast {

namespace {

// A function template cannot be passed as an argument, so generic lambdas wrap the two walks;
// auto& lets data be const for writing and mutable for reading.
constexpr auto dataFile = [](auto& io, auto& data) { return walkDataFile(io, data); };
constexpr auto restartFile = [](auto& io, auto& data) { return walkRestartFile(io, data); };

// Calls use with the card layout of the kind.
template <class Use>
auto withLayout(FileKind kind, Use use) {
    return kind == FileKind::data ? use(dataFile) : use(restartFile);
}

// How the reader of a kind meets a file of the other.
OtherKind otherKindMark(FileKind kind) {
    if (kind == FileKind::data) return {2, fileOtherKind, "the file is a restart data file"};
    return {1, fileOtherKind, "the file is a data file"};
}

}  // namespace

std::vector<FieldAt> fileFields(FileKind kind, const ProjectData& data) {
    std::vector<FieldAt> fields;
    FieldCollector collector(fields);
    withLayout(kind, [&](auto walk) { return walk(collector, data); });
    return fields;
}

ProjectData everyCardOnce(FileKind kind) {
    ProjectData data;
    data.materials[1].tableRows = 1;
    data.fillSchedule[2].thickness = 1;
    if (kind == FileKind::restart) {
        data.newFillMaterialCount = 1;
        data.newFillLayerCount = 1;
    } else {
        data.foundationLayerCount = 1;
        data.fillMaterialCount = 1;
        data.printRowCount = 2;
        data.fillSchedule[1].thickness = 1;
    }
    return data;
}

std::vector<FieldId> elementFields(FileKind kind, DataCard card, int index) {
    std::vector<FieldId> fields;
    for (const FieldAt at : fileFields(kind, everyCardOnce(kind))) {
        // The card is looked up as a DataCard for a restart file too, so its fill layers are asked
        // for as DataCard::printTime. Fields outside a table have row 0, and row 1 is the first
        // table point.
        if (fieldEntry(at.id).dataCard == card && at.index == index && at.row <= 1) fields.push_back(at.id);
    }
    return fields;
}

namespace {

bool readCardsOf(FileKind kind, std::string_view text, ProjectData& data, ContinuationOption continuation,
                 FileStatus& status, FileReport* report) {
    return withLayout(kind, [&](auto walk) {
        return readCards(text, data, {otherKindMark(kind), continuation}, status, report, walk);
    });
}

// A restart data file's ratios are written as they stand.
CardLines fileLines(FileKind kind, const ProjectData& data) {
    const bool defaultRatios = kind == FileKind::data && data.secondaryCompression == 0;
    return withLayout(kind, [&](auto walk) { return writeCards(data, defaultRatios, walk); });
}

std::string renderCheckedDataFile(const ProjectData& data, FileStatus& status, FileReport* report) {
    std::string text = fileLines(FileKind::data, data).finish();
    checkDataAsWritten(data, status, findingsOf(report));
    // Only fileUnusable holds the text back; with another status the text is returned along with
    // the findings.
    if (status != fileUnusable) return text;
    note(report, "the data fail the check");
    return {};
}

bool exceedsRestartCapacity(const ProjectData& data) {
    // Settles the count before the loop, which would otherwise run past the materials the data can
    // hold.
    if (data.newFillLayerCount > maxNewFillLayers || data.newFillMaterialCount > maxMaterials) return true;
    for (int m = 1; m <= data.newFillMaterialCount; ++m) {
        if (data.materials[m].rowsInUse() > maxTableRows) return true;
    }
    return false;
}

// Status 2, the first refusal as the reason, and every refusal as a finding.
std::string refused(FileStatus& status, FileReport* report, std::vector<CheckFinding> refusals) {
    status = fileUnusable;
    // Reads the first refusal before the list is moved into the report, so refusals must not be
    // empty.
    note(report, describeFinding(refusals.front()));
    if (report) report->findings = std::move(refusals);
    return {};
}

std::string renderUncheckedRestartFile(const ProjectData& data, FileStatus& status, FileReport* report) {
    std::vector<CheckFinding> refusals;
    // This status is dropped: a title refusal counts through its finding, and the caller's status
    // changes only in refused.
    FileStatus titleStatus = fileOk;
    checkTitleLine(data, titleStatus, &refusals);
    // Comes before rendering, so that the cards are not walked with counts beyond the arrays. A
    // title refusal found above stays first and gives the reason.
    if (exceedsRestartCapacity(data)) {
        refusals.push_back(
            {"new dredged fill", FieldId::newFillMaterialCount, std::to_string(data.newFillMaterialCount),
             "within what the data can hold (" + std::to_string(maxMaterials) + " materials of " +
                 std::to_string(maxTableRows) + " points, " + std::to_string(maxNewFillLayers) + " layers)",
             InputGroup::newFillCounts});
        return refused(status, report, std::move(refusals));
    }
    CardLines out = fileLines(FileKind::restart, data);
    std::string text = out.finish();

    // Known only once the cards are written; the finding names no field because out tells whether,
    // not where.
    if (!out.allFinite()) {
        refusals.push_back({"new dredged fill", std::nullopt, "not a finite number", "a finite number"});
    }
    if (refusals.empty()) return text;
    return refused(status, report, std::move(refusals));
}

}  // namespace

std::string renderFile(FileKind kind, const ProjectData& data, FileStatus& status, FileReport* report) {
    if (kind == FileKind::data) return renderCheckedDataFile(data, status, report);
    return renderUncheckedRestartFile(data, status, report);
}

void writeFile(FileKind kind, const ProjectData& data, const std::string& fileName, FileStatus& status,
               FileReport* report) {
    saveRendered(fileName, renderFile(kind, data, status, report), status, report);
}

int otherKindDigit(FileKind kind) { return otherKindMark(kind).digit; }

bool readsFileKindDigit(FileKind kind, int digit) {
    // The data reader thus takes 1 and 3 to 9, the restart reader 2 to 9.
    return digit >= 1 && digit <= 9 && digit != otherKindDigit(kind);
}

void holdWhatTheFileHolds(FileKind kind, ProjectData& data) {
    if (kind == FileKind::restart) {
        data.fileKind = 2;
        return;
    }
    data.fileKind = 1;
    // The same condition as defaultRatios in fileLines; the two must change together, or the data
    // would differ from the file just saved.
    if (data.secondaryCompression == 0)
        useDefaultRatios(data, data.foundationMaterialCount + data.fillMaterialCount);
}

std::string unsavedText(FileKind kind, const ProjectData& data) { return fileLines(kind, data).finish(); }

void readUnsavedText(FileKind kind, ProjectData& data, std::string_view text, FileStatus& status,
                     FileReport* report) {
    readCardsOf(kind, text, data, ContinuationOption::mayBeMissing, status, report);
}

void readText(FileKind kind, ProjectData& data, std::string_view text, FileStatus& status, FileReport* report) {
    // On false the status stands as the reader left it, and the check is not run on data read only
    // in part.
    if (!readCardsOf(kind, text, data, ContinuationOption::required, status, report)) return;
    if (kind == FileKind::restart) return;
    checkProjectData(data, status, false, findingsOf(report));
    if (status == fileUnusable) note(report, "the data fail the check");
}

void readFile(FileKind kind, ProjectData& data, const std::string& fileName, FileStatus& status,
              FileReport* report) {
    std::string text;
    if (loadFileText(fileName, text, status, report)) readText(kind, data, text, status, report);
}

}  // namespace korvast
