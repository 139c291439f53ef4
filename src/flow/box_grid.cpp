/*
 * Builds a grid of numeric text boxes and spreads pasted spreadsheet rows over it. A paste is
 * split into cells, checked as a whole, and only then written, so a refused one leaves the boxes
 * as they were. Rows beyond the page's end wait in the shared carriedPaste of the project data:
 * the page that took the paste hands them on after storing, and the next page takes them in. The
 * texts that pastes replaced are kept so that undoPastes can put them back.
 */
#include "flow/box_grid.h"

#include <algorithm>

#include "flow/key_filter.h"
#include "flow/messages.h"
#include "text/number_text.h"
#include "text/text.h"

namespace korvast {

namespace {

// A paste with neither a tab nor a line break within it fills one cell.
bool holdsOneCell(std::u32string_view text) {
    while (!text.empty() && (text.back() == U'\n' || text.back() == U'\r')) text.remove_suffix(1);
    // Line breaks at the end were cut off above, so a copied cell that ends in one, such as "12"
    // and a line break, still counts as a single cell.
    return text.find_first_of(U"\t\r\n") == std::u32string_view::npos;
}

}  // namespace

BoxGrid::BoxGrid(EntryForm& form, ProjectData& data, GridLayout layout)
    : form_(form), data_(data), layout_(std::move(layout)) {
    const int columns = static_cast<int>(layout_.columns.size());
    cells_.resize(static_cast<std::size_t>(columns));
    const int perBlock = layout_.columnsPerBlock;
    for (int c = 0; c < columns; ++c) {
        const GridColumn& column = layout_.columns[static_cast<std::size_t>(c)];
        // A blank column parts a cell from the next one, so that two long
        // numbers side by side never read as one.
        int width = layout_.width;
        // The width is cut to leave that blank column: with columns at 2 and 12 and a width of 11,
        // the first gets 12 - 2 - 1 = 9. The last column keeps the full width.
        if (c + 1 < columns) width = std::min(width, layout_.columns[static_cast<std::size_t>(c) + 1].left - column.left - 1);
        for (int r = 0; r < layout_.rows; ++r) {
            ui::TextBox& box =
                r == 0
                    ? form.addElement<ui::TextBox>(column.name, 0, layout_.top, column.left, 1, width)
                    : form.addElement<ui::TextBox>(column.name, r, layout_.top + r, column.left);
            const int block = c / perBlock;
            // Blocks come first, then rows, then columns within the block. With 3 columns per
            // block and 20 rows, column 4 in row 2 is in block 1 and gets (20 + 2) * 3 + 1 = 67.
            box.setTabIndex((block * layout_.rows + r) * perBlock + c % perBlock);
            makeNumericBox(box, data,
                           [&form](const std::string& notice) { form.app().setStatusLine(notice); });
            // Key-down comes before the validator: an arrow moves, and the filter still hears it.
            if (layout_.arrowKeys)
                box.onKeyDown([this, c, r](const ui::Event& key) { moveFocus(c, r, key); });
            // The handler captures this, as do the arrow keys, which is one reason the grid must
            // not be copied or moved while its form lives.
            box.onPaste([this, c, r](std::u32string_view text) { return paste(c, r, text); });
            cells_[static_cast<std::size_t>(c)].push_back(&box);
        }
    }
}

void BoxGrid::runsOnToNextPage(int table, int rows) {
    table_ = table;
    rowsAfter_ = rows;
}

// Adding the count before taking the remainder keeps the index from going negative: Left from
// column 0 of 4 gives (0 + 3) % 4 = 3. Other keys leave the focus alone.
void BoxGrid::moveFocus(int column, int row, const ui::Event& key) {
    const int columns = columnCount();
    const int rows = rowCount();
    if (key.isKey(ui::key::left))
        column = (column + columns - 1) % columns;
    else if (key.isKey(ui::key::right))
        column = (column + 1) % columns;
    else if (key.isKey(ui::key::up))
        row = (row + rows - 1) % rows;
    else if (key.isKey(ui::key::down))
        row = (row + 1) % rows;
    else
        return;
    form_.setFocus(cell(column, row));
}

// The blocks laid end to end: 6 columns in blocks of 3 with 20 rows make a table of 40 rows.
int BoxGrid::tableRowCount() const { return columnCount() / layout_.columnsPerBlock * layout_.rows; }

// Turns a place in that long table back into a box: with 3 columns per block and 20 rows, table
// row 25, column 1 is grid column 4, row 5. Rows count from 0.
ui::TextBox& BoxGrid::tableCell(int row, int column) const {
    return cell(row / layout_.rows * layout_.columnsPerBlock + column, row % layout_.rows);
}

// Judges just the rows and columns that will be kept, so a bad cell in the part left out does not
// stop the paste. Short rows are checked as far as they go.
std::optional<BoxGrid::RefusedCell> BoxGrid::refusedCell(const PastedTable& table, int firstRow,
                                                         int firstColumn, int rows, int columns) const {
    const int lastRowHere = tableRowCount() - 1;
    for (int i = 0; i < rows; ++i) {
        const auto& cells = table.rows[static_cast<std::size_t>(i)];
        for (int j = 0; j < std::min(columns, static_cast<int>(cells.size())); ++j) {
            // A row bound for the next page is judged by this page's cell of its column, which is alike.
            const ui::TextBox& box = tableCell(std::min(firstRow + i, lastRowHere), firstColumn + j);
            const std::u32string& text = cells[static_cast<std::size_t>(j)];
            const std::string utf8 = toUtf8(text);
            // Messages name the row of the pasted text, which textRow gives, rather than the row's
            // place in the split table.
            const int row = table.textRow(static_cast<std::size_t>(i));
            if (!box.wouldKeepAll(text) || !readsAsOneNumber(utf8) || !form_.canHold(box, readNumber(utf8)))
                return RefusedCell{row, j + 1, escapeUnprintable(utf8), {}};
            // Comes after the general test, so that a number outside the range of a single is
            // refused with its own reason.
            if (std::string why = singleRangeRefusal(utf8); !why.empty())
                return RefusedCell{row, j + 1, escapeUnprintable(utf8), std::move(why)};
        }
    }
    return std::nullopt;
}

// Writes rows from up to, but not including, to, starting at firstRow. A row with fewer cells than
// columns leaves its remaining boxes untouched.
void BoxGrid::fill(int firstRow, int firstColumn, const std::vector<std::vector<std::u32string>>& rows,
                   std::size_t from, std::size_t to, int columns) {
    for (std::size_t i = from; i < to; ++i) {
        const auto& cells = rows[i];
        for (int j = 0; j < std::min(columns, static_cast<int>(cells.size())); ++j) {
            ui::TextBox& box = tableCell(firstRow + static_cast<int>(i - from), firstColumn + j);
            // The old text has to be noted before enterText replaces it. A box pasted into twice
            // is noted twice.
            beforePastes_.emplace_back(&box, box.text());
            box.enterText(toUtf8(cells[static_cast<std::size_t>(j)]));
        }
    }
}

// True tells the box that the paste has been dealt with, whether cells were filled or a message
// refused it. A single cell gets true only when refuseChangedPaste has turned it down.
bool BoxGrid::paste(int column, int row, std::u32string_view text) {
    if (holdsOneCell(text)) return form_.refuseChangedPaste(cell(column, row), text);
    const PastedTable table = splitPastedTable(text, pastedDecimalSeparator());
    if (const auto& refusal = table.refusal) {
        const std::string message = refusal->column == 0
                                        ? pasteEmptyRowMessage(refusal->row)
                                        : pasteRefusedMessage(refusal->row, refusal->column,
                                                              escapeUnprintable(toUtf8(refusal->cell)));
        form_.app().messageBox(message, ui::MessageButtons::ok, errorTitle);
        return true;
    }
    // The inverse of tableCell: grid column 4, row 5 becomes table row 25, column 1 with blocks of
    // 3 by 20.
    const int firstRow = column / layout_.columnsPerBlock * layout_.rows + row;
    const int firstColumn = column % layout_.columnsPerBlock;
    const int pastedRows = static_cast<int>(table.rows.size());
    const int pastedColumns = static_cast<int>(table.widestRow());
    // Room counts this page's rows from the cell on, and those of the next page. Pasting 30 rows
    // at row 25 of 40 with 20 more to follow keeps all 30; 15 land here and 15 are carried.
    const int rows = std::min(pastedRows, tableRowCount() - firstRow + rowsAfter_);
    const int columns = std::min(pastedColumns, layout_.columnsPerBlock - firstColumn);
    // Must come before fill and before carriedPaste is touched, since this is what makes the paste
    // all or nothing.
    if (const auto refused = refusedCell(table, firstRow, firstColumn, rows, columns)) {
        form_.app().messageBox(
            pasteRefusedMessage(refused->row, refused->column, refused->text, refused->why),
            ui::MessageButtons::ok, errorTitle);
        return true;
    }
    if (table.heading)
        form_.app().setStatusLine(headingsLeftOutNotice(escapeUnprintable(toUtf8(*table.heading))));
    const int rowsHere = std::min(rows, tableRowCount() - firstRow);
    fill(firstRow, firstColumn, table.rows, 0, static_cast<std::size_t>(rowsHere), columns);
    // The carried rows replace those of an earlier paste, and are cut to the columns that fit.
    // They stay marked as not handed on until this page has stored.
    if (rows > rowsHere) {
        ProjectData::CarriedPaste& carried = data_.carriedPaste;
        carried.material = table_;
        carried.column = firstColumn;
        carried.rows.clear();
        carried.handedOn = false;
        for (int i = rowsHere; i < rows; ++i) {
            auto cells = table.rows[static_cast<std::size_t>(i)];
            cells.resize(std::min(cells.size(), static_cast<std::size_t>(columns)));
            carried.rows.push_back(std::move(cells));
        }
        carried_ = true;
    }
    if (pastedRows > rows || pastedColumns > columns)
        form_.app().messageBox(pasteLeftOutMessage(pastedRows - rows, pastedColumns - columns),
                               ui::MessageButtons::ok, pasteTitle);
    return true;
}

// Acts only for the page whose own paste is waiting; carried_ tells that apart from rows left by
// another page.
void BoxGrid::handOnCarried(bool nextPageFollows) {
    if (!carried_ || data_.carriedPaste.rows.empty()) return;
    if (nextPageFollows) {
        data_.carriedPaste.handedOn = true;
        return;
    }
    const int rows = static_cast<int>(data_.carriedPaste.rows.size());
    data_.carriedPaste = {};
    carried_ = false;
    form_.app().messageBox(pasteNotHandedOnMessage(rows), ui::MessageButtons::ok, pasteTitle);
}

// The rows must have been handed on and belong to the same table, and table 0 never matches.
// Whatever the outcome, carriedPaste is emptied, so rows cannot turn up again on a later page.
void BoxGrid::takeCarried(int table) {
    ProjectData::CarriedPaste& carried = data_.carriedPaste;
    if (carried.handedOn && carried.material == table && table != 0) {
        const auto rows = std::min(carried.rows.size(), static_cast<std::size_t>(tableRowCount()));
        // Goes through fill, so undoPastes on this page also takes back the carried cells.
        fill(0, carried.column, carried.rows, 0, rows, layout_.columnsPerBlock - carried.column);
    }
    carried = {};
}

// Runs from the newest to the oldest, so a box changed from 1 to 2 and then to 3 ends at 1. The
// carried rows are dropped only if this page put them there.
void BoxGrid::undoPastes() {
    for (auto it = beforePastes_.rbegin(); it != beforePastes_.rend(); ++it) it->first->setText(it->second);
    beforePastes_.clear();
    if (carried_) data_.carriedPaste = {};
    carried_ = false;
}

}  // namespace korvast
