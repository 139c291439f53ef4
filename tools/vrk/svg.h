// The report's drawings as inline SVG: a material's curves and the layer
// profile with the fill schedule, on the axes the screen's views use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "figures/axis.h"
#include "figures/profile.h"

namespace vrk {

// Text for HTML: unprintable bytes as "\x1B" (so none reaches the page raw),
// then & < > " ' as character references.
std::string htmlText(std::string_view text);

// A coordinate with at most one decimal, "." whatever the locale.
std::string svgNumber(double value);

// The rectangle the values are drawn in, in the drawing's units.
struct PlotArea {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Where a value stands: x from the area's left, y from its bottom up.
double xPosition(const korvast::FittedAxis& axis, double value, const PlotArea& area);
double yPosition(const korvast::FittedAxis& axis, double value, const PlotArea& area);

struct CurveDrawing {
    std::string id;  // of the svg element, unique on the page
    std::string caption;
    korvast::PlotAxis x;
    korvast::PlotAxis y;
    std::vector<korvast::PlotPoint> points;
};

// The points joined in order; a point the axes cannot show (not finite, or
// not above zero on a logarithmic axis) is left out and breaks the line.
std::string curveSvg(const CurveDrawing& curve);

// The elevation axis of the profile: the stack, the foundation's top and the
// water table all on it.
korvast::FittedAxis profileAxis(const korvast::Profile& profile);

// The layers to scale on the incompressible foundation, with the water table.
std::string profileSvg(const korvast::Profile& profile);

// The thickness placed at each time of the schedule, on a time axis.
std::string scheduleSvg(const korvast::Profile& profile);

}  // namespace vrk
