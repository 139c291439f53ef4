/*
 * Runs the real ncurses backend without a terminal: bytes written to a pipe stand for typing, and
 * a temporary file collects what would be painted. A test calls start(), sends bytes with
 * typeBytes() and reads decoded events from waitEvent(), or presents a screen and searches
 * written() for text and control sequences. The environment set in SetUp() has to be in place
 * before start(), because the backend takes its size and character set from it. Where the terminal
 * description is not installed, the tests are skipped instead of failing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ui/ncurses_backend.h"

namespace korvast::ui {
namespace {

// The terminal backend on a pipe for input and a temporary file for output,
// as an 80x25 xterm.
class TerminalBackend : public ::testing::Test {
protected:
    // Neither stream is a terminal that could be asked for its size, so it comes from LINES and
    // COLUMNS. Setting them before each test also undoes the smaller height that one test uses.
    void SetUp() override {
        setenv("LINES", "25", 1);
        setenv("COLUMNS", "80", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        ASSERT_EQ(pipe(keys), 0);
        // From here the stream owns the pipe's reading end, and closing the stream closes it.
        input = fdopen(keys[0], "r");
        output = std::tmpfile();
        ASSERT_TRUE(input && output);
    }
    void TearDown() override {
        // The backend goes first because its destructor still writes the restoring sequences to
        // the output stream.
        backend.reset();
        std::fclose(input);
        // A test that closes the writing end itself sets it to -1, so that it is not closed twice.
        if (keys[1] >= 0) close(keys[1]);
        std::fclose(output);
        unsetenv("LC_ALL");
    }
    // Returns false when the backend throws a runtime_error, and callers then skip. A logic_error
    // is not caught and would fail the test.
    bool start(bool handleSignals = false) {
        NcursesBackend::Options options;
        options.output = output;
        options.input = input;
        options.terminalType = "xterm-256color";
        options.handleSignals = handleSignals;
        try {
            backend = std::make_unique<NcursesBackend>(options);
        } catch (const std::runtime_error&) {
            return false;
        }
        return true;
    }
    void typeBytes(const std::string& bytes) {
        ASSERT_EQ(write(keys[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Returns the output from the very beginning each time, so tests keep an earlier length and
    // search from there to see only what is new. Reading on to the end of the file leaves the
    // stream ready for the backend's next write.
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
    std::unique_ptr<NcursesBackend> backend;
};

TEST_F(TerminalBackend, DecodesKeysTypedOnTheTerminal) {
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
    // Shift+Tab arrives as the Tab key with the shift flag, not as a key of its own.
    EXPECT_TRUE(events[4].isKey(key::tab));
    EXPECT_TRUE(events[4].shift);
    EXPECT_TRUE(events[5].isKey(key::enter));
    // The same byte begins Alt+c and the arrow sequence above, so it counts as Escape only once
    // nothing follows it.
    typeBytes("\033");  // Escape alone answers after the short delay
    EXPECT_TRUE(backend->waitEvent()->isKey(key::escape));
}

TEST_F(TerminalBackend, DecodesMouseReportsIntoScreenCells) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    // SGR reports, as this terminal type asks for: button 1 at column 11, row 6.
    const std::string press = "\033[<0;11;6M";
    const std::string release = "\033[<0;11;6m";
    typeBytes(press);
    const Event first = *backend->waitEvent();
    EXPECT_EQ(first.kind, EventKind::mouseDown);
    // Reports count from 1 and events from 0, so row 6, column 11 becomes row 5, column 10.
    EXPECT_EQ(first.row, 5);
    EXPECT_EQ(first.col, 10);
    typeBytes(release);
    EXPECT_EQ(backend->waitEvent()->kind, EventKind::mouseUp);
    // A second press on the same cell soon after the first comes as a double click in place of a
    // mouseDown.
    typeBytes(press);
    EXPECT_EQ(backend->waitEvent()->kind, EventKind::doubleClick);
    typeBytes(release);
    EXPECT_EQ(backend->waitEvent()->kind, EventKind::mouseUp);
    // Press and release read at once arrive as the release alone: still a click.
    typeBytes("\033[<0;31;2M\033[<0;31;2m");
    // One wait gives the press and the next the release, so code that acts on mouseDown does not
    // miss a quick click.
    const Event click = *backend->waitEvent();
    EXPECT_EQ(click.kind, EventKind::mouseDown);
    EXPECT_EQ(click.row, 1);
    EXPECT_EQ(click.col, 30);
    EXPECT_EQ(backend->waitEvent()->kind, EventKind::mouseUp);
}

TEST_F(TerminalBackend, PaintsTheScreenAndRestoresTheTerminalOnDestruction) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    ASSERT_TRUE(backend->utf8());
    Screen screen;
    screen.put(3, 10, "\u2554\u2550 KORVAST \u2550\u2557", Role::formCaption);
    backend->present(screen);
    const std::string painted = written();
    EXPECT_NE(painted.find("KORVAST"), std::string::npos);
    EXPECT_NE(painted.find("\u2554"), std::string::npos);            // box lines as UTF-8
    EXPECT_NE(painted.find("\033[?1006;1000h"), std::string::npos);  // mouse reporting on
    // Destroying the backend restores the terminal. The searches below start at the earlier
    // length, so they match only what the destructor wrote.
    backend.reset();
    const std::string all = written();
    EXPECT_NE(all.find("\033[?1006;1000l", painted.size()), std::string::npos);  // and off again
    EXPECT_NE(all.find("\033[?1049l", painted.size()), std::string::npos);       // normal screen
}

TEST_F(TerminalBackend, SuspendGivesTheTerminalBackAndResumeRepaints) {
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
    // Nothing is presented again: the backend has to repaint the last screen it was given.
    backend->resume();
    EXPECT_FALSE(backend->suspended());
    EXPECT_NE(written().find("MARKER", beforeResume), std::string::npos);
}

TEST_F(TerminalBackend, TooSmallTerminalShowsANotice) {
    // The height is replaced after SetUp() and before start(), which is when the backend reads it.
    setenv("LINES", "20", 1);
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    Screen screen;
    screen.put(0, 0, "FORM TEXT", Role::label);
    backend->present(screen);
    const std::string painted = written();
    EXPECT_NE(painted.find("needs a terminal of 80 x 25"), std::string::npos);
    EXPECT_EQ(painted.find("FORM TEXT"), std::string::npos);

    // Keys typed meanwhile act on nothing unseen.
    typeBytes("\r");
    // Closing the writing end makes the wait finish. The Enter typed before must be dropped, so
    // the first event to come out is the terminate one.
    close(keys[1]);
    keys[1] = -1;
    const auto event = backend->waitEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->kind, EventKind::terminate);
}

TEST_F(TerminalBackend, TerminationSignalBecomesATerminateEvent) {
    if (!start(true)) GTEST_SKIP() << "no xterm-256color terminfo";
    // Only start(true) makes this possible: without the backend's handler the signal's default
    // action would end the test process.
    std::raise(SIGTERM);
    const auto event = backend->waitEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->kind, EventKind::terminate);
    EXPECT_EQ(event->code, SIGTERM);
}

TEST_F(TerminalBackend, TheEndOfTheInputEndsLikeAHangUp) {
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
    // No signal was sent and signal handling is off here. The code is supplied by the backend, so
    // the end of input looks to its caller like a lost terminal.
    EXPECT_EQ(event->code, SIGHUP);
}

TEST_F(TerminalBackend, OnlyOneAtATime) {
    if (!start()) GTEST_SKIP() << "no xterm-256color terminfo";
    NcursesBackend::Options options;
    options.output = output;
    options.input = input;
    options.terminalType = "xterm-256color";
    options.handleSignals = false;
    // The fixture's backend is still alive, so the second constructor has to refuse, even with the
    // same streams and options.
    EXPECT_THROW(NcursesBackend second(options), std::logic_error);
}

}  // namespace
}  // namespace korvast::ui
