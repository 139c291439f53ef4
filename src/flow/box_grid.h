// Text boxes in rows and columns, each column a control array whose element i
// is row i: the pages of a material's property table and the monthly climate.
#pragma once

#include <string>
#include <vector>

#include "data/project_data.h"
#include "ui/controls.h"
#include "ui/form.h"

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

class BoxGrid {
public:
    // Makes the boxes on `form`, every one guarded by the numeric key filter.
    BoxGrid(ui::Form& form, ProjectData& data, GridLayout layout);

    ui::TextBox& cell(int column, int row) const { return *cells_[column][row]; }
    int columnCount() const { return static_cast<int>(cells_.size()); }
    int rowCount() const { return layout_.rows; }

private:
    void moveFocus(int column, int row, const ui::Event& key);

    ui::Form& form_;
    GridLayout layout_;
    std::vector<std::vector<ui::TextBox*>> cells_;  // [column][row]
};

}  // namespace korvast
