/*
 * Drives both pages of the property table through a scripted terminal and checks the screen, the
 * stored rows and the form reached. A test fills rows through the fixture, shows a page, queues
 * keys and button presses, and calls run() to have them handled; an answer to a message is queued
 * before that run(). Display, storing, counting of points, key moves and the choice of the next
 * form are each tested against the same project data.
 */
#include "forms_fixture.h"
#include "text/text.h"

namespace korvast {
namespace {

// Page 1 holds points 1 to 30 and page 2 points 31 to 60. The cells of page 2 are numbered from 1
// again, so its cell 1 is point 31.
constexpr const char* page1 = formName::propertyTablePage1;
constexpr const char* page2 = formName::propertyTablePage2;

class PropertyTable : public FormTest {
protected:
    // Foundation and fill materials share one run of indexes starting at 1: with these counts
    // index 1 is the foundation material and index 2 the fill material, the last one.
    PropertyTable() {
        data.foundationMaterialCount = 1;
        data.fillMaterialCount = 1;
        data.materials[1].materialId = 1;
        data.materials[2].materialId = 2;
        data.currentIndex = 1;
    }
    ui::Form& page(const char* name) { return *app.form(name); }
    // The point is counted within the page, not within the table. Columns 1 to 3 are the void
    // ratio, the effective stress and the permeability.
    ui::TextBox& cell(int point, int column, const char* name = page1) {
        return tableCell(name, point, column);
    }
    // A row of the table of the material shown first.
    TableRow& row(int r) { return data.propertyTables[material][r]; }
    // Row 3, for example, becomes 1.03, 30 and 1e-8. The void ratio is above zero in every row
    // written, so none counts as empty. With last below first nothing is stored.
    void storeRows(int first, int last) {
        for (int r = first; r <= last; ++r)
            row(r) = TableRow{1.0f + 0.01f * static_cast<float>(r), 10.0f * r, 1e-8f};
    }
    float tableRows() { return data.materials[material].tableRows; }

