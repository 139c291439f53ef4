// Every value of a file, grouped and labelled for a person to read.
#pragma once

#include <cstdio>

#include "loaded_file.h"

namespace vrk {

// What an option chosen means, in brackets.
const char* continuationMeaning(int option);
const char* executionMeaning(int option);
// What the value of a field means, in brackets, for an option; empty otherwise.
const char* meaningOf(const korvast::ProjectData& data, korvast::FieldId id);

void dumpDataFile(std::FILE* out, const korvast::ProjectData& data);
void dumpRestartFile(std::FILE* out, const korvast::ProjectData& data);

}  // namespace vrk
