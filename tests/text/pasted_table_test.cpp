/*
 * Runs splitPastedTable over small texts and flattens each result into strings that fit on one
 * line of a case. Rows, heading and refusal are all compared for each case, so a refused text must
 * also come back without rows, and an accepted one without a refusal. The cases settle which
 * separator wins, where empty cells and rows may stand, when a first row is a heading, and how
 * decimal commas are read.
 */
#include "text/pasted_table.h"

#include <gtest/gtest.h>

#include "text/text.h"

namespace korvast {
namespace {

// Rows written as cells joined by "|", rows by "/".
std::string shape(const PastedTable& table) {
    std::string out;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        if (r > 0) out += "/";
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            // The bar goes between cells, so an empty cell shows as two bars side by side or as
            // one at an end: the row "\t2\t" becomes "|2|".
            if (c > 0) out += "|";
            out += toUtf8(table.rows[r][c]);
        }
    }
    return out;
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct SplitCase {
    const char* name;
    const char* text;
    const char* rows;
    const char* heading = nullptr;  // the first row, left out as headings
    // Row and column count from 1; column 0 with no cell refuses a whole row, as in "2:0:".
    const char* refusal = nullptr;  // "row:column:cell"
    DecimalSeparator decimal = DecimalSeparator::point;
};

// A refusal holds at least its two colons, so the empty string can only mean that there was none.
std::string refusalOf(const PastedTable& table) {
    if (!table.refusal) return "";
    return std::to_string(table.refusal->row) + ":" + std::to_string(table.refusal->column) + ":" +
           toUtf8(table.refusal->cell);
}

class SplitPastedTable : public ::testing::TestWithParam<SplitCase> {};

// "(none)" on both sides keeps a missing heading apart from one that is present but empty.
TEST_P(SplitPastedTable, CutsRowsAndCells) {
    const SplitCase& c = GetParam();
    const PastedTable table = splitPastedTable(fromUtf8(c.text), c.decimal);
    EXPECT_EQ(shape(table), c.rows);
    EXPECT_EQ(table.heading ? toUtf8(*table.heading) : "(none)", c.heading ? c.heading : "(none)");
    EXPECT_EQ(refusalOf(table), c.refusal ? c.refusal : "");
}

constexpr DecimalSeparator comma = DecimalSeparator::comma;

// One separator serves the whole text, tabs before semicolons before commas before blanks, so "1,
// 5" stays one cell once a tab occurs anywhere. A first row with a number beside text is refused,
// not taken as a heading: "4.2O" ends in a letter, but 1 stands next to it. With decimal commas
// the cells come back with points, "4,20" as "4.20". The byte order mark is a literal of its own
// because a hex escape would swallow the 4 that follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitPastedTable,
    ::testing::Values(
        SplitCase{"Tabs", "2.5\t10\t1E-05\n2.4\t20\t8E-06\n", "2.5|10|1E-05/2.4|20|8E-06"},
        SplitCase{"Commas", "2.5, 10 ,1E-05\n2.4,20,8E-06", "2.5|10|1E-05/2.4|20|8E-06"},
        SplitCase{"Semicolons", "2.5;10;1E-05\r\n2.4 ; 20;8E-06\r\n", "2.5|10|1E-05/2.4|20|8E-06"},
        SplitCase{"RunsOfBlanks", "  2.5   10 1E-05\n2.4 20    8E-06  ", "2.5|10|1E-05/2.4|20|8E-06"},
        SplitCase{"TabsWinOverBlanksAndCommas", "3\t4\n1, 5\t2", "3|4/1, 5|2"},
        SplitCase{"SemicolonsWinOverCommas", "3;4\n1,5;2", "3|4/1,5|2"},
        SplitCase{"CarriageReturnsAlone", "1\t2\r3\t4\r", "1|2/3|4"},
        SplitCase{"MixedBreaks", "1\r\n2\n3\r4", "1/2/3/4"},
        SplitCase{"TwoCarriageReturnsAreOneBreak", "1\t2\r\r3\t4\r\r", "1|2/3|4"},
        SplitCase{"AByteOrderMarkIsNoPartOfTheFirstCell",
                  "\xEF\xBB\xBF"
                  "4.2\t1\t1E-05\n3.9\t2\t8E-06",
                  "4.2|1|1E-05/3.9|2|8E-06"},
        SplitCase{"EmptyCellsKeepTheirPlace", "1\t\t3\n\t2\t", "1||3/|2|"},
        SplitCase{"EmptyRowsAtTheEndAreDropped", "1\t2\n3\t4\n\n\t\n  \n", "1|2/3|4"},
        SplitCase{"AnEmptyRowBetweenRowsRefusesTheText", "1\t2\n\t\n3\t4", "", nullptr, "2:0:"},
        SplitCase{"AnEmptyFirstRowRefusesTheText", "\n1\t2", "", nullptr, "1:0:"},
        SplitCase{"Headings", "Void Ratio\tEffective Stress\tPermeability\n2.5\t10\t1E-05", "2.5|10|1E-05",
                  "Void Ratio\tEffective Stress\tPermeability"},
        SplitCase{"OneWordIsAHeading", "e\t\t\n1\t2\t3", "1|2|3", "e\t\t"},
        SplitCase{"ANumberBesideTextInTheFirstRowRefusesTheText", "4.2O\t1\t1E-05\n3.9\t2\t8E-06", "",
                  nullptr, "1:1:4.2O"},
        SplitCase{"DecimalCommasWhereThePointIsUsed", "2,5;10\n2,4;20", "", nullptr, "1:1:2,5"},
        SplitCase{"OnlyTheFirstRowCanBeHeadings", "1\t2\nx\ty", "1|2/x|y"},
        SplitCase{"AnExponentIsANumber", "1.5E+03\t-2\t.5", "1.5E+03|-2|.5"},
        SplitCase{"NothingButBreaks", "\r\n\n", ""}, SplitCase{"Nothing", "", ""},
        SplitCase{"OneCell", "42", "42"},
        // Where the comma is the decimal separator it never parts cells.
        SplitCase{"GermanRows",
                  "Porenzahl;Spannung;Durchl\xC3\xA4ssigkeit\r\n4,20;0,05;8,6E-05\r\n3,90;1;1,2E-05\r\n",
                  "4.20|0.05|8.6E-05/3.90|1|1.2E-05", "Porenzahl;Spannung;Durchl\xC3\xA4ssigkeit", nullptr,
                  comma},
        SplitCase{"AGermanColumn", "4,20\n3,90\n3,55\n", "4.20/3.90/3.55", nullptr, nullptr, comma},
        SplitCase{"GermanTabs", "4,2\t0,5\n3,9\t5", "4.2|0.5/3.9|5", nullptr, nullptr, comma},
        SplitCase{"GermanBlanks", "4,2 0,5\n3,9   5", "4.2|0.5/3.9|5", nullptr, nullptr, comma},
        SplitCase{"PointsStayPointsWithDecimalCommas", "4.2;1\n3,9;2", "4.2|1/3.9|2", nullptr, nullptr,
                  comma}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// The widest row stands between a shorter first and last one, so neither of those can pass for the
// answer; no rows give 0.
TEST(PastedTableWidth, IsTheWidestRow) {
    EXPECT_EQ(splitPastedTable(U"1\t2\n1\t2\t3\t4\n5").widestRow(), 4u);
    EXPECT_EQ(splitPastedTable(U"").widestRow(), 0u);
}

}  // namespace
}  // namespace korvast
