#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/app.h"
#include "ui/terminal_backend.h"
#include "text/text.h"

namespace korvast::ui {
namespace {

// Each "ESC [ row ; 1 H" in the output, with the row and the text written after it
// up to the next escape.
std::vector<std::pair<int, std::string>> rowStarts(const std::string& painted) {
    std::vector<std::pair<int, std::string>> starts;
    for (std::size_t at = painted.find("\033["); at != std::string::npos;
         at = painted.find("\033[", at + 1)) {
        std::size_t end = at + 2;
        while (end < painted.size() && std::isdigit(static_cast<unsigned char>(painted[end]))) ++end;
        if (end == at + 2 || painted.compare(end, 3, ";1H") != 0) continue;
        const std::size_t textStart = end + 3;
        const std::size_t textEnd = std::min(painted.find('\033', textStart), painted.size());
        starts.emplace_back(std::stoi(painted.substr(at + 2, end - at - 2)),
                            painted.substr(textStart, textEnd - textStart));
    }
    return starts;
}

// The backend on these streams as a terminal of the type; nullptr where the
// terminal database does not know the type.
std::unique_ptr<TerminalBackend> startBackend(FILE* output, FILE* input, const char* type, bool handleSignals) {
    TerminalBackend::Options options;
    options.output = output;
    options.input = input;
    options.terminalType = type;
    options.handleSignals = handleSignals;
    try {
        return std::make_unique<TerminalBackend>(options);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

// The terminal backend on a pipe for input and a temporary file for output,
// as an 80x25 xterm.
class OnATerminal : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LINES", "25", 1);
        setenv("COLUMNS", "80", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        unsetenv("STY");  // as outside GNU screen, wherever the tests run
        ASSERT_EQ(pipe(keys), 0);
        input = fdopen(keys[0], "r");
        output = std::tmpfile();
        ASSERT_TRUE(input && output);
    }
    void TearDown() override {
        backend.reset();
        std::fclose(input);
        if (keys[1] >= 0) close(keys[1]);
        std::fclose(output);
        unsetenv("LC_ALL");
    }
    bool start(bool handleSignals = false, const char* terminalType = "xterm-256color") {
        backend = startBackend(output, input, terminalType, handleSignals);
        return backend != nullptr;
    }
    // A backend of the type on an empty output, one of several in a test.
    bool startAfresh(const char* terminalType) {
        backend.reset();
        std::rewind(output);
        if (ftruncate(fileno(output), 0) != 0 || !start(false, terminalType)) {
            ADD_FAILURE() << "cannot start as " << terminalType;
            return false;
        }
        return true;
    }
    void typeBytes(const std::string& bytes) {
        ASSERT_EQ(write(keys[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    std::string written() {
        std::fflush(output);
        std::string all;
        std::rewind(output);
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, output)) > 0) all.append(buffer, n);
        return all;
    }

    int keys[2] = {-1, -1};
    FILE* input = nullptr;
    FILE* output = nullptr;
    std::unique_ptr<TerminalBackend> backend;
};

TEST_F(OnATerminal, DecodesKeysTypedOnTheTerminal) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    // a, Alt+c, cursor left (keypad mode), Delete, Shift+Tab, Enter
    typeBytes(std::string("a") + "\033c" + "\033OD" + "\033[3~" + "\033[Z" + "\r");
    std::vector<Event> events;
    for (int i = 0; i < 6; ++i) events.push_back(*backend->waitEvent());
    EXPECT_EQ(events[0].ch, U'a');
    EXPECT_TRUE(events[1].alt);
    EXPECT_EQ(events[1].ch, U'c');
    EXPECT_TRUE(events[2].isKey(key::left));
    EXPECT_TRUE(events[3].isKey(key::del));
    EXPECT_TRUE(events[4].isKey(key::tab));
    EXPECT_TRUE(events[4].shift);
    EXPECT_TRUE(events[5].isKey(key::enter));
    typeBytes("\033");  // Escape alone answers after the short delay
    EXPECT_TRUE(backend->waitEvent()->isKey(key::escape));
}

TEST_F(OnATerminal, DecodesMouseReportsIntoScreenCells) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    // SGR reports, as this terminal type asks for: button 1 at column 11, row 6.
    const std::string press = "\033[<0;11;6M";
    const std::string release = "\033[<0;11;6m";
    typeBytes(press);
    const Event first = *backend->waitEvent();
    EXPECT_EQ(first.kind, EventKind::mouseDown);
    EXPECT_EQ(first.row, 5);
    EXPECT_EQ(first.col, 10);
    typeBytes(release);
    EXPECT_EQ(backend->waitEvent()->kind, EventKind::mouseUp);
    typeBytes(press);
    EXPECT_EQ(backend->waitEvent()->kind, EventKind::doubleClick);
    typeBytes(release);
    EXPECT_EQ(backend->waitEvent()->kind, EventKind::mouseUp);
    // Press and release read at once arrive as the release alone: still a click.
    typeBytes("\033[<0;31;2M\033[<0;31;2m");
    const Event click = *backend->waitEvent();
    EXPECT_EQ(click.kind, EventKind::mouseDown);
    EXPECT_EQ(click.row, 1);
    EXPECT_EQ(click.col, 30);
    EXPECT_EQ(backend->waitEvent()->kind, EventKind::mouseUp);
}

TEST_F(OnATerminal, PaintsTheScreenAndRestoresTheTerminalOnDestruction) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    ASSERT_TRUE(backend->utf8());
    Screen screen;
    screen.put(3, 10, "\u2554\u2550 KORVAST \u2550\u2557", Role::formCaption);
    backend->present(screen);
    const std::string painted = written();
    EXPECT_NE(painted.find("KORVAST"), std::string::npos);
    EXPECT_NE(painted.find("\u2554"), std::string::npos);            // box lines as UTF-8
    EXPECT_NE(painted.find("\033[?1006;1000h"), std::string::npos);  // mouse reporting on
    backend.reset();
    const std::string all = written();
    EXPECT_NE(all.find("\033[?1006;1000l", painted.size()), std::string::npos);  // and off again
    EXPECT_NE(all.find("\033[?1049l", painted.size()), std::string::npos);       // normal screen
}

// Mouse reporting is asked for as each terminal's description says, in an
// encoding the decoder reads, and not where asking would do harm.
TEST_F(OnATerminal, TheMouseIsAskedForAsTheTerminalTypeSays) {
    struct Case {
        const char* type;
        const char* on;  // nullptr: no mouse reporting at all
        const char* off;
    };
    const bool consoleMouseServer = access("/dev/gpmctl", F_OK) == 0;
    const Case cases[] = {
        {"xterm-256color", "\033[?1006;1000h", "\033[?1006;1000l"},  // SGR reports, as "XM" says
        {"tmux-256color", "\033[?1000h", "\033[?1000l"},            // a described mouse: X10 reports
        {"vt100", nullptr, nullptr},                                 // no mouse described
        {"linux", consoleMouseServer ? "\033[?1000h" : nullptr, consoleMouseServer ? "\033[?1000l" : nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        if (!startAfresh(c.type)) continue;
        backend->present(Screen{});
        const std::string started = written();
        backend.reset();
        const std::string ended = written().substr(started.size());
        if (c.on == nullptr) {
            EXPECT_EQ(started.find("\033[?1000h"), std::string::npos);
            EXPECT_EQ(started.find(";1000h"), std::string::npos);
            continue;
        }
        EXPECT_NE(started.find(c.on), std::string::npos);
        EXPECT_NE(ended.find(c.off), std::string::npos);
    }
}

// The cursor is placed as the description says, whether its format is the
// ANSI one or another.
TEST_F(OnATerminal, TheCursorIsPlacedByTheTerminalsOwnSequence) {
    struct Case {
        const char* type;
        const char* placedX;  // the move to row 7, column 33, then the character alone
    };
    const Case cases[] = {{"xterm-256color", "\033[8;34HX"}, {"vt52", "\033Y'AX"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        if (!startAfresh(c.type)) continue;
        Screen screen;
        backend->present(screen);
        const std::size_t before = written().size();
        screen.put(7, 33, "X", screen.roleAt(7, 33));  // no change of attributes between
        backend->present(screen);
        EXPECT_EQ(written().substr(before), c.placedX);
        backend.reset();
    }
}

// Without UTF-8 a box is drawn from the terminal's line-drawing set, switched
// on and off by its own sequences.
TEST_F(OnATerminal, WithoutUtf8BoxLinesComeFromTheLineDrawingSet) {
    setenv("LC_ALL", "C", 1);
    if (!start(false, "vt100")) GTEST_SKIP() << "no vt100 terminfo";
    ASSERT_FALSE(backend->utf8());
    Screen screen;
    screen.put(3, 10, "\u2554\u2550\u2557x", Role::label);
    backend->present(screen);
    const std::string painted = written();
    EXPECT_NE(painted.find("\033(B\033)0"), std::string::npos);  // the set made ready at start
    EXPECT_NE(painted.find("\016lqk\017x"), std::string::npos);   // corners and line, then text
}

// GNU screen would hold a lone Escape back while mouse reporting is on.
TEST_F(OnATerminal, InsideGnuScreenTheMouseIsNotReported) {
    setenv("STY", "1234.pts-0.host", 1);
    const bool started = start();
    unsetenv("STY");
    if (!started) GTEST_SKIP() << "no xterm-256color terminfo";
    backend->present(Screen{});
    backend->suspend();
    backend->resume();
    EXPECT_EQ(written().find("\033[?1006;1000h"), std::string::npos);
    typeBytes("\033");
    EXPECT_TRUE(backend->waitEvent()->isKey(key::escape));
}

TEST_F(OnATerminal, SuspendGivesTheTerminalBackAndResumeRepaints) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    Screen screen;
    screen.put(0, 0, "MARKER", Role::label);
    backend->present(screen);
    backend->suspend();
    EXPECT_TRUE(backend->suspended());
    const std::size_t before = written().size();
    backend->writeText("banner line\n");
    EXPECT_NE(written().find("banner line\n", before), std::string::npos);
    const std::size_t beforeResume = written().size();
    backend->resume();
    EXPECT_FALSE(backend->suspended());
    EXPECT_NE(written().find("MARKER", beforeResume), std::string::npos);
}

// A description's padding ("$<50>" in a VT100's clear) is a delay for old
// terminals, never text to show.
TEST_F(OnATerminal, ClearingForTextSendsNoPadding) {
    if (!start(false, "vt100")) GTEST_SKIP() << "no vt100 terminfo";
    backend->present(Screen{});
    backend->suspend();
    const std::size_t before = written().size();
    backend->clearText();
    const std::string sent = written().substr(before);
    EXPECT_EQ(sent, "\033[H\033[J");
}

TEST_F(OnATerminal, SequencesTheTerminalDescriptionLacksAreDecodedOrSwallowed) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    // Home and End as tmux sends them, Shift+Up, focus reports, a bracketed
    // paste, and an OSC reply; this terminal's description knows none of them.
    typeBytes(std::string("\033[1~") + "\033[4~" + "\033[1;2A" + "\033[I\033[O" +
              "\033[200~pasted\r\n\033[201~" + "\033]11;rgb:0/0/0\007" + "\xFFz");
    std::vector<Event> events;
    for (int i = 0; i < 6; ++i) events.push_back(*backend->waitEvent());
    EXPECT_TRUE(events[0].isKey(key::home));
    EXPECT_TRUE(events[1].isKey(key::end));
    EXPECT_TRUE(events[2].isKey(key::up));
    EXPECT_TRUE(events[2].shift);
    EXPECT_EQ(events[3].kind, EventKind::paste);
    EXPECT_EQ(events[3].text, U"pasted\r\n");
    EXPECT_TRUE(events[4].isKey(invalidInputKey));
    EXPECT_EQ(events[5].ch, U'z');
}

TEST_F(OnATerminal, BracketedPasteIsOnWhileRunningAndOffAfterwards) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    EXPECT_NE(written().find("\033[?2004h"), std::string::npos);
    const std::size_t before = written().size();
    backend.reset();
    EXPECT_NE(written().find("\033[?2004l", before), std::string::npos);
}

