// A file's data as one self-contained HTML page for a project report: every
// value in the words of the forms with its kind of unit, the materials'
// tables with their curves, the layer profile and what the check found.
#pragma once

#include <string>

#include "loaded_file.h"

namespace vrk {

// The page of a file read by loadEitherKind (not one that is unreadable);
// fileName is named on it as given.
std::string renderReport(const LoadedFile& file, const std::string& fileName);

}  // namespace vrk
