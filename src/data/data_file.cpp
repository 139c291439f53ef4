/*
 * Turns project data into the text of a data file and back. One walk over the cards, walkDataFile,
 * is handed to writeCards and to readCards, so both directions follow the same card order. Saving
 * and loading add the whole-data check to that step, while the pair for unsaved work goes without
 * it.
 */
#include "data/data_file.h"

#include "data/card_layout.h"
#include "data/consistency_check.h"
#include "data/file_save.h"
#include "data/material_places.h"
#include "data/value_reader.h"

namespace korvast {

namespace {

constexpr auto dataFile = [](auto& io, auto& data) { return walkDataFile(io, data); };

constexpr OtherKind restartFileMark{2, fileOtherKind, "the file is a restart data file"};

std::string dataFileText(const ProjectData& data) {
    return writeCards(data, data.secondaryCompression == 0, dataFile).finish();
}

}  // namespace

std::string renderDataFile(const ProjectData& data, FileStatus& status, FileReport* report) {
    std::string text = dataFileText(data);
    checkDataAsWritten(data, status, findingsOf(report));
    // A passing check leaves status alone, so a status that is fileUnusable on entry also ends in
    // an empty text.
    if (status != fileUnusable) return text;
    note(report, "the data fail the check");
    return {};
}

void writeDataFile(const ProjectData& data, const std::string& fileName, FileStatus& status,
                   FileReport* report) {
    saveRendered(fileName, renderDataFile(data, status, report), status, report);
}

void holdWhatTheDataFileHolds(ProjectData& data) {
    data.fileKind = 1;
    if (data.secondaryCompression == 0)
        useDefaultRatios(data, data.foundationMaterialCount + data.fillMaterialCount);
}

void readDataText(ProjectData& data, std::string_view text, FileStatus& status, FileReport* report) {
    // Data that could not be read to the end are not checked, so the report keeps the reader's
    // reason instead of findings about half-filled data.
    if (!readCards(text, data, {restartFileMark}, status, report, dataFile)) return;
    checkProjectData(data, status, false, findingsOf(report));
    if (status == fileUnusable) note(report, "the data fail the check");
}

std::string unsavedDataText(const ProjectData& data) { return dataFileText(data); }

void readUnsavedDataText(ProjectData& data, std::string_view text, FileStatus& status, FileReport* report) {
    readCards(text, data, {restartFileMark, ContinuationOption::mayBeMissing}, status, report, dataFile);
}

void readDataFile(ProjectData& data, const std::string& fileName, FileStatus& status, FileReport* report) {
    readNamedFile(readDataText, data, fileName, status, report);
}

}  // namespace korvast
