// The report's drawings: where values land on the axes and the profile, and
// what text of a file becomes on the page.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "svg.h"

namespace vrk {
namespace {

using korvast::Profile;
using korvast::ProfileBand;
using korvast::ScheduleEntry;
using korvast::AxisScale;
using korvast::fitAxis;
using korvast::PlotPoint;

// The values of one attribute of every element of a kind whose class starts with cls.
std::vector<double> attributes(const std::string& svg, const std::string& element, const std::string& cls,
                               const std::string& name) {
    // One regex finds the elements in document order, the other picks the wanted attribute out of
    // each, so index 0 below is the first such element drawn.
    std::vector<double> values;
    // The class has to be the first attribute of the element. It may go on after cls: "point" also
    // finds class "point flagged", which the counts below rely on.
    const std::regex tag("<" + element + " class=\"" + cls + "[^\"]*\"[^>]*>");
    // The leading space keeps "x" from matching the end of "cx". Exponents do not match, so
    // numbers are expected in plain decimal form.
    const std::regex value(" " + name + "=\"([-0-9.]+)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator(); ++it) {
        std::smatch found;
        // The match results point into the searched string, so it needs a name that outlives the
        // search.
        const std::string text = it->str();
        // An element without the attribute adds nothing, so the result can be shorter than the
        // number of elements.
        if (std::regex_search(text, found, value)) values.push_back(std::stod(found[1]));
    }
    return values;
}

TEST(HtmlText, EscapesMarkupAndEveryUnprintableByte) {
    // An unprintable byte becomes a visible \x and two hex digits, while a well-formed UTF-8
    // letter passes through. The last case shows that input is taken as plain text: an entity
    // already in it is escaped again.
    const struct {
        std::string text;
        std::string html;
    } cases[] = {
        {"SAMPLE PROBLEM", "SAMPLE PROBLEM"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"A & B \"quoted\" 'single'", "A &amp; B &quot;quoted&quot; &#39;single&#39;"},
        {"bell\x07 escape\x1b[31m", "bell\\x07 escape\\x1b[31m"},
        {"line\nbreak\r", "line\\x0abreak\\x0d"},
        {"bad \xff byte", "bad \\xff byte"},
        {"Digue \xc3\xa9t\xc3\xa9", "Digue \xc3\xa9t\xc3\xa9"},
        {"&amp;", "&amp;amp;"},
    };
    for (const auto& c : cases) EXPECT_EQ(htmlText(c.text), c.html) << c.text;
}

TEST(SvgNumber, OneDecimalWithAPointAndNoMinusZero) {
    // Small negatives such as -0.04 round to zero and must lose their sign. NaN and infinity give
    // "0", so an attribute always gets a number that can be parsed.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "0"},       {12, "12"},       {2.54, "2.5"},     {2.56, "2.6"},
                 {-0.04, "0"},   {-3.26, "-3.3"},  {1234.56, "1234.6"}, {1e-9, "0"},
                 {std::numeric_limits<double>::quiet_NaN(), "0"}, {std::numeric_limits<double>::infinity(), "0"}};
    for (const auto& c : cases) EXPECT_EQ(svgNumber(c.value), c.text) << c.value;
}

TEST(AxisPositions, DecadesShareALogarithmicAxisEvenly) {
    // Left 10, top 20, width 300, height 200. Three decades share the width, 100 each, so 0.1
    // lands at 10 + 100 = 110.
    const PlotArea area{10, 20, 300, 200};
    const auto axis = fitAxis(AxisScale::logarithmic, {0.02, 7}, 5);  // 0.01 to 10: three decades
    EXPECT_DOUBLE_EQ(xPosition(axis, 0.01, area), 10);
    EXPECT_DOUBLE_EQ(xPosition(axis, 0.1, area), 110);
    EXPECT_DOUBLE_EQ(xPosition(axis, 1, area), 210);
    EXPECT_DOUBLE_EQ(xPosition(axis, 10, area), 310);
    EXPECT_NEAR(xPosition(axis, std::sqrt(10.0), area), 260, 1e-9);  // half a decade
}

TEST(AxisPositions, ALinearAxisRisesFromTheBottom) {
    // SVG's y grows downwards: the low end is at 20 + 200 = 220 and the high end at 20. The ends
    // are read from the axis because fitting may widen the range given.
    const PlotArea area{0, 20, 100, 200};
    const auto axis = fitAxis(AxisScale::linear, {0.9, 1.2}, 5);
    EXPECT_DOUBLE_EQ(yPosition(axis, axis.low, area), 220);
    EXPECT_DOUBLE_EQ(yPosition(axis, axis.high, area), 20);
    EXPECT_NEAR(yPosition(axis, (axis.low + axis.high) / 2, area), 120, 1e-9);
}

TEST(CurveSvg, JoinsThePointsAndBreaksAtOneTheLogAxisCannotShow) {
    CurveDrawing curve{"material-1-stress", "Material 1", {"effective stress (log)", AxisScale::logarithmic},
                       {"void ratio", AxisScale::linear}, {}};
    // The third point has no logarithm; the last one is flagged.
    curve.points = {{0.01, 1.2}, {0.1, 1.1}, {0, 1.0}, {1, 0.9}, {10, 0.8, true}};
    const std::string svg = curveSvg(curve);
    EXPECT_NE(svg.find("id=\"material-1-stress\""), std::string::npos);
    std::smatch path;
    ASSERT_TRUE(std::regex_search(svg, path, std::regex("<path class=\"curve-line\" d=\"([^\"]*)\"")));
    const std::string d = path[1];
    // The runs on either side of the gap each need a move and a line: points 1 and 2, then points
    // 4 and 5.
    EXPECT_EQ(std::count(d.begin(), d.end(), 'M'), 2) << d;  // the stress of 0 breaks the line
    EXPECT_EQ(std::count(d.begin(), d.end(), 'L'), 2) << d;
    // The prefix takes in the flagged point too, so four of the five points are expected and the
    // one at 0 has no circle.
    const std::vector<double> xs = attributes(svg, "circle", "point", "cx");
    ASSERT_EQ(xs.size(), 4u);
    // Four decades, 0.01 to 10, over the plot's width: evenly apart.
    EXPECT_NEAR(xs[1] - xs[0], xs[2] - xs[1], 0.11);
    // With coordinates written to one decimal, equal gaps can come out 0.1 apart, which the
    // tolerance lets through.
    EXPECT_NEAR(xs[3] - xs[2], xs[2] - xs[1], 0.11);
    EXPECT_EQ(attributes(svg, "circle", "point flagged", "cx").size(), 1u);
}

TEST(CurveSvg, SaysSoWhenNoPointCanBeShown) {
    CurveDrawing curve{"c", "Material 3", {"permeability (log)", AxisScale::logarithmic},
                       {"void ratio", AxisScale::linear}, {{0, 1}, {-1, 2}}};
    const std::string svg = curveSvg(curve);
    // Neither 0 nor -1 has a place on a logarithmic axis, and the message must come without even
    // an empty path.
    EXPECT_EQ(svg.find("<path"), std::string::npos);
    EXPECT_NE(svg.find("No point to show"), std::string::npos);
}

Profile twoBands(double water) {
    // The fill stands on the layer, from 20 to 25, and the bands go in from the bottom up. The
    // schedule is deliberately not in order of time, and its last entry is flagged.
    Profile profile;
    profile.baseTop = 0;
    profile.waterTable = water;
    ProfileBand layer;
    layer.name = "Layer 1";
    layer.thickness = 20;
    layer.bottom = 0;
    layer.top = 20;
    ProfileBand fill;
    fill.name = "First fill";
    fill.fill = true;
    fill.thickness = 5;
    fill.bottom = 20;
    fill.top = 25;
    profile.bands = {layer, fill};
    profile.schedule = {{"First fill", 0, 5}, {"Print 1", 100, 2}, {"Print 2", 50, 1, true}};
    return profile;
}

TEST(ProfileSvg, DrawsTheBandsToScaleWithTheWaterTableAtItsElevation) {
    const std::string svg = profileSvg(twoBands(25));
    const std::vector<double> heights = attributes(svg, "rect", "band", "height");
    const std::vector<double> tops = attributes(svg, "rect", "band", "y");
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_NEAR(heights[0] / heights[1], 4.0, 0.05);  // 20 against 5
    // A rect's y is its top edge, so the fill's y plus its height is the y of the layer's top.
    EXPECT_NEAR(tops[0], tops[1] + heights[1], 0.1);  // the fill stands on the layer
    const std::vector<double> water = attributes(svg, "line", "water", "y1");
    ASSERT_EQ(water.size(), 1u);
    EXPECT_NEAR(water[0], tops[1], 0.1);  // at the fill's top, elevation 25
    // The "<" shows that the label ends after the elevation, with no remark about the foundation
    // top.
    EXPECT_NE(svg.find("Water table, el. 25<"), std::string::npos);
    EXPECT_NE(svg.find("Layer 1: material 0, 0 sub-layers, 20 thick"), std::string::npos);
}

TEST(ProfileSvg, AWaterTableBelowTheFoundationTopStaysOnTheScale) {
    const Profile profile = twoBands(-25);
    const auto axis = profileAxis(profile);
    EXPECT_LE(axis.low, -25);
    EXPECT_GE(axis.high, 25);
    const std::string svg = profileSvg(profile);
    // at() throws when the element was not drawn, so the test fails instead of reading past the
    // end.
    const double water = attributes(svg, "line", "water", "y1").at(0);
    const double base = attributes(svg, "rect", "base", "y").at(0);
    const double layerHeight = attributes(svg, "rect", "band", "height").at(0);
    // The base is drawn from elevation 0 and one unit of elevation is layerHeight / 20 high, so
    // the water line lies 25 of those units further down.
    EXPECT_NEAR(water - base, layerHeight * 25 / 20, 0.2);  // 25 below the top at the layer's scale
    EXPECT_NE(svg.find("(below the foundation top)"), std::string::npos);
}

TEST(ScheduleSvg, ABarForEachPlacingProportionalToItsThickness) {
    const std::string svg = scheduleSvg(twoBands(25));
    const std::vector<double> heights = attributes(svg, "rect", "placed", "height");
    const std::vector<double> xs = attributes(svg, "rect", "placed", "x");
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_NEAR(heights[0] / heights[1], 2.5, 0.05);
    EXPECT_NEAR(heights[1] / heights[2], 2.0, 0.05);
    // Bars come in schedule order but stand at their times. Taking differences from the first bar
    // cancels any common offset, leaving 100 against 50.
    EXPECT_NEAR(xs[1] - xs[0], 2 * (xs[2] - xs[0]), 0.2);  // times 0, 100 and 50
    EXPECT_EQ(attributes(svg, "rect", "placed flagged", "x").size(), 1u);
}

}  // namespace
}  // namespace vrk
