/*
 * Fits axes to a set of points and draws them as a curve in character cells, with Braille dots or
 * plain ASCII. The y axis is fitted first, because the width of its labels decides where the plot
 * area starts, and the columns left decide how many intervals a linear x axis aims for. Points
 * then go through FittedAxis::fraction to a dot grid, the grid is folded into cells, and the marks
 * are put on last. The showable test comes before both fitting and drawing, which keeps zero and
 * negative values out of the logarithms.
 */
#include "views/plot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "text/text.h"

namespace korvast::ui {

namespace {

// The blank pattern, to which each dot adds one bit: top left and bottom right together give 0x01
// + 0x80, so U+2881.
constexpr char32_t brailleBase = U'\u2800';
constexpr char32_t flaggedMark = U'X';

// The bit of a Braille dot at column dx (0, 1) and row dy (0 to 3) of its cell.
unsigned brailleBit(int dx, int dy) {
    static constexpr unsigned bits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
    return bits[dy][dx];
}

std::string decadeLabel(int decade) {
    static const char* const plain[] = {"0.01", "0.1", "1", "10", "100", "1000"};
    if (decade >= -2 && decade <= 3) return plain[decade + 2];
    const int magnitude = std::abs(decade);
    return std::string("1E") + (decade < 0 ? '-' : '+') + (magnitude < 10 ? "0" : "") +
           std::to_string(magnitude);
}

std::string linearLabel(double value, double step) {
    // A step of 0.05 has a logarithm of about -1.3, floored to -2, so two decimals. The small
    // addition keeps a step of 0.1 at one decimal should its logarithm come out just under -1.
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    if (std::fabs(value) < step * 1e-6) value = 0;  // no "-0.0"
    // Any double in fixed notation fits, with "." in every locale.
    char text[400];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, std::min(decimals, 9));
    return std::string(text, written.ptr);
}

// Rounds the raw step up to 1, 2, 5 or 10 times a power of ten: a span of 7 in 4 intervals gives
// 1.75, so 2. The span must be above zero for the logarithm, which fitAxis sees to by widening
// equal values.
double niceStep(double span, int intervals) {
    const double raw = span / std::max(1, intervals);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double nice : {1.0, 2.0, 5.0, 10.0})
        if (nice * magnitude >= raw * (1 - 1e-9)) return nice * magnitude;
    return 10 * magnitude;
}

}  // namespace

// On a logarithmic axis low and high are exponents, so v must be above zero. A value beyond the
// ends gives a result outside 0 to 1, which draw clamps.
double FittedAxis::fraction(double v) const {
    const double t = scale == AxisScale::logarithmic ? std::log10(v) : v;
    return (t - low) / (high - low);
}

FittedAxis fitAxis(AxisScale scale, std::vector<double> values, int intervals) {
    FittedAxis axis;
    axis.scale = scale;
    if (scale == AxisScale::logarithmic) {
        int low = 0;
        int high = 1;
        if (!values.empty()) {
            const auto [mn, mx] = std::minmax_element(values.begin(), values.end());
            // Values from 0.03 to 250 have logarithms -1.52 and 2.40, so the axis covers the
            // decades -2 to 3. The tolerance keeps an exact power of ten from opening an extra
            // decade.
            low = static_cast<int>(std::floor(std::log10(*mn) + 1e-9));
            high = static_cast<int>(std::ceil(std::log10(*mx) - 1e-9));
            if (high <= low) high = low + 1;
        }
        axis.low = low;
        axis.high = high;
        for (int d = low; d <= high; ++d)
            axis.ticks.push_back({static_cast<double>(d - low) / (high - low), decadeLabel(d)});
        return axis;
    }
    double mn = 0;
    double mx = 1;
    if (!values.empty()) {
        const auto [a, b] = std::minmax_element(values.begin(), values.end());
        mn = *a;
        mx = *b;
        // Values this close would leave no span to divide into steps, so the range opens by half
        // the value each way: 4 becomes 2 to 6, and 0 becomes -1 to 1.
        if (mx - mn <= std::fabs(mx) * 1e-9) {
            const double half = mn != 0 ? std::fabs(mn) * 0.5 : 1;
            mn -= half;
            mx += half;
        }
    }
    const double step = niceStep(mx - mn, intervals);
    // The ends move out to multiples of the step: 0.8 to 2.4 in 4 intervals has step 0.5 and
    // becomes 0.5 to 2.5, with five ticks.
    axis.low = std::floor(mn / step + 1e-9) * step;
    axis.high = std::ceil(mx / step - 1e-9) * step;
    if (axis.high <= axis.low) axis.high = axis.low + step;
    const int count = static_cast<int>(std::lround((axis.high - axis.low) / step));
    for (int i = 0; i <= count; ++i)
        axis.ticks.push_back({static_cast<double>(i) / count, linearLabel(axis.low + i * step, step)});
    return axis;
}


bool Plot::showable(const PlotPoint& point) const {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    if (x_.scale == AxisScale::logarithmic && point.x <= 0) return false;
    if (y_.scale == AxisScale::logarithmic && point.y <= 0) return false;
    return true;
}

