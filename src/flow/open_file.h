// Opening a data, restart data or older-format file, as the file dialog and
// the command line do.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/consistency_check.h"
#include "data/project_data.h"

namespace korvast {

// The file routines the program calls; tests put their own in place. Each
// sets status and, for a status other than 0, notes the reason in the report.
struct FileRoutines {
    using Routine = std::function<void(ProjectData&, const std::string& fileName, FileStatus&, FileReport&)>;
    Routine readData;
    Routine writeData;
    Routine readRestart;
    Routine writeRestart;
    Routine convertOlder;

    static FileRoutines standard();
};

// What came of opening a file.
struct OpenResult {
    FileStatus status = fileOk;  // 0 once opened, whatever the file's kind
    const char* menu = nullptr;  // the menu to go on with, once opened
    FileReport report;           // why it was not opened
    // Not opened only because the data, read to the end, fail the check: they
    // are in memory, and openToCorrect takes them on.
    bool failsOnlyTheCheck = false;
    bool restartData = false;               // the kind the file was read as
    std::optional<FileIdentity> identity;   // the file's, taken before reading
};

// Opens fullName by `mode` (open a data file, open a restart data file, or
// convert an older file). A file of the other kind is read as that kind and
// switches restartMode, unless that reading fails as well. Once opened, the data keep their secondary
// compression when they hold a start pressure.
OpenResult openFile(ProjectData& data, const std::string& fullName, std::int16_t mode,
                    const FileRoutines& routines);

// Takes on the data read from fullName: the kind of work, the file they came
// from and the directory the next dialog starts in. Also for a result that
// failsOnlyTheCheck, whose data are then worked on as if the file had opened
// (a save stays refused until they pass). The menu to go on with.
const char* openToCorrect(ProjectData& data, const std::string& fullName, std::int16_t mode,
                          const OpenResult& result);

// The absolute directory that holds a file; empty when there is none.
std::string directoryOf(const std::string& fullName);

// Notes that the data came from, or were saved to, the file: a later save over
// it asks first only if another program changed it meanwhile. The next file
// dialog starts in its directory.
void holdsTheData(ProjectData& data, const std::string& fullName, const std::optional<FileIdentity>& identity);

// Whether two names lead to the same place, links followed.
bool samePlace(const std::string& a, const std::string& b);

// Why the file could not be opened by `mode`, in one line for the user: the
// file system's reason, the line where reading failed, or the first value
// that fails the check; and, when it reads as another kind of file, which
// way of opening fits it (for the command line, or for the start form).
// Unprintable bytes from the file are escaped.
std::string openFailureReason(const std::string& fullName, std::int16_t mode, const OpenResult& result,
                              bool fromCommandLine);

// The dialog mode a file named on the command line is opened by.
inline std::int16_t commandLineMode(bool convert) {
    return convert ? dialogMode::convertOlder : dialogMode::openData;
}

// Opens a file named on the command line as the start form's "Edit Existing
// Data File" (or, to convert, "Convert an Existing TEMBRIX Data File") and
// the file dialog would: the menu to show, or nullptr with the reason.
// The result of the opening, when given, for a file that failsOnlyTheCheck.
const char* openNamedFile(ProjectData& data, const std::string& fileName, bool convert,
                          const FileRoutines& routines, std::string& problem, OpenResult* outcome = nullptr);

// The bottom line after a file named `name` opened with warnings of its
// reading ("NAME opened with 2 warnings: F2 lists them"); empty without any.
std::string openedNotice(const ProjectData& data, const std::string& name);

}  // namespace korvast
