// The values in which two files of one kind differ.
#pragma once

#include <string>
#include <vector>

#include "loaded_file.h"

namespace vrk {

// Where a value stands in a file; line 0 when the file does not hold it.
struct ValuePlace {
    int line = 0;
    long card = 0;
};

struct Difference {
    korvast::FieldAt at;
    std::string before;  // "none" when the first file does not hold the value
    std::string after;   // "none" when the second does not
    ValuePlace first;
    ValuePlace second;
};

// Compares two files read as `kind` value by value, tables point by point,
// in the order of the first file, then the values only the second holds.
// Spacing and the way a number is written do not count, only the values.
std::vector<Difference> compareFiles(const korvast::ProjectData& first, const korvast::ProjectData& second);

// "materials: dredged fill material 21, point 4, effective stress: 120 → 125, line 31, card 105"
std::string describeDifference(const Difference& difference, const korvast::ProjectData& first,
                               const korvast::ProjectData& second, FileKind kind);

// vrk diff A B: exit 0 when the data are the same, 1 when they differ, 2 when
// a file cannot be read or the two are of different kinds.
int diffFiles(const std::vector<std::string>& files);

}  // namespace vrk
