// The curves of a material's table: void ratio against effective stress and
// against permeability, both on logarithmic axes, with the points that break
// the expected order listed under them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/app.h"
#include "ui/form.h"
#include "views/plot.h"

namespace korvast {

struct CurvePoint {
    int number = 0;  // point number in the table, from 1
    double voidRatio = 0;
    double effectiveStress = 0;
    double permeability = 0;
};

struct CurveFinding {
    int point = 0;
    bool stressCurve = false;        // marks the point on the void ratio - stress curve
    bool permeabilityCurve = false;  // ... on the void ratio - permeability curve
    std::string text;
};

// The table's points as a page holds them: `value(row, column)` for rows 1 to
// 60 and columns 1 (void ratio), 2 (effective stress), 3 (permeability).
struct TablePoints {
    std::vector<CurvePoint> inUse;  // from point 1 to the first empty one
    std::vector<int> afterGap;      // points with values beyond that empty one
};
TablePoints tablePoints(const std::function<double(int row, int column)>& value, int rows);

// Along the table the void ratio falls while the effective stress rises and
// the permeability falls; stresses and permeabilities are above zero.
std::vector<CurveFinding> curveFindings(const std::vector<CurvePoint>& points);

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
