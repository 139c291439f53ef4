// The curves of a material's table, opened by F3 over either page.
#include "views/curve_view.h"

#include "forms/forms_fixture.h"
#include "text/text.h"

namespace korvast {
namespace {

// Checks the curve view from the inside out: first what is computed from a plain list of points
// (findings, plots, the points a table has in use), then the view that F3 opens over a form. The
// form tests queue their keys before calling run(), and the queue ends with Escape, so the curves
// are closed again by the time anything is asserted. What the view showed is therefore read from
// the screens the terminal kept, while the form and the stored data are checked as they stand
// afterwards.
constexpr int f3 = ui::key::f1 + 2;

// Each row is void ratio, effective stress, permeability. Points are numbered from 1 as in the
// table, so rows[2] becomes the "Point 3" of the expected texts. The cast is needed because a
// size_t does not narrow to int inside braces.
std::vector<CurvePoint> pointsOf(std::vector<std::array<double, 3>> rows) {
    std::vector<CurvePoint> points;
    for (std::size_t i = 0; i < rows.size(); ++i)
        points.push_back({static_cast<int>(i) + 1, rows[i][0], rows[i][1], rows[i][2]});
    return points;
}

// what also becomes the test's name, so it must be unique and hold only letters, digits and
// underscores. expected lists the texts in the order they are found; an empty list demands that
// there be none.
struct FindingCase {
    const char* what;
    std::vector<std::array<double, 3>> rows;
    std::vector<std::string> expected;
};

class CurveFindings : public ::testing::TestWithParam<FindingCase> {};

TEST_P(CurveFindings, ListThePointsThatBreakTheOrder) {
    std::vector<std::string> texts;
    for (const CurveFinding& f : curveFindings(pointsOf(GetParam().rows))) texts.push_back(f.text);
    EXPECT_EQ(texts, GetParam().expected);
}

// In "kink", 2.6 follows 2.5 and point 3 is named, while point 4 at 1.5 falls again and is not. In
// "permeabilityRises", point 2 goes from 1E-08 up to 1E-06; the 0 of point 3 is lower still, so it
// breaks no order and is named for the log axis alone.
INSTANTIATE_TEST_SUITE_P(
    Tables, CurveFindings,
    ::testing::Values(FindingCase{"inOrder", {{3, 1, 1e-6}, {2.5, 10, 1e-7}, {2, 100, 1e-8}}, {}},
                      FindingCase{"kink",
                                  {{3, 1, 1e-6}, {2.5, 10, 1e-7}, {2.6, 100, 1e-8}, {1.5, 1000, 1e-9}},
                                  {"Point 3: void ratio 2.6 does not fall as stress rises (2.5 before)"}},
                      FindingCase{"zeroStress",
                                  {{3, 0, 1e-6}, {2.5, 10, 1e-7}},
                                  {"Point 1: effective stress 0 cannot be shown on a log axis"}},
                      FindingCase{"stressFalls",
                                  {{3, 10, 1e-6}, {2.5, 5, 1e-7}},
                                  {"Point 2: effective stress 5 does not rise (10 before)"}},
                      FindingCase{
                          "permeabilityRises",
                          {{3, 1, 1e-8}, {2.5, 10, 1e-6}, {2, 100, 0}},
                          {"Point 2: permeability 1E-06 does not fall as void ratio falls (1E-08 before)",
                           "Point 3: permeability 0 cannot be shown on a log axis"}}),
    [](const auto& info) { return std::string(info.param.what); });

// Each curve flags a point only where a finding marks it on that curve.
TEST(CurvePlots, FlagAPointOnTheCurveItsFindingConcernsOnly) {
    // Holds one flag per row for each curve. The void ratio is the height on both curves, yet the
    // kink at 2.6 is flagged on the stress curve only, because its finding is about stress.
    const struct {
        const char* what;
        std::vector<std::array<double, 3>> rows;
        std::vector<bool> stressFlags;
        std::vector<bool> permeabilityFlags;
    } cases[] = {
        {"inOrder", {{3, 1, 1e-6}, {2.5, 10, 1e-7}}, {false, false}, {false, false}},
        {"voidRatioKink",
         {{3, 1, 1e-6}, {2.5, 10, 1e-7}, {2.6, 100, 1e-8}},
         {false, false, true},
         {false, false, false}},
        {"permeabilityRises", {{3, 1, 1e-8}, {2.5, 10, 1e-6}}, {false, false}, {false, true}},
        // Not drawable on a log axis: listed, not flagged.
        {"zeroStress", {{3, 0, 1e-6}, {2.5, 10, 1e-7}}, {false, false}, {false, false}},
    };
    for (const auto& c : cases) {
        const std::vector<CurvePoint> points = pointsOf(c.rows);
        const CurvePlots plots = curvePlots(points, curveFindings(points));
        // The loop below indexes the plots by row, so a wrong size must end the test here. It also
        // shows that a point with no place on a log axis, such as stress 0, still keeps its entry.
        ASSERT_EQ(plots.stress.size(), c.rows.size()) << c.what;
        ASSERT_EQ(plots.permeability.size(), c.rows.size()) << c.what;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(plots.stress[i].flagged, c.stressFlags[i]) << c.what << " point " << i + 1;
            EXPECT_EQ(plots.permeability[i].flagged, c.permeabilityFlags[i]) << c.what << " point " << i + 1;
            // Across: stress or permeability; up: the void ratio.
            EXPECT_EQ(plots.stress[i].x, c.rows[i][1]) << c.what;
            EXPECT_EQ(plots.permeability[i].x, c.rows[i][2]) << c.what;
            EXPECT_EQ(plots.stress[i].y, c.rows[i][0]) << c.what;
            EXPECT_EQ(plots.permeability[i].y, c.rows[i][0]) << c.what;
        }
    }
}

TEST(TablePoints, StopAtTheFirstEmptyPointAndNoteThoseAfterIt) {
    // Row 3 reads as all zeros, which makes it the empty point. Rows 1 and 2 come before it and
    // are in use; rows 4 to 6 hold numbers but lie after the gap, so only their numbers are
    // reported.
    const auto points =
        tablePoints([](int row, int column) { return row == 3 || row > 6 ? 0.0 : row * 10.0 + column; }, 6);
    ASSERT_EQ(points.inUse.size(), 2u);
    EXPECT_EQ(points.inUse[1].number, 2);
    // Column 2 is the effective stress: 2 * 10 + 2 = 22.
    EXPECT_EQ(points.inUse[1].effectiveStress, 22);
    EXPECT_EQ(points.afterGap, (std::vector<int>{4, 5, 6}));
}

class Curves : public FormTest {
protected:
    Curves() {
        // Index 2 in the project is the first dredged fill material, since the foundation material
        // comes before it; the page heading counts it as No.1.
        data = testing::sampleProject();
        data.currentIndex = 2;
    }
    ui::TextBox& cell(int point, int column) {
        return tableCell(formName::propertyTablePage1, point, column);
    }
    // The last screen that showed the curves.
    std::string curveScreen() { return terminal.screenWith("VOID RATIO -"); }
};

TEST_F(Curves, F3ShowsBothCurvesAndEscapeReturnsToThePageAsItWas) {
    show(formName::propertyTablePage1);
    typeInto(cell(3, 1), "3.5");  // typed, not stored
    // The 50 arrives as queued keystrokes and F3 follows while the cell still has the focus, so
    // the view opens over an edit in progress.
    cell(3, 2).setFocus();
    terminal.pushText("50");
    terminal.pushKey(f3);
    terminal.pushKey(ui::key::escape);
    run();
    const std::string shown = curveScreen();
    for (const char* text : {"PROPERTIES OF DREDGED FILL MATERIAL No.1", "VOID RATIO - EFFECTIVE STRESS",
                             "VOID RATIO - PERMEABILITY", "Effective Stress (log)", "Permeability (log)",
                             "Void Ratio", "Esc Back to the Table"})
        EXPECT_NE(shown.find(text), std::string::npos) << text << "\n" << shown;
    // The typed third point, with no permeability, shows among the points to check.
    EXPECT_NE(shown.find("Point 3: permeability 0 cannot be shown on a log axis"), std::string::npos)
        << shown;
    // The sample's second point has void ratio 3, so the typed 3.5 rises where it should fall, and
    // point 3 gets two findings.
    EXPECT_NE(shown.find("Point 3: void ratio 3.5 does not fall as stress rises (3 before)"),
              std::string::npos);

    EXPECT_EQ(app.activeFormName(), formName::propertyTablePage1);
    EXPECT_EQ(cell(3, 1).text(), "3.5");
    EXPECT_EQ(cell(3, 2).text(), "50");
    EXPECT_TRUE(cell(3, 2).hasFocus());
    // The stored row is still empty: opening and leaving the curves must not commit what was
    // typed.
    EXPECT_EQ(data.propertyTables[2][3].voidRatio, 0);
    EXPECT_EQ(screenText().find("VOID RATIO -"), std::string::npos);
    EXPECT_NE(screenText().find("F3 Curves"), std::string::npos);
}

TEST_F(Curves, TabShowsOneCurveThenTheOtherThenBoth) {
    show(formName::propertyTablePage1);
    terminal.pushKey(f3);
    for (int i = 0; i < 3; ++i) terminal.pushKey(ui::key::tab);
    terminal.pushKey(ui::key::escape);
    run();
    // Screens presented while the view was open: both, stress alone, permeability alone, both.
    std::vector<std::pair<bool, bool>> shown;
    for (const std::string& screen : terminal.screens) {
        // Screens of the page itself lack this key hint and are passed over. The headings are
        // matched in capitals, so the axis label "Effective Stress (log)" does not count as a
        // curve. One entry per screen also means that each Tab must present exactly one.
        if (screen.find("Tab One Curve") == std::string::npos) continue;
        shown.emplace_back(screen.find("EFFECTIVE STRESS") != std::string::npos,
                           screen.find("- PERMEABILITY") != std::string::npos);
    }
    EXPECT_EQ(shown,
              (std::vector<std::pair<bool, bool>>{{true, true}, {true, false}, {false, true}, {true, true}}));
}

TEST_F(Curves, BrailleOnAUnicodeTerminalPlainCharactersOtherwise) {
    for (bool unicode : {true, false}) {
        terminal.setShowsUnicode(unicode);
        show(formName::propertyTablePage1);
        terminal.pushKey(f3);
        terminal.pushKey(ui::key::escape);
        run();
        // Decoded to code points, because the braille range cannot be tested on single UTF-8
        // bytes. U+2800, the blank pattern, is left out of the range since it draws no dot.
        const std::u32string shown = fromUtf8(curveScreen());
        const bool braille =
            std::any_of(shown.begin(), shown.end(), [](char32_t ch) { return ch > 0x2800 && ch <= 0x28FF; });
        EXPECT_EQ(braille, unicode);
        EXPECT_NE(shown.find(unicode ? U"\u2022" : U" o"), std::u32string::npos);
        // The second pass needs a page built anew and no screens left from the first, or
        // curveScreen could return the braille drawing again.
        app.unload(formName::propertyTablePage1);
        terminal.screens.clear();
    }
}

TEST_F(Curves, ANumberBeyondAnyRangeIsListedNotDrawn) {
    show(formName::propertyTablePage1);
    // A 1 and 400 zeros is 1e400, past the largest double of about 1.8e308.
    const std::string huge = "1" + std::string(400, '0');  // reads as an infinity
    typeInto(cell(2, 2), huge);
    terminal.pushKey(f3);
    terminal.pushKey(ui::key::escape);
    run();
    const std::string shown = curveScreen();
    EXPECT_NE(shown.find("Point 2: effective stress is beyond any range"), std::string::npos) << shown;
    EXPECT_EQ(app.activeFormName(), formName::propertyTablePage1);
    EXPECT_EQ(cell(2, 2).text(), huge);
}

TEST_F(Curves, PageTwoShowsTheStoredFirstPageWithItsOwnTypedPoints) {
    // Thirty points in good order: void ratio falls from 7.9 to 5.0, stress rises from 0.5 to 15,
    // permeability falls from 2E-06. None of them should cause a finding.
    for (int r = 1; r <= 30; ++r)
        data.propertyTables[2][r] = TableRow{8.0f - 0.1f * static_cast<float>(r), 0.5f * r, 2e-6f / r};
    show(formName::propertyTablePage2);
    // The first row of page two is point 31. Its 4.9 lies below the stored 5.0 of point 30, so the
    // order holds and only its missing stress of 0 is reported.
    typeInto(tableCell(formName::propertyTablePage2, 1, 1), "4.9");
    terminal.pushKey(f3);
    terminal.pushKey(ui::key::escape);
    run();
    const std::string shown = curveScreen();
    EXPECT_NE(shown.find("Point 31: effective stress 0 cannot be shown"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Point 30"), std::string::npos) << shown;
    EXPECT_EQ(tableCell(formName::propertyTablePage2, 1, 1).text(), "4.9");
}

}  // namespace
}  // namespace korvast
