// What the title of a run may hold: the problem description's box takes no
// more, and vrk holds every other way in to the same rule.
#pragma once

#include <string>
#include <string_view>

namespace korvast {

// The title line then fits a card of 80 columns.
inline constexpr int longestTitle = 67;

// Printable characters but the apostrophe, which would end the title in the
// file: no control character (C0, DEL or C1), no NUL.
bool isTitleCharacter(char32_t ch);

// Why the title box could not hold this title, or "" when it could.
std::string titleRefusal(std::u32string_view title);

}  // namespace korvast
