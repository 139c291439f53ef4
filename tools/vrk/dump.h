// Every value of a file, grouped and labelled for a person to read.
#pragma once

#include <cstdio>
#include <string>

#include "data/units.h"
#include "loaded_file.h"

namespace vrk {

// What an option chosen means, in brackets.
const char* continuationMeaning(int option);
const char* executionMeaning(int option);
const char* printOptionMeaning(double option);
// What the value of a field means, in brackets, for an option and a month
// ("(June)"); empty otherwise.
std::string meaningOf(const korvast::ProjectData& data, korvast::FieldAt field);

// The system of units of data read as `kind`: a restart data file holds no unit weight of water.
korvast::UnitSystem fileUnitSystem(const korvast::ProjectData& data, FileKind kind);
// Which system the values are in and what tells it, as a sentence.
std::string unitSystemSentence(const korvast::ProjectData& data, FileKind kind);

void dumpDataFile(std::FILE* out, const korvast::ProjectData& data);
void dumpRestartFile(std::FILE* out, const korvast::ProjectData& data);

}  // namespace vrk
