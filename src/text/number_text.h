// How numbers move between text boxes and the project data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvast {

// Reads the longest decimal prefix after leading blanks (sign, digits, point,
// exponent) and ignores the rest; a text without one reads as 0, one beyond the
// range of a double as an infinity. Here, as in the formats below, the point is
// "." whatever the locale.
double readNumber(std::string_view text);

// True when the whole text, blanks around it aside, is that one number, or
// nothing: "3.5E-08" and "" do, "3.5-08", "1.2.3", "--5", "-" and "." do not.
bool readsAsOneNumber(std::string_view text);

// Why a single cannot hold the number a text names, or "" when it can: a text
// that is not zero but whose single would be 0 or infinite. Every way a number
// gets in (box, paste, CSV, JSON) refuses such a text with these words, so
// nothing is stored as 0 or as an infinity without a word. The text is read
// as readNumber reads it.
std::string singleRangeRefusal(std::string_view text);

// Value of a count field: nearest whole number, halves to the even neighbour,
// held within the 16-bit range.
std::int16_t storeCount(double value);

// The general number format: no leading blank, a whole number without a point,
// otherwise the fewest digits that give back the single-precision value.
std::string formatGeneral(double value);

// Fixed two decimals, as "0.00" formats (leading zero kept).
std::string formatFixed2(double value);

// Three-decimal scientific, as "0.000E+00" formats.
std::string formatScientific3(double value);

}  // namespace korvast