// The bytes one typed character costs: the cell, and nothing the terminal
// already has (its attributes, the cursor already in place).
TEST_F(OnATerminal, ATypedCharacterSendsOnlyWhatChanged) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    Screen screen;
    screen.fill(Rect{5, 10, 1, 20}, U' ', Role::textBoxFocused);
    screen.put(5, 10, "12", Role::textBoxFocused);
    screen.setCursor(5, 12);
    backend->present(screen);
    bool first = true;
    for (char32_t typed : {U'3', U'4', U'\u4E00', U'5'}) {
        const std::size_t before = written().size();
        const int at = screen.cursor()->col;
        screen.set(5, at, typed, Role::textBoxFocused);
        screen.setCursor(5, at + displayWidth(typed));
        backend->present(screen);
        const std::string sent = written().substr(before);
        EXPECT_LE(sent.size(), 16u) << toUtf8(typed);
        // The first takes the box's attributes (only those it lacks); then the character alone.
        if (first)
            EXPECT_EQ(sent.substr(sent.size() - 1), "3");
        else
            EXPECT_EQ(sent, toUtf8(typed));
        first = false;
    }
    // Nothing changed: nothing sent.
    const std::size_t before = written().size();
    backend->present(screen);
    EXPECT_EQ(written().size(), before);
}

