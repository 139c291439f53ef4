// Rows copied from a spreadsheet pasted into the property table and the
// monthly climate, as a terminal delivers a bracketed paste.
#include "forms/climate.h"
#include "forms/property_table.h"
#include "forms_fixture.h"
#include "text/text.h"

namespace korvast {
namespace {

using testing::fixturePath;

// Page 1 shows points 1 to 30 and page 2 points 31 to 60. On both pages cell() counts from 1, so
// cell(29, 2) of page 2 belongs to point 59.
constexpr const char* page1 = formName::propertyTablePage1;
constexpr const char* page2 = formName::propertyTablePage2;

// Three columns as a spreadsheet copies them, headings first.
constexpr const char32_t* labSheet =
    U"Void ratio\tEffective stress\tPermeability\r\n"
    U"3.1\t0.05\t2.4E-04\r\n"
    U"2.8\t0.5\t9.1E-05\r\n"
    U"2.2\t5\t1.3E-05\r\n"
    U"1.7\t50\t2.2E-06\r\n"
    U"1.25\t500\t3.05E-07\r\n";
// The rows of labSheet without its headings, for typing cell by cell. The two must be changed
// together, or the comparison of the saved files fails.
const char* const labValues[5][3] = {{"3.1", "0.05", "2.4E-04"},
                                     {"2.8", "0.5", "9.1E-05"},
                                     {"2.2", "5", "1.3E-05"},
                                     {"1.7", "50", "2.2E-06"},
                                     {"1.25", "500", "3.05E-07"}};

// Opens the sample project with material 1 current. Its table has two points in use, shown as
// 1.20|0.01|3.500E-08 and 0.90|10|1.200E-09; many expected texts below rest on them.
class TablePaste : public FormTest {
protected:
    TablePaste() { openSample(); }
    // A function of its own because ASSERT_EQ returns from the function it stands in, which a
    // constructor does not allow, and because a test may need the sample a second time.
    void openSample() {
        data = ProjectData{};
        FileStatus status = fileOk;
        readFile(FileKind::data, data, fixturePath("sample.vrk"), status);
        ASSERT_EQ(status, fileOk);
        data.currentIndex = 1;
    }
    PropertyTablePage& page(const char* name) { return *app.form<PropertyTablePage>(name); }
    // With a message expected, its OK is pressed.
    void pasteInto(ui::TextBox& cell, std::u32string_view text, bool message = false) {
        // The focus decides where the paste starts. The OK is queued before run(), so message has
        // to say beforehand whether a box will open.
        cell.setFocus();
        terminal.push(ui::Event::paste(std::u32string(text)));
        if (message) acknowledge();
        run();
    }
    // The texts of the cells of points `first` to `last` of the page, rows joined by "/".
    std::string cells(const char* name, int first, int last) {
        // An empty point reads "||", so cells that were left alone show up in the comparison as
        // well.
        std::string shown;
        for (int point = first; point <= last; ++point) {
            if (point > first) shown += "/";
            for (int column = 1; column <= 3; ++column)
                shown += (column > 1 ? "|" : "") + page(name).cell(point, column).text();
        }
        return shown;
    }
    // The stored row, counted from 1 like the points. What is pasted or typed on a page is read
    // here only after Continue has stored it.
    TableRow& row(int r) { return data.propertyTables[1][r]; }
};

TEST_F(TablePaste, PastedColumnsSaveAsTypingThemDoes) {
    show(page1);
    pasteInto(page(page1).cell(1, 1), labSheet);
    EXPECT_EQ(boxTitled(pasteTitle), "");  // everything fitted
    pressContinue();
    run();
    ASSERT_EQ(app.activeFormName(), formName::materialProperties);
    const std::string pasted = savedBytes();

    // Starts over from the same sample, so that the two saves can differ only through the way the
    // values came in.
    openSample();
    show(page1);
    for (int point = 1; point <= 5; ++point)
        for (int column = 1; column <= 3; ++column)
            typeInto(page(page1).cell(point, column), labValues[point - 1][column - 1]);
    pressContinue();
    run();
    const std::string typed = savedBytes();

    // Two empty saves would be equal as well, so this is ruled out first.
    ASSERT_FALSE(typed.empty());
    EXPECT_EQ(pasted, typed);
    EXPECT_NE(pasted.find(" 105  1  2.7  .04  .15  5 "), std::string::npos) << pasted;
}

TEST_F(TablePaste, FillsFromTheFocusedCellOnAndLeavesTheOthers) {
    show(page1);
    // The rows start in column 2: 7 and 8 go to point 2, 9 and 10 to point 3. Column 1 keeps 0.90
    // at point 2 and stays empty at point 3.
    pasteInto(page(page1).cell(2, 2), U"7\t8\n9\t10\n");
    EXPECT_EQ(cells(page1, 1, 4), "1.20|0.01|3.500E-08/0.90|7|8/|9|10/||");
    EXPECT_TRUE(page(page1).cell(2, 2).hasFocus());
}

TEST_F(TablePaste, APastedCellStoresWhatItSaysEvenWhereTheBoxShowedTheSameText) {
    row(1).voidRatio = 1.234f;  // shown rounded, as "1.23"
    show(page1);
    ASSERT_EQ(page(page1).cell(1, 1).text(), "1.23");
    // The pasted text equals the text shown. A store that passed over boxes with unchanged text
    // would keep 1.234.
    pasteInto(page(page1).cell(1, 1), U"1.23\t0.02\n");
    pressContinue();
    run();
    EXPECT_EQ(row(1).voidRatio, 1.23f);
    EXPECT_EQ(row(1).effectiveStress, 0.02f);
}

struct SeparatorCase {
    const char* name;
    const char32_t* text;
};

class TablePasteSeparators : public TablePaste, public ::testing::WithParamInterface<SeparatorCase> {};

TEST_P(TablePasteSeparators, PartCellsAndRows) {
    show(page1);
    // Each text means the same two rows of three cells, so one expected text serves for all of
    // them.
    pasteInto(page(page1).cell(1, 1), GetParam().text);
    EXPECT_EQ(cells(page1, 1, 3), "1.5|20|3E-08/1.4|40|2E-08/||");
}

// The texts differ in their row ends too: line feed, both characters, or a carriage return alone.
// A blank after a comma belongs to the separator, several blanks count as one, and blanks at the
// start of a row make no empty cell. The headings take up no point: 1.5 still lands in point 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TablePasteSeparators,
    ::testing::Values(SeparatorCase{"Tabs", U"1.5\t20\t3E-08\n1.4\t40\t2E-08\n"},
                      SeparatorCase{"Commas", U"1.5, 20, 3E-08\r\n1.4, 40, 2E-08"},
                      SeparatorCase{"Semicolons", U"1.5;20;3E-08\r1.4;40;2E-08\r"},
                      SeparatorCase{"Blanks", U"  1.5   20  3E-08\n1.4 40 2E-08"},
                      SeparatorCase{"WithHeadings", U"e,sigma',k\n1.5,20,3E-08\n1.4,40,2E-08"}),
    [](const ::testing::TestParamInfo<SeparatorCase>& info) { return std::string(info.param.name); });

TEST_F(TablePaste, ASingleCellIsPastedAsBefore) {
    show(page1);
    ui::TextBox& cell = page(page1).cell(1, 2);
    cell.setFocus();
    cell.setSelection(0, 0);  // the caret before ".01"
    // One value with a line end is an ordinary paste at the caret: 5 goes before 0.01 and gives
    // 50.01, where a paste by cells would have replaced the text.
    terminal.push(ui::Event::paste(U"5\r\n"));
    run();
    EXPECT_EQ(cell.text(), "50.01");
    EXPECT_EQ(boxTitled(pasteTitle), "");
    // Blanks and commas alone do not part cells, and the box would join them: nothing goes in.
    pasteInto(page(page1).cell(3, 1), U"1, 2", true);
    EXPECT_EQ(cells(page1, 3, 4), "||/||");
    EXPECT_NE(boxTitled(pasteTitle).find("\"1, 2\" as it is"), std::string::npos) << boxTitled(pasteTitle);
}

TEST_F(TablePaste, SaysWhatDidNotFit) {
    show(page2);
    std::u32string text;
    for (int r = 0; r < 4; ++r) text += U"1\t2\t3\t4\t5\n";
    // Four rows of five values meet two points and columns 2 and 3. The values 1 and 2 of the
    // first two rows go in; two rows and three columns are left over.
    pasteInto(page(page2).cell(29, 2), text, true);  // points 59 and 60, two columns of room
    EXPECT_EQ(cells(page2, 29, 30), "|1|2/|1|2");
    const std::string message = boxTitled(pasteTitle);
    EXPECT_NE(message.find("The table has no room for 2 rows and 3 columns"), std::string::npos) << message;
    EXPECT_NE(message.find("of the pasted text; they were left out."), std::string::npos) << message;

    pasteInto(page(page2).cell(1, 1), U"1\t2\t3\t4\n", true);
    // The blank after "column" matters: it keeps "columns" from matching, so the singular is
    // checked.
    EXPECT_NE(boxTitled(pasteTitle).find("no room for 1 column "), std::string::npos)
        << boxTitled(pasteTitle);
}

TEST_F(TablePaste, ARefusedCellRefusesThePasteWhole) {
    struct Refusal {
        const char32_t* text;
        const char* cell;
    };
    // Rows are counted in the pasted text, headings included: 1..4 stands in the second row of
    // numbers but is named as row 3. In "1,5;20" the semicolon parts the cells, which leaves 1,5
    // as one cell that is not a number here.
    const Refusal refusals[] = {
        {U"1.5\t20\t3E-08\n1.4\t4O\t2E-08\n", "row 2, column 2"},     // a letter O: the key rule
        {U"Void\tStress\n1.5\t20\n1..4\t40\n", "row 3, column 1"},    // not one number
        {U"1.5\t20\t3E-08\n1.4\t1E+39\t2E-08\n", "row 2, column 2"},  // beyond a single
        {U"1,5;20\n1,4;40\n", "row 1, column 1"},                     // decimal commas
        {U"1.5\t20\t3E-08\n1.4\t40\t1E-50\n", "row 2, column 3"},     // 0 as a single
    };
    show(page1);
    for (const Refusal& refusal : refusals) {
        // Drops the screens of the round before, so that the message found belongs to this text.
        terminal.screens.clear();
        pasteInto(page(page1).cell(1, 1), refusal.text, true);
        const std::string message = boxTitled(errorTitle);
        EXPECT_NE(message.find(std::string("Nothing was pasted: the cell in ") + refusal.cell),
                  std::string::npos)
            << refusal.cell << "\n"
            << message;
        // In the first text row 1 is in order. It would show here if cells were filled before the
        // whole text had been checked.
        EXPECT_EQ(cells(page1, 1, 3), "1.20|0.01|3.500E-08/0.90|10|1.200E-09/||") << refusal.cell;
    }
}

TEST_F(TablePaste, OneUndoGivesBackEveryCell) {
    show(page1);
    std::u32string text;
    for (int r = 0; r < 20; ++r) text += U"2\t3\t4\n";
    pasteInto(page(page1).cell(1, 1), text);
    // A second paste, apart from the first, so that the Undo below has more than one to take back.
    pasteInto(page(page1).cell(25, 1), U"5\t6\n5\t6\n");
    EXPECT_EQ(cells(page1, 19, 21), "2|3|4/2|3|4/||");
    pressUndo();
    run();
    EXPECT_EQ(cells(page1, 1, 3), "1.20|0.01|3.500E-08/0.90|10|1.200E-09/||");
    for (int point = 3; point <= 30; ++point) EXPECT_EQ(cells(page1, point, point), "||") << point;
}

TEST_F(TablePaste, RowsPastPoint30GoOnToPage2) {
    show(page1);
    std::u32string text = U"Void Ratio,Effective Stress,Permeability\n";
    // Row r holds 1.r and ten times r, so a row that lands at the wrong point is noticed: row 31
    // has to show as 1.31|310.
    for (int r = 1; r <= 60; ++r)
        text += U"1." + fromUtf8(std::to_string(r)) + U"," + fromUtf8(std::to_string(r * 10)) + U",1E-08\n";
    pasteInto(page(page1).cell(1, 1), text);
    EXPECT_EQ(boxTitled(pasteTitle), "");
    EXPECT_EQ(cells(page1, 15, 16),
              "1.15|150|1E-08/1.16|160|1E-08");  // the left block runs on into the right
    EXPECT_EQ(cells(page1, 30, 30), "1.30|300|1E-08");
    pressContinue();
    run();
    ASSERT_EQ(app.activeFormName(), page2);
    // Continue carries the rows past point 30 over to page 2, where row 31 becomes the first
    // point.
    EXPECT_EQ(cells(page2, 1, 1), "1.31|310|1E-08");
    EXPECT_EQ(cells(page2, 30, 30), "1.60|600|1E-08");
    pressContinue();
    run();
    // The count covers both pages, although each was stored by its own Continue.
    EXPECT_EQ(data.materials[1].tableRows, 60);
    EXPECT_FLOAT_EQ(row(60).effectiveStress, 600);
}

TEST_F(TablePaste, RowsCarriedOnAreGivenUpWithPage1) {
    show(page1);
    std::u32string text;
    // Five rows more than page 1 has points, so rows 31 to 35 wait for page 2.
    for (int r = 1; r <= 35; ++r) text += U"1\t2\t3\n";
    pasteInto(page(page1).cell(1, 1), text);
    // Leaving page 1 without storing: page 2, when shown later, holds nothing of the paste.
    terminal.push(ui::Event::altKey(U'd'));  // Database
    run();
    ASSERT_EQ(app.activeFormName(), formName::materialDatabase);
    show(page2);
    // These are the cells that rows 31 to 35 would have filled.
    EXPECT_EQ(cells(page2, 1, 5), "||/||/||/||/||");

    // Undo on page 1 takes back the rows for page 2 as well.
    data.currentIndex = 1;
    show(page1);
    pasteInto(page(page1).cell(1, 1), text);
    pressUndo();
    pressContinue();
    run();
    // After Undo page 1 is back to its two points, so Continue has no reason to go on to page 2.
    EXPECT_NE(app.activeFormName(), page2);
    EXPECT_EQ(data.carriedPaste.rows.size(), 0u);
}

TEST_F(TablePaste, RowsForAPage2ThatDoesNotFollowAreGivenUpWithAMessage) {
    show(page1);
    std::u32string text;
    for (int r = 1; r <= 15; ++r) text += U"1\t2\t3\n";
    pasteInto(page(page1).cell(20, 1), text);  // points 20 to 30, and 4 rows for page 2
    // The paste itself gives no message, since points 3 to 19 could still be filled in. Whether
    // page 2 follows is settled by Continue.
    pressContinue();
    acknowledge();
    run();
    const std::string message = boxTitled(pasteTitle);
    EXPECT_NE(message.find("The 4 pasted rows past point 30 were left out:"), std::string::npos) << message;
    EXPECT_NE(message.find("page 2 follows only when points 1 to 29 are in use."), std::string::npos)
        << message;
    EXPECT_EQ(app.activeFormName(), formName::materialProperties);  // points 3 to 19 are empty
    // The count ends before the first empty point, 3, even though points 20 to 30 hold values.
    EXPECT_EQ(data.materials[1].tableRows, 2);
    EXPECT_FLOAT_EQ(row(30).permeability, 3);  // the page's own points are stored
    EXPECT_EQ(data.carriedPaste.rows.size(), 0u);
}

TEST_F(TablePaste, FillsTheMonthlyClimate) {
    show(formName::climate);
    auto& form = *app.form(formName::climate);
    // Months count from 1 and the elements of the control arrays from 0, so November is element
    // 10.
    auto climate = [&form](int month, const char* column) {
        return form.element<ui::TextBox>(column, month - 1).text();
    };
    form.element<ui::TextBox>("Text1", 10).setFocus();  // November's evaporation
    // Below the headings stand three rows, but from November on there are only two months. The
    // third row is left out and does not go round to January.
    terminal.push(ui::Event::paste(U"Evaporation\tRainfall\n1.5\t3.2\n1.6\t3.3\n1.7\t3.4\n"));
    acknowledge();
    run();
    EXPECT_EQ(climate(11, "Text1") + "|" + climate(11, "Text2"), "1.5|3.2");
    EXPECT_EQ(climate(12, "Text1") + "|" + climate(12, "Text2"), "1.6|3.3");
    EXPECT_NE(boxTitled(pasteTitle).find("no room for 1 row "), std::string::npos) << boxTitled(pasteTitle);
    pressUndo();
    run();
    EXPECT_EQ(climate(11, "Text1") + "|" + climate(12, "Text2"), "2.2|3.8");
}

TEST_F(TablePaste, LeftOutHeadingsAreNamedOnTheBottomLine) {
    show(page1);
    // The byte order mark in front does not show up in the headings named below, and the tab
    // between them is written as \x09. With two columns pasted, the permeabilities stay as they
    // were.
    pasteInto(page(page1).cell(1, 1), U"\uFEFFVoid ratio\tStress\n1.5\t20\n1.4\t40\n");
    EXPECT_EQ(cells(page1, 1, 2), "1.5|20|3.500E-08/1.4|40|1.200E-09");
    EXPECT_EQ(app.statusLine(),
              "The first row was taken as headings and left out: \"Void ratio\\x09Stress\"");
    EXPECT_EQ(boxTitled(errorTitle), "");
    // Rows of numbers alone: nothing is left out, and nothing is said.
    pasteInto(page(page1).cell(1, 1), U"1.3\t30\n");
    // The new paste also clears the notice of the one before, which would otherwise seem to speak
    // of these rows.
    EXPECT_EQ(app.statusLine(), "");
}

TEST_F(TablePaste, EmptyRowsAreNeverPoints) {
    show(page1);
    // Two carriage returns end a row, as some terminals pass a spreadsheet's line ends.
    pasteInto(page(page1).cell(1, 1), U"1.5\t20\r\r1.4\t40\r\r");
    // Read as two row ends, each pair would put an empty row after 1.5, and the paste would be
    // refused like the last one below.
    EXPECT_EQ(cells(page1, 1, 3), "1.5|20|3.500E-08/1.4|40|1.200E-09/||");
    // Empty rows at the end are no points; one between rows refuses the paste, naming its row.
    pasteInto(page(page1).cell(1, 1), U"2.5\t10\n\t\n\n");
    EXPECT_EQ(cells(page1, 1, 3), "2.5|10|3.500E-08/1.4|40|1.200E-09/||");
    // A row holding nothing but a tab counts as empty. The refusal covers the whole text, so the
    // 3.5 before it does not go in either.
    pasteInto(page(page1).cell(1, 1), U"3.5\t10\n\t\n3.4\t20\n", true);
    EXPECT_EQ(cells(page1, 1, 3), "2.5|10|3.500E-08/1.4|40|1.200E-09/||");
    EXPECT_NE(boxTitled(errorTitle).find("Nothing was pasted: row 2 of the pasted text is empty"),
              std::string::npos)
        << boxTitled(errorTitle);
}

TEST_F(TablePaste, AFirstRowWithANumberBesideTextIsRefused) {
    show(page1);
    // 4.2O ends in a letter O. With the numbers 1 and 1E-05 beside it the row is not taken as
    // headings, which would have dropped a point with only a notice on the bottom line.
    pasteInto(page(page1).cell(1, 1), U"4.2O\t1\t1E-05\n3.9\t2\t8E-06\n", true);
    EXPECT_EQ(cells(page1, 1, 2), "1.20|0.01|3.500E-08/0.90|10|1.200E-09");
    EXPECT_NE(boxTitled(errorTitle).find("the cell in row 1, column 1"), std::string::npos)
        << boxTitled(errorTitle);
    EXPECT_NE(boxTitled(errorTitle).find("\"4.2O\""), std::string::npos) << boxTitled(errorTitle);
}

TEST_F(TablePaste, WithDecimalCommasGermanRowsAndColumnsPasteAsMeant) {
    // Held in an optional so that reset() can end the setting before the test is over.
    std::optional<DecimalCommaInBoxes> comma(std::in_place);
    show(page1);
    // Semicolons part the cells and the comma is the decimal sign, so 8,6E-05 is one number. The
    // boxes show it with a point.
    pasteInto(page(page1).cell(1, 1),
              U"Porenzahl;Spannung;Durchl\u00E4ssigkeit\r\n4,20;0,05;8,6E-05\r\n3,90;1;1,2E-05\r\n");
    EXPECT_EQ(cells(page1, 1, 3), "4.20|0.05|8.6E-05/3.90|1|1.2E-05/||");
    // One column goes down the column, not across.
    pasteInto(page(page1).cell(1, 1), U"4,25\n3,95\n3,55\n");
    // Each row is one number, so only column 1 changes. Point 3 gets its void ratio and its other
    // two cells stay empty.
    EXPECT_EQ(cells(page1, 1, 3), "4.25|0.05|8.6E-05/3.95|1|1.2E-05/3.55||");
    comma.reset();
    EXPECT_EQ(boxTitled(errorTitle), "");
    pressContinue();
    run();
    EXPECT_FLOAT_EQ(row(1).permeability, 8.6E-05f);
    EXPECT_FLOAT_EQ(row(3).voidRatio, 3.55f);
}

TEST_F(TablePaste, ATypedCellASingleWouldHoldAs0IsRefused) {
    show(page1);
    // The nearest single to 1E-46 is 0, as it is less than half of the smallest one, 1.401298E-45.
    // The box takes the text; the refusal comes with Continue.
    typeInto(page(page1).cell(2, 3), "1E-46");
    pressContinue();
    acknowledge();
    run();
    EXPECT_EQ(app.activeFormName(), page1);
    const std::string message = boxTitled(errorTitle);
    EXPECT_NE(message.find("Permeability of Point 2: \"1E-46\""), std::string::npos) << message;
    EXPECT_NE(message.find("is too small for a single: the smallest is 1.401298E-45."), std::string::npos)
        << message;
    // The refused value has not reached the table: the sample's permeability is still stored.
    EXPECT_FLOAT_EQ(row(2).permeability, 1.2E-09f);
}

}  // namespace
}  // namespace korvast
