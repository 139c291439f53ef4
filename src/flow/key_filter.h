// The key rules of text boxes, and the validators that hold a box to them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/project_data.h"
#include "text/pasted_table.h"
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

// Whether the locale the environment names for numbers (LC_ALL, else
// LC_NUMERIC, else LANG) writes a decimal comma. The program's own locale is
// left as it is: files, vrk and the report never depend on it.
bool userLocaleWritesDecimalComma();
// Whether a "," typed or pasted into a numeric box is taken as the decimal
// point; set once at start from the user's locale.
void setDecimalCommaInBoxes(bool comma);
// How pasted tables write their decimals, as the boxes take them.
DecimalSeparator pastedDecimalSeparator();

// What the bottom line says of a character a numeric box refused, and why.
std::string refusedKeyNotice(char32_t ch);

// Makes `box` a numeric box: the numeric key filter guards its keys and
// pastes, a typed character it refuses is named through `tell` (the bottom
// line), and a decimal comma is the point where the locale writes one.
void makeNumericBox(ui::TextBox& box, ProjectData& data, std::function<void(const std::string&)> tell);

// Why a paste into one box (of a number, or of a line of text) would not go
// in as it is, for the message that refuses it; "" when the box takes it whole.
std::string changedPasteReason(const ui::TextBox& box, std::u32string_view pasted, bool holdsNumber = true);

}  // namespace korvast
