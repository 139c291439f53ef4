// A small x-y plot drawn in character cells: axes with ticks and labels
// (decades on a logarithmic axis), the points marked and joined in order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figures/axis.h"
#include "ui/controls.h"

namespace korvast::ui {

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
    struct Frame;
    std::optional<Frame> fitFrame(const Rect& bounds) const;
    void drawAxes(Screen& screen, const Frame& frame) const;
    void drawCurve(Screen& screen, const Frame& frame) const;

    PlotAxis x_;
    PlotAxis y_;
    std::vector<PlotPoint> points_;
    PlotCells cells_ = PlotCells::braille;
};

}  // namespace korvast::ui
