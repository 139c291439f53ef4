// Help on the data fields of the entry forms, shown by F1: what the field is,
// the unit it must share with other fields, what the form accepts, and where
// the value goes in the data file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvast {

// The index of an entry that serves every element of a control array.
inline constexpr int everyElement = -2;

struct FieldHelp {
    const char* form;     // registered form name
    const char* control;  // control name
    int index;            // element of a control array, -1 for none, or everyElement
    std::string text;     // lines joined by '\r'
};

const std::vector<FieldHelp>& fieldHelpTable();

// The help of a control (element `index`, -1 for none); nullptr when none.
const char* fieldHelp(std::string_view form, std::string_view control, int index);

}  // namespace korvast
