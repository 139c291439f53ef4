#include "data/file_number.h"

#include "data/value_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>

namespace korvast {
namespace {

struct NumberCase {
    float value;
    const char* text;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << '|' << c.text << '|'; }

class FileNumberText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FileNumberText, IsWrittenExactly) {
    EXPECT_EQ(formatFileNumber(GetParam().value), GetParam().text) << "value " << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    DocumentedExamples, FileNumberText,
    ::testing::Values(NumberCase{100, " 100 "}, NumberCase{0.04f, " .04 "}, NumberCase{-0.5f, "-.5 "},
                      NumberCase{62.4f, " 62.4 "}, NumberCase{0.0001f, " .0001 "},
                      NumberCase{0.0000012f, " .0000012 "}, NumberCase{0.00000123f, " 1.23E-06 "},
                      NumberCase{2.5E-9f, " 2.5E-09 "}, NumberCase{123.456789f, " 123.4568 "},
                      NumberCase{0, " 0 "}, NumberCase{5, " 5 "}, NumberCase{0.9f, " .9 "},
                      NumberCase{1E-7f, " .0000001 "}, NumberCase{1.5E-8f, " 1.5E-08 "},
                      NumberCase{1.23E-6f, " 1.23E-06 "}, NumberCase{1E7f, " 1E+07 "},
                      NumberCase{1234567, " 1234567 "}, NumberCase{12345678, " 1.234568E+07 "},
                      NumberCase{3.5E-08f, " 3.5E-08 "}, NumberCase{0.000002f, " .000002 "}));

// The exact decimal value decides: a dropped 5 followed by nothing rounds up,
// whatever the parity of the digit before it; carries run through every digit
// (0.01f, 1E-6f and 9.9999998E+10f lie just below their powers of ten).
INSTANTIATE_TEST_SUITE_P(
    RoundingHalfUp, FileNumberText,
    ::testing::Values(NumberCase{12345675, " 1.234568E+07 "}, NumberCase{12345665, " 1.234567E+07 "},
                      NumberCase{1234567.5f, " 1234568 "}, NumberCase{1234566.5f, " 1234567 "},
                      NumberCase{123456.75f, " 123456.8 "}, NumberCase{123456.65625f, " 123456.7 "},
                      NumberCase{9999999.5f, " 1E+07 "}, NumberCase{0.01f, " .01 "},
                      NumberCase{1E-6f, " .000001 "}, NumberCase{9.9999998E+10f, " 1E+11 "},
                      NumberCase{-12345665, "-1.234567E+07 "}, NumberCase{0.1f, " .1 "},
                      NumberCase{1.0000001f, " 1 "}, NumberCase{16777215, " 1.677722E+07 "}));

INSTANTIATE_TEST_SUITE_P(
    Extremes, FileNumberText,
    ::testing::Values(NumberCase{-0.0f, " 0 "}, NumberCase{3.4028235E38f, " 3.402823E+38 "},
                      NumberCase{1.17549435E-38f, " 1.175494E-38 "}, NumberCase{1.4E-45f, " 1.401298E-45 "},
                      NumberCase{-1E-40f, "-9.999946E-41 "}, NumberCase{9999999, " 9999999 "},
                      NumberCase{0.12345678f, " .1234568 "}, NumberCase{1E-8f, " 1E-08 "},
                      NumberCase{0.00000001234f, " 1.234E-08 "}, NumberCase{1.2E7f, " 1.2E+07 "},
                      NumberCase{1000000, " 1000000 "}));

// A power of ten's text can read back as a single below the ones written so,
// and that single is written 9.999999E..: those are written as it is.
INSTANTIATE_TEST_SUITE_P(
    PowersOfTenThatReadBackAsAnotherSingle, FileNumberText,
    ::testing::Values(NumberCase{0x1.027e72p+93f, " 9.999999E+27 "}, NumberCase{0x1.027e74p+93f, " 9.999999E+27 "},
                      NumberCase{0x1.027e7ap+93f, " 9.999999E+27 "}, NumberCase{-0x1.027e76p+93f, "-9.999999E+27 "},
                      NumberCase{0x1.b38fbcp-127f, " 9.999999E-39 "}, NumberCase{0x1.b38fc8p-127f, " 9.999999E-39 "},
                      NumberCase{0x1.027e7cp+93f, " 1.000001E+28 "}, NumberCase{10.000001f, " 10 "},
                      NumberCase{1E28f, " 9.999999E+27 "}));

float readBack(const std::string& text) {
    float value = 0;
    const std::size_t start = text[0] == ' ' ? 1 : 0;
    EXPECT_TRUE(parseNumberItem(std::string_view(text).substr(start, text.size() - 1 - start), value))
        << '|' << text << '|';
    return value;
}

TEST(FileNumberText, EveryTextWrittenReadsBackAsASingleWrittenTheSameWay) {
    // Near powers of ten the singles are spaced closer or wider than the texts
    // of seven digits, so that is where a text can read back as another single.
    for (int power = -45; power <= 38; ++power) {
        const float nearest = readBack(" 1E" + std::string(power < 0 ? "-" : "+") + std::to_string(std::abs(power)) + " ");
        float value = nearest;
        for (int step = 0; step < 64; ++step) value = std::nextafter(value, 0.0f);
        for (int step = 0; step < 128 && std::isfinite(value); ++step, value = std::nextafter(value, HUGE_VALF)) {
            const std::string text = formatFileNumber(value);
            ASSERT_EQ(formatFileNumber(readBack(text)), text) << std::hexfloat << value;
            if (value != 0) {
                ASSERT_EQ(formatFileNumber(-value), "-" + text.substr(1));
            }
        }
    }
}

// Independent reference: the exact expansion from to_chars (every float is a
// double, and 120 digits hold every float's expansion), rounded half up on the
// digit string, then laid out by the plain/exponent rule; a text that reads
// back as a single written otherwise gives way to that single's text.
std::string halfUpText(float value) {
    if (value == 0) return " 0 ";
    char buffer[256];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(value)),
                                   std::chars_format::scientific, 120)
                         .ptr;
    std::string mantissa(buffer, 1);
    mantissa += std::string(buffer + 2, buffer + 122);
    int power = std::stoi(std::string(buffer + 123, end));
    std::string digits = mantissa.substr(0, 7);
    if (mantissa[7] >= '5') {
        int i = 6;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0) {
            digits = "1000000";
            ++power;
        } else {
            ++digits[i];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int n = static_cast<int>(digits.size());
    const int e = power - n + 1;
    std::string text = value < 0 ? "-" : " ";
    if (e >= -7 && e <= 7 && n + e <= 7) {
        if (n + e <= 0) {
            text += "." + std::string(-(n + e), '0') + digits;
        } else if (e >= 0) {
            text += digits + std::string(e, '0');
        } else {
            text += digits.substr(0, n + e) + "." + digits.substr(n + e);
        }
    } else {
        text += digits.substr(0, 1);
        if (n > 1) {
            text += '.';
            text += digits.substr(1);
        }
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", power < 0 ? '-' : '+', std::abs(power));
        text += exponent;
    }
    return text + " ";
}