// A cluster is sent as every common terminal shows it at the cells the screen
// gives it: combining marks with their character, a flag's two indicators;
// not a skin tone, the rest of a joiner sequence or a variation selector, which
// some terminals give cells of their own and others none. A change of one
// mark is painted.
TEST_F(OnATerminal, AClusterIsSentAtTheWidthEveryTerminalGivesIt) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    struct Case {
        const char* what;
        std::u32string cluster;
        std::string sent;
        int cells;
    };
    const Case cases[] = {
        {"a letter with two marks", U"e\u0301\u0323", "e\u0301\u0323", 1},
        {"a family", U"\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F468", 2},
        {"a skin tone", U"\U0001F44D\U0001F3FD", "\U0001F44D", 2},
        {"a flag", U"\U0001F1E9\U0001F1EA", "\U0001F1E9\U0001F1EA", 2},
        {"a lone regional indicator", U"\U0001F1EB", "\U0001F1EB", 1},
        {"a heart as emoji", U"\u2764\uFE0F", "\u2764", 1},
        {"a joiner between letters", U"a\u200Db", "ab", 2},
    };
    Screen screen;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(screen.put(i, 0, U"<" + c.cluster + U">", Role::label), c.cells + 2) << c.what;
    }
    backend->present(screen);
    const std::string painted = written();
    for (const Case& c : cases) EXPECT_NE(painted.find("<" + c.sent + ">"), std::string::npos) << c.what;
    const std::size_t before = written().size();
    screen.put(0, 1, U"e\u0301\u0324", Role::label);
    backend->present(screen);
    EXPECT_NE(written().find("e\u0301\u0324", before), std::string::npos);
}

