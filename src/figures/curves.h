// The curves of a material's table: its points as the table holds them, and
// the points that break the expected order along the table.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "figures/axis.h"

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

// The two curves as plotted: effective stress, or permeability, across and the
// void ratio up; a point flagged where a finding marks it on that curve.
struct CurvePlots {
    std::vector<PlotPoint> stress;
    std::vector<PlotPoint> permeability;
};
CurvePlots curvePlots(const std::vector<CurvePoint>& points, const std::vector<CurveFinding>& findings);

}  // namespace korvast
