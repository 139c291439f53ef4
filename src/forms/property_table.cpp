/*
 * Shows one material's property table, 30 points to a page in two blocks of 15, and records how
 * many points are in use. The constructor binds the cells point by point, three columns each, and
 * fillPoints() relies on that order. Storing writes the cells, counts the points from the top and
 * sets the flag that proceed() and toMenu() use to decide whether page 1 leads to page 2. Pasted
 * rows that run past page 1 are handed to page 2 through the grid.
 */
#include "forms/property_table.h"

#include "flow/form_names.h"
#include "flow/navigation.h"
#include "forms/material_loop.h"
#include "text/number_text.h"
#include "views/curve_view.h"

namespace korvast {

namespace {

GridLayout tableLayout() {
    GridLayout layout;
    // The right block repeats the left one 39 columns further on: 4, 15 and 26 become 43, 54 and
    // 65. The headings and point numbers in the constructor use the same 39, so change them
    // together.
    layout.columns = {{controlName(Text::Text1), 4},  {controlName(Text::Text2), 15},
                      {controlName(Text::Text3), 26}, {controlName(Text::Text4), 43},
                      {controlName(Text::Text5), 54}, {controlName(Text::Text6), 65}};
    layout.columnsPerBlock = 3;
    layout.rows = PropertyTablePage::rowsPerBlock;
    layout.top = 4;
    layout.width = 11;
    layout.arrowKeys = true;
    return layout;
}

// The columns of each block, left to right.
struct PointColumn {
    FieldId field;
    NumberFormat format;
    const char* name;
    HelpWords help;
};
// The position in this array is the column number less 1, so the order must match the one
// TableRow::column() uses.
constexpr PointColumn columns[] = {
    {FieldId::pointVoidRatio,
     NumberFormat::fixed2,
     "Void Ratio",
     {.about = "Void ratio of the point (volume of voids over volume of solids).",
      .acceptedNote = "; the table ends at its first empty point. Points run from the highest void ratio down "
                      "(F3 draws the curves and lists points out of order)"}},
    {FieldId::pointEffectiveStress,
     NumberFormat::general,
     "Effective Stress",
     {.about = "Effective stress at which the material has the point's void ratio and permeability.",
      .acceptedNote = ", rising from point to point; only stresses above 0 can be drawn on the logarithmic "
                      "axis"}},
    {FieldId::pointPermeability,
     NumberFormat::scientific3,
     "Permeability",
     {.about = "Permeability (hydraulic conductivity) of the material at the point's void ratio.",
      .acceptedNote = ", falling as the void ratio falls"}},
};
// Checks the number of entries only; two swapped entries would still compile and bind boxes to the
// wrong property.
static_assert(std::size(columns) == TableRow::columnCount);

}  // namespace

PropertyTablePage::PropertyTablePage(ProjectData& data, int page)
    : EntryForm(data, "", 0, 0, 25, 80), page_(page), grid_(*this, data, tableLayout()) {
    setWindowState(ui::WindowState::maximized);
    for (int block = 0; block < 2; ++block) {
        const int offset = block * 39;
        label("Heading" + std::to_string(block * 6 + 1), 1, 3 + offset, 1, 6, "Void");
        label("Heading" + std::to_string(block * 6 + 2), 2, 3 + offset, 1, 6, "Ratio");
        label("Heading" + std::to_string(block * 6 + 3), 1, 15 + offset, 1, 10, "Effective");
        label("Heading" + std::to_string(block * 6 + 4), 2, 15 + offset, 1, 10, "Stress");
        label("Heading" + std::to_string(block * 6 + 5), 1, 26 + offset, 1, 8, "Permea-");
        label("Heading" + std::to_string(block * 6 + 6), 2, 26 + offset, 1, 8, "bility");
    }
    // Page 1 starts from 0 and page 2 from 30. On page 2 the left block is therefore numbered 31
    // to 45 and the right block 46 to 60.
    const int firstPoint = (page - 1) * pointsPerPage;
    for (int i = 0; i < rowsPerBlock; ++i) {
        addElement<ui::Label>("Point", i, 4 + i, 0, 1, 3).setCaption(formatGeneral(firstPoint + i + 1));
        addElement<ui::Label>("Point", rowsPerBlock + i, 4 + i, 39, 1, 3)
            .setCaption(formatGeneral(firstPoint + rowsPerBlock + i + 1));
    }
    if (page == 1) {
        buttons(20, {{Command::Command1, EntryButton::continueButton, 5},
                     {Command::Command2, EntryButton::mainMenu, 23, 13},
                     {Command::Command4, EntryButton::database, 42},
                     {Command::Command3, EntryButton::undo, 60}});
        databaseIs(formName::materialDatabase);
    } else {
        buttons(20, {{Command::Command1, EntryButton::continueButton, 9},
                     {Command::Command2, EntryButton::mainMenu, 32, 13},
                     {Command::Command3, EntryButton::undo, 56}});
    }
    // Keep the order point first, then column: fillPoints() finds a cell at point * 3 + column,
    // both counted from 0.
    std::vector<BoxBinding> cells;
    for (int point = 1; point <= pointsPerPage; ++point) {
        const int row = firstPoint + point;
        for (int column = 1; column <= TableRow::columnCount; ++column) {
            const PointColumn& declared = columns[column - 1];
            // The material is passed as a function so that the cell follows currentIndex, while
            // the row is fixed by the page.
            cells.push_back(bindField(
                cell(point, column), data, declared.field, [&data] { return currentMaterial(data); }, row,
                declared.format));
            cells.back().label = std::string(declared.name) + " of Point " + formatGeneral(row);
            cells.back().help = declared.help;
            // One message for any cell, about the first below zero.
            cells.back().checks = {{{[](double v) { return !(v < 0); }, "0 or more"},
                                    "There can't be a Material Property with\ra Value Lower than Zero."}};
        }
    }
    bind(std::move(cells));
    if (page == 1) grid_.runsOnToNextPage(currentMaterial(data), pointsPerPage);
    // Function key codes follow one another, so f1 + 2 is F3. The curves take their points from
    // pointValue(), so they show edits not yet stored.
    addKeys({{ui::key::f1 + 2,
              [this](const ui::Event&) {
                  showCurves(app(), caption(),
                             tablePoints([this](int row, int column) { return pointValue(row, column); },
                                         maxTableRows));
              },
              "F3 Curves"}});
}

// On page 2, row 35 is point 5 of the page and is read from its cell. Row 12 gives -18, outside 1
// to 30, so it comes from the stored table.
double PropertyTablePage::pointValue(int row, int column) const {
    const int pointOnPage = row - (page_ - 1) * pointsPerPage;
    if (pointOnPage >= 1 && pointOnPage <= pointsPerPage) return value(cell(pointOnPage, column));
    return table()[row].column(column);
}

// Point 20, column 2 lies in block 1 (19 / 15), so it is grid column 1 * 3 + 2 - 1 = 4 and grid
// row 19 % 15 = 4, both counted from 0. The arguments are not checked: they must lie within 1 to
// 30 and 1 to 3.
ui::TextBox& PropertyTablePage::cell(int pointOnPage, int column) const {
    const int block = (pointOnPage - 1) / rowsPerBlock;
    return grid_.cell(block * TableRow::columnCount + column - 1, (pointOnPage - 1) % rowsPerBlock);
}

// Points are counted from 1, hence the extra element. The reference leads straight into the
// project data of the current material.
std::array<TableRow, maxTableRows + 1>& PropertyTablePage::table() const {
    return data.propertyTables[currentMaterial(data)];
}

std::string PropertyTablePage::loadedCaption() const { return materialCaption(data); }

// Skips empty points, so their cells are not overwritten with stored zeros.
void PropertyTablePage::fillPoints() {
    auto& cells = boxBindings();
    for (int point = 0; point < pointsPerPage; ++point) {
        if (table()[(page_ - 1) * pointsPerPage + point + 1].empty()) continue;
        for (int column = 0; column < TableRow::columnCount; ++column)
            fill(cells[static_cast<std::size_t>(point * TableRow::columnCount + column)]);
    }
}

void PropertyTablePage::load() {
    setCaption(loadedCaption());
    fillPoints();
    // Comes after fillPoints(), which could otherwise write stored values over the rows carried
    // from page 1.
    if (page_ == 2) grid_.takeCarried(currentMaterial(data));
}

// Cells of empty points keep what they show, unless a paste filled them.
void PropertyTablePage::undo() {
    // Pastes are undone first because fillPoints() skips empty points and would leave pasted
    // values in their cells.
    grid_.undoPastes();
    fillPoints();
}

void PropertyTablePage::store() {
    // The count below reads the table, not the boxes, so the typed values must be in the table
    // first.
    EntryForm::store();
    // The points in use run from point 1 to the first empty one, also on page 2.
    const int lastRow = page_ * pointsPerPage;
    // A gap ends the count: with points 1 to 12 filled and 13 empty, rows is 12 even if point 14
    // is filled.
    int rows = 0;
    int stop = 1;
    for (; stop <= lastRow; ++stop) {
        if (table()[stop].empty()) break;
        rows = stop;
    }
    // On page 1, 29 filled points stop the loop at 30 and all 30 stop it at 31; both set the flag.
    // With 28 the loop stops at 29 and the flag stays false.
    countReachedLastRow_ = stop >= lastRow;
    // Needs the flag set just above, because leadsToSecondPage() reads it.
    if (page_ == 1) grid_.handOnCarried(leadsToSecondPage());
    data.materials[currentMaterial(data)].tableRows = static_cast<float>(rows);
}

// nextAfterMaterial() is called only when no second page follows, so the material is not left
// before its table is complete.
void PropertyTablePage::proceed() {
    leaveFor(leadsToSecondPage() ? formName::propertyTablePage2 : nextAfterMaterial(data));
}

// Page 1 counts no further than point 30, so after storing a full page the way to the menu leads
// through page 2, which counts again from point 1. If nothing was stored, the flag may be from an
// earlier store and is ignored.
void PropertyTablePage::toMenu(bool stored) {
    if (stored && leadsToSecondPage()) {
        leaveFor(formName::propertyTablePage2);
        return;
    }
    data.currentIndex = 1;
    leaveFor(menuFor(data));
}

}  // namespace korvast
