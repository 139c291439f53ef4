// A file's data as one self-contained HTML page for a project report: every
// value in the words of the forms with its kind of unit, the materials'
// tables with their curves, the layer profile and what the check found.
#pragma once

#include <optional>
#include <string>

#include "file_facts.h"
#include "loaded_file.h"

namespace vrk {

enum class Paper { a4, letter };

// What the header of a page to hand in says beside the data.
struct ReportOptions {
    std::string job;     // --job; empty when not given
    std::string author;  // --author
    Paper paper = Paper::a4;
    std::string madeOn;   // the date the report is made, as 2027-01-05
    std::string version;  // the program's
    std::optional<FileFacts> facts;  // of the file reported, when it could be read again
};

// The paper size of the user's locale (LC_ALL, else LC_PAPER, else LANG), read
// without changing the program's own; A4 when none is known.
Paper localePaper();

// Today's date in the local time zone, as 2027-01-05.
std::string todaysDate();

// The page of a file read by loadEitherKind (not one that is unreadable);
// fileName is named on it as given.
std::string renderReport(const LoadedFile& file, const std::string& fileName, const ReportOptions& options = {});

}  // namespace vrk
