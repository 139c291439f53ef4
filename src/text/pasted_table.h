// Text copied from a spreadsheet, cut into rows and cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvast {

struct PastedTable {
    // Cells without the blanks around them; a blank line is a row of no cells.
    std::vector<std::vector<std::u32string>> rows;
    bool headingSkipped = false;
    // The most cells in one row.
    std::size_t widestRow() const;
};

// Rows end at "\r\n", "\n" or "\r"; line breaks at the very end make no rows.
// Cells are parted by the first of these the text holds: a tab, a semicolon
// (the lists of a decimal-comma spreadsheet), a comma; else by runs of
// blanks. A first row with a cell that is not a number is a row of headings
// and is left out.
PastedTable splitPastedTable(std::u32string_view text);

}  // namespace korvast
