// A material's table of void ratio, effective stress and permeability, in two
// pages of 30 points.
#pragma once

#include "flow/box_grid.h"
#include "flow/entry_form.h"

namespace korvast {

class PropertyTablePage : public EntryForm {
public:
    static constexpr int pointsPerPage = 30;
    static constexpr int rowsPerBlock = 15;

    // page 1 holds points 1 to 30, page 2 points 31 to 60.
    PropertyTablePage(ProjectData& data, int page);

    // The cell of a point of this page (1 to 30) and column (1 void ratio,
    // 2 effective stress, 3 permeability).
    ui::TextBox& cell(int pointOnPage, int column) const;

private:
    std::string loadedCaption() const override;
    void load() override;
    void undo() override;
    void store() override;
    void proceed() override;
    void toMenu(bool stored) override;
    void fillPoints();
    // A point's value as the page holds it, typed but unstored cells included.
    double pointValue(int row, int column) const;
    std::array<TableRow, maxTableRows + 1>& table() const;
    // Page 1 leads on to page 2 when its first 29 points are all in use.
    bool leadsToSecondPage() const { return page_ == 1 && countReachedLastRow_; }

    int page_;
    BoxGrid grid_;
    bool countReachedLastRow_ = false;
};

}  // namespace korvast