TEST_F(OnATerminal, CtrlLRepaintsTheWholeScreen) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    Screen screen;
    screen.put(2, 3, "FIRST", Role::label);
    screen.put(20, 3, "SECOND", Role::label);
    backend->present(screen);
    const std::size_t before = written().size();
    typeBytes("\014a");  // Ctrl+L is the backend's; the key after it comes through
    const auto event = backend->waitEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->ch, U'a');
    const std::string repainted = written().substr(before);
    EXPECT_NE(repainted.find("\033[H\033[2J"), std::string::npos);
    EXPECT_NE(repainted.find("FIRST"), std::string::npos);
    EXPECT_NE(repainted.find("SECOND"), std::string::npos);
}

// The 1-based terminal row the output writes the text on: that of the last
// cursor move before it (the painter moves at each row's start, and a clear
// goes to row 1); 0 when the text is not written.
int rowOf(const std::string& output, const std::string& text) {
    const std::size_t at = output.find(text);
    if (at == std::string::npos) return 0;
    int row = 0;
    for (std::size_t esc = output.find("\033["); esc < at; esc = output.find("\033[", esc + 1)) {
        std::size_t end = esc + 2;
        while (end < at && std::isdigit(static_cast<unsigned char>(output[end]))) ++end;
        if (end < at && output[end] == 'H' && end == esc + 2) {
            row = 1;
            continue;
        }
        if (end == esc + 2 || end >= at || output[end] != ';') continue;
        std::size_t col = end + 1;
        while (col < at && std::isdigit(static_cast<unsigned char>(output[col]))) ++col;
        if (col > end + 1 && col < at && output[col] == 'H')
            row = std::stoi(output.substr(esc + 2, end - esc - 2));
    }
    return row;
}

