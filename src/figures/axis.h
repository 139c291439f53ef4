// The axes of an x-y plot fitted to the values shown: ticks and labels
// (decades on a logarithmic axis), and which points an axis can show.
#pragma once

#include <string>
#include <vector>

namespace korvast {

enum class AxisScale { linear, logarithmic };

struct PlotAxis {
    std::string label;
    AxisScale scale = AxisScale::linear;
};

struct AxisTick {
    double at;  // 0 to 1 along the axis
    std::string label;
};

// One axis fitted to the values it shows: whole decades on a logarithmic axis,
// a round step on a linear one, about `intervals` of them.
struct FittedAxis {
    AxisScale scale = AxisScale::linear;
    double low = 0;  // a decade's exponent on a logarithmic axis
    double high = 1;
    std::vector<AxisTick> ticks;

    // Where a value stands along the axis, 0 at low and 1 at high.
    double fraction(double v) const;
};
FittedAxis fitAxis(AxisScale scale, std::vector<double> values, int intervals);

struct PlotPoint {
    double x = 0;
    double y = 0;
    bool flagged = false;  // drawn with its own mark (a point that needs checking)
};

// Whether axes of these scales can show the point: finite, and above zero on a
// logarithmic axis.
bool showable(const PlotPoint& point, AxisScale x, AxisScale y);

}  // namespace korvast
