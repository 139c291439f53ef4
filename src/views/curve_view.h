// The curves of a material's table: void ratio against effective stress and
// against permeability, both on logarithmic axes, with the points that break
// the expected order listed under them.
#pragma once

#include <string>
#include <vector>

#include "figures/curves.h"
#include "ui/app.h"
#include "ui/form.h"
#include "views/plot.h"

namespace korvast {

// Where the points come from, and so where Escape leads back to.
enum class CurveSource { tablePage, databaseRecord };

class CurveView : public ui::Form {
public:
    enum class Layout { sideBySide, stressOnly, permeabilityOnly };

    CurveView(std::string caption, const TablePoints& points, ui::PlotCells cells,
              CurveSource source = CurveSource::tablePage);

    const bool& closed() const { return closed_; }

private:
    void arrange();

    ui::Plot& stress_;
    ui::Plot& permeability_;
    Layout layout_ = Layout::sideBySide;
    bool closed_ = false;
};

// Shows the view over the forms on screen until Escape.
void showCurves(ui::App& app, std::string caption, const TablePoints& points,
                CurveSource source = CurveSource::tablePage);

}  // namespace korvast
