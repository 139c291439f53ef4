// F1 help on a data field: what the form says of it, with its unit and its
// place in the files taken from the field catalogue.
#pragma once

#include <string>

#include "data/field_catalogue.h"

namespace korvast {

// The words of a field's help that are the form's own.
struct HelpWords {
    const char* about = nullptr;     // what the field is
    const char* accepted = nullptr;  // what the form accepts, after "Accepted: "
    const char* unitNote = nullptr;  // added to the unit line (the fields that share its unit)
};

// The help of the value `at`: lines joined by '\r'.
std::string fieldHelpText(const HelpWords& words, FieldAt at);

}  // namespace korvast
