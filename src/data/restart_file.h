// The restart data file: the new dredged fill materials and layers with which
// a VOREN run is continued. Its routines are those of the data file, with
// these differences:
// - render: fileKind 2; no check is made and the ratios are written as they
//   stand. Status 2 and an empty text only when the file could not be read
//   back (continuationOption still 0, an apostrophe or a line end in the
//   title, a value that is not finite) or the counts exceed the capacities.
// - hold: fileKind 2.
// - read: status 1 for a data file (only title and fileKind taken), 2 when the
//   file cannot be read or holds more than the arrays hold; no check is made,
//   and only the values the file holds are touched.
#pragma once

#include <string>
#include <string_view>

#include "data/consistency_check.h"
#include "data/project_data.h"

namespace korvast {

std::string renderRestartFile(const ProjectData& data, FileStatus& status, FileReport* report = nullptr);
void writeRestartFile(const ProjectData& data, const std::string& fileName, FileStatus& status,
                      FileReport* report = nullptr);
void holdWhatTheRestartFileHolds(ProjectData& data);
std::string unsavedRestartText(const ProjectData& data);
void readUnsavedRestartText(ProjectData& data, std::string_view text, FileStatus& status,
                            FileReport* report = nullptr);
void readRestartFile(ProjectData& data, const std::string& fileName, FileStatus& status,
                     FileReport* report = nullptr);
void readRestartText(ProjectData& data, std::string_view text, FileStatus& status,
                     FileReport* report = nullptr);

}  // namespace korvast
