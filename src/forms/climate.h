// The monthly Class A pan evaporation potential and rainfall expected.
#pragma once

#include "flow/box_grid.h"
#include "flow/entry_form.h"

namespace korvast {

class ClimateForm : public EntryForm {
public:
    explicit ClimateForm(ProjectData& data);

    // Evaporation (column 0) or rainfall (column 1) of month 1 to 12.
    ui::TextBox& cell(int month, int column) const { return grid_.cell(column, month - 1); }

private:
    void undo() override;
    void toMenu(bool stored) override;

    BoxGrid grid_;
};

}  // namespace korvast
