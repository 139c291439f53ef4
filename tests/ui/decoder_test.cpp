#include <curses.h>
#include <gtest/gtest.h>

#include "ui/input_decoder.h"

namespace korvast::ui {
namespace {

TEST(MapFunctionKey, CursesKeysBecomeTheFormKeyCodes) {
    struct Case {
        int curses;
        int code;
        bool shift;
    };
    const Case cases[] = {
        {KEY_LEFT, key::left, false},
        {KEY_RIGHT, key::right, false},
        {KEY_UP, key::up, false},
        {KEY_DOWN, key::down, false},
        {KEY_HOME, key::home, false},
        {KEY_END, key::end, false},
        {KEY_PPAGE, key::pageUp, false},
        {KEY_NPAGE, key::pageDown, false},
        {KEY_IC, key::insert, false},
        {KEY_DC, key::del, false},
        {KEY_BACKSPACE, key::backspace, false},
        {KEY_ENTER, key::enter, false},
        {KEY_BTAB, key::tab, true},
        {KEY_SLEFT, key::left, true},
        {KEY_SRIGHT, key::right, true},
        {KEY_SHOME, key::home, true},
        {KEY_SEND, key::end, true},
        {KEY_F(1), key::f1, false},
        {KEY_F(4), key::f1 + 3, false},
        {KEY_F(12), key::f12, false},
    };
    for (const Case& c : cases) {
        const auto event = mapFunctionKey(c.curses);
        ASSERT_TRUE(event.has_value()) << c.curses;
        EXPECT_EQ(event->code, c.code) << c.curses;
        EXPECT_EQ(event->ch, 0u) << c.curses;
        EXPECT_EQ(event->shift, c.shift) << c.curses;
    }
    EXPECT_FALSE(mapFunctionKey(KEY_F(13)).has_value());
    const auto altDown = mapFunctionKey(600, 600);
    ASSERT_TRUE(altDown);
    EXPECT_TRUE(altDown->alt);
    EXPECT_EQ(altDown->code, key::down);
}

TEST(MapCharacter, ControlCharactersBecomeKeysAndOthersStayCharacters) {
    EXPECT_TRUE(mapCharacter(U'\t').isKey(key::tab));
    EXPECT_TRUE(mapCharacter(U'\r').isKey(key::enter));
    EXPECT_TRUE(mapCharacter(U'\n').isKey(key::enter));
    EXPECT_TRUE(mapCharacter(0x7F).isKey(key::backspace));
    EXPECT_TRUE(mapCharacter(0x08).isKey(key::backspace));
    const Event ctrlC = mapCharacter(0x03);
    EXPECT_TRUE(ctrlC.ctrl);
    EXPECT_EQ(ctrlC.ch, U'c');
    const Event dot = mapCharacter(U'.');
    EXPECT_TRUE(dot.isCharacter());
    EXPECT_EQ(dot.code, 46);
    EXPECT_EQ(mapCharacter(U'A').code, 65);
    EXPECT_TRUE(mapCharacter(U'A').shift);
    EXPECT_EQ(mapCharacter(U'\u03B1').ch, U'\u03B1');
}

struct Timed {
    bool functionKey;
    int value;
    long at;
};

std::vector<Event> decode(const std::vector<Timed>& inputs, long idleAt) {
    KeyDecoder decoder(25);
    std::vector<Event> out;
    for (const Timed& t : inputs) {
        const auto events = decoder.feed(RawKey{t.functionKey, t.value}, t.at);
        out.insert(out.end(), events.begin(), events.end());
    }
    const auto rest = decoder.idle(idleAt);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

std::string describe(const std::vector<Event>& events) {
    std::string out;
    for (const Event& e : events) {
        if (!out.empty()) out += ' ';
        if (e.alt) out += "alt+";
        if (e.isCharacter())
            out += static_cast<char>(e.ch);
        else
            out += "#" + std::to_string(e.code);
    }
    return out;
}

TEST(KeyDecoder, EscapeTimingTellsEscapeFromAlt) {
    struct Case {
        const char* name;
        std::vector<Timed> inputs;
        long idleAt;
        const char* expected;
    };
    const Case cases[] = {
        {"escapeAloneAfterTheDelay", {{false, 27, 0}}, 30, "#27"},
        {"escapeNotYetDue", {{false, 27, 0}}, 10, ""},
        {"altLetter", {{false, 27, 0}, {false, 'c', 1}}, 100, "alt+c"},
        {"escapeThenLateLetter", {{false, 27, 0}, {false, 'c', 60}}, 100, "#27 c"},
        {"escapeEscape", {{false, 27, 0}, {false, 27, 1}}, 100, "#27 #27"},
        {"escapeThenFunctionKey", {{false, 27, 0}, {true, KEY_LEFT, 1}}, 100, "#27 #37"},
        {"plainKeys", {{false, 'x', 0}, {true, KEY_DC, 1}}, 100, "x #46"},
        {"altShiftLetter", {{false, 27, 0}, {false, 'L', 2}}, 100, "alt+L"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(decode(c.inputs, c.idleAt)), c.expected) << c.name;
    }
}

TEST(KeyDecoder, ReportsWhenAPendingEscapeIsDue) {
    KeyDecoder decoder(25);
    EXPECT_EQ(decoder.msUntilDue(0), 0);
    decoder.feed(RawKey{false, 27}, 100);
    EXPECT_TRUE(decoder.escapePending());
    EXPECT_EQ(decoder.msUntilDue(110), 15);
    EXPECT_TRUE(decoder.idle(124).empty());
    EXPECT_EQ(decoder.idle(125).size(), 1u);
    EXPECT_FALSE(decoder.escapePending());
}

TEST(ClickTracker, SecondPressOnTheSameCellSoonIsADoubleClick) {
    ClickTracker clicks(400);
    EXPECT_EQ(clicks.press(3, 4, 0).kind, EventKind::mouseDown);
    EXPECT_EQ(clicks.press(3, 4, 300).kind, EventKind::doubleClick);
    EXPECT_EQ(clicks.press(3, 4, 350).kind, EventKind::mouseDown);  // a third starts anew
    EXPECT_EQ(clicks.press(3, 5, 360).kind, EventKind::mouseDown);  // another cell
    EXPECT_EQ(clicks.press(3, 5, 900).kind, EventKind::mouseDown);  // too late
    const Event e = clicks.press(3, 5, 1000);
    EXPECT_EQ(e.kind, EventKind::doubleClick);
    EXPECT_EQ(e.row, 3);
    EXPECT_EQ(e.col, 5);
}

TEST(AsciiFallback, BoxLinesAndSymbolsHaveAsciiStandIns) {
    EXPECT_EQ(asciiFallback(U'a'), 'a');
    EXPECT_EQ(asciiFallback(U'\u2500'), '-');
    EXPECT_EQ(asciiFallback(U'\u2551'), '|');
    EXPECT_EQ(asciiFallback(U'\u2554'), '+');
    EXPECT_EQ(asciiFallback(U'\u03B1'), 'a');
    EXPECT_EQ(asciiFallback(U'\u2022'), '*');
    EXPECT_EQ(asciiFallback(U'\u4E00'), '?');
}

}  // namespace
}  // namespace korvast::ui
