// Replaces a file only with complete contents.
#pragma once

#include <string>

namespace korvast {

// Writes text to a new temporary file in fileName's directory and renames it
// into place, so a failure leaves the old file, or no file, as it was. On
// failure returns false with a one-line reason and removes the temporary file.
bool saveFileWhole(const std::string& fileName, const std::string& text, std::string& problem);

}  // namespace korvast
