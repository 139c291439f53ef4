// F1 help on a data field: what the form says of it, with its unit and its
// place in the files taken from the field catalogue.
#pragma once

#include <string>
#include <string_view>

#include "data/field_catalogue.h"
#include "data/project_data.h"

namespace korvast {

// The words of a field's help that are the form's own.
struct HelpWords {
    const char* about = nullptr;  // what the field is
    // What the form accepts, after "Accepted: ", of a control without checks;
    // a box with checks has these words from its checks.
    const char* accepted = nullptr;
    const char* unitNote = nullptr;      // added to the unit line (the fields that share its unit)
    const char* acceptedNote = nullptr;  // what the form adds to the words of a box's checks
};

// The help of the value `at`: lines joined by '\r'; `accepted` follows "Accepted: ".
// The unit is named in the system of units of `data` where they tell one.
std::string fieldHelpText(const HelpWords& words, std::string_view accepted, FieldAt at, const ProjectData& data);
// Of a control without checks: the form's own accepted words.
inline std::string fieldHelpText(const HelpWords& words, FieldAt at, const ProjectData& data) {
    return fieldHelpText(words, words.accepted, at, data);
}

}  // namespace korvast
