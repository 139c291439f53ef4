/*
 * Checks how pasted text is cut into rows and cells, and when its first row is dropped as
 * headings. Each case goes from UTF-8 through fromUtf8 and splitPastedTable, and the resulting
 * table is flattened by shape into one string, so a single comparison covers the number of rows,
 * the number of cells and their contents.
 */
#include "text/pasted_table.h"

#include <gtest/gtest.h>

#include "text/text.h"

namespace korvast {
namespace {

// Rows written as cells joined by "|", rows by "/".
std::string shape(const PastedTable& table) {
    // Separators go only between items, so an empty cell shows as "||" and a row of no cells as
    // "//". An empty string stands for no rows and also for a single row of no cells.
    std::string out;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        if (r > 0) out += "/";
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            if (c > 0) out += "|";
            out += toUtf8(table.rows[r][c]);
        }
    }
    return out;
}

struct SplitCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* text;
    const char* rows;
    bool headingSkipped;
};

class SplitPastedTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitPastedTable, CutsRowsAndCells) {
    const PastedTable table = splitPastedTable(fromUtf8(GetParam().text));
    EXPECT_EQ(shape(table), GetParam().rows);
    EXPECT_EQ(table.headingSkipped, GetParam().headingSkipped);
}

// One separator is chosen by rank: tab, then semicolon, then comma, then runs of blanks. In
// "3;4\n1,5;2" the semicolon wins, so "1,5" stays one cell. A first row is skipped when a filled
// cell in it is not a number; empty cells do not count against it, so "1\t\t3" is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitPastedTable,
    ::testing::Values(
        SplitCase{"Tabs", "2.5\t10\t1E-05\n2.4\t20\t8E-06\n", "2.5|10|1E-05/2.4|20|8E-06", false},
        SplitCase{"Commas", "2.5, 10 ,1E-05\n2.4,20,8E-06", "2.5|10|1E-05/2.4|20|8E-06", false},
        SplitCase{"Semicolons", "2.5;10;1E-05\r\n2.4 ; 20;8E-06\r\n", "2.5|10|1E-05/2.4|20|8E-06", false},
        SplitCase{"RunsOfBlanks", "  2.5   10 1E-05\n2.4 20    8E-06  ", "2.5|10|1E-05/2.4|20|8E-06", false},
        SplitCase{"TabsWinOverBlanksAndCommas", "3\t4\n1, 5\t2", "3|4/1, 5|2", false},
        SplitCase{"SemicolonsWinOverCommas", "3;4\n1,5;2", "3|4/1,5|2", false},
        // A decimal comma does not read as a number, so such a first row counts as headings.
        SplitCase{"DecimalCommasInTheFirstRow", "2,5;10\n2,4;20", "2,4|20", true},
        SplitCase{"CarriageReturnsAlone", "1\t2\r3\t4\r", "1|2/3|4", false},
        SplitCase{"MixedBreaks", "1\r\n2\n3\r4", "1/2/3/4", false},
        SplitCase{"EmptyCellsKeepTheirPlace", "1\t\t3\n\t2\t", "1||3/|2|", false},
        SplitCase{"ABlankLineIsARowOfNoCells", "1\t2\n\n3\t4", "1|2//3|4", false},
        SplitCase{"Headings", "Void Ratio\tEffective Stress\tPermeability\n2.5\t10\t1E-05", "2.5|10|1E-05",
                  true},
        SplitCase{"OneWordIsAHeading", "e\t\t\n1\t2\t3", "1|2|3", true},
        SplitCase{"OnlyTheFirstRowCanBeHeadings", "1\t2\nx\ty", "1|2/x|y", false},
        SplitCase{"AnExponentIsANumber", "1.5E+03\t-2\t.5", "1.5E+03|-2|.5", false},
        SplitCase{"NothingButBreaks", "\r\n\n", "", false}, SplitCase{"Nothing", "", "", false},
        SplitCase{"OneCell", "42", "42", false}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(PastedTableWidth, IsTheWidestRow) {
    // The widest row is neither the first nor the last, so a width taken from either end would
    // fail.
    EXPECT_EQ(splitPastedTable(U"1\t2\n1\t2\t3\t4\n5").widestRow(), 4u);
    EXPECT_EQ(splitPastedTable(U"").widestRow(), 0u);
}

}  // namespace
}  // namespace korvast
