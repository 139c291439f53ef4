/*
 * Turns a material's table into plottable curves and reports where its points break the expected
 * order. tablePoints reads the rows through a callback, curveFindings compares each point with the
 * one before it, and curvePlots uses those findings to flag the plotted points. Findings and
 * points are matched by the point's number in the table, so curvePlots needs the findings made
 * from the same points.
 */
#include "figures/curves.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "text/number_text.h"

namespace korvast {

namespace {

std::string pointText(int point) { return "Point " + std::to_string(point) + ": "; }

}  // namespace

// The first row with three zeros ends the table in use, and later rows with values are only listed
// by number. With rows 1, 2 and 4 filled, inUse holds 1 and 2 and afterGap holds 4; an empty row 1
// leaves inUse empty.
TablePoints tablePoints(const std::function<double(int row, int column)>& value, int rows) {
    TablePoints points;
    bool gap = false;
    for (int row = 1; row <= rows; ++row) {
        const CurvePoint point{row, value(row, 1), value(row, 2), value(row, 3)};
        const bool empty = point.voidRatio == 0 && point.effectiveStress == 0 && point.permeability == 0;
        if (empty) {
            gap = true;
        } else if (gap) {
            points.afterGap.push_back(row);
        } else {
            points.inUse.push_back(point);
        }
    }
    return points;
}

// One point can bring several findings, since no check stops the ones after it. Text is the only
// thing a finding carries when both its curve flags are false; such a finding marks no plotted
// point.
std::vector<CurveFinding> curveFindings(const std::vector<CurvePoint>& points) {
    std::vector<CurveFinding> found;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CurvePoint& p = points[i];
        // Comparisons with NaN are false, so the checks below pass over a NaN, and this one is
        // what reports it.
        const std::pair<const char*, double> values[] = {{"void ratio", p.voidRatio},
                                                         {"effective stress", p.effectiveStress},
                                                         {"permeability", p.permeability}};
        for (const auto& [what, v] : values)
            if (!std::isfinite(v))
                found.push_back(
                    {p.number, false, false, pointText(p.number) + what + " is beyond any range"});
        if (p.effectiveStress <= 0)
            found.push_back({p.number, false, false,
                             pointText(p.number) + "effective stress " + formatGeneral(p.effectiveStress) +
                                 " cannot be shown on a log axis"});
        if (p.permeability <= 0)
            found.push_back({p.number, false, false,
                             pointText(p.number) + "permeability " + formatGeneral(p.permeability) +
                                 " cannot be shown on a log axis"});
        // The order checks need a point before this one, so the first point gets only the checks
        // on its own values.
        if (i == 0) continue;
        const CurvePoint& before = points[i - 1];
        // Asks for a rising stress, so a row whose stress falls or stays is reported once, by the
        // next check. Void ratio 2 after 2 is found when stress goes from 10 to 20, but not when
        // it goes from 20 to 10.
        if (p.voidRatio >= before.voidRatio && p.effectiveStress > before.effectiveStress)
            found.push_back({p.number, true, false,
                             pointText(p.number) + "void ratio " + formatGeneral(p.voidRatio) +
                                 " does not fall as stress rises (" + formatGeneral(before.voidRatio) +
                                 " before)"});
        if (p.effectiveStress <= before.effectiveStress)
            found.push_back({p.number, true, false,
                             pointText(p.number) + "effective stress " + formatGeneral(p.effectiveStress) +
                                 " does not rise (" + formatGeneral(before.effectiveStress) + " before)"});
        // Judged only where the void ratio falls; an unchanged permeability counts as not falling.
        if (p.voidRatio < before.voidRatio && p.permeability >= before.permeability)
            found.push_back({p.number, false, true,
                             pointText(p.number) + "permeability " + formatGeneral(p.permeability) +
                                 " does not fall as void ratio falls (" + formatGeneral(before.permeability) +
                                 " before)"});
    }
    return found;
}

// Points that a logarithmic axis cannot show are passed on as well, so the plot has to leave them
// out with showable.
CurvePlots curvePlots(const std::vector<CurvePoint>& points, const std::vector<CurveFinding>& findings) {
    CurvePlots plots;
    for (const CurvePoint& p : points) {
        const auto marked = [&](bool CurveFinding::*curve) {
            return std::any_of(findings.begin(), findings.end(),
                               [&](const CurveFinding& f) { return f.point == p.number && f.*curve; });
        };
        plots.stress.push_back({p.effectiveStress, p.voidRatio, marked(&CurveFinding::stressCurve)});
        plots.permeability.push_back({p.permeability, p.voidRatio, marked(&CurveFinding::permeabilityCurve)});
    }
    return plots;
}

}  // namespace korvast