    // The material that row() and tableRows() look at. It does not follow data.currentIndex, which
    // decides what the page shows, so a test on another material sets both.
    int material = 1;
};

TEST_F(PropertyTable, ThePageShowsItsPointsInTheThreeFormats) {
    row(1) = TableRow{2.5f, 1000, 0.000345f};
    row(2) = TableRow{0.456f, 0.01f, 12};
    row(16) = TableRow{0, 0, 5e-9f};  // a point holding only a permeability is shown
    show(page1);
    auto& form = page(page1);
    EXPECT_EQ(form.windowState(), ui::WindowState::maximized);
    EXPECT_EQ(cell(1, 1).text(), "2.50");
    EXPECT_EQ(cell(1, 2).text(), "1000");
    EXPECT_EQ(cell(1, 3).text(), "3.450E-04");
    EXPECT_EQ(cell(2, 1).text(), "0.46");
    EXPECT_EQ(cell(2, 3).text(), "1.200E+01");
    EXPECT_EQ(cell(16, 1).text(), "0.00");
    EXPECT_EQ(cell(16, 3).text(), "5.000E-09");
    // Point 3 has zeros in all three values and is shown blank, while point 16, with one value
    // above zero, shows its zeros as "0.00".
    EXPECT_EQ(cell(3, 1).text(), "");
    EXPECT_TRUE(cell(1, 1).hasFocus());
    std::string screen = screenText();
    EXPECT_NE(screen.find("PROPERTIES OF COMPRESSIBLE FOUNDATION MATERIAL No.1"), std::string::npos);
    for (const char* text : {"Void", "Ratio", "Effective", "Stress", "Permea-", "bility", "Database"})
        EXPECT_NE(screen.find(text), std::string::npos) << text;
    // Point numbers beside the blocks.
    EXPECT_EQ(app.screen().find("1   2.50"), (ui::Point{5, 1}));
    // Each block holds 15 points, so point 16 opens the right block on the screen row of point 1.
    EXPECT_EQ(app.screen().find("16"), (ui::Point{5, 40}));
}

// A value wider than its cell is cut at the cell's edge, the cut marked while
// the cell has not the focus; a blank column parts it from the next cell.
TEST_F(PropertyTable, ACellClipsItsTextToItsWidth) {
    show(page1);
    cell(1, 2).setText("123456789012");
    cell(1, 3).setText("1.000E-08");
    for (int focused : {1, 2, 3}) {
        cell(1, focused).setFocus();
        app.redraw();
        const ui::Rect stress = cell(1, 2).screenRect();
        std::u32string shown;
        for (int col = stress.left; col <= stress.right(); ++col)
            shown += app.screen().charAt(stress.top, col);
        // Both texts are 11 columns long. With the focus the cell shows the last nine digits and
        // two blanks; without it the first nine digits, the ellipsis and one blank. The final
        // blank is the parting column, which belongs to the cell's own rectangle.
        EXPECT_EQ(toUtf8(shown), focused == 2 ? "456789012  " : "123456789\u2026 ")
            << "focus in column " << focused << "\n"
            << app.screen().row(stress.top);
        EXPECT_EQ(cell(1, 3).screenRect().left, stress.right() + 1);
    }
    EXPECT_EQ(cell(1, 2).text(), "123456789012");  // cut on the screen only
}

TEST_F(PropertyTable, PassingThroughKeepsTheStoredValuesUnrounded) {
    // The page shows 0.456 as "0.46" and the permeability as "3.457E-04". Storing the shown texts
    // on Continue would lose digits, so cells left alone must keep their stored values.
    row(1) = TableRow{0.456f, 12.3456f, 0.00034567f};
    show(page1);
    pressContinue();
    run();
    EXPECT_FLOAT_EQ(row(1).voidRatio, 0.456f);
    EXPECT_FLOAT_EQ(row(1).permeability, 0.00034567f);
    EXPECT_FLOAT_EQ(row(1).effectiveStress, 12.3456f);
    EXPECT_EQ(tableRows(), 1);
}

struct CountCase {
    const char* name;
    int filledFrom;
    int filledTo;
    int gapRowFilled;  // 0: none
    // Page 2 follows once points 1 to 29 are in use; point 30 may still be empty.
    bool secondPageShown;
    float tableRows;
};

class PointCount : public PropertyTable, public ::testing::WithParamInterface<CountCase> {};

TEST_P(PointCount, CountsFromThePointOneToTheFirstEmptyPoint) {
    const CountCase& c = GetParam();
    storeRows(c.filledFrom, c.filledTo);
    // The extra row lies behind an empty one: with rows 1 to 5 and row 7 stored, the count stops
    // at the empty row 6 and gives 5.
    if (c.gapRowFilled != 0) storeRows(c.gapRowFilled, c.gapRowFilled);
    standIn(formName::foundationLayerCount);
    show(page1);
    pressContinue();
    run();
    if (c.secondPageShown) {
        EXPECT_EQ(app.activeFormName(), page2);
        // The index stays on the same material until page 2 is left as well; only then does it
        // move on to 2.
        EXPECT_EQ(data.currentIndex, 1);
        // Cell 1 of page 2 is point 31, blank in the cases with 29 and 30 rows and filled in the
        // one with 60.
        EXPECT_EQ(cell(1, 1, page2).text().empty(), c.filledTo < 31);
        pressContinue();  // nothing typed on page 2: it recounts
        run();
    }
    EXPECT_EQ(tableRows(), c.tableRows);
    EXPECT_EQ(app.activeFormName(), formName::materialProperties);
    EXPECT_EQ(data.currentIndex, 2);
    // The row behind the gap is left out of the count but not erased from the table.
    if (c.gapRowFilled != 0) {
        EXPECT_NE(row(c.gapRowFilled).voidRatio, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointCount,
    ::testing::Values(CountCase{"twelve", 1, 12, 0, false, 12}, CountCase{"twentyNine", 1, 29, 0, true, 29},
                      CountCase{"thirty", 1, 30, 0, true, 30}, CountCase{"sixty", 1, 60, 0, true, 60},
                      CountCase{"gap", 1, 5, 7, false, 5}, CountCase{"none", 0, -1, 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PropertyTable, TypedPointsAreStoredAndAPointWithOnlyAPermeabilityCounts) {
    show(page1);
    typeInto(cell(1, 1), "1.5");
    typeInto(cell(1, 2), "2");
    typeInto(cell(1, 3), "0.0001");
    typeInto(cell(2, 3), "3");
    pressContinue();
    run();
    EXPECT_FLOAT_EQ(row(1).voidRatio, 1.5f);
    EXPECT_FLOAT_EQ(row(1).permeability, 0.0001f);
    EXPECT_FLOAT_EQ(row(2).permeability, 3);
    EXPECT_EQ(tableRows(), 2);
}

TEST_F(PropertyTable, PermeabilitiesTypedWithAnExponentAreStoredAsTyped) {
    show(page1);
    typeInto(cell(1, 3), "3.5E-08");
    typeInto(cell(2, 3), "2.5e-9");
    // The focus has moved on to another cell, yet the text stays as typed and is not rewritten as
    // "3.500E-08".
    EXPECT_EQ(cell(1, 3).text(), "3.5E-08");
    pressContinue();
    run();
    EXPECT_EQ(boxTitled("ERROR!!"), "");
    EXPECT_FLOAT_EQ(row(1).permeability, 3.5e-8f);
    EXPECT_FLOAT_EQ(row(2).permeability, 2.5e-9f);
}

TEST_F(PropertyTable, ANegativeValueIsRefusedAndMainMenuOffersToLeaveWithoutStoring) {
    storeRows(1, 3);
    // Both have to change together, or the rows would be stored for one material and the page show
    // another.
    material = data.currentIndex = 2;
    storeRows(1, 3);
    show(page1);
    typeInto(cell(20, 2), "-.1");
    pressContinue();
    acknowledge();
    run();
    EXPECT_NE(messageShown("There can't be a Material Property with").find("a Value Lower than Zero."),
              std::string::npos);
    EXPECT_EQ(app.activeFormName(), page1);
    EXPECT_FLOAT_EQ(row(20).effectiveStress, 0);
    // The refused value is still in its cell, so Main Menu finds it too. It asks instead of only
    // reporting, and Yes leaves with point 20 still at zero and the index back at 1.
    pressMainMenu();
    answer(U'y');
    run();
    EXPECT_NE(
        messageShown("There can't be a Material Property with").find("Data is incorrect, 'Exit' anyway?."),
        std::string::npos);
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_EQ(data.currentIndex, 1);
    EXPECT_FLOAT_EQ(data.propertyTables[2][20].effectiveStress, 0);
}

TEST_F(PropertyTable, MainMenuStoresAndLeadsFromAFullFirstPageToTheSecond) {
    storeRows(1, 30);
    // The 30 rows went to material 1, so the page opens on the empty table of material 2. One
    // typed point does not call for page 2, and Main Menu goes straight to the menu.
    data.currentIndex = 2;
    show(page1);
    typeInto(cell(1, 1), "2");
    pressMainMenu();
    run();
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_EQ(data.currentIndex, 1);
    EXPECT_FLOAT_EQ(data.propertyTables[2][1].voidRatio, 2);

    // Material 1 has its first page full, so the same button now leads to page 2 and keeps the
    // index.
    data.currentIndex = 1;
    show(page1);
    pressMainMenu();
    run();
    EXPECT_EQ(app.activeFormName(), page2);
    EXPECT_EQ(data.currentIndex, 1);
    std::string screen = screenText();
    EXPECT_NE(screen.find("31"), std::string::npos);
    EXPECT_NE(screen.find("60"), std::string::npos);
    EXPECT_EQ(screen.find("Database"), std::string::npos);
}

struct ArrowCase {
    int fromPoint;
    int fromColumn;
    int key;
    int toPoint;
    int toColumn;
};

class ArrowKeys : public PropertyTable, public ::testing::WithParamInterface<ArrowCase> {};

// Points r and r + 15 share a screen row. Left from column 1 of point 4 therefore wraps to column
// 3 of point 19, the far end of that row. Up and down stay in their block: up from point 1 gives
// 15, down from 15 gives 1.
TEST_P(ArrowKeys, MoveAlongTheScreenRowAndWrapWithinTheColumn) {
    const ArrowCase& c = GetParam();
    show(page1);
    cell(c.fromPoint, c.fromColumn).setFocus();
    terminal.pushKey(c.key);
    run();
    EXPECT_TRUE(cell(c.toPoint, c.toColumn).hasFocus());
}

using ui::key::down;
using ui::key::left;
using ui::key::right;
using ui::key::up;

INSTANTIATE_TEST_SUITE_P(Moves, ArrowKeys,
                         ::testing::Values(ArrowCase{4, 1, left, 19, 3},  // Text1 to Text6
                                           ArrowCase{4, 2, left, 4, 1}, ArrowCase{19, 1, left, 4, 3},
                                           ArrowCase{4, 3, right, 19, 1},  // into the right block
                                           ArrowCase{19, 3, right, 4, 1},  // Text6 back to Text1
                                           ArrowCase{1, 2, up, 15, 2}, ArrowCase{15, 2, down, 1, 2},
                                           ArrowCase{16, 3, up, 30, 3}, ArrowCase{7, 1, down, 8, 1}));

TEST_F(PropertyTable, TheArrowsStillPassTheNumericFilterAndItsLookalikesAreRefused) {
    show(page1);
    // Of the three characters only the 5 gets through the filter.
    typeInto(cell(1, 1), "(5%");
    EXPECT_EQ(cell(1, 1).text(), "5");
    EXPECT_TRUE(cell(1, 1).hasFocus());  // "%" moved nothing
    terminal.pushKey(right);
    run();
    EXPECT_TRUE(cell(1, 2).hasFocus());
    EXPECT_EQ(data.keyFilterStatus, "NO ERROR");
}

TEST_F(PropertyTable, TabRunsAcrossEachRowOfALeftBlockBeforeTheRightBlock) {
    show(page1);
    auto& form = page(page1);
    auto order = form.tabOrder();
    // A cell's place in the order is (point - 1) * 3 + column - 1: point 15, column 3 gives 44.
    // The 90 cells take places 0 to 89 and Continue place 90, so at least 91 entries must exist
    // before they are indexed.
    ASSERT_GE(order.size(), 91u);
    EXPECT_EQ(order[0], &cell(1, 1));
    EXPECT_EQ(order[2], &cell(1, 3));
    EXPECT_EQ(order[3], &cell(2, 1));
    EXPECT_EQ(order[44], &cell(15, 3));
    EXPECT_EQ(order[45], &cell(16, 1));
    EXPECT_EQ(order[90]->caption(), "&Continue");
}

TEST_F(PropertyTable, TheLastMaterialLeadsToTheFoundationFormsOrTheNewLayers) {
    struct Case {
        std::int16_t restart;
        std::int16_t foundationCount;
        const char* next;
    };
    for (Case c : {Case{0, 0, formName::incompressibleFoundation}, Case{0, 1, formName::foundationLayerCount},
                   Case{1, 0, formName::newFillLayerCount}}) {
        standIn(c.next);
        data.restartMode = c.restart;
        data.foundationMaterialCount = c.foundationCount;
        data.fillMaterialCount = 1;
        data.newFillMaterialCount = 1;
        // With a single fill material this is the index of the last material, from which Continue
        // leaves the loop over the materials.
        data.currentIndex = static_cast<std::int16_t>(c.foundationCount + 1);
        show(page1);
        pressContinue();
        run();
        EXPECT_EQ(app.activeFormName(), c.next) << c.next;
        app.unload(app.activeFormName());
    }
}

TEST_F(PropertyTable, RestartWorkNumbersTheNewMaterialsAndLoopsThroughThem) {
    // Clears the counts and materials set by the fixture, so that only the two new fill materials
    // are left to number.
    data.reset();
    data.restartMode = restartWork;
    data.newFillMaterialCount = 2;
    data.currentIndex = 1;
    show(page1);
    EXPECT_NE(screenText().find("PROPERTIES OF DREDGED FILL MATERIAL No.1"), std::string::npos);
    pressContinue();
    run();
    EXPECT_EQ(app.activeFormName(), formName::materialProperties);
    EXPECT_EQ(data.currentIndex, 2);
}

}  // namespace
}  // namespace korvast
