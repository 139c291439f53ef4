// A file read by vrk as whichever of the two kinds it turns out to be.
#pragma once

#include <memory>
#include <string>

#include "data/consistency_check.h"
#include "data/project_data.h"

namespace vrk {

enum class FileKind { data, restart };
enum class Outcome { passes, failsCheck, unreadable };

struct LoadedFile {
    std::unique_ptr<korvast::ProjectData> data = std::make_unique<korvast::ProjectData>();
    FileKind kind = FileKind::data;
    Outcome outcome = Outcome::passes;
    korvast::FileReport report;
};

// Reads fileName as a data file and, when the reader says it is one, as a
// restart data file.
LoadedFile loadEitherKind(const std::string& fileName);

const char* kindName(FileKind kind);

// "January" for month 1.
const char* monthName(int month);

// The file text of a value without its sign blank and trailing blank.
std::string shown(float value);

}  // namespace vrk
