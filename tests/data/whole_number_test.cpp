/*
 * Checks that isWhole accepts negatives but not NaN or infinity, and that isPositiveWhole refuses
 * zero, negatives, infinity and fractions such as 2.5.
 */
#include "data/whole_number.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvast {
namespace {

TEST(WholeNumberChecks, CompareWithTheIntegerPart) {
    EXPECT_TRUE(isPositiveWhole(2.0));
    EXPECT_FALSE(isPositiveWhole(2.5));
    EXPECT_FALSE(isPositiveWhole(0));
    EXPECT_FALSE(isPositiveWhole(-3));
    EXPECT_TRUE(isWhole(-3));
    EXPECT_FALSE(isWhole(NAN));
    EXPECT_FALSE(isWhole(INFINITY));
    EXPECT_FALSE(isPositiveWhole(INFINITY));
}

}  // namespace
}  // namespace korvast
