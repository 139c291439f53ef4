/*
 * Puts two plots side by side above a short list of remarks about the points. The constructor
 * derives the findings once from the points in use, passes them to the curve builder and turns the
 * same findings into label lines. After that Tab changes layout_ and calls arrange(), which shows,
 * hides and resizes the plots, while Escape sets closed_, the flag given to the modal loop.
 */
#include "views/curve_view.h"

#include <utility>

namespace korvast {

namespace {

constexpr int plotRows = 15;
constexpr int findingRows = 6;
constexpr int clientWidth = 78;

}  // namespace

CurveView::CurveView(std::string caption, const TablePoints& points, ui::PlotCells cells, CurveSource source)
    : Form(std::move(caption), 0, 0, 25, 80),
      stress_(add<ui::Plot>("Plot1", 0, 0, plotRows, clientWidth / 2)),
      permeability_(add<ui::Plot>("Plot2", 0, clientWidth / 2, plotRows, clientWidth / 2)) {
    setWindowState(ui::WindowState::maximized);
    const bool fromTable = source == CurveSource::tablePage;
    const std::vector<CurveFinding> findings = curveFindings(points.inUse);
    CurvePlots plots = curvePlots(points.inUse, findings);
    stress_.setCaption("VOID RATIO - EFFECTIVE STRESS");
    stress_.setAxes({"Effective Stress (log)", AxisScale::logarithmic},
                    {"Void Ratio", AxisScale::linear});
    stress_.setPoints(std::move(plots.stress));
    stress_.setCells(cells);
    permeability_.setCaption("VOID RATIO - PERMEABILITY");
    permeability_.setAxes({"Permeability (log)", AxisScale::logarithmic},
                          {"Void Ratio", AxisScale::linear});
    permeability_.setPoints(std::move(plots.permeability));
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
    // The first number after the gap is one past the empty point, so 8 at the front names point 7.
    if (!points.afterGap.empty())
        lines.push_back("Points after the empty point " + std::to_string(points.afterGap.front() - 1) +
                        " are not part of the table (" + std::to_string(points.afterGap.size()) +
                        " of them).");
    if (static_cast<int>(lines.size()) > findingRows) {
        // The last row goes to the count, so the line it displaces is counted too: 8 lines keep 5
        // and report 3 more. The note on points after a gap comes last, so it is among the first
        // to be hidden.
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
                  // Two steps forward in a cycle of three are one step back without going
                  // negative: Shift+Tab from side by side (0) gives 2, the permeability curve
                  // alone.
                  layout_ = static_cast<Layout>((static_cast<int>(layout_) + (key.shift ? 2 : 1)) % 3);
                  arrange();
              },
              "Tab One Curve or Both"},
             {ui::key::escape, [this](const ui::Event&) { closed_ = true; },
              fromTable ? "Esc Back to the Table" : "Esc Back to the List"}});
}

// A hidden plot keeps its old bounds, so going back to side by side has to set both. The
// constructor relies on its starting bounds being those of sideBySide; the two places must agree.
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
