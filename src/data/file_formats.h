// The two files VOREN reads: their writers and their readers, each routine
// taking the kind of file. The kinds differ in these ways:
// - data file (FileKind::data): rendered with fileKind 1 and, with
//   secondaryCompression 0, every material's ratios .04 and .15, whatever the
//   data hold; the full check is run on the data as written, and on the data
//   as read. A refusal also when the file could not be read back
//   (continuationOption still 0, an apostrophe or a line end in the title, a
//   value that is not finite). Reading it marks a restart data file as the
//   other kind.
// - restart data file (FileKind::restart): the new dredged fill materials and
//   layers with which a VOREN run is continued. Rendered with fileKind 2 and
//   the ratios as they stand; no check is made. A refusal only when the file
//   could not be read back (as above) or the counts exceed the capacities.
//   Reading it marks a data file as the other kind, and touches only the
//   values the file holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/consistency_check.h"
#include "data/project_data.h"

namespace korvast {

enum class FileKind { data, restart };

// The kind of file the work is saved as.
inline FileKind kindOfWork(const ProjectData& data) {
    return data.inRestartWork() ? FileKind::restart : FileKind::data;
}

// The values a file of kind written from data holds, in the file's order;
// whoever lists the values of a file takes them from here.
std::vector<FieldAt> fileFields(FileKind kind, const ProjectData& data);
// Data whose file of kind holds each card of the kind at least once: a layer,
// a material with a table point, the first dredged fill layer and a row after
// it placing fill. Every other value is 0.
ProjectData everyCardOnce(FileKind kind);
// The fields a file of kind holds for element index of card, in their order:
// the first dredged fill layer's (fillSchedule row 1) holds no print time, a
// later row's are all of its card, the fill's included.
std::vector<FieldId> elementFields(FileKind kind, DataCard card, int index);

// The bytes writeFile writes. Returns an empty text and sets status to 2 when
// the file must not be written; report, when given, then receives the reason
// and the findings (the check's, or the refusals').
std::string renderFile(FileKind kind, const ProjectData& data, FileStatus& status,
                       FileReport* report = nullptr);

// Writes the file, replacing fileName only when renderFile renders it: status
// 2 as renderFile (the file system is then untouched), 3 when the file cannot
// be written (nothing is left behind, an old file stays).
void writeFile(FileKind kind, const ProjectData& data, const std::string& fileName, FileStatus& status,
               FileReport* report = nullptr);

// After a save, gives the data what the file holds where it differs from
// them: the file's fileKind and, for a data file without secondary
// compression, the default ratios.
void holdWhatTheFileHolds(FileKind kind, ProjectData& data);

// The file-kind digit that marks a file of the other kind to the reader of
// `kind`, and whether that reader takes a title line with `digit`: any digit
// from 1 to 9 but the other kind's mark.
int otherKindDigit(FileKind kind);
bool readsFileKindDigit(FileKind kind, int digit);

// Unsaved work as the file's text, whatever the check says.
std::string unsavedText(FileKind kind, const ProjectData& data);
// Reads such a text: as readText, but the continuation option may still be 0
// and no check is made. Status 1 for the other kind's text.
void readUnsavedText(FileKind kind, ProjectData& data, std::string_view text, FileStatus& status,
                     FileReport* report = nullptr);

// Loads a file into data. Status 1: the file is of the other kind (only
// title and fileKind taken); 2: it cannot be read, holds more than the arrays
// hold or, for a data file, fails the check. Values read before a failure stay.
void readFile(FileKind kind, ProjectData& data, const std::string& fileName, FileStatus& status,
              FileReport* report = nullptr);
void readText(FileKind kind, ProjectData& data, std::string_view text, FileStatus& status,
              FileReport* report = nullptr);

}  // namespace korvast
