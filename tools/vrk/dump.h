// Every value of a file, grouped and labelled for a person to read.
#pragma once

#include <cstdio>

#include "loaded_file.h"

namespace vrk {

// What an option chosen means, in brackets.
const char* continuationMeaning(int option);
const char* executionMeaning(int option);

void dumpDataFile(std::FILE* out, const korvast::ProjectData& data);
void dumpRestartFile(std::FILE* out, const korvast::ProjectData& data);

}  // namespace vrk
