// Replaces a file only with complete contents.
#pragma once

#include <string>

#include "data/consistency_check.h"
#include "data/project_data.h"

namespace korvast {

// Writes text to a new temporary file in fileName's directory and renames it
// into place, so a failure leaves the old file, or no file, as it was. On
// failure returns false with a one-line reason and removes the temporary file.
bool saveFileWhole(const std::string& fileName, const std::string& text, std::string& problem);

// Saves what a writer rendered, unless it refused the data (status 2); a save
// that fails makes status 3, with the reason noted.
void saveRendered(const std::string& fileName, const std::string& text, FileStatus& status,
                  FileReport* report);

}  // namespace korvast
