#include <algorithm>

#include <gtest/gtest.h>

#include "text/text.h"
#include "ui_test_support.h"

namespace korvast::ui {
namespace {

class TextBoxes : public testing::FormTest, public ::testing::Test {
protected:
    void SetUp() override {
        form = &open(
            [](Form& f) {
                f.add<CommandButton>("Command1", 0, 30, 1, 10);
                f.add<TextBox>("Text1", 0, 0, 1, 10);
                f.add<TextBox>("Narrow", 2, 0, 1, 5);
                f.add<TextBox>("Bordered", 4, 0, 3, 7);
            },
            Rect{0, 0, 12, 50});
        box = &form->control<TextBox>("Text1");
        form->control<CommandButton>("Command1").setFocus();
    }
    void type(const std::vector<Event>& events) {
        for (const Event& e : events) app.dispatch(e);
    }
    Form* form = nullptr;
    TextBox* box = nullptr;
};

// The cells of one row as UTF-8 (a wide character once, marks after their character).
std::string cells(const Screen& s, int row, int col, int count) {
    std::u32string out;
    for (int i = 0; i < count; ++i) {
        const Cell& cell = s.at(row, col + i);
        if (cell.ch == wideTail) continue;
        out.push_back(cell.ch);
        if (cell.mark != 0) out.push_back(cell.mark);
    }
    return toUtf8(out);
}

Event k(int code, bool shift = false) { return Event::keyCode(code, shift); }
Event c(char32_t ch) { return Event::character(ch); }

struct EditCase {
    const char* name;
    std::string initial;
    std::vector<Event> keys;
    std::string expected;
    int caret;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class Editing : public TextBoxes, public ::testing::WithParamInterface<EditCase> {};

// The box gets the focus as by Tab, so its text starts selected.
TEST_P(Editing, KeysEditTheText) {
    const EditCase& e = GetParam();
    box->setText(e.initial);
    box->setFocus();
    type(e.keys);
    EXPECT_EQ(box->text(), e.expected) << e.name;
    EXPECT_EQ(box->selStart(), e.caret) << e.name;
    EXPECT_EQ(box->selLength(), 0) << e.name;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Editing,
    ::testing::Values(
        EditCase{"insert", "", {c('1'), c('2')}, "12", 2},
        EditCase{"typingReplacesTheSelection", "abc", {c('Z')}, "Z", 1},
        EditCase{"backspaceDeletesTheSelection", "abc", {k(key::backspace)}, "", 0},
        EditCase{"backspace", "abc", {k(key::end), k(key::backspace)}, "ab", 2},
        EditCase{"backspaceAtStart", "abc", {k(key::home), k(key::backspace)}, "abc", 0},
        EditCase{"delete", "abc", {k(key::home), k(key::del)}, "bc", 0},
        EditCase{"deleteAtEnd", "abc", {k(key::end), k(key::del)}, "abc", 3},
        EditCase{"leftThenInsert", "abc", {k(key::end), k(key::left), k(key::left), c('X')}, "aXbc", 2},
        EditCase{"homeRightInsert", "abc", {k(key::home), k(key::right), c('X')}, "aXbc", 2},
        EditCase{"leftCollapsesSelectionToStart", "abc", {k(key::left), c('X')}, "Xabc", 1},
        EditCase{"rightCollapsesSelectionToEnd", "abc", {k(key::right), c('X')}, "abcX", 4},
        EditCase{"shiftArrowsSelect",
                 "abcd",
                 {k(key::home), k(key::right, true), k(key::right, true), c('X')},
                 "Xcd",
                 1},
        EditCase{"shiftHomeSelectsToStart", "abc", {k(key::end), k(key::home, true), k(key::del)}, "", 0},
        EditCase{
            "keysWithoutEffect",
            "abc",
            {k(key::end), k(key::up), k(key::down), k(key::pageUp), k(key::pageDown), k(key::insert), c('X')},
            "abcX",
            4},
        EditCase{"pointIsACharacterDeleteIsNot",
                 "15",
                 {k(key::home), k(key::right), c('.'), k(key::del)},
                 "1.",
                 2},
        EditCase{"quoteIsACharacterRightIsNot",
                 "ab",
                 {k(key::home), k(key::right), c('\''), k(key::right)},
                 "a'b",
                 3},
        EditCase{"nonAscii", "", {c(U'\u03B1')}, "\u03B1", 1},
        // Emoji clusters go and come whole: a skin tone, a flag, a family.
        EditCase{"backspacesOverASkinTone",
                 "ab\U0001F44D\U0001F3FDcd",
                 {k(key::end), k(key::backspace), k(key::backspace), k(key::backspace)},
                 "ab",
                 2},
        EditCase{"backspaceTakesAWholeFlag",
                 "\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7",
                 {k(key::end), k(key::backspace)},
                 "\U0001F1E9\U0001F1EA",
                 2},
        EditCase{"deleteTakesAWholeFamily",
                 "\U0001F468\u200D\U0001F469\u200D\U0001F467x",
                 {k(key::home), k(key::del)},
                 "x",
                 0},
        EditCase{"arrowsStepOverAFlag",
                 "\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7",
                 {k(key::home), k(key::right), c('|')},
                 "\U0001F1E9\U0001F1EA|\U0001F1EB\U0001F1F7",
                 3},
        EditCase{
            "aJoinerBetweenLettersJoinsNeither", "a\u200Db", {k(key::end), k(key::backspace)}, "a\u200D", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextBoxes, EveryKeyGoesThroughKeyDownEffectKeyUpInThatOrder) {
    std::vector<std::string> log;
    box->onKeyDown([&](const Event& key) {
        log.push_back("down " + std::to_string(key.code) + (key.shift ? "S" : "") + " [" + box->text() + "]");
    });
    box->onKeyUp([&](const Event& key) {
        log.push_back("up " + std::to_string(key.code) + (key.shift ? "S" : "") + " [" + box->text() + "]");
    });
    box->onChange([&] { log.push_back("change [" + box->text() + "]"); });
    box->setFocus();
    type({c('1'), c('A'), k(key::left, true), k(key::del), c('.')});
    EXPECT_EQ(log, (std::vector<std::string>{"down 49 []", "change [1]", "up 49 [1]",  //
                                             "down 65S [1]", "change [1A]",
                                             "up 65S [1A]",                   // "A" reports 65 with Shift
                                             "down 37S [1A]", "up 37S [1A]",  // selects "A", no change
                                             "down 46 [1A]", "change [1]", "up 46 [1]",      // Delete
                                             "down 46 [1]", "change [1.]", "up 46 [1.]"}));  // "." shares 46
}

// The numeric boxes' rule: the validator refuses a key before it takes effect.
TEST_F(TextBoxes, AValidatorRefusesAKeyBeforeItTakesEffect) {
    int changes = 0;
    box->setValidator([](const TextEdit& edit) {
        const int code = edit.key.code;
        return (code >= '0' && code <= '9') || code == key::backspace || code == key::left ||
               code == key::right || code == '.' || code == '-';
    });
    box->onChange([&] { ++changes; });
    box->setFocus();
    type({c('1'), c('a')});
    EXPECT_EQ(box->text(), "1");
    EXPECT_EQ(changes, 1);  // "1" only: the refused "a" never showed
    // A refused key in the middle leaves the caret where it was.
    type({c('2'), k(key::left), c('x'), c('3')});
    EXPECT_EQ(box->text(), "132");
    // And a selection as it was.
    box->selectAll();
    type({c('x'), k(key::home, true)});
    EXPECT_EQ(box->selStart(), 0);
    EXPECT_EQ(box->selLength(), 3);
}

// The flag a form reads to tell a box the user touched from one it filled.
TEST_F(TextBoxes, EveryEditSetsTheEditedFlagAndARefusedKeyLeavesItAsItWas) {
    box->setValidator([](const TextEdit& edit) { return edit.key.code != 'a'; });
    struct Case {
        const char* what;
        std::vector<Event> keys;
        bool edited;
    };
    const Case cases[] = {
        {"moving keys", {k(key::left), k(key::home), k(key::end), k(key::right, true)}, false},
        {"a refused key", {c('a')}, false},
        {"typing the shown text again", {c('0'), c('.'), c('0'), c('0')}, true},
        {"typing over a selection with itself", {k(key::home), k(key::right, true), c('0')}, true},
        {"a character typed and taken back", {k(key::end), c('1'), k(key::backspace)}, true},
        {"delete", {k(key::home), k(key::del)}, true},
        {"an edit, then a refused key", {k(key::end), c('1'), c('a')}, true},
    };
    for (const Case& e : cases) {
        box->setText("0.00");
        box->clearEdited();
        box->setFocus();
        type(e.keys);
        EXPECT_EQ(box->edited(), e.edited) << e.what << ": " << box->text();
        form->control<CommandButton>("Command1").setFocus();
    }
    box->clearEdited();
    box->setFocus();
    app.dispatch(Event::paste(U"5"));
    EXPECT_TRUE(box->edited()) << "a paste";
    box->clearEdited();
    box->setText("7");
    EXPECT_TRUE(box->edited()) << "another text set";
    box->clearEdited();
    box->setText("7");
    EXPECT_FALSE(box->edited()) << "the same text set";
}

TEST_F(TextBoxes, SetTextRaisesChangeOnlyWhenTheTextDiffers) {
    int changes = 0;
    box->onChange([&] { ++changes; });
    box->setText("5");
    box->setText("5");
    box->setText("");
    EXPECT_EQ(changes, 2);
    box->setFocus();
    type({k(key::left), k(key::home)});
    EXPECT_EQ(changes, 2);  // moving the caret is no change
}

// A text from an older file, in code page 437 and with a control character,
// shows as its characters and comes back byte for byte until it is edited.
TEST_F(TextBoxes, AnUneditedTextComesBackByteForByte) {
    const std::string fromFile = "Caf\x82\x1b";
    box->setText(fromFile);
    app.redraw();
    EXPECT_EQ(cells(backend.screen(), box->screenRect().top, box->screenRect().left, 6), "Caf\u00E9\u241B ");
    EXPECT_EQ(box->text(), fromFile);
    box->setFocus();
    type({k(key::end), c('s')});
    EXPECT_EQ(box->text(), "Caf\u00E9\x1bs");  // edited: the text as shown, in UTF-8
    type({k(key::backspace)});
    EXPECT_EQ(box->text(), fromFile);  // back to what was given
    box->setText("Caf\u00E9\x1b");     // the same text in other bytes
    EXPECT_EQ(box->text(), "Caf\u00E9\x1b");
}

TEST_F(TextBoxes, TabEntrySelectsAllAndAClickPlacesTheCaret) {
    box->setText("abcdef");
    form->control<CommandButton>("Command1").setFocus();
    type({k(key::tab)});
    ASSERT_EQ(form->focused(), box);
    EXPECT_EQ(box->selLength(), 6);

    form->control<CommandButton>("Command1").setFocus();
    const Rect r = box->screenRect();
    type({Event::click(r.top, r.left + 2), c('X')});
    EXPECT_EQ(box->text(), "abXcdef");
    type({Event::click(r.top, r.left + 9), c('Y')});  // past the end: at the end
    EXPECT_EQ(box->text(), "abXcdefY");
}

TEST_F(TextBoxes, ABoxFocusedWhenItsFormOpensHasItsTextSelected) {
    // Load gives the focus first and fills the box afterwards.
    define("Filled", [](Form& f) {
        auto& only = f.add<TextBox>("Text1", 0, 0, 1, 20);
        f.onLoad([&f, &only] {
            f.setFocus(only);
            only.setText("12.5");
        });
    });
    Form& filled = app.show("Filled");
    auto& only = filled.control<TextBox>("Text1");
    EXPECT_EQ(only.selLength(), 4);
    type({c('7')});
    EXPECT_EQ(only.text(), "7");
    // Tab on a form whose only stop is the box enters it again.
    type({k(key::tab)});
    EXPECT_EQ(only.selLength(), 1);
}

TEST_F(TextBoxes, LongTextScrollsHorizontally) {
    auto& narrow = form->control<TextBox>("Narrow");
    narrow.setFocus();
    type({c('a'), c('b'), c('c'), c('d'), c('e'), c('f'), c('g'), c('h')});
    app.redraw();
    const Rect r = narrow.screenRect();
    const Screen& s = backend.screen();
    EXPECT_EQ(narrow.scrollOffset(), 4);
    EXPECT_EQ(cells(s, r.top, r.left, 5), "efgh ");
    EXPECT_EQ(s.cursor(), (Point{r.top, r.left + 4}));
    type({k(key::home)});
    app.redraw();
    EXPECT_EQ(cells(backend.screen(), r.top, r.left, 5), "abcde");
    EXPECT_EQ(backend.screen().cursor(), (Point{r.top, r.left}));
    // A click in the scrolled box counts from the first character shown.
    type({k(key::end), Event::click(r.top, r.left + 1), c('X')});
    EXPECT_EQ(narrow.text(), "abcdeXfgh");
}

TEST_F(TextBoxes, BorderedBoxEditsItsInnerLine) {
    auto& bordered = form->control<TextBox>("Bordered");
    bordered.setFocus();
    type({c('1'), c('2'), c('3'), c('4'), c('5'), c('6')});
    app.redraw();
    const Rect r = bordered.screenRect();
    EXPECT_EQ(bordered.scrollOffset(), 2);  // five cells inside the border
    EXPECT_EQ(backend.screen().cursor(), (Point{r.top + 1, r.left + 5}));
    EXPECT_EQ(backend.screen().charAt(r.top + 1, r.left + 1), U'3');
}

TEST_F(TextBoxes, WideCharactersAndMarksAreLaidOutByWidth) {
    auto& narrow = form->control<TextBox>("Narrow");  // five cells
    narrow.setFocus();
    type({c(U'\u4E00'), c(U'\u4E8C'), c(U'e'), c(U'\u0301')});
    app.redraw();
    const Rect r = narrow.screenRect();
    // 一二 take four cells, é the fifth; the caret needs a cell of its own, so
    // the view starts at 二.
    EXPECT_EQ(narrow.scrollOffset(), 1);
    EXPECT_EQ(cells(backend.screen(), r.top, r.left, 3), "\u4E8Ce\u0301");
    EXPECT_EQ(backend.screen().cursor(), (Point{r.top, r.left + 3}));
    // Left steps over é with its mark; Backspace takes a wide character whole.
    type({k(key::left), k(key::backspace)});
    EXPECT_EQ(narrow.text(), "\u4E00e\u0301");
    EXPECT_EQ(narrow.caret(), 1);
    type({k(key::right)});
    EXPECT_EQ(narrow.caret(), 3);
    type({k(key::home), k(key::del)});
    EXPECT_EQ(narrow.text(), "e\u0301");
    // A click on the right half of a wide character puts the caret before it.
    narrow.setText("\u4E00\u4E8C");
    type({Event::click(r.top, r.left + 3), c('x')});
    EXPECT_EQ(narrow.text(), "\u4E00x\u4E8C");
}

TEST_F(TextBoxes, AWideCharacterThatDoesNotFitLeavesNoHalfBehind) {
    auto& narrow = form->control<TextBox>("Narrow");
    narrow.setText("abcd\u4E00");
    app.redraw();
    const Rect r = narrow.screenRect();
    // Not focused: shown from the start; the wide character would need cells 5
    // and 6, so cell 5 marks the cut.
    EXPECT_EQ(cells(backend.screen(), r.top, r.left, 5), "abcd\u2026");
    EXPECT_NE(backend.screen().charAt(r.top, r.right()), U'\u4E00');
}

TEST_F(TextBoxes, TypingStopsAtTheLengthLimit) {
    box->setMaxLength(3);
    box->setFocus();
    type({c('1'), c('2'), c('3'), c('4')});
    EXPECT_EQ(box->text(), "123");
    // Replacing a selection needs no room.
    type({k(key::left, true), c('9')});
    EXPECT_EQ(box->text(), "129");
}

TEST_F(TextBoxes, APasteIsOneInsertionWithOneChange) {
    int changes = 0;
    box->onChange([&] { ++changes; });
    box->setText("ab");
    changes = 0;
    box->setFocus();
    type({k(key::end), k(key::left)});
    app.dispatch(Event::paste(U"one\r\ntwo\tthree\x01\x7F\x9B\n\n"));
    EXPECT_EQ(box->text(), "aone two threeb");
    EXPECT_EQ(box->caret(), 14);
    EXPECT_EQ(changes, 1);
    // Into a selection: replaces it.
    box->selectAll();
    app.dispatch(Event::paste(U"new"));
    EXPECT_EQ(box->text(), "new");
    EXPECT_EQ(changes, 2);
    // A paste of nothing printable changes nothing.
    app.dispatch(Event::paste(U"\r\n"));
    EXPECT_EQ(changes, 2);
}

// A paste handler sees the text first; one that takes it leaves the box as it is.
TEST_F(TextBoxes, APasteHandlerTakesThePasteOrLetsTheBoxHaveIt) {
    std::vector<std::u32string> seen;
    box->onPaste([&seen](std::u32string_view text) {
        seen.emplace_back(text);
        return text.find(U'\t') != std::u32string_view::npos;
    });
    box->setText("ab");
    box->setFocus();
    type({k(key::end)});
    app.dispatch(Event::paste(U"1\t2"));
    EXPECT_EQ(box->text(), "ab");
    app.dispatch(Event::paste(U"3"));
    EXPECT_EQ(box->text(), "ab3");
    EXPECT_EQ(seen, (std::vector<std::u32string>{U"1\t2", U"3"}));
}

TEST_F(TextBoxes, WouldKeepAllAsksTheValidatorAndTheLengthLimit) {
    box->setMaxLength(4);
    box->setText("99");  // not judged: the box is taken as emptied first
    std::u32string judged;
    box->setValidator([&judged](const TextEdit& edit) {
        judged += std::u32string(edit.text) + U"+" + std::u32string(edit.inserted) + U" ";
        return edit.key.ch != U'x';
    });
    EXPECT_TRUE(box->wouldKeepAll(U"12"));
    EXPECT_EQ(judged, U"+1 1+2 ");
    EXPECT_FALSE(box->wouldKeepAll(U"1x2"));
    EXPECT_FALSE(box->wouldKeepAll(U"12345"));
    EXPECT_TRUE(box->wouldKeepAll(U""));
    EXPECT_EQ(box->text(), "99");
}

TEST_F(TextBoxes, WouldTakeWholeJudgesThePasteOverTheSelection) {
    box->setMaxLength(5);
    box->setText("12");
    box->setValidator([](const TextEdit& edit) { return edit.key.ch != U'x'; });
    box->setSelection(2, 0);
    EXPECT_TRUE(box->wouldTakeWhole(U"345\r\n"));  // a line break at the end is no change
    EXPECT_FALSE(box->wouldTakeWhole(U"3456"));    // beyond the length
    EXPECT_FALSE(box->wouldTakeWhole(U"3x"));
    EXPECT_FALSE(box->wouldTakeWhole(U"3\t4"));
    EXPECT_FALSE(box->wouldTakeWhole(U"3\n4"));
    EXPECT_FALSE(box->wouldTakeWhole(U"\x1b"));
    box->setSelection(0, 2);  // over the selection
    EXPECT_TRUE(box->wouldTakeWhole(U"34567"));
    EXPECT_EQ(box->text(), "12");
}

TEST_F(TextBoxes, TheCharacterMapGivesTheCharacterTypedAndPasted) {
    std::u32string judged;
    box->setValidator([&judged](const TextEdit& edit) {
        judged += edit.key.ch;
        return edit.key.ch != U',';
    });
    box->setCharacterMap([](char32_t ch) { return ch == U',' ? U'.' : ch; });
    box->setFocus();
    type({Event::character(U'2'), Event::character(U','), Event::character(U'5')});
    app.dispatch(Event::paste(U",7"));
    EXPECT_EQ(box->text(), "2.5.7");
    EXPECT_EQ(judged, U"2.5.7");
    EXPECT_TRUE(box->wouldTakeWhole(U"1,5"));
}

TEST_F(TextBoxes, APasteIsCutAtTheLengthLimit) {
    box->setMaxLength(5);
    box->setText("ab");
    box->setFocus();
    type({k(key::end)});
    app.dispatch(Event::paste(std::u32string(100000, U'7')));
    EXPECT_EQ(box->text(), "ab777");
}

// A paste goes through the box's validator character by character, and
// leaves what typing the same characters leaves.
TEST_F(TextBoxes, APasteIsValidatedLikeTypedKeys) {
    auto& target = form->control<TextBox>("Narrow");
    target.setValidator([](const TextEdit& edit) {
        const char32_t ch = edit.key.ch;
        return (ch >= U'0' && ch <= U'9') || ch == U'.';
    });
    int changes = 0;
    target.onChange([&] { ++changes; });
    target.setFocus();
    app.dispatch(Event::paste(U"1.5e3 x2"));
    EXPECT_EQ(target.text(), "1.532");
    EXPECT_EQ(changes, 1);
    target.setMaxLength(6);
    app.dispatch(Event::paste(U"9a8b7"));
    EXPECT_EQ(target.text(), "1.5329");  // the rest is beyond the limit

    target.setMaxLength(TextBox::defaultMaxLength);
    target.setText("");
    for (char32_t ch : std::u32string(U"1.5e3 x2")) app.dispatch(c(ch));
    EXPECT_EQ(target.text(), "1.532");
}

// What the validator is shown: the text before, and what would replace which
// part of it, so that it can judge a character by its place or the text that
// would result. A paste shows each character after those accepted before it.
TEST_F(TextBoxes, AValidatorSeesTheEditWithItsPlace) {
    auto result = [](const TextEdit& edit) {
        std::u32string after(edit.text);
        after.replace(static_cast<std::size_t>(edit.at), static_cast<std::size_t>(edit.replaced),
                      edit.inserted);
        return after;
    };
    // A minus only in front, and one point at most.
    box->setValidator([&](const TextEdit& edit) {
        const std::u32string after = result(edit);
        const bool minusInFront = edit.inserted != U"-" || edit.at == 0;
        return minusInFront && std::count(after.begin(), after.end(), U'.') <= 1;
    });
    struct Case {
        const char* what;
        std::string initial;  // selected when typing starts
        bool pasting;
        std::u32string typed;
        std::string expected;
    };
    for (const Case& e :
         {Case{"typed", "", false, U"-1-.2.-3", "-1.23"}, Case{"pasted", "", true, U"-1-.2.-3", "-1.23"},
          Case{"typed over a selection", "5.5", false, U".5.", ".5"},
          Case{"pasted over a selection", "5.5", true, U".5.", ".5"}}) {
        box->setText(e.initial);
        box->setFocus();
        if (e.pasting)
            app.dispatch(Event::paste(e.typed));
        else
            for (char32_t ch : e.typed) app.dispatch(c(ch));
        EXPECT_EQ(box->text(), e.expected) << e.what;
        form->control<CommandButton>("Command1").setFocus();
    }

    std::vector<std::string> seen;
    box->setValidator([&](const TextEdit& edit) {
        seen.push_back(toUtf8(edit.text) + " " + std::to_string(edit.at) + " " +
                       std::to_string(edit.replaced) + " [" + toUtf8(edit.inserted) + "]" +
                       (edit.pasted ? " pasted" : "") + (edit.changesText() ? "" : " same"));
        return edit.key.code != key::home;
    });
    box->setText("ab");
    box->setFocus();
    type({c('x'), k(key::home), k(key::backspace), k(key::left)});
    app.dispatch(Event::paste(U"yz"));
    EXPECT_EQ(box->text(), "yz");
    EXPECT_EQ(seen, (std::vector<std::string>{"ab 0 2 [x]",     // over the selection
                                              "x 1 0 [] same",  // Home, refused: the caret stays
                                              "x 0 1 []",       // so Backspace takes the "x"
                                              " 0 0 [] same",   // Left: nothing to move over
                                              " 0 0 [y] pasted", "y 1 0 [z] pasted"}));
}

TEST_F(TextBoxes, APasteReachesOnlyATextBox) {
    bool pressed = false;
    form->control<CommandButton>("Command1").onClick([&] { pressed = true; });
    form->control<CommandButton>("Command1").setFocus();
    app.dispatch(Event::paste(U" \r"));
    EXPECT_FALSE(pressed);
    EXPECT_EQ(box->text(), "");
    // The input box takes it.
    backend.push(Event::paste(U"pasted"));
    backend.pushKey(key::enter);
    EXPECT_EQ(app.inputBox("Name?"), "pasted");
}

TEST_F(TextBoxes, DisabledBoxTakesNoFocusAndNoKeys) {
    box->setEnabled(false);
    box->setFocus();
    EXPECT_EQ(form->focused(), &form->control<CommandButton>("Command1"));
    const Rect r = box->screenRect();
    type({Event::click(r.top, r.left), c('1')});
    EXPECT_EQ(box->text(), "");
}

}  // namespace
}  // namespace korvast::ui
