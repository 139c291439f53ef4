// The key rules of text boxes whose refused keys are undone at key-up.
#pragma once

#include <string>

#include "data/project_data.h"

namespace korvast {

inline constexpr const char* keyAccepted = "NO ERROR";

// A key as the rules see it. Some typed characters report the code of a key
// ("%" that of Left, "'" that of Right), so the rules are also told which it was.
struct KeyStroke {
    int code = 0;
    bool typedCharacter = false;
};

// Decides on one key of a numeric box: keyFilterStatus becomes "NO ERROR", or
// the text the box held before a refused key. Digits, "-", ".", "e", "E" and the
// editing and moving keys pass; the characters that merely share a moving key's code
// ("!", the double quote, "#", "%", "&", "'", "(") are refused.
void numericKeyFilter(ProjectData& data, KeyStroke key, const std::string& textBefore);

// The problem description refuses the apostrophe, which would end the title in the file.
void titleKeyFilter(ProjectData& data, KeyStroke key, const std::string& textBefore);

// The file-name box refuses "*", "?" and ":" and accepts every other key
// (spaces too: a name of several words is kept as typed).
void fileNameKeyFilter(ProjectData& data, KeyStroke key, const std::string& textBefore);

}  // namespace korvast
