#include "flow/box_grid.h"

#include <algorithm>

#include "flow/key_filter.h"

namespace korvast {

BoxGrid::BoxGrid(ui::Form& form, ProjectData& data, GridLayout layout)
    : form_(form), layout_(std::move(layout)) {
    const int columns = static_cast<int>(layout_.columns.size());
    cells_.resize(static_cast<std::size_t>(columns));
    const int perBlock = layout_.columnsPerBlock;
    for (int c = 0; c < columns; ++c) {
        const GridColumn& column = layout_.columns[static_cast<std::size_t>(c)];
        // A blank column parts a cell from the next one, so that two long
        // numbers side by side never read as one.
        int width = layout_.width;
        if (c + 1 < columns) width = std::min(width, layout_.columns[static_cast<std::size_t>(c) + 1].left - column.left - 1);
        for (int r = 0; r < layout_.rows; ++r) {
            ui::TextBox& box =
                r == 0
                    ? form.addElement<ui::TextBox>(column.name, 0, layout_.top, column.left, 1, width)
                    : form.addElement<ui::TextBox>(column.name, r, layout_.top + r, column.left);
            const int block = c / perBlock;
            box.setTabIndex((block * layout_.rows + r) * perBlock + c % perBlock);
            box.setValidator(keyRuleValidator(data, numericKeyFilter));
            // Key-down comes before the validator: an arrow moves, and the filter still hears it.
            if (layout_.arrowKeys)
                box.onKeyDown([this, c, r](const ui::Event& key) { moveFocus(c, r, key); });
            cells_[static_cast<std::size_t>(c)].push_back(&box);
        }
    }
}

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

}  // namespace korvast
