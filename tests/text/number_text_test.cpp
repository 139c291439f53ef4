/*
 * Holds the conversion between texts and numbers to tables of expected results: text to double,
 * double to a 16-bit count, double to text, and the refusal of texts that a single cannot hold.
 * The reading and formatting tables each run twice, once in the locale the process has and once in
 * one with a decimal comma, and must give the same results both times. readNumber yields 0 or a
 * cut-off prefix for a malformed text; readsAsOneNumber and singleRangeRefusal are the checks that
 * tell such a text from a good one.
 */
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "decimal_comma_locale.h"

namespace korvast {
namespace {

// EXPECT_DOUBLE_EQ takes zeros of either sign as equal, so a case such as "-0.0001e-330" passes
// with 0 or -0.
struct ReadCase {
    const char* text;
    double value;
};

class ReadNumber : public ::testing::TestWithParam<ReadCase> {};

// An exponent counts only once it has a digit: "1e+" gives 1, as "1e" does. With no numeric prefix
// the result is 0, so "abc" and "--1" cannot be told from a written zero by the value alone.
TEST_P(ReadNumber, TakesTheLongestNumericPrefix) {
    EXPECT_DOUBLE_EQ(readNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// The assertion ends the test when no such locale is active, since the reads would then only
// repeat the test above.
TEST_P(ReadNumber, ReadsThePointInADecimalCommaLocale) {
    testing::DecimalCommaLocale comma;
    ASSERT_TRUE(comma.active()) << "no locale with a decimal comma could be set or made";
    EXPECT_DOUBLE_EQ(readNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Overflow is judged on the whole value: 30 digits with e290 come to about 1.2E+319, past the
// largest double, though an exponent of 290 alone would fit. The exponents of twenty nines do not
// fit a 64-bit integer either, and must still end in infinity or 0. "3.5-08" stops at 3.5 because
// an exponent needs its letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumber,
    ::testing::Values(ReadCase{"", 0}, ReadCase{"abc", 0}, ReadCase{"12", 12}, ReadCase{"1..2", 1},
                      ReadCase{"2.5e3x", 2500}, ReadCase{"  -4.5", -4.5}, ReadCase{"-", 0}, ReadCase{".", 0},
                      ReadCase{".5", 0.5}, ReadCase{"5.", 5}, ReadCase{"1e", 1}, ReadCase{"1e+", 1},
                      ReadCase{"3E-2", 0.03}, ReadCase{"--1", 0}, ReadCase{"+7", 7}, ReadCase{"1-2", 1},
                      ReadCase{"1e999", std::numeric_limits<double>::infinity()},
                      ReadCase{"-1e999", -std::numeric_limits<double>::infinity()},
                      ReadCase{"123456789012345678901234567890e290", std::numeric_limits<double>::infinity()},
                      ReadCase{"1e99999999999999999999", std::numeric_limits<double>::infinity()},
                      ReadCase{"1e-999", 0}, ReadCase{"-0.0001e-330", 0},
                      ReadCase{"1e-99999999999999999999", 0}, ReadCase{"2,5", 2}, ReadCase{"3.5E-08", 3.5e-8},
                      ReadCase{"3.5-08", 3.5}));

// An empty or blank text passes, so a caller that needs a value has to test for blanks itself.
TEST(ReadsAsOneNumber, WholeTextsOnly) {
    for (const char* one :
         {"", "  ", "0", "12", "-4.5", ".5", "5.", "3.5E-08", "3.500E+08", "2e3", " 7 ", "+7"})
        EXPECT_TRUE(readsAsOneNumber(one)) << '"' << one << '"';
    // Several of these still give readNumber a usable prefix: "1..2" reads as 1 and "3.5-08" as
    // 3.5. Here the characters left over are enough to refuse them.
    for (const char* not_one : {"3.5-08", "1.2.3", "--5", "-", ".", "-.", "1e", "3.5E", "1e+", "E5", "1..2",
                                "2,5", "1 2", "0.00a", "e"})
        EXPECT_FALSE(readsAsOneNumber(not_one)) << '"' << not_one << '"';
}

// Rounding halves away from zero would give 3 for 2.5 and -3 for -2.5; 3.5 gives 4 either way.
TEST(StoreCount, RoundsHalvesToEven) {
    EXPECT_EQ(storeCount(2.5), 2);
    EXPECT_EQ(storeCount(3.5), 4);
    EXPECT_EQ(storeCount(-2.5), -2);
    EXPECT_EQ(storeCount(2.6), 3);
    EXPECT_EQ(storeCount(2.4), 2);
    // Values beyond the 16-bit range stop at its ends instead of wrapping round.
    EXPECT_EQ(storeCount(1e9), 32767);
    EXPECT_EQ(storeCount(-1e9), -32768);
}

struct FormatCase {
    // A literal with the f suffix is a single widened to double: 0.04f arrives as about
    // 0.0399999991 and must still be written as 0.04.
    double value;
    const char* general;
    const char* fixed2;
    const char* scientific3;
};

class NumberFormats : public ::testing::TestWithParam<FormatCase> {};

// Shared by both tests below, so the two locales are held to the same texts; EXPECT lets all three
// formats report for one value.
void expectFormats(const FormatCase& c) {
    EXPECT_EQ(formatGeneral(c.value), c.general);
    EXPECT_EQ(formatFixed2(c.value), c.fixed2);
    EXPECT_EQ(formatScientific3(c.value), c.scientific3);
}

TEST_P(NumberFormats, WriteTheExpectedText) { expectFormats(GetParam()); }

TEST_P(NumberFormats, WriteAPointInADecimalCommaLocale) {
    testing::DecimalCommaLocale comma;
    ASSERT_TRUE(comma.active()) << "no locale with a decimal comma could be set or made";
    // Shows that the C library itself now prints a comma. Without this check the formats could
    // pass in a locale that changed nothing.
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.2f", 1.5);
    ASSERT_STREQ(printed, "1,50") << "the locale does not write a decimal comma";
    expectFormats(GetParam());
}

// The general form uses the digits the single needs: 123.456789f takes eight, because 123.4568 is
// already a different single, while 123.4568f takes seven. 1e15f is really 999999986991104, which
// the fixed form spells out and the general form shortens to 1E+15.
INSTANTIATE_TEST_SUITE_P(Cases, NumberFormats,
                         ::testing::Values(FormatCase{0, "0", "0.00", "0.000E+00"},
                                           FormatCase{5, "5", "5.00", "5.000E+00"},
                                           FormatCase{0.04f, "0.04", "0.04", "4.000E-02"},
                                           FormatCase{62.4f, "62.4", "62.40", "6.240E+01"},
                                           FormatCase{-0.5, "-0.5", "-0.50", "-5.000E-01"},
                                           FormatCase{2.5e-9f, "2.5E-09", "0.00", "2.500E-09"},
                                           FormatCase{3.5e-8f, "3.5E-08", "0.00", "3.500E-08"},
                                           FormatCase{0.00002f, "0.00002", "0.00", "2.000E-05"},
                                           FormatCase{1234567, "1234567", "1234567.00", "1.235E+06"},
                                           FormatCase{12345678, "12345678", "12345678.00", "1.235E+07"},
                                           FormatCase{1e15f, "1E+15", "999999986991104.00", "1.000E+15"},
                                           FormatCase{123.456789f, "123.45679", "123.46", "1.235E+02"},
                                           FormatCase{123.4568f, "123.4568", "123.46", "1.235E+02"},
                                           FormatCase{30000, "30000", "30000.00", "3.000E+04"}));

// A written zero is accepted, but a non-zero text that would become zero is refused. The double
// cannot decide that: readNumber gives 0 for "1e-999" as it does for "0". The sign plays no part,
// and an empty refusal means that the text is accepted.
TEST(SingleRangeRefusal, RefusesTextsWhoseSingleIsZeroOrInfinite) {
    const std::string tooSmall = "too small for a single: the smallest is 1.401298E-45";
    const std::string tooLarge = "too large for a single: the largest is 3.402823E+38";
    const struct {
        const char* text;
        std::string refusal;
    } cases[] = {
        {"1e-50", tooSmall},     {"-1E-46", tooSmall},  {"1e-999", tooSmall},   {"0.000000000000000000000000000000000000000000000001", tooSmall},
        {"1e39", tooLarge},      {"-4E+38", tooLarge},  {"1e999", tooLarge},
        {"0", ""},               {"0.000", ""},         {"0E-99999", ""},       {"-0", ""},
        {"1.401298E-45", ""},    {"3.4E+38", ""},       {"2.65", ""},           {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(singleRangeRefusal(c.text), c.refusal) << c.text;
}

}  // namespace
}  // namespace korvast
