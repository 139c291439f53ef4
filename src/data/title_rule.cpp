/*
 * Judges a title one code point at a time and returns the first reason against it, testing the
 * characters before the length.
 */
#include "data/title_rule.h"

#include <cstdio>

namespace korvast {

bool isTitleCharacter(char32_t ch) {
    const bool control = ch < U' ' || ch == 0x7F || (ch >= 0x80 && ch < 0xA0);
    return !control && ch != U'\'';
}

std::string titleRefusal(std::u32string_view title) {
    for (const char32_t ch : title) {
        if (ch == U'\'')
            return "holds an apostrophe, which the title box refuses (the file encloses the title in "
                   "apostrophes)";
        if (!isTitleCharacter(ch)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
            return std::string("holds the control character ") + code + ", which the title box refuses";
        }
    }
    // The length counts code points, not bytes, so 67 letters that take two bytes each in UTF-8
    // pass and 68 do not.
    if (title.size() > static_cast<std::size_t>(longestTitle))
        return "has " + std::to_string(title.size()) + " characters, more than the " + std::to_string(longestTitle) +
               " the title box holds";
    return {};
}

}  // namespace korvast
