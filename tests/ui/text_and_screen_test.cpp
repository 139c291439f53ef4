/*
 * Checks the text helpers (wrapping, splitting, caption marks, UTF-8 conversion, display width)
 * and then the Screen grid that draws text by those widths. Most tests walk a table of cases in a
 * loop and stream a label or the input, so that a failure names its row. Strings go in as UTF-8 or
 * UTF-32, and results come back as lines, code point indexes, cell counts or single cells. Indexes
 * count code points while widths count terminal cells, and many cases exist to keep the two apart.
 * Tests share no state: those that draw build their own Screen, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "ui/screen.h"
#include "text/text.h"

namespace korvast::ui {
namespace {

struct WrapCase {
    std::string text;
    // Counted in terminal cells, not in characters or bytes.
    int width;
    std::vector<std::string> lines;
};

// GoogleTest finds this by argument-dependent lookup when it describes a parameter. Without it, a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << '"' << c.text << "\" in " << c.width; }

class WrapWords : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapWords, BreaksAtBlanksWithinTheWidth) {
    const WrapCase& c = GetParam();
    std::vector<std::string> got;
    // Wrapping works on UTF-32, so the text is decoded first, and each line is encoded again to
    // compare with the UTF-8 in the table.
    for (const auto& line : wrapWords(fromUtf8(c.text), c.width)) got.push_back(toUtf8(line));
    EXPECT_EQ(got, c.lines);
}

// A break swallows the blank it falls on, while a leading blank stays: " Initial" takes 8 of 9
// cells, and "Void" would bring it to 13. A word longer than the width is cut hard, so
// "abcdefghij" at 4 gives 4, 4 and 2 letters. Empty text gives one empty line, not none. Three
// wide characters at width 5 break after the second, since the third would need cells 5 and 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapWords,
    ::testing::Values(WrapCase{"one two three", 7, {"one two", "three"}},
                      WrapCase{"\u2502 \u2502 \u2502 \u2502", 2, {"\u2502", "\u2502", "\u2502", "\u2502"}},
                      WrapCase{" Initial Void Ratio", 9, {" Initial", "Void", "Ratio"}},
                      WrapCase{"abcdefghij", 4, {"abcd", "efgh", "ij"}},
                      WrapCase{"fits exactly", 12, {"fits exactly"}},
                      WrapCase{"two\rlines", 20, {"two", "lines"}}, WrapCase{"a\r\nb", 20, {"a", "b"}},
                      WrapCase{"", 5, {""}},
                      // By display width: a wide character takes two cells, a mark none.
                      WrapCase{"\u4E00\u4E8C \u4E09\u56DB", 4, {"\u4E00\u4E8C", "\u4E09\u56DB"}},
                      WrapCase{"\u4E00\u4E8C\u4E09", 5, {"\u4E00\u4E8C", "\u4E09"}},
                      WrapCase{"e\u0301e\u0301e\u0301 ab", 3, {"e\u0301e\u0301e\u0301", "ab"}},
                      WrapCase{"\u4E00", 1, {"\u4E00"}}));  // too wide to fit: still shown, not lost

TEST(SplitLines, BreaksAtCarriageReturnNewlineOrBoth) {
    const auto lines = splitLines(U"first\rsecond\r\nthird\nfourth");
    // "\r\n" must count as one break; taken as two it would add an empty line and make five.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], U"first");
    EXPECT_EQ(lines[1], U"second");
    EXPECT_EQ(lines[2], U"third");
    EXPECT_EQ(lines[3], U"fourth");
}

// One ampersand marks the next letter and is removed, a doubled one stands for itself, and one at
// the end stays as text. The position is an index into the text without the mark: "Cance&L"
// becomes "CanceL" with the mark at 5.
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
        // The key is lower-cased, so 'L' gives 'l', and it is 0 when the caption marks no letter.
        EXPECT_EQ(parsed.key(), c.key) << c.caption;
    }
}

TEST(Utf8, RoundTripsBoxCharacters) {
    const std::string text = "\u250C\u2500\u03B1x\u2557";
    EXPECT_EQ(fromUtf8(text), U"\u250C\u2500\u03B1x\u2557");
    // The way back is checked as well, because two conversions with matching errors could
    // otherwise hide each other.
    EXPECT_EQ(toUtf8(fromUtf8(text)), text);
}

// Older files were written in code page 437: each byte that is not part of
// valid UTF-8 shows as its character there, and the valid text around it stays.
TEST(Utf8, BytesThatAreNotUtf8ReadAsCodePage437) {
    // Decoding falls back byte by byte, not for the whole string. In "\xE0/Cc" the first byte
    // announces a longer sequence, but '/' cannot continue it, so only 0xE0 becomes an alpha and
    // the rest stays ASCII. The literal "a\xFF" "b" is split because a hex escape would otherwise
    // take the 'b' as another digit.
    const std::pair<std::string, std::u32string> cases[] = {
        {"Caf\x82", U"Caf\u00E9"},
        {"\xE0/Cc \xB3\xC4\xDB", U"\u03B1/Cc \u2502\u2500\u2588"},
        {"a\xFF"
         "b",
         U"a\u00A0b"},
        {"a\xE2\x94", U"a\u0393\u00F6"},                              // cut short
        {"\xC0\x80", U"\u2514\u00C7"},                                // overlong
        {"\xED\xA0\x80", U"\u03C6\u00E1\u00C7"},                      // a surrogate
        {"\x82\u00E9\x82", U"\u00E9\u00E9\u00E9"},                    // valid UTF-8 between
        {"\x9B\xF4\x90\x80\x80", U"\u00A2\u2320\u00C9\u00C7\u00C7"},  // beyond U+10FFFF
    };
    // The bytes are escaped for the message because they are not valid UTF-8 and would garble the
    // test output.
    for (const auto& [bytes, shown] : cases) EXPECT_EQ(fromUtf8(bytes), shown) << escapeUnprintable(bytes);
}

TEST(EscapeUnprintable, WritesEveryUnprintableByteAsHex) {
    struct Case {
        std::string text;
        bool keepLineBreaks;
        std::string escaped;
    };
    // Validity alone does not decide: U+009B is well-formed UTF-8 yet is escaped byte by byte as a
    // control, while U+00A0 passes unchanged. The text with a NUL is built with an explicit
    // length, since construction from a plain literal would stop at the NUL.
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

TEST(Utf8Decoder, ReplacesEachBadByteAndKeepsWhatFollows) {
    Utf8Decoder decoder;
    std::u32string out;
    // The bytes go in one at a time, so a sequence is always split across calls. 0xE2 0x82 is held
    // until 'b' shows that it cannot be completed; the two held bytes then give a single U+FFFD,
    // and 'b' itself is still decoded.
    for (char byte : std::string("a\xE2\x82"
                                 "b\xE2\x82\xAC\xFF\xC3"))
        out += decoder.feed(static_cast<unsigned char>(byte));
    // The final 0xC3 opens a two-byte sequence that never ends. It stays pending until flush turns
    // it into the last U+FFFD and leaves the decoder empty.
    EXPECT_TRUE(decoder.pending());
    out += decoder.flush();
    EXPECT_EQ(out, U"a\uFFFDb\u20AC\uFFFD\uFFFD");
    EXPECT_FALSE(decoder.pending());
}

TEST(DisplayWidth, FollowsWcwidthWhateverTheLocale) {
    struct Case {
        char32_t ch;
        int width;
    };
    // The control character U+0085 counts as one cell, which matches the one-cell placeholder that
    // Screen draws for such characters.
    const Case cases[] = {{U'a', 1},          {U'\u03B1', 1}, {U'\u2554', 1}, {U'\u4E00', 2}, {U'\uFF21', 2},
                          {U'\U0001F600', 2}, {U'\u0301', 0}, {U'\u200B', 0}, {0x85, 1}};
    for (const Case& c : cases) EXPECT_EQ(displayWidth(c.ch), c.width) << std::hex << static_cast<int>(c.ch);
    EXPECT_EQ(displayWidth(U"a\u4E00e\u0301"), 4);
    const std::u32string text = U"ae\u0301\u0302\u4E00";
    // The text is a at index 0, e at 1, its marks at 2 and 3, and the wide character at 4. Both
    // cluster functions take and return code point indexes.
    EXPECT_EQ(nextCluster(text, 1), 4u);  // e and its two marks
    EXPECT_EQ(previousCluster(text, 4), 1u);
    // The limit is in cells but the result is a count of code points: a and the marked e fill two
    // cells with four code points.
    EXPECT_EQ(fitting(text, 3), 4u);  // the wide character needs two more cells
    EXPECT_EQ(fitting(text, 4), 5u);
}

// A cluster takes its first character's width: a family emoji (joined by
// zero-width joiners) is one wide character, as terminals show it.
TEST(DisplayWidth, AClusterTakesTheWidthOfItsFirstCharacter) {
    // Five code points, three emoji and two joiners. Adding up the widths of the characters would
    // give 6 cells instead of 2.
    const std::u32string family = U"\U0001F468\u200D\U0001F469\u200D\U0001F467";
    const std::u32string thumbsUpWithTone = U"\U0001F44D\U0001F3FD";
    const std::u32string twoMarks = U"e\u0301\u0323";
    struct Case {
        const char* what;
        std::u32string text;
        int width;
        std::size_t firstCluster;
    };
    // Regional indicators pair up from the left, so three of them make a flag of 2 cells and a
    // lone one of 1, together 3. A skin tone joins an emoji but not a letter: after 'a' it is a
    // cluster of its own, 1 + 2 = 3 cells.
    const Case cases[] = {
        {"family emoji", family, 2, family.size()},
        {"emoji with a skin tone", thumbsUpWithTone, 2, thumbsUpWithTone.size()},
        {"a letter with two marks", twoMarks, 1, twoMarks.size()},
        {"family, then a letter", family + U"x", 3, family.size()},
        {"two wide characters", U"\u4E00\u4E01", 4, 1},
        {"a flag, two cells as one", U"\U0001F1E9\U0001F1EA", 2, 2},
        {"two flags", U"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7", 4, 2},
        {"a flag and a lone indicator", U"\U0001F1E9\U0001F1EA\U0001F1EB", 3, 2},
        {"a heart with its emoji selector", U"\u2764\uFE0F", 1, 2},
        {"a skin tone alone after a letter", U"a\U0001F3FD", 3, 1},
        {"a joiner joins a letter, not the letter after it", U"a\u200Db", 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(displayWidth(c.text), c.width) << c.what;
        EXPECT_EQ(nextCluster(c.text, 0), c.firstCluster) << c.what;
        // Stepping back from the end of the first cluster must land on its start, so that both
        // directions agree on the boundaries.
        EXPECT_EQ(previousCluster(c.text, c.firstCluster), 0u) << c.what;
    }
    const std::u32string line = U"a" + family + U"b";
    EXPECT_EQ(fitting(line, 2), 1u);  // the family does not fit in one cell
    EXPECT_EQ(fitting(line, 3), 1 + family.size());
}

TEST(PlainLines, DrawsBoxLinesInAscii) {
    EXPECT_EQ(plainLines("╔══╗ ║ok║ ╚══╝"), "+==+ |ok| +==+");
    // Single lines become '-' where double ones become '='. The alpha is not a line character and
    // has no ASCII form, so it turns into '?'.
    EXPECT_EQ(plainLines("┌─┐│└┘ Cα"), "+-+|++ C?");
    EXPECT_EQ(plainLines("plain text\n"), "plain text\n");
}

TEST(Screen, TextTrimsTrailingBlanksAndRowKeepsThem) {
    Screen screen;
    screen.put(0, 2, "hi", Role::label);
    screen.put(24, 79, "\u2518", Role::frame);
    const std::string text = screen.text();
    EXPECT_EQ(text.substr(0, text.find('\n')), "  hi");
    // The 25 rows are joined by 24 line breaks, with none after the last row.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 24);
    EXPECT_EQ(screen.row(0).size(), 80u);
    EXPECT_EQ(screen.charAt(24, 79), U'\u2518');
    EXPECT_EQ(screen.roleAt(0, 3), Role::label);
    // A cell that nothing was drawn on has the desktop role.
    EXPECT_EQ(screen.roleAt(0, 4), Role::desktop);
}

TEST(Screen, DrawingIsClippedToTheClipRectangleAndTheScreen) {
    Screen screen;
    {
        // A Rect is row, column, height, width, so this clip leaves rows 1 and 2, columns 1 to 3.
        // Text keeps its own columns when clipped: "abcdef" from column 0 shows only "bcd". The
        // clip ends with the scope; otherwise the later put on row 0 would draw nothing.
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
    // Reading a cell is checked strictly: row 25 is one past the last and throws, unlike drawing
    // outside the screen.
    EXPECT_THROW((void)screen.at(25, 0), std::out_of_range);
}

// Text from files and names is hostile: no control character may reach the
// terminal, whichever way it is drawn.
TEST(Screen, ControlCharactersShowAsVisiblePlaceholders) {
    std::u32string controls;
    for (char32_t ch = 0; ch < 0x20; ++ch) controls.push_back(ch);
    controls.push_back(0x7F);
    for (char32_t ch = 0x80; ch < 0xA0; ++ch) controls.push_back(ch);
    for (char32_t ch : controls) {
        Screen screen;
        // Set, put and fill each get a row of their own, so that the loop below can check the
        // three ways of drawing alike.
        screen.set(0, 0, ch, Role::label);
        screen.put(1, 0, std::u32string(1, ch) + U"x", Role::label);
        screen.fill(Rect{2, 0, 1, 2}, ch, Role::label);
        for (int row = 0; row < 3; ++row) {
            const char32_t shown = screen.charAt(row, 0);
            EXPECT_TRUE(shown >= 0xA0 && shown != 0x7F) << "U+" << std::hex << static_cast<unsigned>(ch);
            EXPECT_EQ(displayWidth(shown), 1);
        }
        EXPECT_EQ(screen.charAt(1, 1), U'x');  // one cell each: the columns stay
    }
    Screen screen;
    // Only the control characters are replaced; the rest of each escape sequence shows as ordinary
    // text. Those below 0x20 and 0x7F have their own control pictures, while U+009B, written here
    // as two bytes, shows as U+FFFD.
    screen.put(0, 0, "a\x1b[2Jb\tc\x1b]0;owned\x07|\x7f\xc2\x9b", Role::label);
    EXPECT_EQ(screen.row(0).substr(0, screen.row(0).find_last_not_of(' ') + 1), "a␛[2Jb␉c␛]0;owned␇|␡�");
}

TEST(Screen, FindReportsTheFirstOccurrence) {
    Screen screen;
    screen.put(3, 10, "Continue", Role::button);
    screen.put(7, 1, "Continue", Role::button);
    // Rows are searched from the top: row 3 wins although the other match is further left.
    EXPECT_EQ(screen.find("Continue"), (Point{3, 10}));
    EXPECT_FALSE(screen.find("Absent").has_value());
}

TEST(Screen, WideCharactersTakeTwoCellsAndMarksJoinTheirCharacter) {
    Screen screen;
    EXPECT_EQ(screen.put(0, 0, U"a\u4E00b", Role::label), 4);
    EXPECT_EQ(screen.charAt(0, 1), U'\u4E00');
    // The right-hand cell of a wide character holds the marker wideTail, so that columns keep
    // matching cells.
    EXPECT_EQ(screen.charAt(0, 2), wideTail);
    EXPECT_EQ(screen.charAt(0, 3), U'b');
    EXPECT_EQ(screen.put(1, 0, U"e\u0301x", Role::label), 2);
    EXPECT_EQ(screen.at(1, 0).mark, U'\u0301');
    EXPECT_EQ(screen.charAt(1, 1), U'x');
    // The nested find looks for the second line break, which cuts the text to the first two rows.
    EXPECT_EQ(screen.text().substr(0, screen.text().find('\n', screen.text().find('\n') + 1)),
              "a\u4E00b\ne\u0301x");
    EXPECT_EQ(screen.find("b"), (Point{0, 3}));  // found by column, the wide character counted twice
    EXPECT_EQ(screen.find("x"), (Point{1, 1}));
}

// Every mark of a character is kept, and a family emoji is one wide cell.
TEST(Screen, EveryMarkOfACharacterIsKept) {
    const std::u32string family = U"\U0001F468\u200D\U0001F469\u200D\U0001F467";
    Screen screen;
    EXPECT_EQ(screen.put(0, 0, U"e\u0301\u0323" + family + U"z", Role::label), 4);
    EXPECT_EQ(screen.marks(0, 0), U"\u0301\u0323");
    EXPECT_EQ(screen.charAt(0, 1), U'\U0001F468');
    // The cell keeps the first code point as its character and the other four, joiners included,
    // as marks.
    EXPECT_EQ(screen.marks(0, 1), family.substr(1));
    EXPECT_EQ(screen.charAt(0, 2), wideTail);
    EXPECT_EQ(screen.charAt(0, 3), U'z');
    const std::string shown = toUtf8(U"e\u0301\u0323" + family + U"z");
    EXPECT_EQ(screen.row(0).substr(0, shown.size()), shown);
    EXPECT_EQ(screen.find("z"), (Point{0, 3}));
    // Screens that differ in a second mark only are not the same.
    Screen other;
    other.put(0, 0, U"e\u0301\u0324" + family + U"z", Role::label);
    EXPECT_FALSE(screen.sameCell(other, 0, 0));
    // The family in column 1 is the same on both screens, so only the cell with the other mark may
    // differ.
    EXPECT_TRUE(screen.sameCell(other, 0, 1));
    EXPECT_FALSE(screen == other);
    // Written over, a cell forgets its marks.
    screen.put(0, 0, U"xy", Role::label);
    EXPECT_EQ(screen.marks(0, 0), U"");
    EXPECT_EQ(screen.marks(0, 1), U"");
    // The y lands on the left half of the family in column 1, so its right half in column 2 must
    // turn blank.
    EXPECT_EQ(screen.row(0).substr(0, 3), "xy ");
    screen.put(0, 0, U"e\u0301\u0323", Role::label);
    screen.fill(Rect{0, 0, 1, 5}, U' ', Role::label);
    EXPECT_EQ(screen.marks(0, 0), U"");
    // After a joiner, a control character or a letter still stands alone.
    screen.put(1, 0, U"a\u200D\x1B\u200Db", Role::label);
    // The joiner stays with the 'a' before it and draws nothing of its own, so the escape
    // placeholder and 'b' take columns 1 and 2.
    EXPECT_EQ(screen.marks(1, 0), U"\u200D");
    EXPECT_EQ(screen.charAt(1, 1), U'\u241B');
    EXPECT_EQ(screen.charAt(1, 2), U'b');
}

// A flag is two narrow indicators taking two cells as one wide character:
// written over, either half takes the other along.
TEST(Screen, AFlagIsOneCharacterOfTwoCells) {
    const std::u32string flag = U"\U0001F1E9\U0001F1EA";
    for (const int over : {0, 1}) {
        Screen screen;
        EXPECT_EQ(screen.put(0, 0, flag + U"x", Role::label), 3);
        EXPECT_EQ(screen.charAt(0, 0), flag[0]);
        // The second indicator is stored as a mark of the first cell, although each indicator
        // alone is one cell wide.
        EXPECT_EQ(screen.marks(0, 0), flag.substr(1));
        EXPECT_TRUE(screen.wideAt(0, 0));
        EXPECT_EQ(screen.charAt(0, 2), U'x');
        screen.put(0, over, U"y", Role::label);
        // Writing on column 0 blanks column 1 and the other way round, while the 'x' in column 2
        // stays put.
        EXPECT_EQ(screen.row(0).substr(0, 3), over == 0 ? "y x" : " yx") << over;
        EXPECT_FALSE(screen.wideAt(0, 0));
    }
}

TEST(Screen, NoHalfOfAWideCharacterIsLeftBehind) {
    struct Case {
        const char* what;
        int col;         // where the overwrite goes
        const char* by;  // what is written there
        const char* row;
    };
    // Each starts from "a一b" (一 in columns 1 and 2).
    const Case cases[] = {
        {"over the left half", 1, "x", "ax b"},
        {"over the right half", 2, "x", "a xb"},
        {"a wide one over the right half", 2, "\u4E8C", "a \u4E8C"},
        {"a wide one shifted left", 0, "\u4E8C", "\u4E8C b"},
    };
    for (const Case& c : cases) {
        Screen screen;
        screen.put(0, 0, U"a\u4E00b", Role::label);
        screen.put(0, c.col, c.by, Role::label);
        EXPECT_EQ(screen.row(0).substr(0, std::string(c.row).size()), c.row) << c.what;
    }
    Screen filled;
    filled.put(0, 0, U"\u4E00\u4E8C", Role::label);
    // The fill covers columns 1 and 2, so the halves outside it, in columns 0 and 3, must become
    // blanks.
    filled.fill(Rect{0, 1, 1, 2}, U'.', Role::form);  // from the right half of one to the left of the next
    EXPECT_EQ(filled.row(0).substr(0, 4), " .. ");
}

TEST(Screen, AWideCharacterCutByTheClipShowsAsABlank) {
    Screen screen;
    {
        // The clip leaves columns 1 to 3, while the three characters would take columns 0-1, 2-3
        // and 4-5.
        ClipScope scope(screen, Rect{0, 1, 1, 3});
        screen.put(0, 0, U"\u4E00\u4E8C\u4E09", Role::label);
    }
    // 一 needs column 0, outside: its visible half is a blank; 三 is wholly outside.
    EXPECT_EQ(screen.row(0).substr(0, std::string("  \u4E8C ").size()), "  \u4E8C ");
    EXPECT_EQ(screen.charAt(0, 1), U' ');
    EXPECT_EQ(screen.charAt(0, 3), wideTail);
}

TEST(ViewTop, AShortViewFollowsWhatNeedsAttention) {
    struct Case {
        const char* what;
        Rect attention;
        int previous;
        int top;
    };
    // With 23 of 25 rows shown, the top can be at most 2. To reach row 24 from top 0, the view
    // moves to 24 - 22 = 2; a previous top of 9 is brought back to 2, where row 3 is visible
    // anyway.
    const Case cases[] = {
        {"nothing to follow: stays", Rect{}, 1, 1},
        {"inside the view: stays", Rect{5, 0, 1, 10}, 2, 2},
        {"below the view: just far enough", Rect{24, 0, 1, 10}, 0, 2},
        {"above the view: to its top", Rect{0, 0, 1, 10}, 2, 0},
        {"a box taller than the view: its top", Rect{1, 0, 25, 10}, 0, 1},
        {"the view never runs past the screen", Rect{3, 0, 1, 10}, 9, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(viewTop(c.attention, 23, c.previous), c.top) << c.what;
    EXPECT_EQ(viewTop(Rect{24, 0, 1, 1}, 25, 0), 0);  // the whole screen shown
}

TEST(Screen, BoxDrawsSingleAndDoubleLines) {
    Screen screen;
    screen.box(Rect{0, 0, 3, 4}, LineStyle::single, Role::frame);
    screen.box(Rect{0, 5, 3, 4}, LineStyle::doubled, Role::frame);
    // The length is taken from the expected string because substr counts bytes, and each line
    // character takes three bytes in UTF-8. The second box starts at column 5, which leaves column
    // 4 blank between them.
    EXPECT_EQ(screen.row(0).substr(0, std::string("┌──┐ ╔══╗").size()), "┌──┐ ╔══╗");
    EXPECT_EQ(screen.row(1).substr(0, std::string("│  │ ║  ║").size()), "│  │ ║  ║");
    EXPECT_EQ(screen.row(2).substr(0, std::string("└──┘ ╚══╝").size()), "└──┘ ╚══╝");
}

}  // namespace
}  // namespace korvast::ui