// One row short, a screen with a blank first or last row shows whole without it.
TEST_F(OnATerminal, OneRowShortLeavesOutABlankEdgeRow) {
    setenv("LINES", "24", 1);
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    Screen screen;
    screen.put(1, 0, "FORM TOP", Role::label);
    screen.put(23, 0, "KEY HINTS", Role::label);
    screen.setAttention(Rect{1, 0, 1, 10});
    backend->present(screen);
    const std::string painted = written();
    EXPECT_EQ(rowOf(painted, "FORM TOP"), 2);
    EXPECT_EQ(rowOf(painted, "KEY HINTS"), 24);  // on the terminal's last row
    // Blank at the top instead: the rows below it go up by one.
    Screen lower;
    lower.put(1, 2, "FORM TOP", Role::label);
    lower.put(24, 0, "KEY HINTS", Role::label);
    std::size_t before = written().size();
    backend->present(lower);
    EXPECT_EQ(rowOf(written().substr(before), "FORM TOP"), 1);
    EXPECT_EQ(rowOf(written().substr(before), "KEY HINTS"), 24);
    typeBytes("\033[<0;5;24M");  // a click on the terminal's last row is on the screen's
    const auto click = backend->waitEvent();
    ASSERT_TRUE(click);
    EXPECT_EQ(click->row, 24);
}

// One row short, a screen drawn to both edges keeps its last row (the key
// hints) on the terminal's last row, under a view that follows the attention.
TEST_F(OnATerminal, OneRowShortKeepsTheLastRowUnderAViewThatFollowsTheAttention) {
    setenv("LINES", "24", 1);
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    Screen screen;
    screen.put(0, 2, "TOP ROW", Role::label);
    screen.put(23, 0, "ROW 23", Role::label);
    screen.put(24, 0, "KEY HINTS", Role::label);
    screen.setAttention(Rect{23, 0, 1, 10});
    screen.setCursor(23, 3);
    backend->present(screen);
    const std::string painted = written();
    EXPECT_EQ(painted.find("TOP ROW"), std::string::npos);
    EXPECT_EQ(rowOf(painted, "ROW 23"), 23);
    EXPECT_EQ(rowOf(painted, "KEY HINTS"), 24);
    EXPECT_NE(painted.find("\033[23;4H"), std::string::npos);  // the caret: screen row 23 on terminal row 23
    // The view shows screen rows 1 to 23: clicks on the terminal's rows 23 and 24.
    typeBytes("\033[<0;5;23M\033[<0;5;23m\033[<0;6;24M");
    std::vector<int> rows;
    for (int i = 0; i < 3; ++i) {
        const auto event = backend->waitEvent();
        ASSERT_TRUE(event);
        rows.push_back(event->row);
    }
    EXPECT_EQ(rows, (std::vector<int>{23, 23, 24}));
    // Attention back at the top: the view goes back too, the hints stay.
    screen.setAttention(Rect{0, 0, 1, 10});
    const std::size_t before = written().size();
    backend->present(screen);
    EXPECT_EQ(rowOf(written().substr(before), "TOP ROW"), 1);
    EXPECT_EQ(written().find("ROW 23", before), std::string::npos);
    EXPECT_EQ(rowOf(written().substr(before), "KEY HINTS"), 24);
}

// The words of the notice are the program's: these stand in for them.
std::string sizeNotice(int columns, int rows) {
    return "WANTS 80 x 25, HAS " + std::to_string(columns) + " x " + std::to_string(rows) +
           ".\rEnlarge it to go on, or press q or Ctrl+C to leave.";
}

TEST_F(OnATerminal, TooSmallTerminalShowsANotice) {
    setenv("LINES", "20", 1);
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    backend->setSmallTerminalNotice(sizeNotice);
    Screen screen;
    screen.put(0, 0, "FORM TEXT", Role::label);
    backend->present(screen);
    const std::string painted = written();
    EXPECT_NE(painted.find("WANTS 80 x 25, HAS 80 x 20."), std::string::npos);
    EXPECT_EQ(painted.find("FORM TEXT"), std::string::npos);

    // Keys typed meanwhile act on nothing unseen.
    typeBytes("\rx");
    close(keys[1]);
    keys[1] = -1;
    const auto event = backend->waitEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->kind, EventKind::terminate);
}

TEST_F(OnATerminal, TheTooSmallNoticeIsWrappedAndSaysHowToLeave) {
    setenv("COLUMNS", "30", 1);
    setenv("LINES", "12", 1);
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    backend->setSmallTerminalNotice(sizeNotice);
    backend->present(Screen{});
    const std::string painted = written();
    EXPECT_NE(painted.find("30 x 12"), std::string::npos);
    EXPECT_NE(painted.find("q or Ctrl+C"), std::string::npos);
    // Each line goes to the start of its own row, none longer than the terminal.
    int lines = 0;
    for (const auto& [row, text] : rowStarts(painted)) {
        EXPECT_LE(text.length(), 30u) << text;
        EXPECT_EQ(row, ++lines);
    }
    EXPECT_GE(lines, 3);
    typeBytes("q");
    const auto event = backend->waitEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->kind, EventKind::terminate);
    EXPECT_EQ(event->code, SIGINT);
}