void Plot::draw(Screen& screen) const {
    const Rect r = screenRect();
    ClipScope scope(screen, r);
    const bool braille = cells_ == PlotCells::braille;
    if (!caption().empty()) {
        const std::u32string title = fromUtf8(caption());
        screen.put(r.top, r.left + std::max(0, (r.width - static_cast<int>(title.size())) / 2), title,
                   Role::label);
    }
    // The five rows are the caption, y label, axis line, tick labels and x label. Too small an
    // area leaves just the caption.
    const int areaRows = r.height - 5;
    if (areaRows < 2 || r.width < 16) return;

    std::vector<double> xs;
    std::vector<double> ys;
    for (const PlotPoint& p : points_) {
        if (!showable(p)) continue;
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    const FittedAxis yAxis = fitAxis(y_.scale, ys, std::clamp(areaRows / 2, 1, 6));
    int labelWidth = 0;
    for (const AxisTick& t : yAxis.ticks) labelWidth = std::max(labelWidth, static_cast<int>(t.label.size()));
    const int areaLeft = r.left + labelWidth + 1;
    const int areaTop = r.top + 2;
    const int areaColumns = r.right() - 1 - areaLeft;
    if (areaColumns < 4) return;
    const FittedAxis xAxis = fitAxis(x_.scale, xs, std::clamp(areaColumns / 12, 1, 5));

    screen.put(r.top + 1, r.left, y_.label, Role::label);
    const std::u32string xLabel = fromUtf8(x_.label);
    screen.put(r.bottom() - 1, areaLeft + std::max(0, (areaColumns - static_cast<int>(xLabel.size())) / 2),
               xLabel, Role::label);

    // Axes.
    const int axisRow = areaTop + areaRows;
    const int axisCol = areaLeft - 1;
    for (int row = areaTop; row < axisRow; ++row)
        screen.set(row, axisCol, braille ? glyph::vertical : U'|', Role::label);
    for (int col = areaLeft; col < r.right(); ++col)
        screen.set(axisRow, col, braille ? glyph::horizontal : U'-', Role::label);
    screen.set(axisRow, axisCol, braille ? glyph::bottomLeft : U'+', Role::label);
    int lastLabelRow = axisRow + 1;
    for (auto it = yAxis.ticks.begin(); it != yAxis.ticks.end(); ++it) {
        // Rows grow downwards, so the position is flipped. The lowest tick lands on the row just
        // above the axis line, where the lowest dots go too.
        const int row = areaTop + static_cast<int>(std::lround((1 - it->at) * (areaRows - 1)));
        screen.set(row, axisCol, braille ? U'\u2524' : U'+', Role::label);
        if (row >= lastLabelRow) continue;  // labels from the bottom up; one a row
        screen.put(row, r.left + labelWidth - static_cast<int>(it->label.size()), it->label, Role::label);
        lastLabelRow = row;
    }
    int labelEnd = r.left;  // first column free for the next x label
    for (const AxisTick& t : xAxis.ticks) {
        const int col = areaLeft + static_cast<int>(std::lround(t.at * (areaColumns - 1)));
        screen.set(axisRow, col, braille ? U'\u252C' : U'+', Role::label);
        const int width = static_cast<int>(t.label.size());
        const int start = std::min(col - width / 2, r.right() - 1 - width);  // a blank column to the right
        // A label that would run into the one before it is skipped, though its tick stays.
        if (start < labelEnd) continue;
        screen.put(axisRow + 1, start, t.label, Role::label);
        labelEnd = start + width + 1;
    }

    // The curve: dots joined point to point, then the marks over them.
    const int dotsX = braille ? 2 : 1;
    const int dotsY = braille ? 4 : 1;
    const int width = areaColumns * dotsX;
    const int height = areaRows * dotsY;
    std::vector<unsigned char> dots(static_cast<std::size_t>(width * height), 0);
    auto dotOf = [&](const PlotPoint& p) {
        const int dx = static_cast<int>(std::lround(std::clamp(xAxis.fraction(p.x), 0.0, 1.0) * (width - 1)));
        const int dy =
            static_cast<int>(std::lround((1 - std::clamp(yAxis.fraction(p.y), 0.0, 1.0)) * (height - 1)));
        return Point{dy, dx};
    };
    // Points into points_, which works because the loop takes references, not copies. A point that
    // can't be shown clears it, leaving a gap in the curve.
    const PlotPoint* previous = nullptr;
    for (const PlotPoint& p : points_) {
        if (!showable(p)) {
            previous = nullptr;
            continue;
        }
        const Point to = dotOf(p);
        const Point from = previous != nullptr ? dotOf(*previous) : to;
        // One step for each dot in the longer direction, so the line has no holes: 6 across and 3
        // down takes 6 steps. With 0 steps the point still sets its own dot.
        const int steps = std::max(std::abs(to.col - from.col), std::abs(to.row - from.row));
        for (int s = 0; s <= steps; ++s) {
            const double f = steps == 0 ? 0 : static_cast<double>(s) / steps;
            const int col = static_cast<int>(std::lround(from.col + f * (to.col - from.col)));
            const int row = static_cast<int>(std::lround(from.row + f * (to.row - from.row)));
            dots[static_cast<std::size_t>(row * width + col)] = 1;
        }
        previous = &p;
    }
    for (int row = 0; row < areaRows; ++row) {
        for (int col = 0; col < areaColumns; ++col) {
            unsigned bits = 0;
            for (int dy = 0; dy < dotsY; ++dy)
                for (int dx = 0; dx < dotsX; ++dx)
                    if (dots[static_cast<std::size_t>((row * dotsY + dy) * width + col * dotsX + dx)] != 0)
                        bits |= braille ? brailleBit(dx, dy) : 1u;
            if (bits == 0) continue;
            screen.set(areaTop + row, areaLeft + col, braille ? brailleBase + bits : U'.', Role::label);
        }
    }
    for (const PlotPoint& p : points_) {
        if (!showable(p)) continue;
        // Dividing the dot by the dots per cell puts the mark in the very cell the curve passes
        // through.
        const Point dot = dotOf(p);
        const char32_t mark = p.flagged ? flaggedMark : braille ? glyph::bullet : U'o';
        screen.set(areaTop + dot.row / dotsY, areaLeft + dot.col / dotsX, mark,
                   p.flagged ? Role::accelerator : Role::label);
    }
}

}  // namespace korvast::ui
