/*
 * Turns the text of number boxes into doubles and counts, and values back into text. Reading and
 * the two checks on text share one path: leading blanks are dropped and the longest numeric prefix
 * is measured, so they agree on which characters are the number. Conversion goes through
 * std::from_chars and std::to_chars, which ignore the locale and keep the point as ".". Nothing is
 * kept between calls.
 */
#include "text/number_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace korvast {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of `s` that forms a decimal number, 0 if none.
std::size_t numericPrefixLength(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    // A point is taken only with a digit on at least one side: "5." and ".5" are taken whole,
    // while "." alone leaves i where it was and the length becomes 0.
    if (i < s.size() && s[i] == '.') {
        std::size_t afterPoint = i + 1;
        std::size_t fraction = 0;
        while (afterPoint < s.size() && isDigit(s[afterPoint])) {
            ++afterPoint;
            ++fraction;
        }
        if (digits + fraction > 0) {
            i = afterPoint;
            digits += fraction;
        }
    }
    if (digits == 0) return 0;
    // The exponent needs at least one digit of its own. "3E" and "3E+" therefore have length 1,
    // and the rest counts as text after the number.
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

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view withoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return text;
}

// The power of ten of a decimal number's leading digit, near enough to tell a
// number too large for a double from one too small.
long long leadingPower(std::string_view number) {
    // Starting at -1 lets the first non-zero digit before the point give 0. "250" ends at 2;
    // "0.004" loses one for each of the two zeros after the point and ends at -3.
    long long power = -1;
    bool seenNonZero = false;
    bool afterPoint = false;
    std::size_t i = 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        const char c = number[i];
        if (c == '.') {
            afterPoint = true;
        } else if (isDigit(c)) {
            if (!seenNonZero && c != '0') seenNonZero = true;
            if (seenNonZero && !afterPoint) ++power;
            if (!seenNonZero && afterPoint) --power;
        }
    }
    if (i < number.size()) {
        std::string_view exponent = number.substr(i + 1);
        if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
        long long value = 0;
        const auto read = std::from_chars(exponent.data(), exponent.data() + exponent.size(), value);
        // from_chars leaves value untouched when the exponent does not fit a long long, so the
        // sign alone picks the side. The clamp below keeps the sum from overflowing.
        if (read.ec == std::errc::result_out_of_range)
            value = exponent.front() == '-' ? -1'000'000 : 1'000'000;
        power += std::clamp(value, -1'000'000LL, 1'000'000LL);
    }
    return power;
}

