/*
 * Turns typed text into numbers and numbers back into text. Reading finds the longest decimal
 * prefix and converts only that, so trailing text is ignored and text without a number gives 0.
 * Counts are rounded and clamped to 16 bits, and the formatters lay a value out in general, fixed
 * or scientific form. The functions share no state and may be called in any order.
 */
#include "flow/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace korvast {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of `s` that forms a decimal number, 0 if none.
std::size_t numericPrefixLength(std::string_view s) {
    // i moves past the point or the exponent only once that part is complete: "12e+" gives 2, the
    // length of "12".
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        std::size_t afterPoint = i + 1;
        std::size_t fraction = 0;
        while (afterPoint < s.size() && isDigit(s[afterPoint])) {
            ++afterPoint;
            ++fraction;
        }
        // Digits on either side of the point are enough: "5." and ".5" count, a lone "." does not.
        if (digits + fraction > 0) {
            i = afterPoint;
            digits += fraction;
        }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t exponentDigits = 0;
        while (j < s.size() && isDigit(s[j])) {
            ++j;
            ++exponentDigits;
        }
        if (exponentDigits > 0) i = j;
    }
    return i;
}

}  // namespace

double readNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
    std::string_view rest = text.substr(start);
    std::size_t length = numericPrefixLength(rest);
    if (length == 0) return 0;
    // strtod needs a terminated string. Handing it only the prefix also keeps out forms it would
    // accept by itself, such as "inf" or "0x10", which reads as 0 here.
    std::string prefix(rest.substr(0, length));
    // Too many digits give an infinity, which no field can hold, so the forms refuse it.
    return std::strtod(prefix.c_str(), nullptr);
}

std::int16_t storeCount(double value) {
    // NaN would pass both range tests below and reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // 2.5 becomes 2 and 3.5 becomes 4.
    double rounded = std::nearbyint(value);  // default rounding mode: halves to even
    // Limits are tested while the value is still a double, since casting one out of range is
    // undefined: 40000 is stored as 32767.
    if (rounded > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    if (rounded < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(rounded);
}

// An infinity equals its own floor, so it has to be ruled out first.
bool isWhole(double value) { return std::isfinite(value) && value == std::floor(value); }

bool isPositiveWhole(double value) { return value > 0 && isWhole(value); }

std::string formatGeneral(double value) {
    float single = static_cast<float>(value);
    if (single == 0 || !std::isfinite(single)) return "0";
    // Shortest round-trip digits of the single, then laid out plainly where that reads well.
    char buffer[32];
    // 1234.5 arrives as "1.2345e+03", which is split below into the digits "12345" and the
    // exponent 3.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, single, std::chars_format::scientific);
    std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::size_t ePos = scientific.find('e');
    bool negative = scientific.front() == '-';
    std::string digits;
    for (char c : scientific.substr(0, ePos))
        if (isDigit(c)) digits += c;
    int exponent = std::atoi(std::string(scientific.substr(ePos + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = negative ? "-" : "";
    int n = static_cast<int>(digits.size());
    // Whole when no digit falls right of the point: 1.5e7 has 2 digits and 8 integer places, so it
    // prints as 15000000, while 1e15 goes to exponent form.
    bool whole = n <= exponent + 1;
    if ((exponent >= -5 && exponent <= 6) || (whole && exponent < 15)) {
        if (exponent >= 0) {
            int integerDigits = exponent + 1;
            // Appended piece by piece: GCC 12 warns, wrongly, about "." + string in Release builds.
            if (n <= integerDigits) {
                text += digits;
                text.append(static_cast<std::size_t>(integerDigits - n), '0');
            } else {
                text.append(digits, 0, static_cast<std::size_t>(integerDigits));
                text += '.';
                text.append(digits, static_cast<std::size_t>(integerDigits));
            }
        } else {
            text += "0.";
            // 0.0025 has the digits "25" and exponent -3, so two zeros follow the point.
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        }
        return text;
    }
    text += digits[0];
    if (n > 1) {
        text += '.';
        text.append(digits, 1);
    }
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + exponentText;
}

std::string formatFixed2(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    // A small negative such as -0.001 rounds to "-0.00"; the sign is dropped.
    if (text == "-0.00") text = "0.00";
    return text;
}

std::string formatScientific3(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3E", value);
    std::string text = buffer;  // mantissa, 'E', sign, at least two digits
    // The mantissa is 0.000 only for zero itself, so this takes the sign off a negative zero.
    if (text.rfind("-0.000E", 0) == 0) text = text.substr(1);
    return text;
}

}  // namespace korvast
