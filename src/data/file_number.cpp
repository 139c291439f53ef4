#include "data/file_number.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace korvast {

namespace {

// The float's exact value times a power of ten needs up to 152 bits; GCC's
// 128-bit integer plus a split multiplication covers that without a big-number
// routine.
__extension__ typedef unsigned __int128 Wide;

constexpr int largestPowerOf5 = 55;   // 5^55 < 2^128
constexpr int largestPowerOf10 = 38;  // 10^38 < 2^128

template <int Base, int Largest>
constexpr std::array<Wide, Largest + 1> powersOf() {
    std::array<Wide, Largest + 1> powers{};
    powers[0] = 1;
    for (int i = 1; i <= Largest; ++i) powers[i] = powers[i - 1] * Base;
    return powers;
}

constexpr auto powersOf5 = powersOf<5, largestPowerOf5>();
constexpr auto powersOf10 = powersOf<10, largestPowerOf10>();

// floor(mantissa * 2^binaryExponent * 10^decimalShift), exactly, for results
// that fit 64 bits.
std::uint64_t truncatedScaled(std::uint32_t mantissa, int binaryExponent, int decimalShift) {
    if (decimalShift < 0) {
        // Only values of 10^8 and more are scaled down, and those are whole.
        const Wide whole = static_cast<Wide>(mantissa) << binaryExponent;
        return static_cast<std::uint64_t>(whole / powersOf10[-decimalShift]);
    }
    // mantissa * 5^decimalShift = top * 2^64 + bottom
    const Wide power = powersOf5[decimalShift];
    const Wide low = static_cast<Wide>(mantissa) * static_cast<std::uint64_t>(power);
    const Wide high = static_cast<Wide>(mantissa) * static_cast<std::uint64_t>(power >> 64);
    const Wide top = high + (low >> 64);
    const auto bottom = static_cast<std::uint64_t>(low);
    const int shift = binaryExponent + decimalShift;
    if (shift >= 0) return static_cast<std::uint64_t>(((top << 64) | bottom) << shift);
    if (-shift >= 64) return static_cast<std::uint64_t>(top >> (-shift - 64));
    return static_cast<std::uint64_t>(((top << 64) | bottom) >> -shift);
}

char* putText(char* out, const char* text) {
    const std::size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return out + length;
}

char* putZeros(char* out, int count) {
    for (int i = 0; i < count; ++i) *out++ = '0';
    return out;
}

char* putDigits(char* out, const char* digits, int count) {
    std::memcpy(out, digits, static_cast<std::size_t>(count));
    return out + count;
}

constexpr int smallestPowerOfTen = -45;  // 1E-45 is the least text that reads as a single
constexpr int largestPowerOfTen = 38;

// The single that the text "1E<power>" reads as, for every power a single has.
float singleReadForPowerOfTen(int power) {
    static const auto singles = [] {
        std::array<float, largestPowerOfTen - smallestPowerOfTen + 1> read{};
        for (int p = smallestPowerOfTen; p <= largestPowerOfTen; ++p) {
            char text[8] = {'1', 'E', p < 0 ? '-' : '+'};
            text[3] = static_cast<char>('0' + std::abs(p) / 10);
            text[4] = static_cast<char>('0' + std::abs(p) % 10);
            std::from_chars(text, text + 5, read[static_cast<std::size_t>(p - smallestPowerOfTen)]);
        }
        return read;
    }();
    return singles[static_cast<std::size_t>(power - smallestPowerOfTen)];
}

}  // namespace

char* putFileNumber(char* out, float value) {
    char* const start = out;
    if (std::isnan(value)) return putText(out, " NAN ");
    if (std::isinf(value)) return putText(out, value < 0 ? "-INF " : " INF ");
    *out++ = value < 0 ? '-' : ' ';
    if (value == 0) return putText(out, "0 ");

    const auto bits = std::bit_cast<std::uint32_t>(value);
    const int biasedExponent = static_cast<int>((bits >> 23) & 0xFF);
    std::uint32_t mantissa = bits & 0x7FFFFF;
    int binaryExponent = -149;
    if (biasedExponent != 0) {
        mantissa |= 1u << 23;
        binaryExponent = biasedExponent - 150;
    }

    // Power of ten of the leading digit, first estimated from the leading bit
    // (floor(b * log10 2) as 78913 / 2^18), then corrected on the digits.
    const int leadingBit = binaryExponent + 31 - std::countl_zero(mantissa);
    int leadingPower = (leadingBit * 78913) >> 18;
    std::uint64_t eightDigits = truncatedScaled(mantissa, binaryExponent, 7 - leadingPower);
    while (eightDigits < 10'000'000) {
        --leadingPower;
        eightDigits = truncatedScaled(mantissa, binaryExponent, 7 - leadingPower);
    }
    while (eightDigits >= 100'000'000) {
        eightDigits /= 10;  // truncating twice equals truncating once
        ++leadingPower;
    }

    // The eighth digit decides, half up.
    auto kept = static_cast<std::uint32_t>(eightDigits / 10 + (eightDigits % 10 >= 5 ? 1 : 0));
    if (kept == 10'000'000) {
        kept = 1'000'000;
        ++leadingPower;
    }
    // A power of ten's text reads back as the single nearest it, which near
    // 1E+28 and 1E-38 lies below the singles written so and is itself written
    // 9.999999E..; those singles are written as it is, so that every text
    // written reads back as a single written the same way.
    if (kept == 1'000'000) {
        const float readBack = singleReadForPowerOfTen(leadingPower);
        if (readBack < std::fabs(value)) return putFileNumber(start, std::copysign(readBack, value));
    }
    int digitCount = 7;
    while (kept % 10 == 0) {
        kept /= 10;
        --digitCount;
    }
    char digits[7];
    for (int i = digitCount - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + kept % 10);
        kept /= 10;
    }

    const int integerDigits = leadingPower + 1;             // n + e
    const int lastDigitPower = integerDigits - digitCount;  // e
    if (lastDigitPower >= -7 && lastDigitPower <= 7 && integerDigits <= 7) {
        if (integerDigits <= 0) {
            *out++ = '.';
            out = putZeros(out, -integerDigits);
            out = putDigits(out, digits, digitCount);
        } else if (integerDigits >= digitCount) {
            out = putDigits(out, digits, digitCount);
            out = putZeros(out, integerDigits - digitCount);
        } else {
            out = putDigits(out, digits, integerDigits);
            *out++ = '.';
            out = putDigits(out, digits + integerDigits, digitCount - integerDigits);
        }
    } else {
        *out++ = digits[0];
        if (digitCount > 1) {
            *out++ = '.';
            out = putDigits(out, digits + 1, digitCount - 1);
        }
        *out++ = 'E';
        *out++ = leadingPower < 0 ? '-' : '+';
        const int power = std::abs(leadingPower);
        *out++ = static_cast<char>('0' + power / 10);
        *out++ = static_cast<char>('0' + power % 10);
    }
    *out++ = ' ';
    return out;
}

char* putFileInteger(char* out, int value) {
    *out++ = value < 0 ? '-' : ' ';
    // Widened so that the most negative int has a magnitude.
    auto magnitude = static_cast<std::uint32_t>(value < 0 ? -static_cast<std::int64_t>(value) : value);
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (count > 0) *out++ = digits[--count];
    *out++ = ' ';
    return out;
}

std::string formatFileNumber(float value) {
    char text[fileNumberMaxLength];
    return std::string(text, putFileNumber(text, value));
}

std::string formatFileInteger(int value) {
    char text[fileNumberMaxLength];
    return std::string(text, putFileInteger(text, value));
}

}  // namespace korvast
