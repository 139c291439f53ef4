/*
 * Holds the drawing surface as a grid of cells and turns it back into text for searching and
 * output. Text enters through put, which splits it into clusters and hands each to set or setWide;
 * these check the clip and pass the cells to place, which keeps wide characters whole. A second
 * joining character moves a cell's marks into a side map keyed by cell index, so code that
 * overwrites a cell must also drop its entry there. Until a wide character is drawn, a flag lets
 * writes skip the checks on neighbouring cells.
 */
#include "ui/screen.h"

#include <algorithm>
#include <stdexcept>

#include "text/text.h"

namespace korvast::ui {

Rect Rect::intersect(const Rect& other) const {
    const int t = std::max(top, other.top);
    const int l = std::max(left, other.left);
    const int b = std::min(bottom(), other.bottom());
    const int r = std::min(right(), other.right());
    // Rectangles that don't meet would give a negative size: rows 0 to 4 against rows 10 to 11
    // give 5 - 10, stored as height 0.
    return Rect{t, l, std::max(0, b - t), std::max(0, r - l)};
}

Rect Rect::unite(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    const int t = std::min(top, other.top);
    const int l = std::min(left, other.left);
    return Rect{t, l, std::max(bottom(), other.bottom()) - t, std::max(right(), other.right()) - l};
}

Screen::Screen() { clear(); }

// Ignores the clip and leaves it and the attention area as they were.
void Screen::clear(Role role, char32_t ch) {
    ch = visibleCharacter(ch);
    cells_.fill(Cell{ch, role});
    severalMarks_.clear();
    narrowOnly_ = displayWidth(ch) != 2;
    cursor_.reset();
}

const Cell& Screen::at(int row, int col) const {
    // The column needs its own check: row 0, column 80 would otherwise index the first cell of row
    // 1.
    if (row < 0 || row >= rows || col < 0 || col >= columns) {
        throw std::out_of_range("cell outside the screen");
    }
    return cells_[static_cast<std::size_t>(row * columns + col)];
}

std::u32string Screen::marks(int row, int col) const {
    const Cell& shown = at(row, col);
    if (shown.mark == 0) return {};
    if (shown.mark != severalMarks) return std::u32string(1, shown.mark);
    const auto found = severalMarks_.find(row * columns + col);
    return found != severalMarks_.end() ? found->second : std::u32string();
}

void Screen::addMark(int row, int col, char32_t mark) {
    // More than this joins no character of any script; the rest is left out.
    constexpr std::size_t kMostMarks = 32;
    Cell& base = cell(row, col);
    if (base.ch == wideTail) return;
    if (base.mark == 0) {
        base.mark = mark;
        return;
    }
    std::u32string& all = severalMarks_[row * columns + col];
    // The first mark was held in the cell itself, so it starts the list before the second is
    // appended.
    if (base.mark != severalMarks) all.assign(1, base.mark);
    base.mark = severalMarks;
    if (all.size() < kMostMarks) all.push_back(mark);
}

void Screen::place(int row, int col, const Cell& value) {
    Cell& target = cell(row, col);
    // Must come before the cell is overwritten, since the old mark tells whether a list exists. A
    // list left behind would make two screens that look alike compare unequal.
    dropMarks(row, col);
    if (narrowOnly_ && value.ch != wideTail && displayWidth(value.ch) != 2) {
        target = value;
        return;
    }
    narrowOnly_ = false;
    if (target.ch == wideTail && col > 0) {
        dropMarks(row, col - 1);
        Cell& lead = cell(row, col - 1);
        lead = Cell{U' ', lead.role};
    }
    // wideAt reads the old character, so the target is assigned only after both halves have been
    // dealt with.
    if (target.ch != wideTail && wideAt(row, col)) {
        Cell& tail = cell(row, col + 1);
        tail = Cell{U' ', tail.role};
    }
    target = value;
}

void Screen::setWide(int row, int col, char32_t ch, Role role) {
    const bool leadShown = clip_.contains(row, col);
    // The clip never reaches past the screen, so in column 79 the tail counts as hidden and a
    // blank is drawn.
    const bool tailShown = clip_.contains(row, col + 1);
    narrowOnly_ = false;
    if (leadShown && tailShown) {
        // A wide character already in the tail's place loses its own tail first.
        place(row, col + 1, Cell{U' ', role});
        // With an old wide character in columns 10 and 11 and a new one at 11, this finds the old
        // tail in 11 and blanks column 10.
        place(row, col, Cell{ch, role});
        cell(row, col + 1) = Cell{wideTail, role};
    } else if (leadShown) {
        place(row, col, Cell{U' ', role});
    } else if (tailShown) {
        place(row, col + 1, Cell{U' ', role});
    }
}

void Screen::set(int row, int col, char32_t ch, Role role) {
    // A zero becomes U+2400 here, so text can't store the value that marks a wide tail.
    ch = visibleCharacter(ch);
    const int width = displayWidth(ch);
    if (width == 0) {
        if (clip_.contains(row, col)) place(row, col, Cell{U' ', role, ch});
        return;
    }
    if (width == 2) {
        setWide(row, col, ch, role);
        return;
    }
    if (clip_.contains(row, col)) place(row, col, Cell{ch, role});
}

int Screen::put(int row, int col, std::u32string_view text, Role role) {
    int at = col;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t next = nextCluster(text, i);
        const std::u32string_view cluster = text.substr(i, next - i);
        const int width = clusterWidth(cluster);
        // A flag is two narrow characters that take two cells as one.
        if (width == 2 && displayWidth(cluster[0]) != 2)
            setWide(row, at, cluster[0], role);
        else
            set(row, at, cluster[0], role);
        if (clip_.contains(row, at))
            for (const char32_t joined : cluster.substr(1)) addMark(row, at, visibleCharacter(joined));
        // A cluster of width 0 still advances one cell, because set puts it on a blank. A narrow,
        // a wide and a narrow character from column 10 land at 10, 11 and 13, and the result is 4.
        at += std::max(width, 1);
        i = next;
    }
    return at - col;
}

