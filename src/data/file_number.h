// Number text of the data files: a sign position, the digits, one trailing blank.
#pragma once

#include <string>

namespace korvast {

// Longest text putFileNumber writes: sign, 7 digits, point, "E-45", blank.
inline constexpr int fileNumberMaxLength = 16;

// A single: its exact decimal value rounded half up to 7 significant digits,
// trailing zeros dropped, in plain form when it has at most 7 integer digits
// and a power of ten from -7 to 7, else in exponent form ("1.23E-06").
// The few singles whose rounded text reads back as another single are
// written as that single is, so that every text written reads back as a
// single written the same way.
// Writes at most fileNumberMaxLength characters and returns the end.
// A value that is not finite is written " NAN " or " INF " ("-INF "), which no
// reader accepts; the writers refuse such data before it reaches a file.
char* putFileNumber(char* out, float value);

// An integer field: sign position, digits without leading zeros, blank.
char* putFileInteger(char* out, int value);

std::string formatFileNumber(float value);
std::string formatFileInteger(int value);

}  // namespace korvast
