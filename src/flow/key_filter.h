// The key rules of text boxes whose refused keys are undone at key-up.
#pragma once

#include <string>

#include "data/project_data.h"

namespace korvast {

inline constexpr const char* keyAccepted = "NO ERROR";

// Decides on one key of a numeric box by its code alone: keyFilterStatus becomes
// "NO ERROR", or the text the box held before a refused key.
void numericKeyFilter(ProjectData& data, int keyCode, const std::string& textBefore);

// The file-name box refuses "*", "?", ":" and space and accepts every other key.
void fileNameKeyFilter(ProjectData& data, int keyCode, const std::string& textBefore);

}  // namespace korvast
