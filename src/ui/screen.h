#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvast::ui {

// What a cell is for; the terminal backend maps each role to colours or,
// on a monochrome terminal, to attributes.
enum class Role : std::uint8_t {
    desktop,
    form,
    formFrame,
    formCaption,
    label,
    textBox,
    textBoxFocused,
    selection,
    button,
    buttonFocused,
    buttonDefault,
    accelerator,         // marked letter on a button
    acceleratorFocused,  // marked letter on the focused button
    option,
    optionFocused,
    optionAccelerator,
    frame,
    list,
    listSelected,
    listSelectedFocused,
    scrollBar,
    disabled,
    messageBox,
    messageTitle,
    count_  // number of roles, not a role
};

inline constexpr int kRoleCount = static_cast<int>(Role::count_);

struct Cell {
    char32_t ch = U' ';
    Role role = Role::desktop;
    char32_t mark = 0;  // what joins ch (a combining mark), 0 for none, severalMarks
    bool operator==(const Cell&) const = default;
};

// A cell's mark when more than one character joins it (Screen::marks has them).
inline constexpr char32_t severalMarks = 0xFFFFFFFF;

// The second cell of a wide character holds this instead of a character.
inline constexpr char32_t wideTail = 0;

struct Point {
    int row = 0;
    int col = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;

    int bottom() const { return top + height; }  // one past the last row
    int right() const { return left + width; }   // one past the last column
    bool empty() const { return height <= 0 || width <= 0; }
    bool contains(int row, int col) const {
        return row >= top && row < bottom() && col >= left && col < right();
    }
    Rect intersect(const Rect& other) const;
    // The smallest rectangle holding both (an empty one adds nothing).
    Rect unite(const Rect& other) const;
    bool holds(const Rect& inner) const {
        return inner.top >= top && inner.left >= left && inner.bottom() <= bottom() && inner.right() <= right();
    }
    bool operator==(const Rect&) const = default;
};

enum class LineStyle { single, doubled };

// Box-drawing characters, held as the code points the terminal shows.
namespace glyph {
inline constexpr char32_t horizontal = U'\u2500';         // ─
inline constexpr char32_t vertical = U'\u2502';           // │
inline constexpr char32_t topLeft = U'\u250C';            // ┌
inline constexpr char32_t topRight = U'\u2510';           // ┐
inline constexpr char32_t bottomLeft = U'\u2514';         // └
inline constexpr char32_t bottomRight = U'\u2518';        // ┘
inline constexpr char32_t doubleHorizontal = U'\u2550';   // ═
inline constexpr char32_t doubleVertical = U'\u2551';     // ║
inline constexpr char32_t doubleTopLeft = U'\u2554';      // ╔
inline constexpr char32_t doubleTopRight = U'\u2557';     // ╗
inline constexpr char32_t doubleBottomLeft = U'\u255A';   // ╚
inline constexpr char32_t doubleBottomRight = U'\u255D';  // ╝
inline constexpr char32_t bullet = U'\u2022';             // •
inline constexpr char32_t arrowDown = U'\u25BC';          // ▼
inline constexpr char32_t shade = U'\u2591';              // ░
inline constexpr char32_t block = U'\u2588';              // █
}  // namespace glyph

// What a cell shows for a character the terminal would take as a command:
// C0 controls and DEL as their control pictures (ESC as ␛), C1 controls as
// U+FFFD. Text from files and names passes through the screen, so an escape
// sequence in it can never clear, retitle or shift the terminal.
constexpr char32_t visibleCharacter(char32_t ch) {
    if (ch < 0x20) return 0x2400 + ch;
    if (ch == 0x7F) return 0x2421;
    if (ch >= 0x80 && ch < 0xA0) return 0xFFFD;
    return ch;
}

// The 80 by 25 character screen that forms draw into. It knows nothing of
// the terminal; every write is clipped to the current clip rectangle. Text is
// laid out by display width: a wide character covers two cells, a combining
// mark joins the cell before it, and a write over half of a wide character
// blanks the other half, so no half is ever left on screen. Control
// characters are stored as their visibleCharacter.
class Screen {
public:
    static constexpr int rows = 25;
    static constexpr int columns = 80;

    Screen();

    void clear(Role role = Role::desktop, char32_t ch = U' ');