// Ctrl+C and Ctrl+\ are keys, so that the program can ask before it ends; an
// interrupt that still comes as a signal is the same key.
TEST_F(OnATerminal, AnInterruptComesAsTheKeyCtrlC) {
    if (!start(true)) GTEST_SKIP() << "no xterm-256color terminfo";
    std::raise(SIGINT);
    auto event = backend->waitEvent();
    ASSERT_TRUE(event);
    EXPECT_TRUE(event->isInterrupt());
    EXPECT_EQ(event->ch, U'c');
    typeBytes("\003\034");
    for (int i = 0; i < 2; ++i) {
        event = backend->waitEvent();
        ASSERT_TRUE(event);
        EXPECT_TRUE(event->isInterrupt()) << i;
    }
}

TEST_F(OnATerminal, UnderTheTooSmallNoticeCtrlCLeaves) {
    setenv("COLUMNS", "30", 1);
    setenv("LINES", "12", 1);
    if (!start(true)) GTEST_SKIP() << "no xterm-256color terminfo";
    backend->present(Screen{});
    for (bool asSignal : {true, false}) {
        if (asSignal)
            std::raise(SIGINT);
        else
            typeBytes("\003");
        const auto event = backend->waitEvent();
        ASSERT_TRUE(event);
        EXPECT_EQ(event->kind, EventKind::terminate) << asSignal;
        EXPECT_EQ(event->code, SIGINT);
    }
}

// A pseudo-terminal of 80x25 as a shell leaves it, and the backend on it.
class TerminalModes : public ::testing::Test {
protected:
    void SetUp() override {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(grantpt(master), 0);
        ASSERT_EQ(unlockpt(master), 0);
        slave = open(ptsname(master), O_RDWR | O_NOCTTY);
        ASSERT_GE(slave, 0);
        struct winsize size {};
        size.ws_row = 25;
        size.ws_col = 80;
        ioctl(slave, TIOCSWINSZ, &size);
        ASSERT_EQ(tcgetattr(slave, &shell), 0);
        ASSERT_NE(shell.c_cc[VINTR], _POSIX_VDISABLE);
        terminal = fdopen(slave, "r+");
    }
    void TearDown() override {
        backend.reset();
        std::fclose(terminal);
        close(master);
    }
    bool start() {
        backend = startBackend(terminal, terminal, "xterm-256color", false);
        return backend != nullptr;
    }
    struct termios now() const {
        struct termios modes {};
        EXPECT_EQ(tcgetattr(slave, &modes), 0);
        return modes;
    }
    static bool same(const struct termios& a, const struct termios& b) {
        return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
               a.c_lflag == b.c_lflag && std::equal(a.c_cc, a.c_cc + NCCS, b.c_cc);
    }

    int master = -1;
    int slave = -1;
    FILE* terminal = nullptr;
    struct termios shell {};
    std::unique_ptr<TerminalBackend> backend;
};

// On a real terminal the interrupt and quit characters are off while the
// program runs, and back when it ends.
TEST_F(TerminalModes, TheInterruptAndQuitCharactersAreKeysWhileRunning) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    const struct termios running = now();
    EXPECT_EQ(running.c_cc[VINTR], _POSIX_VDISABLE);
    EXPECT_EQ(running.c_cc[VQUIT], _POSIX_VDISABLE);
    EXPECT_NE(running.c_cc[VSUSP], _POSIX_VDISABLE) << "Ctrl+Z still stops the program";
    ASSERT_EQ(write(master, "\003", 1), 1);
    const auto event = backend->waitEvent();
    ASSERT_TRUE(event);
    EXPECT_TRUE(event->isInterrupt());
    backend.reset();
    const struct termios after = now();
    EXPECT_EQ(after.c_cc[VINTR], shell.c_cc[VINTR]);
    EXPECT_EQ(after.c_cc[VQUIT], shell.c_cc[VQUIT]);
}