// A decimal number of the prefix rule as a double, whatever the locale says.
double decimalValue(std::string_view number) {
    // The number must not be empty, since front() is read at once; both callers leave early when
    // the prefix length is 0.
    const bool negative = number.front() == '-';
    // from_chars takes no leading plus, so either sign comes off here, and a minus is put back at
    // the end.
    if (number.front() == '+' || negative) number.remove_prefix(1);
    double value = 0;
    // The error is the same for 1E400 and 1E-400 and value stays unchanged, so leadingPower,
    // giving 400 and -400, has to tell them apart.
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    // Too many digits give an infinity, which no field can hold, so the forms refuse it.
    if (read.ec == std::errc::result_out_of_range)
        value = leadingPower(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

// The text printf writes for a precision, with "." in every locale.
std::string formatWithPrecision(double value, std::chars_format format, int precision) {
    char buffer[400];  // the longest fixed text of a double with two decimals fits
    // to_chars writes no terminating zero, so the string is built from the start of the buffer and
    // the returned end.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, written.ptr);
}

}  // namespace

double readNumber(std::string_view text) {
    const std::string_view rest = withoutLeadingBlanks(text);
    const std::size_t length = numericPrefixLength(rest);
    if (length == 0) return 0;
    return decimalValue(rest.substr(0, length));
}

bool readsAsOneNumber(std::string_view text) {
    std::string_view rest = withoutLeadingBlanks(text);
    while (!rest.empty() && isBlank(rest.back())) rest.remove_suffix(1);
    // Equal lengths mean that nothing follows the prefix. In "3.5-08" it covers 3 of 6 characters,
    // so the answer is false; a text of blanks alone is empty by now and passes.
    return rest.empty() || numericPrefixLength(rest) == rest.size();
}

namespace {

// A single's limits as "1.401298E-45": seven significant digits, as the files write them.
std::string sevenDigits(float limit) {
    // Six decimals after the one leading digit make the seven significant digits; the largest
    // single becomes "3.402823E+38".
    std::string text = formatWithPrecision(limit, std::chars_format::scientific, 6);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string singleRangeRefusal(std::string_view text) {
    const std::string_view rest = withoutLeadingBlanks(text);
    const std::string_view number = rest.substr(0, numericPrefixLength(rest));
    if (number.empty()) return {};
    // Text beyond the range of a double arrives here as an infinity or as 0, so the two tests
    // below catch it along with text that only a single cannot hold.
    const float single = static_cast<float>(decimalValue(number));
    if (std::isinf(single))
        return "too large for a single: the largest is " + sevenDigits(std::numeric_limits<float>::max());
    // Only the digits before the exponent tell whether zero was meant: "0E5" passes, "1E-60" is
    // refused. Without an exponent the search gives npos, which min turns into the whole length.
    const bool namesZero = std::none_of(number.begin(), number.begin() + static_cast<std::ptrdiff_t>(std::min(number.find_first_of("eE"), number.size())),
                                        [](char c) { return c >= '1' && c <= '9'; });
    if (single == 0 && !namesZero)
        return "too small for a single: the smallest is " + sevenDigits(std::numeric_limits<float>::denorm_min());
    return {};
}

std::int16_t storeCount(double value) {
    // NaN would pass both range tests below, and converting it to an integer is undefined, so it
    // is settled first.
    if (std::isnan(value)) return 0;
    double rounded = std::nearbyint(value);  // default rounding mode: halves to even
    // The limits are tested on the rounded double because a cast from outside the target's range
    // is undefined. 40000 is held at 32767, and 2.5 has already become 2.
    if (rounded > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    if (rounded < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(rounded);
}


std::string formatGeneral(double value) {
    float single = static_cast<float>(value);
    // Tested on the single, so a double too small for one also reads "0", as do minus zero,
    // infinities and NaN.
    if (single == 0 || !std::isfinite(single)) return "0";
    // Shortest round-trip digits of the single, then laid out plainly where that reads well.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, single, std::chars_format::scientific);
    std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::size_t ePos = scientific.find('e');
    bool negative = scientific.front() == '-';
    std::string digits;
    for (char c : scientific.substr(0, ePos))
        if (isDigit(c)) digits += c;
    std::string_view exponentDigits = scientific.substr(ePos + 1);
    if (exponentDigits.front() == '+') exponentDigits.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentDigits.data(), exponentDigits.data() + exponentDigits.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = negative ? "-" : "";
    int n = static_cast<int>(digits.size());
    // True when no digit falls behind the point. 12345678 has 8 digits and exponent 7, so it is
    // written plainly although the exponent is above 6; 1.5E+20 is whole too, but its exponent
    // reaches the limit of 15.
    bool whole = n <= exponent + 1;
    if ((exponent >= -5 && exponent <= 6) || (whole && exponent < 15)) {
        if (exponent >= 0) {
            int integerDigits = exponent + 1;
            // Appended piece by piece: GCC 12 warns, wrongly, about "." + string in Release builds.
            if (n <= integerDigits) {
                text += digits;
                // Zeros fill the places the digits do not reach: 1500 has the digits "15" and gets
                // two more.
                text.append(static_cast<std::size_t>(integerDigits - n), '0');
            } else {
                text.append(digits, 0, static_cast<std::size_t>(integerDigits));
                text += '.';
                text.append(digits, static_cast<std::size_t>(integerDigits));
            }
        } else {
            text += "0.";
            // 0.0025 has exponent -3, so two zeros go between the point and "25".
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
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) text += '0';
    return text + std::to_string(magnitude);
}

std::string formatFixed2(double value) {
    std::string text = formatWithPrecision(value, std::chars_format::fixed, 2);
    // A small negative such as -0.001 rounds to "-0.00"; the sign is dropped so that it reads as
    // plain zero.
    if (text == "-0.00") text = "0.00";
    return text;
}

std::string formatScientific3(double value) {
    // mantissa, 'E', sign, at least two digits
    std::string text = formatWithPrecision(value, std::chars_format::scientific, 3);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A scientific mantissa is 0.000 only for zero itself, so this meets minus zero and leaves
    // small negative values their sign.
    if (text.rfind("-0.000E", 0) == 0) text = text.substr(1);
    return text;
}

}  // namespace korvast
