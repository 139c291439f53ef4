// What vrk check finds in a file, gathered once for its lines and its JSON.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/consistency_check.h"
#include "loaded_file.h"

namespace vrk {

enum class Severity { error, refusal, warning };

// One line of vrk check: a value that fails the check (error), a value its
// entry form refuses (refusal), or a warning of the reading, of the print
// times or of a doubtful value.
struct CheckMessage {
    Severity severity = Severity::error;
    std::optional<korvast::FieldId> field;
    std::string item;   // "material 2"; empty for a warning of the reading
    int index = 0;      // the element of the field: material, layer, fillSchedule row or month; 0 for none
    int tableRow = 0;   // a property table's point; 0 for none
    int line = 0;       // in the file; 0 when not known
    long card = 0;
    std::string text;   // as the line says it, after its indent, not yet escaped
};

struct CheckedFile {
    std::string name;
    std::optional<FileKind> kind;  // none for a file that cannot be read
    std::string problem;           // why it cannot be read
    bool failsCheck = false;
    std::vector<CheckMessage> messages;

    std::size_t count(Severity severity) const;
    // The exit status of its check.
    int status(bool strict) const;
};

// The check of a file read by loadEitherKind, with what its forms refuse
// (which only the program with its forms can find).
CheckedFile checkedFile(const std::string& name, const LoadedFile& file,
                        const std::vector<korvast::CheckFinding>& refusals);
CheckedFile unreadableFile(const std::string& name, const std::string& problem);

// The lines vrk check prints of a readable file, every text escaped.
std::string checkLines(const CheckedFile& file);

// Every file's check as one JSON document (ASCII, names and texts as JSON strings).
std::string checkJson(const std::vector<CheckedFile>& files, bool strict);

}  // namespace vrk