// Keys one at a time, unechoed, Enter as typed, no flow control while the
// program runs; the shell's modes exactly, each time the shell has the terminal.
TEST_F(TerminalModes, TheProgramsModesWhileRunningAndTheShellsExactlyAfterwards) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    auto expectProgramModes = [this] {
        const struct termios running = now();
        EXPECT_EQ(running.c_lflag & (ICANON | ECHO), 0u);
        EXPECT_NE(running.c_lflag & ISIG, 0u);
        EXPECT_EQ(running.c_iflag & (ICRNL | IXON), 0u);
        EXPECT_EQ(running.c_cc[VMIN], 1);
        EXPECT_EQ(running.c_cc[VTIME], 0);
    };
    expectProgramModes();
    // Enter comes as typed, a carriage return, at once.
    ASSERT_EQ(write(master, "\r", 1), 1);
    const auto enter = backend->waitEvent();
    ASSERT_TRUE(enter);
    EXPECT_TRUE(enter->isKey(key::enter));
    backend->suspend();
    EXPECT_TRUE(same(now(), shell));
    backend->resume();
    expectProgramModes();
    backend.reset();
    EXPECT_TRUE(same(now(), shell));
}

// Everything the backend wrote to the pseudo-terminal so far.
std::string drained(int master) {
    std::string all;
    char buffer[4096];
    pollfd ready{master, POLLIN, 0};
    while (::poll(&ready, 1, 50) > 0) {
        const ssize_t got = read(master, buffer, sizeof buffer);
        if (got <= 0) break;
        all.append(buffer, static_cast<std::size_t>(got));
    }
    return all;
}

// The terminal's own size wins over LINES and COLUMNS, which a shell may have
// left behind from another window: the screen is placed for 80x25.
TEST_F(TerminalModes, TheTerminalsOwnSizeWinsOverLinesAndColumns) {
    setenv("LINES", "30", 1);
    setenv("COLUMNS", "100", 1);
    const bool started = start();
    unsetenv("LINES");
    unsetenv("COLUMNS");
    if (!started) GTEST_SKIP() << "no xterm-256color terminfo";
    Screen screen;
    screen.put(0, 0, "TOP ROW", Role::label);
    backend->present(screen);
    const std::string painted = drained(master);
    EXPECT_NE(painted.find("TOP ROW"), std::string::npos);
    EXPECT_EQ(painted.find("\033[3;11H"), std::string::npos) << "placed for 100x30";
}

// Continued after a stop it did not ask for, with the window resized and the
// modes switched off meanwhile: the size is read again, every mode set again,
// and the whole frame drawn for the new size (or the notice, when too small).
TEST_F(TerminalModes, AContinueSetsEveryModeAgainAndDrawsForTheSizeNow) {
    backend = startBackend(terminal, terminal, "xterm-256color", true);
    if (!backend) GTEST_SKIP() << "no xterm-256color terminfo";
    backend->setSmallTerminalNotice(sizeNotice);
    Screen screen;
    screen.put(0, 0, "TOP ROW", Role::label);
    screen.put(24, 0, "LAST ROW", Role::label);
    backend->present(screen);
    const std::string atStart = drained(master);
    const std::string everyMode = "\033[?1049h";
    ASSERT_NE(atStart.find(everyMode), std::string::npos);
    const std::string keypad = "\033[?1h\033=";
    const std::string paste = "\033[?2004h";
    const std::string mouse = "\033[?1006;1000h";
    struct Case {
        const char* what;
        unsigned short rows, columns;
        const char* shows;  // what the frame for this size has
        const char* never;  // and what it has not
        bool typedUnderTheNotice;
    };
    const Case cases[] = {
        {"larger", 30, 100, "\033[3;11H", "WANTS 80", false},
        {"too small", 20, 70, "WANTS 80 x 25, HAS 70 x 20", "TOP ROW", false},
        {"as at first", 25, 80, "TOP ROW", "WANTS 80", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struct winsize size {};
        size.ws_row = c.rows;
        size.ws_col = c.columns;
        ioctl(slave, TIOCSWINSZ, &size);
        drained(master);  // the change of size is not announced: the program was stopped
        // A key typed while stopped comes first, typed for the frame shown then;
        // the new size after it, when the frame is drawn again.
        ASSERT_EQ(write(master, "q", 1), 1);
        pollfd typedAhead{slave, POLLIN, 0};
        ASSERT_EQ(::poll(&typedAhead, 1, 5000), 1);
        raise(SIGCONT);
        const auto typed = backend->waitEvent();
        ASSERT_TRUE(typed);
        if (c.typedUnderTheNotice)
            EXPECT_EQ(typed->kind, EventKind::terminate) << "q on the notice leaves";
        else
            EXPECT_EQ(typed->ch, U'q');
        const auto resized = backend->waitEvent();
        ASSERT_TRUE(resized);
        EXPECT_EQ(resized->kind, EventKind::resize);
        EXPECT_EQ(resized->terminalRows, c.rows);
        EXPECT_EQ(resized->terminalColumns, c.columns);
        backend->present(screen);
        const std::string again = drained(master);
        for (const std::string& mode : {everyMode, keypad, paste, mouse})
            EXPECT_NE(again.find(mode), std::string::npos) << testing::PrintToString(mode);
        EXPECT_NE(again.find(c.shows), std::string::npos) << testing::PrintToString(again);
        EXPECT_EQ(again.find(c.never), std::string::npos) << testing::PrintToString(again);
        EXPECT_NE(again.find("\033[2J"), std::string::npos) << "a whole frame";
    }
}

TEST_F(OnATerminal, TerminationSignalBecomesATerminateEvent) {
    if (!start(true)) GTEST_SKIP() << "no xterm-256color terminfo";
    // Each ends the program through its event loop, which keeps the work first.
    for (int signalNumber : {SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
        std::raise(signalNumber);
        const auto event = backend->waitEvent();
        ASSERT_TRUE(event);
        EXPECT_EQ(event->kind, EventKind::terminate);
        EXPECT_EQ(event->code, signalNumber);
    }
}

TEST_F(OnATerminal, AWakeUpComesWhenAskedForWithKeysOrWithout) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    backend->wakeAfter(30);
    auto event = backend->waitEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->kind, EventKind::wakeUp);
    backend->wakeAfter(30);
    typeBytes("a");
    event = backend->waitEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->ch, U'a');
    event = backend->waitEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->kind, EventKind::wakeUp) << "once, after the key";
}

