#include <gtest/gtest.h>

#include "ui/screen.h"
#include "ui/text.h"

namespace korvast::ui {
namespace {

struct WrapCase {
    std::string text;
    int width;
    std::vector<std::string> lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << '"' << c.text << "\" in " << c.width; }

class WrapWords : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapWords, BreaksAtBlanksWithinTheWidth) {
    const WrapCase& c = GetParam();
    std::vector<std::string> got;
    for (const auto& line : wrapWords(fromUtf8(c.text), c.width)) got.push_back(toUtf8(line));
    EXPECT_EQ(got, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapWords,
    ::testing::Values(WrapCase{"one two three", 7, {"one two", "three"}},
                      WrapCase{"\u2502 \u2502 \u2502 \u2502", 2, {"\u2502", "\u2502", "\u2502", "\u2502"}},
                      WrapCase{" Initial Void Ratio", 9, {" Initial", "Void", "Ratio"}},
                      WrapCase{"abcdefghij", 4, {"abcd", "efgh", "ij"}},
                      WrapCase{"fits exactly", 12, {"fits exactly"}},
                      WrapCase{"two\rlines", 20, {"two", "lines"}}, WrapCase{"a\r\nb", 20, {"a", "b"}},
                      WrapCase{"", 5, {""}}));

TEST(SplitLines, BreaksAtCarriageReturnNewlineOrBoth) {
    const auto lines = splitLines(U"first\rsecond\r\nthird\nfourth");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], U"first");
    EXPECT_EQ(lines[1], U"second");
    EXPECT_EQ(lines[2], U"third");
    EXPECT_EQ(lines[3], U"fourth");
}

TEST(MarkedCaption, FindsTheLetterAfterTheAmpersand) {
    struct Case {
        const char* caption;
        std::u32string text;
        int position;
        char32_t key;
    };
    const Case cases[] = {
        {"&Continue", U"Continue", 0, U'c'},
        {"Cance&L", U"CanceL", 5, U'l'},
        {"&Main Menu", U"Main Menu", 0, U'm'},
        {"Save && Exit", U"Save & Exit", -1, 0},
        {"Plain", U"Plain", -1, 0},
        {"Trailing&", U"Trailing&", -1, 0},
    };
    for (const Case& c : cases) {
        const MarkedCaption parsed = parseMarkedCaption(c.caption);
        EXPECT_EQ(parsed.text, c.text) << c.caption;
        EXPECT_EQ(parsed.accelerator, c.position) << c.caption;
        EXPECT_EQ(parsed.key(), c.key) << c.caption;
    }
}

TEST(Utf8, RoundTripsBoxCharactersAndReplacesBadBytes) {
    const std::string text = "\u250C\u2500\u03B1x\u2557";
    EXPECT_EQ(fromUtf8(text), U"\u250C\u2500\u03B1x\u2557");
    EXPECT_EQ(toUtf8(fromUtf8(text)), text);
    EXPECT_EQ(fromUtf8("a\xFF"
                       "b"),
              U"a\uFFFDb");
    EXPECT_EQ(fromUtf8("a\xE2\x94"), U"a\uFFFD");  // cut short
}

TEST(EscapeUnprintable, WritesEveryUnprintableByteAsHex) {
    struct Case {
        std::string text;
        bool keepLineBreaks;
        std::string escaped;
    };
    const Case cases[] = {
        {"plain text, Cα/Cc ╔═╗", false, "plain text, Cα/Cc ╔═╗"},
        {std::string("a\0b", 3), false, "a\\x00b"},  // a NUL does not end the text
        {"\x1b[31mred", false, "\\x1b[31mred"},
        {"tab\tdel\x7f", false, "tab\\x09del\\x7f"},
        {"one\rtwo\n", false, "one\\x0dtwo\\x0a"},
        {"one\rtwo\n", true, "one\rtwo\n"},
        {"bad \xff and \xc3", false, "bad \\xff and \\xc3"},  // invalid and cut-short UTF-8
        {"\xc0\xaf", false, "\\xc0\\xaf"},                    // an overlong form
        {"\xed\xa0\x80", false, "\\xed\\xa0\\x80"},           // a surrogate
        {"c1 \xc2\x9b here", false, "c1 \\xc2\\x9b here"},    // U+009B, a C1 control
        {"\xc2\xa0nbsp", false, "\xc2\xa0nbsp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(escapeUnprintable(c.text, c.keepLineBreaks), c.escaped) << c.escaped;
}

TEST(PlainLines, DrawsBoxLinesInAscii) {
    EXPECT_EQ(plainLines("╔══╗ ║ok║ ╚══╝"), "+==+ |ok| +==+");
    EXPECT_EQ(plainLines("┌─┐│└┘ Cα"), "+-+|++ C?");
    EXPECT_EQ(plainLines("plain text\n"), "plain text\n");
}

TEST(Screen, TextTrimsTrailingBlanksAndRowKeepsThem) {
    Screen screen;
    screen.put(0, 2, "hi", Role::label);
    screen.put(24, 79, "\u2518", Role::frame);
    const std::string text = screen.text();
    EXPECT_EQ(text.substr(0, text.find('\n')), "  hi");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 24);
    EXPECT_EQ(screen.row(0).size(), 80u);
    EXPECT_EQ(screen.charAt(24, 79), U'\u2518');
    EXPECT_EQ(screen.roleAt(0, 3), Role::label);
    EXPECT_EQ(screen.roleAt(0, 4), Role::desktop);
}

TEST(Screen, DrawingIsClippedToTheClipRectangleAndTheScreen) {
    Screen screen;
    {
        ClipScope scope(screen, Rect{1, 1, 2, 3});
        screen.fill(Rect{0, 0, 5, 5}, U'#', Role::form);
        screen.put(1, 0, "abcdef", Role::label);
    }
    EXPECT_EQ(screen.row(0).substr(0, 5), "     ");
    EXPECT_EQ(screen.row(1).substr(0, 5), " bcd ");
    EXPECT_EQ(screen.row(2).substr(0, 5), " ### ");
    EXPECT_EQ(screen.row(3).substr(0, 5), "     ");
    screen.put(0, 78, "xyz", Role::label);  // past the right edge: dropped, no throw
    EXPECT_EQ(screen.charAt(0, 79), U'y');
    EXPECT_THROW((void)screen.at(25, 0), std::out_of_range);
}

TEST(Screen, FindReportsTheFirstOccurrence) {
    Screen screen;
    screen.put(3, 10, "Continue", Role::button);
    screen.put(7, 1, "Continue", Role::button);
    EXPECT_EQ(screen.find("Continue"), (Point{3, 10}));
    EXPECT_FALSE(screen.find("Absent").has_value());
}

TEST(Screen, BoxDrawsSingleAndDoubleLines) {
    Screen screen;
    screen.box(Rect{0, 0, 3, 4}, LineStyle::single, Role::frame);
    screen.box(Rect{0, 5, 3, 4}, LineStyle::doubled, Role::frame);
    EXPECT_EQ(screen.row(0).substr(0, std::string("┌──┐ ╔══╗").size()), "┌──┐ ╔══╗");
    EXPECT_EQ(screen.row(1).substr(0, std::string("│  │ ║  ║").size()), "│  │ ║  ║");
    EXPECT_EQ(screen.row(2).substr(0, std::string("└──┘ ╚══╝").size()), "└──┘ ╚══╝");
}

}  // namespace
}  // namespace korvast::ui
