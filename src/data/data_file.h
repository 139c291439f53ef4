// The data file that VOREN reads: its writer and its reader.
#pragma once

#include <string>
#include <string_view>

#include "data/consistency_check.h"
#include "data/project_data.h"

namespace korvast {

// The bytes writeDataFile writes: fileKind 1 and, with secondaryCompression 0,
// every material's ratios .04 and .15, whatever the data hold; then runs the
// full check of the data as written into status. Returns an empty text and sets
// status to 2 when the file must not be written: the check fails, or the file
// could not be read back (continuationOption still 0, an apostrophe or a line
// end in the title, a value that is not finite). report, when given,
// receives the reason and the check's findings.
std::string renderDataFile(const ProjectData& data, FileStatus& status, FileReport* report = nullptr);

// Writes the data file, replacing fileName only when the data pass: status 2
// as renderDataFile (the file system is then untouched), 3 when the file
// cannot be written (nothing is left behind, an old file stays).
void writeDataFile(const ProjectData& data, const std::string& fileName, FileStatus& status,
                   FileReport* report = nullptr);

// After a save, gives the data what the file holds where it differs from
// them: fileKind 1 and, without secondary compression, the default ratios.
void holdWhatTheDataFileHolds(ProjectData& data);

// Unsaved work as a data file's text, whatever the check says.
std::string unsavedDataText(const ProjectData& data);
// Reads such a text: as readDataText, but the continuation option may still
// be 0 and no check is made. Status 1 for a restart data file's text.
void readUnsavedDataText(ProjectData& data, std::string_view text, FileStatus& status,
                         FileReport* report = nullptr);

// Loads a data file into data, then runs the full check into status. Status 1:
// the file is a restart data file (only title and fileKind taken); 2: it cannot
// be read, holds more than the arrays hold, or fails the check. Values read
// before a failure stay.
void readDataFile(ProjectData& data, const std::string& fileName, FileStatus& status,
                  FileReport* report = nullptr);
void readDataText(ProjectData& data, std::string_view text, FileStatus& status, FileReport* report = nullptr);

}  // namespace korvast
