// Whether a number is whole, as counts, months and identification numbers must be.
#pragma once

#include <cmath>

namespace korvast {

// Equal to its integer part; an infinity or NaN is not.
inline bool isWhole(double value) { return std::isfinite(value) && value == std::floor(value); }

// A whole number greater than zero.
inline bool isPositiveWhole(double value) { return value > 0 && isWhole(value); }

}  // namespace korvast
