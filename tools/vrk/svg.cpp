/*
 * Builds the drawings as strings of SVG elements, appended in painting order, so later ones cover
 * earlier ones. A drawing first gathers its values and fits its axes to them, then draws the axes,
 * then places its marks with xPosition and yPosition on those same axes, which keeps marks and
 * ticks in agreement. Captions, labels and titles are escaped by htmlText and coordinates rounded
 * by svgNumber; ids and class names go in as given.
 */
#include "svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "text/number_text.h"
#include "text/text.h"

namespace vrk {

using namespace korvast;

namespace {

// The text of the numbers drawn, as the screen's views write them.
std::string number(double value) { return formatGeneral(value); }

std::string attribute(std::string_view name, double value) {
    return std::string(" ") + std::string(name) + "=\"" + svgNumber(value) + "\"";
}

std::string line(double x1, double y1, double x2, double y2, std::string_view cls) {
    return "<line class=\"" + std::string(cls) + "\"" + attribute("x1", x1) + attribute("y1", y1) +
           attribute("x2", x2) + attribute("y2", y2) + "/>";
}

// Escapes the content itself, so pass it raw: text escaped beforehand would show its references on
// the page. y is the baseline, which is why callers add 4 to centre a label on a line.
std::string text(double x, double y, std::string_view anchor, std::string_view content,
                 std::string_view cls = "") {
    std::string element = "<text" + attribute("x", x) + attribute("y", y) + " text-anchor=\"" +
                          std::string(anchor) + "\"";
    if (!cls.empty()) element += " class=\"" + std::string(cls) + "\"";
    return element + ">" + htmlText(content) + "</text>";
}

std::string rect(double x, double y, double width, double height, std::string_view cls) {
    return "<rect class=\"" + std::string(cls) + "\"" + attribute("x", x) + attribute("y", y) +
           attribute("width", std::max(width, 0.0)) + attribute("height", std::max(height, 0.0)) + "/>";
}

// Only opens the element; the caller must append the closing tag.
std::string svgStart(std::string_view id, std::string_view cls, double width, double height,
                     std::string_view label) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"" + std::string(id) + "\" class=\"" +
           std::string(cls) + "\" viewBox=\"0 0 " + svgNumber(width) + " " + svgNumber(height) +
           "\" width=\"" + svgNumber(width) + "\" height=\"" + svgNumber(height) + "\" role=\"img\">" +
           "<title>" + htmlText(label) + "</title>";
}

// Ticks, their labels (as many as fit, one in `every`) and grid lines.
std::string horizontalAxis(const FittedAxis& axis, const PlotArea& area, double labelWidth) {
    std::string out;
    const double bottom = area.top + area.height;
    const std::size_t ticks = axis.ticks.size();
    // 10 ticks with labels 44 wide need 440; on an area 336 wide, 440 / 336 rounds up to 2, so one
    // tick in two is labelled. The others keep their grid line and mark.
    const auto every = static_cast<std::size_t>(
        std::max(1.0, std::ceil(static_cast<double>(ticks) * labelWidth / area.width)));
    for (std::size_t i = 0; i < ticks; ++i) {
        const double x = area.left + axis.ticks[i].at * area.width;
        out += line(x, area.top, x, bottom, "grid");
        out += line(x, bottom, x, bottom + 4, "axis");
        if (i % every == 0) out += text(x, bottom + 16, "middle", axis.ticks[i].label);
    }
    return out + line(area.left, bottom, area.left + area.width, bottom, "axis");
}

// SVG's y grows downwards, so a tick's share of the axis is taken from 1: at 0 lies on the bottom
// edge, at 1 on the top. In an area of no width, as profileSvg passes, the grid lines have no
// length and only marks, labels and the axis remain.
std::string verticalAxis(const FittedAxis& axis, const PlotArea& area) {
    std::string out;
    for (const AxisTick& tick : axis.ticks) {
        const double y = area.top + (1 - tick.at) * area.height;
        out += line(area.left, y, area.left + area.width, y, "grid");
        out += line(area.left - 4, y, area.left, y, "axis");
        out += text(area.left - 6, y + 4, "end", tick.label);
    }
    return out + line(area.left, area.top, area.left, area.top + area.height, "axis");
}

// The label of the vertical axis, turned to read upwards along it.
std::string sideLabel(const PlotArea& area, std::string_view label) {
    // The text has no x or y of its own: its origin is moved to the area's middle height, then
    // turned about that point. With the two steps swapped, the shift would be turned as well.
    return "<text class=\"axis-label\" text-anchor=\"middle\" transform=\"translate(14 " +
           svgNumber(area.top + area.height / 2) + ") rotate(-90)\">" + htmlText(label) + "</text>";
}

double finiteOrZero(double value) { return std::isfinite(value) ? value : 0; }

}  // namespace

