/*
 * Fits a plot axis to a set of values and places values along it. fitAxis chooses the ends and the
 * labelled ticks, and FittedAxis::fraction then maps a value onto 0 to 1 between those ends. The
 * values are taken as they come, and a logarithmic fit takes their log10 at once, so they have to
 * satisfy showable beforehand.
 */
#include "figures/axis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace korvast {

namespace {

// Decades -2 to 3 read as plain numbers; others take a signed exponent of at least two digits, so
// 4 gives 1E+04 and -3 gives 1E-03.
std::string decadeLabel(int decade) {
    static const char* const plain[] = {"0.01", "0.1", "1", "10", "100", "1000"};
    if (decade >= -2 && decade <= 3) return plain[decade + 2];
    const int magnitude = std::abs(decade);
    return std::string("1E") + (decade < 0 ? '-' : '+') + (magnitude < 10 ? "0" : "") +
           std::to_string(magnitude);
}

std::string linearLabel(double value, double step) {
    // As many decimals as the step needs: a step of 0.05 has log10 -1.3, floored to -2, so two; a
    // step of 20 gives none. The 1e-9 keeps a log just under a whole number from adding a digit.
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    if (std::fabs(value) < step * 1e-6) value = 0;  // no "-0.0"
    // Any double in fixed notation fits, with "." in every locale.
    char text[400];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, std::min(decimals, 9));
    return std::string(text, written.ptr);
}

// The smallest of 1, 2, 5 or 10 times a power of ten that covers the span in the wanted intervals:
// span 7 over 5 gives 1.4, so 2. The span must be above zero, since its log is taken.
double niceStep(double span, int intervals) {
    const double raw = span / std::max(1, intervals);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double nice : {1.0, 2.0, 5.0, 10.0})
        if (nice * magnitude >= raw * (1 - 1e-9)) return nice * magnitude;
    return 10 * magnitude;
}

}  // namespace

double FittedAxis::fraction(double v) const {
    const double t = scale == AxisScale::logarithmic ? std::log10(v) : v;
    return (t - low) / (high - low);
}

FittedAxis fitAxis(AxisScale scale, std::vector<double> values, int intervals) {
    FittedAxis axis;
    axis.scale = scale;
    if (scale == AxisScale::logarithmic) {
        int low = 0;
        int high = 1;
        if (!values.empty()) {
            const auto [mn, mx] = std::minmax_element(values.begin(), values.end());
            low = static_cast<int>(std::floor(std::log10(*mn) + 1e-9));
            high = static_cast<int>(std::ceil(std::log10(*mx) - 1e-9));
            // Values all equal to 100 give low and high 2; the extra decade keeps the divisions by
            // high - low from being by zero.
            if (high <= low) high = low + 1;
        }
        axis.low = low;
        axis.high = high;
        for (int d = low; d <= high; ++d)
            axis.ticks.push_back({static_cast<double>(d - low) / (high - low), decadeLabel(d)});
        return axis;
    }
    double mn = 0;
    double mx = 1;
    if (!values.empty()) {
        const auto [a, b] = std::minmax_element(values.begin(), values.end());
        mn = *a;
        mx = *b;
        // Values that are practically equal get a span of their own, which niceStep needs: 5
        // becomes 2.5 to 7.5, and 0 becomes -1 to 1.
        if (mx - mn <= std::fabs(mx) * 1e-9) {
            const double half = mn != 0 ? std::fabs(mn) * 0.5 : 1;
            mn -= half;
            mx += half;
        }
    }
    const double step = niceStep(mx - mn, intervals);
    // Both ends move outward to multiples of the step: 2.3 to 9.1 with step 2 becomes 2 to 10,
    // with five ticks. The 1e-9 stops an end already on a multiple from moving a whole step
    // further.
    axis.low = std::floor(mn / step + 1e-9) * step;
    axis.high = std::ceil(mx / step - 1e-9) * step;
    if (axis.high <= axis.low) axis.high = axis.low + step;
    const int count = static_cast<int>(std::lround((axis.high - axis.low) / step));
    for (int i = 0; i <= count; ++i)
        axis.ticks.push_back({static_cast<double>(i) / count, linearLabel(axis.low + i * step, step)});
    return axis;
}

bool showable(const PlotPoint& point, AxisScale x, AxisScale y) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    if (x == AxisScale::logarithmic && point.x <= 0) return false;
    return !(y == AxisScale::logarithmic && point.y <= 0);
}

}  // namespace korvast
