// A file read by vrk as whichever of the two kinds it turns out to be.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "data/consistency_check.h"
#include "data/field_catalogue.h"
#include "data/file_formats.h"
#include "data/project_data.h"

namespace vrk {

using korvast::FileKind;
enum class Outcome { passes, failsCheck, unreadable };

// Every command's exit status.
inline constexpr int exitPass = 0;
inline constexpr int exitFailsCheck = 1;
inline constexpr int exitError = 2;

// A wrong call, and a file that cannot be read or written, said on standard
// error with every name and text escaped; both return exitError.
int wrongCall(const std::string& message);
int fileError(const std::string& fileName, const std::string& problem);
// The check's findings, a line each, escaped.
void listFindings(std::FILE* out, const korvast::FileReport& report);

struct LoadedFile {
    std::unique_ptr<korvast::ProjectData> data = std::make_unique<korvast::ProjectData>();
    FileKind kind = FileKind::data;
    Outcome outcome = Outcome::passes;
    korvast::FileReport report;
};

// Reads fileName as a data file and, when the reader says it is one, as a
// restart data file.
LoadedFile loadEitherKind(const std::string& fileName);

// A copy of the file's data as the program holds them when it opens the file:
// its kind of work set and, for a data file, secondary compression kept in
// step. The check, the forms' refusals and the report judge these.
std::unique_ptr<korvast::ProjectData> dataAsOpened(const LoadedFile& file);

// The warnings of the reading (a line that is not the card expected there, a
// card line of more or fewer values, text after the last value), a line each
// on standard error: the commands that rewrite, list or compare the values
// say them, so that a value read one place later never passes without a word.
void tellReadWarnings(const std::string& fileName, const LoadedFile& file);

const char* kindName(FileKind kind);

// The file text of a value without its sign blank and trailing blank.
std::string shown(float value);

// A value as the file holds it: counts as integers, other numbers as written.
std::string shownValue(korvast::FieldId id, double value);
std::string shownValue(const korvast::ProjectData& data, korvast::FieldAt field);

// The fields a file of kind holds for element index of card, in the file's
// order; of form only, when one is given.
std::vector<korvast::FieldId> fieldsOf(korvast::FileKind kind, korvast::DataCard card,
                                       korvast::InputGroup form = korvast::InputGroup::none, int index = 0);
// The fields of a fillSchedule row that only a row placing fill holds, or the others.
std::vector<korvast::FieldId> placedFillOnly(const std::vector<korvast::FieldId>& fields, bool placedFill);

// "January" for month 1, empty for a number that is no month.
const char* monthName(int month);

}  // namespace vrk
