/*
 * Draws a curve of data points in character cells, with axes, tick labels and a title. draw() has
 * fitFrame() settle the geometry and scales first, then passes that frame to drawAxes() and
 * drawCurve(), so both place things by the same fitted axes. The curve is traced on a grid of
 * dots, eight to a cell in Braille and one otherwise. Points that are not showable take no part in
 * scales, line or marks.
 */
#include "views/plot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "text/text.h"

namespace korvast::ui {

namespace {

constexpr char32_t brailleBase = U'\u2800';
constexpr char32_t flaggedMark = U'X';

// The bit of a Braille dot at column dx (0, 1) and row dy (0 to 3) of its cell.
unsigned brailleBit(int dx, int dy) {
    // The bits of a cell's dots are joined and added to the blank pattern U+2800: the two top dots
    // give 0x01 + 0x08, so U+2809.
    static constexpr unsigned bits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
    return bits[dy][dx];
}

}  // namespace

// Where the plot's area lies on the screen, and the axes fitted to it.
struct Plot::Frame {
    Rect bounds;
    bool braille = true;
    FittedAxis xAxis;
    FittedAxis yAxis;
    int labelWidth = 0;  // of the y labels, left of the area
    int areaLeft = 0;
    int areaTop = 0;
    int areaColumns = 0;
    int areaRows = 0;
};

void Plot::draw(Screen& screen) const {
    const Rect r = screenRect();
    ClipScope scope(screen, r);
    if (!caption().empty()) {
        const std::u32string title = fromUtf8(caption());
        screen.put(r.top, r.left + std::max(0, (r.width - static_cast<int>(title.size())) / 2), title,
                   Role::label);
    }
    const std::optional<Frame> frame = fitFrame(r);
    if (!frame) return;
    drawAxes(screen, *frame);
    drawCurve(screen, *frame);
}

std::optional<Plot::Frame> Plot::fitFrame(const Rect& r) const {
    Frame frame;
    frame.bounds = r;
    frame.braille = cells_ == PlotCells::braille;
    // Title, y caption, axis line, tick labels and x caption take five rows, so a plot 15 high has
    // 10 for the curve.
    frame.areaRows = r.height - 5;
    if (frame.areaRows < 2 || r.width < 16) return std::nullopt;

    std::vector<double> xs;
    std::vector<double> ys;
    for (const PlotPoint& p : points_) {
        if (!showable(p, x_.scale, y_.scale)) continue;
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    // The y axis has to be fitted first: its longest label decides where the area starts, and so
    // how many columns the x axis gets. With width 39 and labels of 4, 39 - 1 - 5 = 33 columns
    // remain, and 33 / 12 asks for 2 ticks.
    frame.yAxis = fitAxis(y_.scale, ys, std::clamp(frame.areaRows / 2, 1, 6));
    for (const AxisTick& t : frame.yAxis.ticks)
        frame.labelWidth = std::max(frame.labelWidth, static_cast<int>(t.label.size()));
    frame.areaLeft = r.left + frame.labelWidth + 1;
    frame.areaTop = r.top + 2;
    frame.areaColumns = r.right() - 1 - frame.areaLeft;
    if (frame.areaColumns < 4) return std::nullopt;
    frame.xAxis = fitAxis(x_.scale, xs, std::clamp(frame.areaColumns / 12, 1, 5));
    return frame;
}

void Plot::drawAxes(Screen& screen, const Frame& frame) const {
    const Rect& r = frame.bounds;
    const bool braille = frame.braille;
    screen.put(r.top + 1, r.left, y_.label, Role::label);
    const std::u32string xLabel = fromUtf8(x_.label);
    screen.put(r.bottom() - 1,
               frame.areaLeft + std::max(0, (frame.areaColumns - static_cast<int>(xLabel.size())) / 2),
               xLabel, Role::label);

    const int axisRow = frame.areaTop + frame.areaRows;
    const int axisCol = frame.areaLeft - 1;
    for (int row = frame.areaTop; row < axisRow; ++row)
        screen.set(row, axisCol, braille ? glyph::vertical : U'|', Role::label);
    for (int col = frame.areaLeft; col < r.right(); ++col)
        screen.set(axisRow, col, braille ? glyph::horizontal : U'-', Role::label);
    screen.set(axisRow, axisCol, braille ? glyph::bottomLeft : U'+', Role::label);
    // Starts below the tick rows so that the first label passes the test. Ticks that round to the
    // same row keep their mark, but just the first gets a label.
    int lastLabelRow = axisRow + 1;
    for (auto it = frame.yAxis.ticks.begin(); it != frame.yAxis.ticks.end(); ++it) {
        const int row = frame.areaTop + static_cast<int>(std::lround((1 - it->at) * (frame.areaRows - 1)));
        screen.set(row, axisCol, braille ? U'\u2524' : U'+', Role::label);
        if (row >= lastLabelRow) continue;  // labels from the bottom up; one a row
        screen.put(row, r.left + frame.labelWidth - static_cast<int>(it->label.size()), it->label,
                   Role::label);
        lastLabelRow = row;
    }
    int labelEnd = r.left;  // first column free for the next x label
    for (const AxisTick& t : frame.xAxis.ticks) {
        const int col = frame.areaLeft + static_cast<int>(std::lround(t.at * (frame.areaColumns - 1)));
        screen.set(axisRow, col, braille ? U'\u252C' : U'+', Role::label);
        const int width = static_cast<int>(t.label.size());
        // Centred under its tick, but moved left near the right edge. A label 3 wide at column 20
        // starts at 19 and makes 23 the next free column, so 22 stays blank.
        const int start = std::min(col - width / 2, r.right() - 1 - width);  // a blank column to the right
        if (start < labelEnd) continue;
        screen.put(axisRow + 1, start, t.label, Role::label);
        labelEnd = start + width + 1;
    }
}

// Dots joined point to point, then the marks over them.
void Plot::drawCurve(Screen& screen, const Frame& frame) const {
    const bool braille = frame.braille;
    const int dotsX = braille ? 2 : 1;
    const int dotsY = braille ? 4 : 1;
    const int width = frame.areaColumns * dotsX;
    const int height = frame.areaRows * dotsY;
    std::vector<unsigned char> dots(static_cast<std::size_t>(width * height), 0);
    // Clamping keeps the dot inside the grid, since the index into dots is not checked. The y
    // fraction is turned round because rows grow downwards: fraction 0 gives the bottom row,
    // height - 1.
    auto dotOf = [&](const PlotPoint& p) {
        const int dx =
            static_cast<int>(std::lround(std::clamp(frame.xAxis.fraction(p.x), 0.0, 1.0) * (width - 1)));
        const int dy = static_cast<int>(
            std::lround((1 - std::clamp(frame.yAxis.fraction(p.y), 0.0, 1.0)) * (height - 1)));
        return Point{dy, dx};
    };
    const PlotPoint* previous = nullptr;
    for (const PlotPoint& p : points_) {
        if (!showable(p, x_.scale, y_.scale)) {
            // Breaks the line, so the points on either side of this one are not joined.
            previous = nullptr;
            continue;
        }
        const Point to = dotOf(p);
        const Point from = previous != nullptr ? dotOf(*previous) : to;
        // The longer distance sets the step count, so the line has no holes: 6 columns and 3 rows
        // take 6 steps, with step 2 at column 2, row 1. A point with no predecessor starts from
        // itself, giving 0 steps and one dot.
        const int steps = std::max(std::abs(to.col - from.col), std::abs(to.row - from.row));
        for (int s = 0; s <= steps; ++s) {
            const double f = steps == 0 ? 0 : static_cast<double>(s) / steps;
            const int col = static_cast<int>(std::lround(from.col + f * (to.col - from.col)));
            const int row = static_cast<int>(std::lround(from.row + f * (to.row - from.row)));
            dots[static_cast<std::size_t>(row * width + col)] = 1;
        }
        previous = &p;
    }
    for (int row = 0; row < frame.areaRows; ++row) {
        for (int col = 0; col < frame.areaColumns; ++col) {
            unsigned bits = 0;
            for (int dy = 0; dy < dotsY; ++dy)
                for (int dx = 0; dx < dotsX; ++dx)
                    if (dots[static_cast<std::size_t>((row * dotsY + dy) * width + col * dotsX + dx)] != 0)
                        bits |= braille ? brailleBit(dx, dy) : 1u;
            if (bits == 0) continue;
            screen.set(frame.areaTop + row, frame.areaLeft + col, braille ? brailleBase + bits : U'.',
                       Role::label);
        }
    }
    // A second pass, so that no line segment covers a mark. Whole division brings a dot back to
    // its cell: in Braille, dot row 13, column 7 lies in cell row 3, column 3.
    for (const PlotPoint& p : points_) {
        if (!showable(p, x_.scale, y_.scale)) continue;
        const Point dot = dotOf(p);
        const char32_t mark = p.flagged ? flaggedMark : braille ? glyph::bullet : U'o';
        screen.set(frame.areaTop + dot.row / dotsY, frame.areaLeft + dot.col / dotsX, mark,
                   p.flagged ? Role::accelerator : Role::label);
    }
}

}  // namespace korvast::ui
