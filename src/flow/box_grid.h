// Text boxes in rows and columns, each column a control array whose element i
// is row i: the pages of a material's property table and the monthly climate.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/project_data.h"
#include "flow/entry_form.h"
#include "text/pasted_table.h"
#include "ui/controls.h"

namespace korvast {

struct GridColumn {
    std::string name;  // the control array
    int left = 0;
};

struct GridLayout {
    std::vector<GridColumn> columns;  // left to right
    int columnsPerBlock = 1;          // Tab runs row by row through one block, then the next
    int rows = 1;
    int top = 0;  // row of element 0
    int width = 11;
    bool arrowKeys = false;  // Left and Right run along the row, Up and Down along the column, wrapping
};

// Rows copied from a spreadsheet and pasted into a cell fill the table from
// that cell on, the blocks one after the other as the rows of one table of
// columnsPerBlock columns. Every cell must suit its box, or nothing is pasted;
// what the table has no room for is left out, and a message says so.
class BoxGrid {
public:
    // Makes the boxes on `form`, every one guarded by the numeric key filter.
    BoxGrid(EntryForm& form, ProjectData& data, GridLayout layout);
    BoxGrid(const BoxGrid&) = delete;
    BoxGrid& operator=(const BoxGrid&) = delete;

    ui::TextBox& cell(int column, int row) const { return *cells_[column][row]; }
    int columnCount() const { return static_cast<int>(cells_.size()); }
    int rowCount() const { return layout_.rows; }

    // The table goes on for `rows` more rows on the next page: a paste runs on
    // into them, carried in `carriedPaste` for the page of the same `table`.
    void runsOnToNextPage(int table, int rows);
    // This page has stored: what its pastes carried on goes to the next page
    // when that follows, else it is given up with a message that says so.
    void handOnCarried(bool nextPageFollows);
    // Fills the cells with what a paste on the page before carried and handed
    // on here for `table`; anything else carried is given up.
    void takeCarried(int table);
    // Gives the cells the pastes changed the texts they had before, and drops what they carried on.
    void undoPastes();

private:
    void moveFocus(int column, int row, const ui::Event& key);
    int tableRowCount() const;
    ui::TextBox& tableCell(int row, int column) const;
    // False for a paste of a single cell, which the box takes itself.
    bool paste(int column, int row, std::u32string_view text);
    // The first cell that its box cannot take: its place in the pasted text (from 1) and its text.
    struct RefusedCell {
        int row = 0;
        int column = 0;
        std::string text;
        std::string why;  // empty for "not a number this table can keep"
    };
    std::optional<RefusedCell> refusedCell(const PastedTable& table, int firstRow, int firstColumn, int rows,
                                           int columns) const;
    void fill(int firstRow, int firstColumn, const std::vector<std::vector<std::u32string>>& rows,
              std::size_t from, std::size_t to, int columns);

    EntryForm& form_;
    ProjectData& data_;
    GridLayout layout_;
    std::vector<std::vector<ui::TextBox*>> cells_;  // [column][row]
    int table_ = 0;                                 // with runsOnToNextPage
    int rowsAfter_ = 0;                             // rows of the table on the next page
    bool carried_ = false;
    std::vector<std::pair<ui::TextBox*, std::string>> beforePastes_;
};

}  // namespace korvast