std::string htmlText(std::string_view text) {
    const std::string printable = escapeUnprintable(text);
    std::string out;
    out.reserve(printable.size());
    for (const char c : printable) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string svgNumber(double value) {
    if (!std::isfinite(value)) value = 0;
    // Rounds to a tenth: 12.34 becomes 123.4, then 123, then 12.3. A small negative such as -0.04
    // comes out as -0, which the next line turns into 0.
    value = std::round(value * 10) / 10;
    if (value == 0) value = 0;  // no "-0"
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

double xPosition(const FittedAxis& axis, double value, const PlotArea& area) {
    return area.left + axis.fraction(value) * area.width;
}

double yPosition(const FittedAxis& axis, double value, const PlotArea& area) {
    return area.top + (1 - axis.fraction(value)) * area.height;
}

std::string curveSvg(const CurveDrawing& curve) {
    constexpr double width = 420;
    constexpr double height = 300;
    const PlotArea area{64, 30, 336, 214};
    std::vector<double> xs;
    std::vector<double> ys;
    for (const PlotPoint& p : curve.points) {
        // The same test as in the drawing loop below, so the axes are fitted to exactly the points
        // that get drawn.
        if (!showable(p, curve.x.scale, curve.y.scale)) continue;
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    const FittedAxis xAxis = fitAxis(curve.x.scale, xs, 5);
    const FittedAxis yAxis = fitAxis(curve.y.scale, ys, 5);

    std::string out = svgStart(curve.id, "curve", width, height, curve.caption);
    out += text(width / 2, 18, "middle", curve.caption, "caption");
    out += horizontalAxis(xAxis, area, 44);
    out += verticalAxis(yAxis, area);
    out += text(area.left + area.width / 2, height - 14, "middle", curve.x.label, "axis-label");
    out += sideLabel(area, curve.y.label);

    std::string path;
    // Whether the point before was drawn. After a gap the next one starts with M, not L: two
    // points, a gap and a third give M, L, M, and the third shows by its circle alone.
    bool joined = false;
    // Kept apart from the path and added after it, so the circles lie over the line.
    std::string marks;
    for (const PlotPoint& p : curve.points) {
        if (!showable(p, curve.x.scale, curve.y.scale)) {
            joined = false;
            continue;
        }
        const double x = xPosition(xAxis, p.x, area);
        const double y = yPosition(yAxis, p.y, area);
        path += (joined ? " L" : (path.empty() ? "M" : " M")) + svgNumber(x) + " " + svgNumber(y);
        joined = true;
        marks += "<circle class=\"" + std::string(p.flagged ? "point flagged" : "point") + "\"" +
                 attribute("cx", x) + attribute("cy", y) + attribute("r", p.flagged ? 4.5 : 3) + "/>";
    }
    if (path.empty()) {
        out += text(area.left + area.width / 2, area.top + area.height / 2, "middle", "No point to show");
    } else {
        out += "<path class=\"curve-line\" d=\"" + path + "\"/>" + marks;
    }
    return out + "</svg>";
}

FittedAxis profileAxis(const Profile& profile) {
    // Values pass through finiteOrZero here just as in profileSvg, so an elevation drawn at 0
    // because it is not finite was also given to the fit as 0.
    std::vector<double> elevations{finiteOrZero(profile.baseTop), finiteOrZero(profile.waterTable)};
    for (const ProfileBand& band : profile.bands) {
        elevations.push_back(finiteOrZero(band.bottom));
        elevations.push_back(finiteOrZero(band.top));
    }
    return fitAxis(AxisScale::linear, elevations, 6);
}

std::string profileSvg(const Profile& profile) {
    constexpr double width = 640;
    constexpr double height = 470;
    constexpr double baseHeight = 36;
    // The height comes to 470 - 16 - 36 - 8 = 410, so the area ends at 426, the foundation at 462,
    // and 8 stay free below.
    const PlotArea area{72, 16, 150, height - 16 - baseHeight - 8};
    const FittedAxis axis = profileAxis(profile);
    const double labelLeft = area.left + area.width + 10;

    std::string out = svgStart("profile", "profile", width, height, "Layer profile");
    // No width, so no grid lines run across the layers; the axis stands 2 to their left.
    out += verticalAxis(axis, {area.left - 2, area.top, 0, area.height});
    const double baseTop = yPosition(axis, finiteOrZero(profile.baseTop), area);
    // Reaches 36 below the plot area, so the foundation shows even when its top is the lowest
    // elevation on the axis.
    out += rect(area.left, baseTop, area.width, area.top + area.height + baseHeight - baseTop, "base");
    out += text(labelLeft, std::min(baseTop + 16, height - 4), "start",
                "Incompressible foundation, top el. " + number(profile.baseTop));
    int foundationBands = 0;
    for (const ProfileBand& band : profile.bands) {
        const double top = yPosition(axis, finiteOrZero(band.top), area);
        const double bottom = yPosition(axis, finiteOrZero(band.bottom), area);
        // The count goes up only for bands that are not fill, so the foundation's two shades keep
        // alternating whatever lies between: the first is even, the second odd.
        const std::string cls = band.fill ? "band fill" : (foundationBands++ % 2 == 0 ? "band even" : "band odd");
        // At least 1 high, so a very thin layer still shows.
        out += rect(area.left, top, area.width, std::max(bottom - top, 1.0),
                    band.flag.empty() ? cls : cls + " flagged");
        if (bottom - top < 14) continue;  // too thin for a label: the tables list it
        out += text(labelLeft, (top + bottom) / 2 + 4, "start",
                    (band.flag.empty() ? "" : "! ") + band.name + ": material " + number(band.materialId) +
                        ", " + number(band.subLayers) + " sub-layers, " + number(band.thickness) + " thick");
    }
    // Drawn after the layers, so the line lies over them. It is placed by finiteOrZero's value,
    // while the label prints the stored one.
    const double water = yPosition(axis, finiteOrZero(profile.waterTable), area);
    out += line(area.left - 10, water, width - 8, water, "water");
    out += text(width - 8, water - 4, "end",
                "Water table, el. " + number(profile.waterTable) +
                    (profile.waterTable < profile.baseTop ? " (below the foundation top)" : ""),
                "water-label");
    return out + "</svg>";
}

std::string scheduleSvg(const Profile& profile) {
    constexpr double width = 640;
    constexpr double height = 250;
    const PlotArea area{64, 16, 548, 170};
    // The 0 in both lists gives the fit a value even when the schedule is empty, and has the bars
    // measured against zero thickness.
    std::vector<double> times{0};
    std::vector<double> thicknesses{0};
    for (const ScheduleEntry& e : profile.schedule) {
        if (std::isfinite(e.time)) times.push_back(e.time);
        if (std::isfinite(e.thickness)) thicknesses.push_back(e.thickness);
    }
    const FittedAxis timeAxis = fitAxis(AxisScale::linear, times, 8);
    const FittedAxis thicknessAxis = fitAxis(AxisScale::linear, thicknesses, 4);

    std::string out = svgStart("fill-schedule", "schedule", width, height, "Fill schedule");
    out += horizontalAxis(timeAxis, area, 48);
    out += verticalAxis(thicknessAxis, area);
    const double bottom = area.top + area.height;
    for (const ScheduleEntry& e : profile.schedule) {
        const double x = xPosition(timeAxis, finiteOrZero(e.time), area);
        const std::string cls = e.outOfOrder ? "placed flagged" : "placed";
        // A zero, negative or non-finite thickness has no bar to draw; its entry gets a circle on
        // the time axis instead, so it stays in view. Bars are 6 wide, centred on their time.
        if (e.thickness > 0 && std::isfinite(e.thickness)) {
            const double top = yPosition(thicknessAxis, e.thickness, area);
            out += rect(x - 3, top, 6, bottom - top, cls);
        } else {
            out += "<circle class=\"" + cls + "\"" + attribute("cx", x) + attribute("cy", bottom) +
                   attribute("r", 3) + "/>";
        }
        if (e.outOfOrder) out += text(x, area.top + 10, "middle", "!", "flag-mark");
    }
    out += text(area.left + area.width / 2, height - 14, "middle", "time (time periods)", "axis-label");
    out += sideLabel(area, "thickness placed");
    return out + "</svg>";
}

}  // namespace vrk
