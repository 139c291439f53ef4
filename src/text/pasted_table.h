// Text copied from a spreadsheet, cut into rows and cells.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvast {

// How the numbers of the text write their decimals: "2.65", or "2,65" as in
// the lists of a decimal-comma spreadsheet. Which one the user's locale uses
// is the caller's to say.
enum class DecimalSeparator { point, comma };

// The longest text that can hold a table: 30 points of three numbers and a
// row of headings take far less, so anything longer is refused unread.
inline constexpr std::size_t largestTableText = 1 << 20;

struct PastedTable {
    // Cells without the blanks around them, a decimal comma given as ".".
    // No row is empty.
    std::vector<std::vector<std::u32string>> rows;
    // The first row, when it was left out as headings: none of its cells reads as a number.
    std::optional<std::u32string> heading;
    // Why the text is not a table, with its place in the text (from 1; the
    // heading's row counts): an empty row before or between rows of numbers
    // (column 0), or a first row with a cell that is not a number beside
    // one that is (that cell).
    struct Refusal {
        int row = 0;
        int column = 0;
        std::u32string cell;
    };
    std::optional<Refusal> refusal;

    // The row of the text (from 1) that rows[index] came from.
    int textRow(std::size_t index) const { return static_cast<int>(index) + 1 + (heading ? 1 : 0); }
    // The most cells in one row.
    std::size_t widestRow() const;
};

// Text a spreadsheet wrote: a UTF-8 byte-order mark before it is removed;
// rows end at "\r\n", "\n", "\r" or "\r\r" (what some terminals give for a
// "\r\n"), and empty rows at the end are dropped. Cells are parted by the
// first of these the text holds: a tab, a semicolon, a comma (never with
// decimal commas); else by runs of blanks.
PastedTable splitPastedTable(std::u32string_view text, DecimalSeparator decimal = DecimalSeparator::point);

}  // namespace korvast
