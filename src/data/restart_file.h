// The restart data file: the new dredged fill materials and layers with which
// a VOREN run is continued.
#pragma once

#include <string>
#include <string_view>

#include "data/consistency_check.h"
#include "data/project_data.h"

namespace korvast {

// The bytes writeRestartFile writes; sets fileKind to 2. No check is made and
// the ratios are written as they stand. Returns an empty text and sets status
// to 2 when the file could not be read back (continuationOption still 0, an
// apostrophe or a line end in the title, a value that is not finite) or the
// counts exceed the capacities.
std::string renderRestartFile(ProjectData& data, FileStatus& status, FileReport* report = nullptr);

// Writes the restart data file, replacing fileName only with a complete file:
// status 2 as renderRestartFile, 3 when the file cannot be written.
void writeRestartFile(ProjectData& data, const std::string& fileName, FileStatus& status,
                      FileReport* report = nullptr);

// Unsaved restart work as a restart data file's text, whatever could be read
// back: made from a copy, so the data are untouched.
std::string unsavedRestartText(ProjectData data);
// Reads such a text: as readRestartText, but the continuation option may
// still be 0. Status 1 for a data file's text.
void readUnsavedRestartText(ProjectData& data, std::string_view text, FileStatus& status,
                            FileReport* report = nullptr);

// Loads a restart data file. Status 1: the file is a data file (only title and
// fileKind taken); 2: it cannot be read or holds more than the arrays hold.
// Only the values the file holds are touched.
void readRestartFile(ProjectData& data, const std::string& fileName, FileStatus& status,
                     FileReport* report = nullptr);
void readRestartText(ProjectData& data, std::string_view text, FileStatus& status,
                     FileReport* report = nullptr);

}  // namespace korvast
