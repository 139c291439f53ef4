// A small x-y plot drawn in character cells: axes with ticks and labels
// (decades on a logarithmic axis), the points marked and joined in order.
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"

namespace korvast::ui {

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

// Braille cells give 2 by 4 dots a cell; plain cells one dot a cell in ASCII,
// for terminals that show nothing beyond it.
enum class PlotCells { braille, plain };

class Plot : public Control {
public:
    using Control::Control;

    void setAxes(PlotAxis x, PlotAxis y) {
        x_ = std::move(x);
        y_ = std::move(y);
        markDirty();
    }
    void setPoints(std::vector<PlotPoint> points) {
        points_ = std::move(points);
        markDirty();
    }
    void setCells(PlotCells cells) {
        cells_ = cells;
        markDirty();
    }

    // Caption in the first row, the y label in the second, the x label in the
    // last. Points the axes cannot show (not finite, or not above zero on a
    // logarithmic axis) are left out and break the line.
    void draw(Screen& screen) const override;

private:
    bool showable(const PlotPoint& point) const;

    PlotAxis x_;
    PlotAxis y_;
    std::vector<PlotPoint> points_;
    PlotCells cells_ = PlotCells::braille;
};

}  // namespace korvast::ui
