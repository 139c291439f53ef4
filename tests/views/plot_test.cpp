// Snapshots of the plot widget: the cells it draws for a few curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "decimal_comma_locale.h"
#include "ui/form.h"
#include "views/plot.h"
#include "ui/screen.h"
#include "text/text.h"

namespace korvast::ui {
namespace {

// Twelve rows hold the caption, the y label, seven rows of plot area, the x axis, its tick labels
// and the x label. The expected pictures below depend on this count, so a change here changes them
// all.
constexpr int plotHeight = 12;
constexpr int plotWidth = 40;

// The plot's own cells, one line a row without trailing blanks.
std::string drawn(const std::vector<PlotPoint>& points, PlotCells cells, int height = plotHeight,
                  int width = plotWidth) {
    // The form is larger than the default plot, so the plot is not cut off by it. The plot sits at
    // 0, 0 in the form, while the screen is read back from row 1, column 1.
    Form form("", 0, 0, 25, 80);
    auto& plot = form.add<Plot>("Plot1", 0, 0, height, width);
    plot.setCaption("E - LOG P");
    plot.setAxes({"Stress", AxisScale::logarithmic}, {"Void Ratio", AxisScale::linear});
    plot.setPoints(points);
    plot.setCells(cells);
    Screen screen;
    plot.draw(screen);
    std::string text;
    for (int r = 1; r <= height; ++r) {
        std::u32string line;
        // Cells are gathered as whole code points and turned into UTF-8 after trimming, so a
        // braille or box-drawing character counts as one column although it takes three bytes.
        for (int c = 1; c <= width; ++c) line.push_back(screen.charAt(r, c));
        while (!line.empty() && line.back() == U' ') line.pop_back();
        text += toUtf8(line) + "\n";
    }
    return text;
}

// The rows between the y label and the x axis.
std::string areaOf(const std::string& text) {
    // Skips two line ends, those of the caption and the y label, both of which would otherwise add
    // letters to a count of marks.
    std::size_t start = text.find('\n', text.find('\n') + 1) + 1;
    // The area ends before the line end that precedes the first "+-". That corner exists in plain
    // cells; a text without it gives everything from the area's start to the end.
    return text.substr(start, text.find("+-") == std::string::npos
                                  ? std::string::npos
                                  : text.rfind('\n', text.find("+-")) - start);
}

// Counts the unflagged marks: a flagged point is drawn as X and is not included.
int marksIn(const std::string& text) {
    const std::string area = areaOf(text);
    return static_cast<int>(std::count(area.begin(), area.end(), 'o'));
}

// Each tenfold stress lowers the void ratio by 0.5, so the points lie on one straight line once
// the stress axis is logarithmic.
const std::vector<PlotPoint> straightLine = {{1, 3.0}, {10, 2.5}, {100, 2.0}, {1000, 1.5}};

// Three decades share 34 column steps, about 11.33 each, so the ticks and marks stand 0, 11, 23
// and 34 columns from the first. The void ratio falls by 0.25 a row, which puts a label on every
// second row.
TEST(Plot, AStraightLineOnALogAxisInPlainCells) {
    EXPECT_EQ(drawn(straightLine, PlotCells::plain),
              "               E - LOG P\n"
              "Void Ratio\n"
              "3.0+o..\n"
              "   |   ......\n"
              "2.5+         ..o..\n"
              "   |              ......\n"
              "2.0+                    ...o..\n"
              "   |                          ......\n"
              "1.5+                                ..o\n"
              "   ++----------+-----------+----------+-\n"
              "    1         10          100      1000\n"
              "                  Stress\n");
}

// The reference is drawn before the locale object exists. The second drawing must match it while
// the comma is in force.
TEST(Plot, AxisLabelsKeepTheirPointInADecimalCommaLocale) {
    const std::string inC = drawn(straightLine, PlotCells::plain);
    testing::DecimalCommaLocale comma;
    // Without an active comma locale both drawings would be made under the same conditions and the
    // comparison would prove nothing, so the test stops here.
    ASSERT_TRUE(comma.active()) << "no locale with a decimal comma could be set or made";
    EXPECT_EQ(drawn(straightLine, PlotCells::plain), inC);
    // Equality alone would also hold if both drawings had the same wrong label, so one label is
    // checked by its text.
    EXPECT_NE(inC.find("2.5+"), std::string::npos) << inC;
}

// Same points and tick columns as in plain cells, but a braille cell has two by four dots, so the
// line can change height within a row. Points are marked with a bullet.
TEST(Plot, AStraightLineOnALogAxisInBrailleCells) {
    EXPECT_EQ(drawn(straightLine, PlotCells::braille),
              "               E - LOG P\n"
              "Void Ratio\n"
              "3.0┤•⠒⠤⢄⡀\n"
              "   │    ⠈⠉⠒⠢⢄⣀\n"
              "2.5┤          ⠉•⠢⢄⣀\n"
              "   │               ⠉⠒⠢⠤⣀\n"
              "2.0┤                    ⠉⠑⠢•⣀\n"
              "   │                         ⠉⠑⠢⠤⣀⡀\n"
              "1.5┤                              ⠈⠑⠒⠤•\n"
              "   └┬──────────┬───────────┬──────────┬─\n"
              "    1         10          100      1000\n"
              "                  Stress\n");
}

// At 0.25 a row, 2.6 lies 1.6 rows below 3.0 and rounds to the second row, the one labelled 2.5.
// Its flag turns the mark into X, and the line still runs through it.
TEST(Plot, AKinkIsJoinedAndItsFlaggedPointMarked) {
    EXPECT_EQ(drawn({{1, 3.0}, {10, 2.5}, {100, 2.6, true}, {1000, 1.5}}, PlotCells::plain),
              "               E - LOG P\n"
              "Void Ratio\n"
              "3.0+o..\n"
              "   |   ......\n"
              "2.5+         ..o...........X.\n"
              "   |                         ...\n"
              "2.0+                            ..\n"
              "   |                              ...\n"
              "1.5+                                 .o\n"
              "   ++----------+-----------+----------+-\n"
              "    1         10          100      1000\n"
              "                  Stress\n");
}

// A zero stress has no place on the log axis: it is left out and the axes fit the rest.
TEST(Plot, AZeroStressIsLeftOut) {
    // With the first point gone the ranges shrink to 10 to 1000 and 1.5 to 2.5. Two decades now
    // fill the width, and a step of 0.5 takes three rows instead of two.
    EXPECT_EQ(drawn({{0, 3.0}, {10, 2.5}, {100, 2.0}, {1000, 1.5}}, PlotCells::braille),
              "               E - LOG P\n"
              "Void Ratio\n"
              "2.5┤•⠒⠤⢄⡀\n"
              "   │    ⠈⠉⠒⠤⢄⡀\n"
              "   │         ⠈⠉⠒⠤⢄⡀\n"
              "2.0┤              ⠈⠉⠒•⢄⡀\n"
              "   │                   ⠈⠉⠒⠢⢄⣀\n"
              "   │                         ⠉⠒⠢⠤⣀\n"
              "1.5┤                              ⠉⠑⠒⠤•\n"
              "   └┬────────────────┬────────────────┬─\n"
              "   10               100            1000\n"
              "                  Stress\n");
}

TEST(Plot, PointsTheAxesCannotShowBreakTheLine) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::string text =
        drawn({{1, 3.0}, {-5, 2.75}, {10, 2.5}, {100, nan}, {1000, 1.5}}, PlotCells::plain);
    // Five points less the negative stress and the NaN leave three marks.
    EXPECT_EQ(marksIn(text), 3) << text;
    // No point is joined to another: each lies next to one that cannot be shown.
    const std::string area = areaOf(text);
    // The labels contain a point too, as in "2.5+", so the search is for a dot after a blank or
    // after a mark, where a joining line would put one.
    EXPECT_EQ(area.find(" ."), std::string::npos) << text;
    EXPECT_EQ(area.find("o."), std::string::npos) << text;
}

// No points, one zero stress, and two stresses that are not positive: each leaves the log axis
// without a range, and a default one with a tick labelled 1 must take its place.
TEST(Plot, NothingToShowStillDrawsTheAxes) {
    for (const auto& points : std::vector<std::vector<PlotPoint>>{{}, {{0, 1}}, {{-1, 2}, {0, 3}}}) {
        const std::string text = drawn(points, PlotCells::plain);
        EXPECT_NE(text.find("++---"), std::string::npos) << text;
        EXPECT_NE(text.find(" 1 "), std::string::npos) << text;
        EXPECT_EQ(marksIn(text), 0) << text;
    }
}

// Both points are the same, so the data span is zero and gives no scale. The stress axis widens to
// the decade around 50, from 10 to 100, and the two marks share one cell.
TEST(Plot, OnePointAndEqualValuesGetARange) {
    const std::string text = drawn({{50, 2}, {50, 2}}, PlotCells::plain);
    EXPECT_NE(text.find("10"), std::string::npos) << text;
    EXPECT_NE(text.find("100"), std::string::npos) << text;
    EXPECT_EQ(marksIn(text), 1) << text;
}

TEST(Plot, TooSmallARectangleDrawsOnlyItsCaption) {
    // Each pair is height, then width: too few rows, too few columns, or both.
    for (const auto& size : std::vector<std::pair<int, int>>{{1, 40}, {6, 40}, {12, 8}, {3, 3}}) {
        const std::string text = drawn(straightLine, PlotCells::braille, size.first, size.second);
        // An o below the first row would come from the y label, since braille cells mark points
        // with a bullet.
        EXPECT_EQ(text.find('o', text.find('\n')), std::string::npos) << text;
        EXPECT_EQ(text.find("Stress"), std::string::npos);
    }
}

TEST(Plot, ManyDecadesKeepTheirTicksButLabelsDoNotCollide) {
    const std::string text = drawn({{1e-12, 1}, {1e6, 2}}, PlotCells::plain);
    // The piece starts at the corner and runs to the end of the text, so its first line is the
    // axis and what follows the line end holds the tick labels.
    const std::string axisRow = text.substr(text.find("++"));
    const std::string labels = axisRow.substr(axisRow.find('\n') + 1);
    // 19 decades on 36 columns: every tick drawn, labels apart by a blank at least.
    EXPECT_EQ(std::count(axisRow.begin(), axisRow.begin() + static_cast<long>(axisRow.find('\n')), '+'),
              19 + 1);
    // Powers -12 to 6 make 19 ticks about two columns apart, while "1E-12" alone takes five, so
    // some labels have to be dropped. The first one must survive whole: its E directly follows the
    // first 1.
    EXPECT_EQ(labels.find("E-12"), 1u + labels.find('1')) << labels;
    EXPECT_EQ(labels.find("E-12E"), std::string::npos) << labels;
}

}  // namespace
}  // namespace korvast::ui
