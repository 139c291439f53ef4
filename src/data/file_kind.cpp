/*
 * Tries the readers on one text and names the first that gets through it. The data file reader
 * goes first, and its status picks the next: the restart reader for a text marked as the other
 * kind, the older-format reader otherwise.
 */
#include "data/file_kind.h"

#include <memory>

#include "data/file_formats.h"
#include "data/older_file.h"
#include "data/value_reader.h"

namespace korvast {

namespace {

// Read to the end: passed, or refused only by the check.
bool readsThrough(FileStatus status, const FileReport& report) {
    // Findings without a clean status count as success, so each try must start with an empty
    // report, or an earlier try's findings would hide a failure.
    return status == fileOk || !report.findings.empty();
}

}  // namespace

ApparentKind apparentKind(std::string_view text) {
    auto data = std::make_unique<ProjectData>();
    FileStatus status = fileOk;
    FileReport report;
    readText(FileKind::data, *data, text, status, &report);
    if (readsThrough(status, report)) return ApparentKind::dataFile;
    if (status == fileOtherKind) {
        *data = ProjectData{};
        status = fileOk;
        report = {};
        readText(FileKind::restart, *data, text, status, &report);
        return status == fileOk ? ApparentKind::restartFile : ApparentKind::unknown;
    }
    *data = ProjectData{};
    status = fileOk;
    report = {};
    convertOlderText(*data, text, status, &report);
    return readsThrough(status, report) ? ApparentKind::olderFile : ApparentKind::unknown;
}

ApparentKind apparentKindOfFile(const std::string& fileName) {
    std::string text;
    FileStatus status = fileOk;
    if (!loadFileText(fileName, text, status, nullptr)) return ApparentKind::unknown;
    return apparentKind(text);
}

}  // namespace korvast
