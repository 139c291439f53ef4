#include "views/curve_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "text/number_text.h"

namespace korvast {

namespace {

constexpr int plotRows = 15;
constexpr int findingRows = 6;
constexpr int clientWidth = 78;

std::string pointText(int point) { return "Point " + std::to_string(point) + ": "; }

}  // namespace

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

std::vector<CurveFinding> curveFindings(const std::vector<CurvePoint>& points) {
    std::vector<CurveFinding> found;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CurvePoint& p = points[i];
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
        if (i == 0) continue;
        const CurvePoint& before = points[i - 1];
        if (p.voidRatio >= before.voidRatio && p.effectiveStress > before.effectiveStress)
            found.push_back({p.number, true, false,
                             pointText(p.number) + "void ratio " + formatGeneral(p.voidRatio) +
                                 " does not fall as stress rises (" + formatGeneral(before.voidRatio) +
                                 " before)"});
        if (p.effectiveStress <= before.effectiveStress)
            found.push_back({p.number, true, false,
                             pointText(p.number) + "effective stress " + formatGeneral(p.effectiveStress) +
                                 " does not rise (" + formatGeneral(before.effectiveStress) + " before)"});
        if (p.voidRatio < before.voidRatio && p.permeability >= before.permeability)
            found.push_back({p.number, false, true,
                             pointText(p.number) + "permeability " + formatGeneral(p.permeability) +
                                 " does not fall as void ratio falls (" + formatGeneral(before.permeability) +
                                 " before)"});
    }
    return found;
}

CurveView::CurveView(std::string caption, const TablePoints& points, ui::PlotCells cells, CurveSource source)
    : Form(std::move(caption), 0, 0, 25, 80),
      stress_(add<ui::Plot>("Plot1", 0, 0, plotRows, clientWidth / 2)),
      permeability_(add<ui::Plot>("Plot2", 0, clientWidth / 2, plotRows, clientWidth / 2)) {
    setWindowState(ui::WindowState::maximized);
    const bool fromTable = source == CurveSource::tablePage;
    const std::vector<CurveFinding> findings = curveFindings(points.inUse);
    std::vector<ui::PlotPoint> stressPoints;
    std::vector<ui::PlotPoint> permeabilityPoints;
    for (const CurvePoint& p : points.inUse) {
        auto marked = [&](bool CurveFinding::*curve) {
            return std::any_of(findings.begin(), findings.end(),
                               [&](const CurveFinding& f) { return f.point == p.number && f.*curve; });
        };
        stressPoints.push_back({p.effectiveStress, p.voidRatio, marked(&CurveFinding::stressCurve)});
        permeabilityPoints.push_back({p.permeability, p.voidRatio, marked(&CurveFinding::permeabilityCurve)});
    }
    stress_.setCaption("VOID RATIO - EFFECTIVE STRESS");
    stress_.setAxes({"Effective Stress (log)", ui::AxisScale::logarithmic},
                    {"Void Ratio", ui::AxisScale::linear});
    stress_.setPoints(std::move(stressPoints));
    stress_.setCells(cells);
    permeability_.setCaption("VOID RATIO - PERMEABILITY");
    permeability_.setAxes({"Permeability (log)", ui::AxisScale::logarithmic},
                          {"Void Ratio", ui::AxisScale::linear});
    permeability_.setPoints(std::move(permeabilityPoints));
    permeability_.setCells(cells);

    std::vector<std::string> lines;
    if (points.inUse.empty()) {
        lines.push_back(fromTable ? "The table has no points yet." : "The record has no points.");
    } else if (findings.empty()) {
        lines.push_back("All " + std::to_string(points.inUse.size()) +
                        " points in order: void ratio falls, stress rises, permeability falls.");
    } else {
        lines.push_back("Points to check (marked X):");
        for (const CurveFinding& f : findings) lines.push_back("  " + f.text);
    }
    if (!points.afterGap.empty())
        lines.push_back("Points after the empty point " + std::to_string(points.afterGap.front() - 1) +
                        " are not part of the table (" + std::to_string(points.afterGap.size()) +
                        " of them).");
    if (static_cast<int>(lines.size()) > findingRows) {
        const std::size_t hidden = lines.size() - findingRows + 1;
        lines.resize(findingRows - 1);
        lines.push_back("  ... and " + std::to_string(hidden) + " more");
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        addElement<ui::Label>("Finding", static_cast<int>(i), plotRows + 1 + static_cast<int>(i), 1, 1,
                              clientWidth - 2)
            .setCaption(lines[i]);

    addKeys({{ui::key::tab,
              [this](const ui::Event& key) {
                  layout_ = static_cast<Layout>((static_cast<int>(layout_) + (key.shift ? 2 : 1)) % 3);
                  arrange();
              },
              "Tab One Curve or Both"},
             {ui::key::escape, [this](const ui::Event&) { closed_ = true; },
              fromTable ? "Esc Back to the Table" : "Esc Back to the List"}});
}

void CurveView::arrange() {
    stress_.setVisible(layout_ != Layout::permeabilityOnly);
    permeability_.setVisible(layout_ != Layout::stressOnly);
    const int half = clientWidth / 2;
    switch (layout_) {
        case Layout::sideBySide:
            stress_.move(0, 0, plotRows, half);
            permeability_.move(0, half, plotRows, half);
            break;
        case Layout::stressOnly: stress_.move(0, 0, plotRows, clientWidth); break;
        case Layout::permeabilityOnly: permeability_.move(0, 0, plotRows, clientWidth); break;
    }
}

void showCurves(ui::App& app, std::string caption, const TablePoints& points, CurveSource source) {
    CurveView view(std::move(caption), points,
                   app.backend().showsUnicode() ? ui::PlotCells::braille : ui::PlotCells::plain, source);
    app.runModal(view, view.closed());
}

}  // namespace korvast
