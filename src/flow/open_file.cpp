#include "flow/open_file.h"

#include <unistd.h>
#include <filesystem>
#include <system_error>

#include "data/file_formats.h"
#include "data/file_kind.h"
#include "data/older_file.h"
#include "data/plausibility.h"
#include "data/save_findings.h"
#include "flow/form_names.h"
#include "text/text.h"

namespace korvast {

namespace fs = std::filesystem;

namespace {

FileRoutines::Routine reading(FileKind kind) {
    // kind is captured by value because the routine is used long after this call has returned.
    return [kind](ProjectData& d, const std::string& name, FileStatus& s, FileReport& r) {
        readFile(kind, d, name, s, &r);
    };
}

FileRoutines::Routine saving(FileKind kind) {
    return [kind](ProjectData& d, const std::string& name, FileStatus& s, FileReport& r) {
        writeFile(kind, d, name, s, &r);
        holdWhatTheFileHolds(kind, d);
    };
}

}  // namespace

FileRoutines FileRoutines::standard() {
    return FileRoutines{reading(FileKind::data), saving(FileKind::data), reading(FileKind::restart),
                        saving(FileKind::restart),
                        [](ProjectData& d, const std::string& name, FileStatus& s, FileReport& r) {
                            convertOlderFile(d, name, s, &r);
                        }};
}

namespace {

// For a file the reader of `mode` could not read: the way of opening that
// fits it, when another reader reads it through; else empty.
std::string otherKindHint(const std::string& fullName, ApparentKind kind, std::int16_t mode,
                          bool fromCommandLine) {
    if (mode == dialogMode::convertOlder &&
        (kind == ApparentKind::dataFile || kind == ApparentKind::restartFile)) {
        const bool dataFile = kind == ApparentKind::dataFile;
        return std::string("; it is ") + (dataFile ? "a data file" : "a restart data file") +
               " of VOREN already: " +
               (fromCommandLine ? "open it with korvast " + fullName
                : dataFile      ? "use \"Edit Existing Data File\""
                                : "use \"Edit Existing Restart Data File\"");
    }
    if (mode != dialogMode::convertOlder && kind == ApparentKind::olderFile) {
        return std::string("; it looks like a TEMBRIX data file: ") +
               (fromCommandLine ? "convert it with korvast --convert " + fullName
                                : "use \"Convert an Existing TEMBRIX Data File\"");
    }
    return {};
}

}  // namespace

OpenResult openFile(ProjectData& data, const std::string& fullName, std::int16_t mode,
                    const FileRoutines& routines) {
    OpenResult result;
    std::error_code error;
    const fs::file_status file = fs::status(fullName, error);
    // A missing file passes this test and goes on to the routine, which sets the status. Links are
    // followed, so a link to a regular file is read as that file.
    if (fs::exists(file) && !fs::is_regular_file(file)) {
        // A pipe or a terminal would keep the program waiting for its end.
        result.status = fileUnusable;
        return result;
    }
    // Taken before reading: a change made while it is read counts as a change.
    const std::optional<FileIdentity> identity = identityOf(fullName);
    // Any mode other than the two open modes converts.
    const FileRoutines::Routine& routine = mode == dialogMode::openData      ? routines.readData
                                           : mode == dialogMode::openRestart ? routines.readRestart
                                                                             : routines.convertOlder;
    routine(data, fullName, result.status, result.report);
    bool restartData = mode == dialogMode::openRestart;
    if (result.status == fileOtherKind && mode != dialogMode::convertOlder) {
        // The file is of the other kind: read it as that kind, and work on it
        // unless that reading fails too (its kind may be wrong, or the file damaged).
        restartData = !restartData;
        // Starts from a fresh result so that the status and findings of the first reading do not
        // mix with those of the second. data is passed on as the first reader left it.
        result = OpenResult{};
        (restartData ? routines.readRestart : routines.readData)(data, fullName, result.status,
                                                                 result.report);
        // Neither reader took the file as its own kind, so it becomes a plain failure: in the two
        // open modes the caller does not get fileOtherKind back.
        if (result.status == fileOtherKind) result.status = fileUnusable;
    }
    result.restartData = restartData;
    result.identity = identity;
    // Only the check names values; a reading that stops early names none.
    result.failsOnlyTheCheck = result.status == fileUnusable && !result.report.findings.empty();
    // openToCorrect reads restartData and identity from the result, so both must be set before
    // this call.
    if (result.status == fileOk) result.menu = openToCorrect(data, fullName, mode, result);
    return result;
}

// Uses only restartData and identity from the result, not its status, which is why a result that
// fails the check can be passed in as well.
const char* openToCorrect(ProjectData& data, const std::string& fullName, std::int16_t mode,
                          const OpenResult& result) {
    data.restartMode = result.restartData ? restartWork : dataFileWork;
    // Set here too because a converted file skips holdsTheData, which would otherwise set it.
    data.fileDialogDirectory = directoryOf(fullName);
    // A converted file is not one the data could be saved back to.
    if (mode != dialogMode::convertOlder) holdsTheData(data, fullName, result.identity);
    // Saving a data file at once must keep its ratios.
    if (!result.restartData) data.keepSecondaryCompressionInStep();
    return result.restartData ? formName::restartMenu : formName::mainMenu;
}

std::string directoryOf(const std::string& fullName) {
    std::error_code error;
    const fs::path absolute = fs::absolute(fullName, error);
    // Worked out on the name alone, so the file need not exist: "runs/../a.vrk" under /work gives
    // "/work".
    return error ? std::string() : absolute.parent_path().lexically_normal().string();
}

void holdsTheData(ProjectData& data, const std::string& fullName,
                  const std::optional<FileIdentity>& identity) {
    data.currentFilePath = fullName;
    data.currentFileIdentity = identity;
    // With both counts equal the data have no unsaved changes; the next edit makes them differ.
    data.savedEditCount = data.editCount;
    data.fileDialogDirectory = directoryOf(fullName);
}

// weakly_canonical resolves the part of a path that exists, so files not yet written can be
// compared too. If either name cannot be resolved, the names are compared as typed.
bool samePlace(const std::string& a, const std::string& b) {
    std::error_code errorA;
    std::error_code errorB;
    const fs::path placeA = fs::weakly_canonical(a, errorA);
    const fs::path placeB = fs::weakly_canonical(b, errorB);
    return errorA || errorB ? a == b : placeA == placeB;
}

std::string openFailureReason(const std::string& fullName, std::int16_t mode, const OpenResult& result,
                              bool fromCommandLine) {
    std::error_code error;
    const fs::file_status file = fs::status(fullName, error);
    if (!fs::exists(file)) return "not found";
    if (fs::is_directory(file)) return "a directory, not a file";
    if (!fs::is_regular_file(file)) return "not a file that can be read to its end (a device or a pipe)";
    if (::access(fullName.c_str(), R_OK) != 0) return "not readable: you may not read it";
    const FileReport& report = result.report;
    std::string reason;
    if (!report.findings.empty()) {
        reason = "fails the data check: " + describeFinding(report.findings.front());
        if (report.findings.size() > 1) {
            reason += ", and " + std::to_string(report.findings.size() - 1) + " more";
            if (fromCommandLine) reason += " (vrk check lists them all)";
        }
    } else if (report.problem.empty()) {
        reason = "not a data file of either kind";
    } else {
        const ApparentKind kind = apparentKindOfFile(fullName);
        // The older reader takes any restart data for its own; of VOREN's only the hint is true.
        const bool vorenRestart = mode == dialogMode::convertOlder && kind == ApparentKind::restartFile;
        reason = (vorenRestart ? std::string() : report.problem) +
                 otherKindHint(fullName, kind, mode, fromCommandLine);
        if (vorenRestart) reason.erase(0, 2);  // the hint's "; " starts the reason
    }
    return escapeUnprintable(reason);
}

const char* openNamedFile(ProjectData& data, const std::string& fileName, bool convert,
                          const FileRoutines& routines, std::string& problem, OpenResult* outcome) {
    // The starting point for both kinds; openToCorrect changes it when the file turns out to hold
    // restart data.
    data.restartMode = dataFileWork;
    const std::int16_t mode = commandLineMode(convert);
    data.currentFileName = fileName;
    OpenResult result = openFile(data, fileName, mode, routines);
    // A null menu is the sign of failure. On success problem is left as the caller had it.
    if (result.menu == nullptr) problem = openFailureReason(fileName, mode, result, true);
    // Filled on success and failure alike, so a caller can look at failsOnlyTheCheck.
    if (outcome) *outcome = result;
    return result.menu;
}

std::string openedNotice(const ProjectData& data, const std::string& name) {
    // Every warning F2 lists: of the reading, of the print times, of doubtful values.
    const std::size_t count =
        data.readWarnings.size() + warningsBeforeSave(data).size() + plausibilityWarnings(data).size();
    if (count == 0) return {};
    return escapeUnprintable(name) + " opened with " + std::to_string(count) + (count == 1 ? " warning" : " warnings") +
           ": F2 lists them";
}

}  // namespace korvast