std::string referenceText(float value) {
    const std::string text = halfUpText(value);
    if (value == 0) return text;
    const std::string readBackText = halfUpText(readBack(text));
    return readBackText == text ? text : readBackText;
}

TEST(FileNumberReference, AgreesOnRandomBitPatternsOfEveryExponent) {
    std::mt19937 random(20240611);
    for (std::uint32_t biased = 0; biased < 255; ++biased) {
        for (int sample = 0; sample < 2000; ++sample) {
            const std::uint32_t bits = (random() & 0x807FFFFFu) | (biased << 23);
            const auto value = std::bit_cast<float>(bits);
            ASSERT_EQ(formatFileNumber(value), referenceText(value)) << "bits 0x" << std::hex << bits;
        }
    }
}

TEST(FileNumberReference, AgreesOnEveryExactTieOfEightDigits) {
    // Whole numbers ending in 5 between 10^7 and 2^24 are exact ties at the
    // eighth digit; so are their halves and quarters scaled down by 10 and 100.
    for (std::uint32_t whole = 10000005; whole < (1u << 24); whole += 10 * 997) {
        for (float value : {static_cast<float>(whole), whole / 10.0f, whole / 100.0f}) {
            ASSERT_EQ(formatFileNumber(value), referenceText(value)) << value;
        }
    }
}

struct IntegerCase {
    int value;
    const char* text;
};

TEST(FileIntegerText, SignPositionDigitsAndBlank) {
    const IntegerCase cases[] = {{0, " 0 "},
                                 {1, " 1 "},
                                 {100, " 100 "},
                                 {-7, "-7 "},
                                 {32767, " 32767 "},
                                 {-32768, "-32768 "},
                                 {INT32_MIN, "-2147483648 "}};
    for (const IntegerCase& c : cases) EXPECT_EQ(formatFileInteger(c.value), c.text);
}

TEST(FileNumberText, NonFiniteValuesAreMarkedUnreadable) {
    EXPECT_EQ(formatFileNumber(NAN), " NAN ");
    EXPECT_EQ(formatFileNumber(-INFINITY), "-INF ");
}

}  // namespace
}  // namespace korvast
