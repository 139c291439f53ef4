#include "forms/property_table.h"

#include "flow/form_names.h"
#include "flow/navigation.h"
#include "text/number_text.h"
#include "views/curve_view.h"
#include "forms/material_loop.h"

namespace korvast {

namespace {

GridLayout tableLayout() {
    GridLayout layout;
    layout.columns = {{"Text1", 4},  {"Text2", 15}, {"Text3", 26},
                      {"Text4", 43}, {"Text5", 54}, {"Text6", 65}};
    layout.columnsPerBlock = 3;
    layout.rows = PropertyTablePage::rowsPerBlock;
    layout.top = 4;
    layout.width = 11;
    layout.arrowKeys = true;
    return layout;
}

constexpr NumberFormat columnFormats[] = {NumberFormat::fixed2, NumberFormat::general,
                                          NumberFormat::scientific3};
constexpr FieldId columnFields[] = {FieldId::pointVoidRatio, FieldId::pointEffectiveStress,
                                    FieldId::pointPermeability};
constexpr const char* columnNames[] = {"Void Ratio", "Effective Stress", "Permeability"};

bool isEmpty(const TableRow& row) {
    return row.voidRatio == 0 && row.effectiveStress == 0 && row.permeability == 0;
}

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
    const int firstPoint = (page - 1) * pointsPerPage;
    for (int i = 0; i < rowsPerBlock; ++i) {
        addElement<ui::Label>("Point", i, 4 + i, 0, 1, 3).setCaption(formatGeneral(firstPoint + i + 1));
        addElement<ui::Label>("Point", rowsPerBlock + i, 4 + i, 39, 1, 3)
            .setCaption(formatGeneral(firstPoint + rowsPerBlock + i + 1));
    }
    if (page == 1) {
        button(EntryButton::continueButton, "Command1", 20, 5);
        button(EntryButton::mainMenu, "Command2", 20, 23, 13);
        button(EntryButton::database, "Command4", 20, 42);
        button(EntryButton::undo, "Command3", 20, 60);
        databaseIs(formName::materialDatabase);
    } else {
        button(EntryButton::continueButton, "Command1", 20, 9);
        button(EntryButton::mainMenu, "Command2", 20, 32, 13);
        button(EntryButton::undo, "Command3", 20, 56);
    }
    std::vector<BoxBinding> cells;
    for (int point = 1; point <= pointsPerPage; ++point) {
        const int row = firstPoint + point;
        for (int column = 1; column <= TableRow::columnCount; ++column) {
            cells.push_back(bindSingle(
                                cell(point, column), columnFields[column - 1],
                                [this, row, column]() -> float& { return table()[row].column(column); },
                                columnFormats[column - 1])
                                .atRow(row));
            cells.back().label = std::string(columnNames[column - 1]) + " of Point " + formatGeneral(row);
        }
    }
    bind(std::move(cells));
    if (page == 1) grid_.runsOnToNextPage(currentMaterial(data), pointsPerPage);
    setFooter("F1 Help   F3 Curves");
    addKeyHandler([this](const ui::Event& key) {
        if (!key.isKey(ui::key::f1 + 2)) return false;
        showCurves(
            app(), caption(),
            tablePoints([this](int row, int column) { return pointValue(row, column); }, maxTableRows));
        return true;
    });
}

double PropertyTablePage::pointValue(int row, int column) const {
    const int pointOnPage = row - (page_ - 1) * pointsPerPage;
    if (pointOnPage >= 1 && pointOnPage <= pointsPerPage) return value(cell(pointOnPage, column));
    return table()[row].column(column);
}

ui::TextBox& PropertyTablePage::cell(int pointOnPage, int column) const {
    const int block = (pointOnPage - 1) / rowsPerBlock;
    return grid_.cell(block * TableRow::columnCount + column - 1, (pointOnPage - 1) % rowsPerBlock);
}

std::array<TableRow, maxTableRows + 1>& PropertyTablePage::table() const {
    return data.propertyTables[currentMaterial(data)];
}

std::string PropertyTablePage::loadedCaption() const { return materialCaption(data); }

void PropertyTablePage::fillPoints() {
    auto& cells = boxBindings();
    for (int point = 0; point < pointsPerPage; ++point) {
        if (isEmpty(table()[(page_ - 1) * pointsPerPage + point + 1])) continue;
        for (int column = 0; column < TableRow::columnCount; ++column)
            fill(cells[static_cast<std::size_t>(point * TableRow::columnCount + column)]);
    }
}

void PropertyTablePage::load() {
    setCaption(loadedCaption());
    fillPoints();
    if (page_ == 2) grid_.takeCarried(currentMaterial(data));
}

// Cells of empty points keep what they show, unless a paste filled them.
void PropertyTablePage::undo() {
    grid_.undoPastes();
    fillPoints();
}

std::vector<FormCheck> PropertyTablePage::checks() {
    ui::TextBox* firstNegative = nullptr;
    for (const BoxBinding& binding : boxBindings())
        if (firstNegative == nullptr && value(*binding.box) < 0) firstNegative = binding.box;
    return {{firstNegative, [firstNegative] { return firstNegative == nullptr; },
             "There can't be a Material Property with\ra Value Lower than Zero."}};
}

void PropertyTablePage::store() {
    EntryForm::store();
    // The points in use run from point 1 to the first empty one, also on page 2.
    const int lastRow = page_ * pointsPerPage;
    int rows = 0;
    int stop = 1;
    for (; stop <= lastRow; ++stop) {
        if (isEmpty(table()[stop])) break;
        rows = stop;
    }
    countReachedLastRow_ = stop >= lastRow;
    if (page_ == 1) grid_.handOnCarried(leadsToSecondPage());
    data.materials[currentMaterial(data)].tableRows = static_cast<float>(rows);
}

void PropertyTablePage::proceed() {
    leaveFor(leadsToSecondPage() ? formName::propertyTablePage2 : nextAfterMaterial(data));
}

void PropertyTablePage::toMenu(bool stored) {
    if (stored && leadsToSecondPage()) {
        leaveFor(formName::propertyTablePage2);
        return;
    }
    data.currentIndex = 1;
    leaveFor(menuFor(data));
}

}  // namespace korvast
