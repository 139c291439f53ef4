// The key rules of text boxes, and the validators that hold a box to them.
#pragma once

#include <string>

#include "data/project_data.h"
#include "ui/controls.h"
#include "ui/event.h"

namespace korvast {

inline constexpr const char* keyAccepted = "NO ERROR";

// A rule decides on one key: keyFilterStatus becomes "NO ERROR", or the text
// the box held before a refused key.
using KeyRule = void (*)(ProjectData& data, const ui::Event& key, const std::string& textBefore);

// Digits, "-", ".", "e", "E" and the editing and moving keys pass; the characters
// that merely share a moving key's code ("!", the double quote, "#", "%", "&",
// "'", "(") are refused, and so is Home.
void numericKeyFilter(ProjectData& data, const ui::Event& key, const std::string& textBefore);

// The problem description refuses what a title may not hold (isTitleCharacter):
// the apostrophe, which would end the title in the file, and control characters.
void titleKeyFilter(ProjectData& data, const ui::Event& key, const std::string& textBefore);

// The file-name box refuses "*", "?" and ":" and accepts every other key
// (spaces too: a name of several words is kept as typed).
void fileNameKeyFilter(ProjectData& data, const ui::Event& key, const std::string& textBefore);

// Holds a box to a rule, for typed keys and pasted characters alike. A refused
// key that would leave the text as it is (Home) keeps its move: the rule
// guards what the box holds, not where its caret stands.
ui::TextBox::Validator keyRuleValidator(ProjectData& data, KeyRule rule);

}  // namespace korvast