int Screen::put(int row, int col, std::string_view utf8, Role role) {
    return put(row, col, fromUtf8(utf8), role);
}

void Screen::fill(const Rect& area, char32_t ch, Role role) {
    ch = visibleCharacter(ch);
    const Rect visible = area.intersect(clip_);
    const bool direct = narrowOnly_ && ch != wideTail && displayWidth(ch) != 2;
    for (int r = visible.top; r < visible.bottom(); ++r) {
        if (direct) {
            // The direct fill bypasses place, so mark lists are erased here.
            if (!severalMarks_.empty())
                for (int c = visible.left; c < visible.right(); ++c) dropMarks(r, c);
            std::fill_n(&cell(r, visible.left), std::max(0, visible.width), Cell{ch, role});
            continue;
        }
        // Going through place blanks the outer half of a wide character cut by the area's edge.
        for (int c = visible.left; c < visible.right(); ++c) place(r, c, Cell{ch, role});
    }
}

void Screen::box(const Rect& area, LineStyle style, Role role) {
    // Anything smaller has no room for four separate corners.
    if (area.height < 2 || area.width < 2) return;
    const bool d = style == LineStyle::doubled;
    const char32_t h = d ? glyph::doubleHorizontal : glyph::horizontal;
    const char32_t v = d ? glyph::doubleVertical : glyph::vertical;
    const int last = area.bottom() - 1;
    const int right = area.right() - 1;
    for (int c = area.left + 1; c < right; ++c) {
        set(area.top, c, h, role);
        set(last, c, h, role);
    }
    for (int r = area.top + 1; r < last; ++r) {
        set(r, area.left, v, role);
        set(r, right, v, role);
    }
    set(area.top, area.left, d ? glyph::doubleTopLeft : glyph::topLeft, role);
    set(area.top, right, d ? glyph::doubleTopRight : glyph::topRight, role);
    set(last, area.left, d ? glyph::doubleBottomLeft : glyph::bottomLeft, role);
    set(last, right, d ? glyph::doubleBottomRight : glyph::bottomRight, role);
}

// Replaces the current clip rather than narrowing it; ClipScope does the narrowing.
void Screen::setClip(const Rect& area) { clip_ = area.intersect(Rect{0, 0, rows, columns}); }

void Screen::resetClip() { clip_ = Rect{0, 0, rows, columns}; }

// The column list gets one entry per character of the line, marks repeating their base's column,
// so an index into the line is also an index into the list.
std::u32string Screen::rowText(int r, std::vector<int>* columnsOut) const {
    std::u32string line;
    line.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        const Cell& shown = at(r, c);
        if (shown.ch == wideTail) continue;
        line.push_back(shown.ch);
        if (columnsOut != nullptr) columnsOut->push_back(c);
        if (shown.mark != 0) {
            const std::u32string joined = marks(r, c);
            line += joined;
            if (columnsOut != nullptr) columnsOut->insert(columnsOut->end(), joined.size(), c);
        }
    }
    return line;
}

std::string Screen::row(int r) const { return toUtf8(rowText(r)); }

std::string Screen::text() const {
    std::string out;
    for (int r = 0; r < rows; ++r) {
        std::string line = row(r);
        // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is
        // erased.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line;
        if (r + 1 < rows) out += '\n';
    }
    return out;
}

std::optional<Point> Screen::find(std::string_view utf8) const {
    const std::u32string needle = fromUtf8(utf8);
    if (needle.empty()) return std::nullopt;
    for (int r = 0; r < rows; ++r) {
        std::vector<int> at;
        const std::u32string line = rowText(r, &at);
        const auto pos = line.find(needle);
        // After a wide character in column 0, the next character has index 1 in the line but
        // column 2 on screen.
        if (pos != std::u32string::npos) return Point{r, at[pos]};
    }
    return std::nullopt;
}

int viewTop(const Rect& attention, int rows, int previousTop) {
    const int lowest = Screen::rows - rows;
    // Also keeps the upper bound of the clamps below from being negative.
    if (lowest <= 0) return 0;
    int top = std::clamp(previousTop, 0, lowest);
    if (!attention.empty()) {
        // With 10 rows, a previous top of 0 and attention on rows 12 to 14, the bottom 15 exceeds
        // 10 and the top becomes 5. The check on the upper edge comes second, so that edge wins
        // when both can't fit.
        if (attention.bottom() > top + rows) top = attention.bottom() - rows;
        if (attention.top < top || attention.height > rows) top = attention.top;
    }
    return std::clamp(top, 0, lowest);
}

ClipScope::ClipScope(Screen& screen, const Rect& area) : screen_(screen), saved_(screen.clip()) {
    // Intersecting with the saved clip means a nested scope can only narrow what its outer scope
    // allows.
    screen_.setClip(area.intersect(saved_));
}

ClipScope::~ClipScope() { screen_.setClip(saved_); }

}  // namespace korvast::ui