    const Cell& at(int row, int col) const;  // row and col must be on screen
    // What joins the cell's character (its combining marks, the rest of a
    // family emoji), in order; empty for none.
    std::u32string marks(int row, int col) const;
    // The cell shows the same here as in the other screen.
    bool sameCell(const Screen& other, int row, int col) const {
        const Cell& here = at(row, col);
        return here == other.at(row, col) &&
               (here.mark != severalMarks || marks(row, col) == other.marks(row, col));
    }
    char32_t charAt(int row, int col) const { return at(row, col).ch; }
    // The cell holds the first half of a character two cells wide.
    bool wideAt(int row, int col) const {
        return col + 1 < columns && at(row, col).ch != wideTail && at(row, col + 1).ch == wideTail;
    }
    Role roleAt(int row, int col) const { return at(row, col).role; }

    // One character (two cells when it is wide; a mark alone sits on a blank).
    void set(int row, int col, char32_t ch, Role role);
    // Writes text from (row, col) to the right; returns the number of cells
    // the text covers (clipped cells included). A wide character cut by the
    // clip edge shows as a blank.
    int put(int row, int col, std::u32string_view text, Role role);
    int put(int row, int col, std::string_view utf8, Role role);
    void fill(const Rect& area, char32_t ch, Role role);
    void box(const Rect& area, LineStyle style, Role role);

    // Drawing outside the clip rectangle is dropped.
    Rect clip() const { return clip_; }
    void setClip(const Rect& area);  // intersected with the whole screen
    void resetClip();

    // No wide character was written since the last clear. Only then may part
    // of the screen be drawn again alone: a wide character's halves tie a
    // cell to its neighbour.
    bool narrowOnly() const { return narrowOnly_; }

    // The caret of the focused text box, if any.
    void setCursor(int row, int col) { cursor_ = Point{row, col}; }
    void hideCursor() { cursor_.reset(); }
    std::optional<Point> cursor() const { return cursor_; }

    // What must stay in view when the terminal shows only part of the screen:
    // the focused control, or the open message box. Empty for none.
    void setAttention(const Rect& area) { attention_ = area; }
    Rect attention() const { return attention_; }

    // The 25 rows as UTF-8, joined by '\n' without a final one, each with its
    // trailing blanks removed.
    std::string text() const;
    // One row as UTF-8, all 80 cells (trailing blanks kept).
    std::string row(int r) const;
    // First occurrence of the text, searching row by row; text does not span rows.
    std::optional<Point> find(std::string_view utf8) const;

    bool operator==(const Screen& other) const {
        return cells_ == other.cells_ && severalMarks_ == other.severalMarks_ && clip_ == other.clip_ &&
               cursor_ == other.cursor_ && attention_ == other.attention_;
    }

private:
    Cell& cell(int row, int col) { return cells_[static_cast<std::size_t>(row * columns + col)]; }
    // Writes one cell, blanking the other half of any wide character it splits.
    void place(int row, int col, const Cell& value);
    // A character of two cells, or a blank in the half the clip leaves.
    void setWide(int row, int col, char32_t ch, Role role);
    // Joins a character to what the cell shows.
    void addMark(int row, int col, char32_t mark);
    // Forgets the marks of a cell about to be written over.
    void dropMarks(int row, int col) {
        if (cell(row, col).mark == severalMarks) severalMarks_.erase(row * columns + col);
    }
    // Cells of a row as text (tails left out, marks after their character);
    // columns, when given, gets the column of each character.
    std::u32string rowText(int r, std::vector<int>* columns = nullptr) const;

    std::array<Cell, rows * columns> cells_{};
    std::map<int, std::u32string> severalMarks_;  // by cell index, for cells marked severalMarks
    Rect clip_{0, 0, rows, columns};
    std::optional<Point> cursor_;
    Rect attention_{};
    // No wide character since the last clear: cells are then written without
    // looking after wide characters' halves, as most screens need.
    bool narrowOnly_ = true;
};

// The first row of a view of `rows` screen rows, for a terminal shorter than
// the screen: the view stays where it was (`previousTop`) while the attention
// area is inside it, and otherwise moves just far enough to show it (its top
// when it is taller than the view).
int viewTop(const Rect& attention, int rows, int previousTop);

// Restores the clip rectangle it found when it goes out of scope.
class ClipScope {
public:
    ClipScope(Screen& screen, const Rect& area);
    ~ClipScope();
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    Screen& screen_;
    Rect saved_;
};

}  // namespace korvast::ui