TEST_F(OnATerminal, TheEndOfTheInputEndsLikeAHangUp) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    typeBytes("a");
    const auto key = backend->waitEvent();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->ch, U'a');
    close(keys[1]);
    keys[1] = -1;
    const auto event = backend->waitEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->kind, EventKind::terminate);
    EXPECT_EQ(event->code, SIGHUP);
}

// Keys that are already waiting (a paste from a terminal without bracketed
// paste) are all handled before one frame is drawn, not a frame per key.
TEST_F(OnATerminal, KeysWaitingAtOnceAreHandledBeforeAFrameIsDrawn) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    struct CountingTerminal : Backend {
        TerminalBackend& terminal;
        int frames = 0;
        explicit CountingTerminal(TerminalBackend& t) : terminal(t) {}
        std::optional<Event> waitEvent() override { return terminal.waitEvent(); }
        void present(const Screen& screen) override {
            ++frames;
            terminal.present(screen);
        }
        bool inputWaiting() override { return terminal.inputWaiting(); }
        void suspend() override {}
        void resume() override {}
        bool suspended() const override { return false; }
        void clearText() override {}
        void writeText(std::string_view) override {}
        int runInteractiveShell() override { return 0; }
    } counting(*backend);
    App app(counting);
    app.registerForm("Form", [] {
        auto form = std::make_unique<Form>("FORM", 0, 0, 10, 60);
        form->add<TextBox>("Text", 1, 1, 1, 40);
        return form;
    });
    app.show("Form");
    const std::string typed(300, 'k');
    typeBytes(typed);
    int handled = 0;
    int framesWhileWaiting = -1;
    app.setAfterEvent([&] {
        if (++handled == static_cast<int>(typed.size())) {
            framesWhileWaiting = counting.frames;
            app.quit();
        }
    });
    app.run();
    EXPECT_LE(framesWhileWaiting, 1);
    EXPECT_EQ(app.form("Form")->control<TextBox>("Text").text(), typed);
    EXPECT_FALSE(backend->inputWaiting());  // all read, nothing decoded left over
}

TEST_F(OnATerminal, OnlyOneAtATime) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    TerminalBackend::Options options;
    options.output = output;
    options.input = input;
    options.terminalType = "xterm-256color";
    options.handleSignals = false;
    EXPECT_THROW(TerminalBackend second(options), std::logic_error);
}

}  // namespace
}  // namespace korvast::ui
