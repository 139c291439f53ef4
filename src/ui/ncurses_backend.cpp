/*
 * Connects curses to the program's own screen and event types: input is polled, decoded and queued
 * as events, and a presented screen is compared with the one painted before so that only changed
 * cells go to curses. The constructor starts curses, chooses colours and builds the reset sequence
 * before the signal handlers go in. File-level globals mirror the one live terminal, because
 * signal and exit handlers have no object to reach it through. Running a shell needs suspend()
 * before it and resume() after it, since those two alone hand the terminal over and take it back.
 */
#include "ui/ncurses_backend.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <term.h>
#undef lines  // term.h defines names that clash with ordinary words
#undef columns

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "ui/text.h"
#include "ui/theme.h"

extern char** environ;

namespace korvast::ui {

namespace {

constexpr mmask_t kMouseEvents = BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON4_PRESSED | BUTTON5_PRESSED;
constexpr int kPollMs = 250;  // how often a blocked read looks at the signal flag

// State the signal and exit handlers reach; one terminal at a time.
volatile std::sig_atomic_t gPendingSignal = 0;
// Non-null while a backend exists; the constructor tests it to refuse a second one, and the
// destructor clears it.
SCREEN* gScreen = nullptr;
// True from newterm() or resume() until the matching endwin(). The fatal handler and
// leaveCursesMode() do nothing while it is false, so a shell's screen is left alone.
bool gInCursesMode = false;
bool gAtExitRegistered = false;
// Built ahead of time, because looking capabilities up with tigetstr() is not allowed inside a
// signal handler.
std::array<char, 512> gResetSequence{};
std::size_t gResetLength = 0;
int gOutputFd = -1;
int gInputFd = -1;
struct termios gSavedTermios {};
bool gHaveTermios = false;

// Every signal whose default action ends the program and that can reach it
// from outside or from a fault: the first end the event loop, the others
// restore the terminal and then take their default action.
constexpr std::array kTerminationSignals{SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM};
constexpr std::array kFatalSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE,  SIGILL,
                                   SIGQUIT, SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ};
std::array<struct sigaction, kTerminationSignals.size()> gOldTermination{};
std::array<struct sigaction, kFatalSignals.size()> gOldFatal{};
bool gSignalsInstalled = false;

void onTerminationSignal(int signalNumber) { gPendingSignal = signalNumber; }

// Async-signal-safe: only write() and tcsetattr().
void onFatalSignal(int signalNumber) {
    // While suspended the terminal is already in its normal mode, so nothing is written then.
    if (gInCursesMode && gOutputFd >= 0) {
        ssize_t ignored = write(gOutputFd, gResetSequence.data(), gResetLength);
        (void)ignored;
        if (gHaveTermios) tcsetattr(gInputFd, TCSANOW, &gSavedTermios);
    }
    // SA_RESETHAND has put the default action back.
    raise(signalNumber);
}

void leaveCursesMode() {
    // The destructor and the exit handler can both get here; whichever comes second finds the flag
    // cleared and returns.
    if (!gInCursesMode || gScreen == nullptr) return;
    // mousemask() and endwin() act on the current screen, so it is selected first.
    set_term(gScreen);
    mousemask(0, nullptr);
    endwin();
    gInCursesMode = false;
}

void restoreAtExit() { leaveCursesMode(); }

void appendReset(const char* sequence) {
    // tigetstr() returns null for a capability the terminal lacks and -1 for a name that is no
    // string capability.
    if (sequence == nullptr || sequence == reinterpret_cast<const char*>(-1)) return;
    const std::size_t length = std::strlen(sequence);
    // A sequence that does not fit is left out whole, since half an escape sequence would garble
    // the terminal. With 500 bytes stored, one of 11 is taken and one of 12 refused.
    if (gResetLength + length >= gResetSequence.size()) return;
    std::memcpy(gResetSequence.data() + gResetLength, sequence, length);
    gResetLength += length;
}

// Needs the terminal description that newterm() loads. Leaving the alternate screen comes last,
// after attributes, cursor and keypad mode are back to normal.
void buildResetSequence() {
    gResetLength = 0;
    appendReset("\033[?1000l\033[?1002l\033[?1003l\033[?1006l\033[?1015l");  // mouse reporting off
    appendReset(tigetstr(const_cast<char*>("sgr0")));
    appendReset(tigetstr(const_cast<char*>("cnorm")));
    appendReset(tigetstr(const_cast<char*>("rmkx")));
    appendReset(tigetstr(const_cast<char*>("rmcup")));
}

void installSignalHandlers() {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = onTerminationSignal;
    action.sa_flags = 0;  // no SA_RESTART: a blocked read returns to look at the flag
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
        sigaction(kTerminationSignals[i], &action, &gOldTermination[i]);
    }
    action.sa_handler = onFatalSignal;
    // The default action is back before the handler body runs, while the signal itself stays
    // blocked until the handler returns. The raise() in it therefore takes effect on return and
    // ends the process with the same signal, without looping.
    action.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i], &action, &gOldFatal[i]);
    gSignalsInstalled = true;
}

void restoreSignalHandlers() {
    // With handleSignals off nothing was saved, and restoring would install the zeroed entries
    // over the program's own handlers.
    if (!gSignalsInstalled) return;
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
        sigaction(kTerminationSignals[i], &gOldTermination[i], nullptr);
    }
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i], &gOldFatal[i], nullptr);
    gSignalsInstalled = false;
}

long nowMs() {
    using namespace std::chrono;
    // A monotonic clock, so that setting the system time can neither complete a pending Escape
    // early nor disturb double-click timing.
    return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

attr_t attributesOf(const Style& style) {
    attr_t attributes = A_NORMAL;
    if (style.bold) attributes |= A_BOLD;
    if (style.dim) attributes |= A_DIM;
    if (style.underline) attributes |= A_UNDERLINE;
    if (style.reverse) attributes |= A_REVERSE;
    return attributes;
}

// The line-drawing character for a box glyph on a terminal that is not UTF-8.
chtype lineDrawing(char32_t ch) {
    switch (ch) {
        case glyph::horizontal:
        // The line-drawing set used here has single lines only, so doubled glyphs share them. The
        // ACS_ names read a table that curses fills at start-up, so this is valid only after
        // newterm().
        case glyph::doubleHorizontal: return ACS_HLINE;
        case glyph::vertical:
        case glyph::doubleVertical: return ACS_VLINE;
        case glyph::topLeft:
        case glyph::doubleTopLeft: return ACS_ULCORNER;
        case glyph::topRight:
        case glyph::doubleTopRight: return ACS_URCORNER;
        case glyph::bottomLeft:
        case glyph::doubleBottomLeft: return ACS_LLCORNER;
        case glyph::bottomRight:
        case glyph::doubleBottomRight: return ACS_LRCORNER;
        case glyph::shade: return ACS_CKBOARD;
        case glyph::block: return ACS_BLOCK;
        case glyph::bullet: return ACS_BULLET;
        case glyph::arrowDown: return ACS_DARROW;
        // Zero tells paint() to use asciiFallback() instead.
        default: return 0;
    }
}

}  // namespace

struct NcursesBackend::Terminal {
    SCREEN* screen = nullptr;
    FILE* output = nullptr;
    FILE* input = nullptr;
    // Indexed by role number, like the pairs below; filled once by the constructor and read for
    // each cell painted.
    std::array<attr_t, kRoleCount> attributes{};
    // Stays 0, the terminal's default pair, when colours are off.
    std::array<short, kRoleCount> pairs{};
    // The last state asked of curs_set(); paint() calls it again only when the screen wants the
    // other state.
    bool cursorShown = false;
};

NcursesBackend::NcursesBackend() : NcursesBackend(Options{}) {}

NcursesBackend::NcursesBackend(const Options& options) : terminal_(std::make_unique<Terminal>()) {
    if (gScreen != nullptr) throw std::logic_error("a terminal backend exists already");
    // Must precede newterm() and nl_langinfo(): both take the character set from the locale.
    std::setlocale(LC_ALL, "");
    terminal_->output = options.output != nullptr ? options.output : stdout;
    terminal_->input = options.input != nullptr ? options.input : stdin;
    gOutputFd = fileno(terminal_->output);
    gInputFd = fileno(terminal_->input);
    // Taken before newterm() changes the modes, so these are the settings the user's shell had.
    gHaveTermios = tcgetattr(gInputFd, &gSavedTermios) == 0;

    terminal_->screen = newterm(options.terminalType, terminal_->output, terminal_->input);
    if (terminal_->screen == nullptr) throw std::runtime_error("cannot start the terminal (is TERM set?)");
    set_term(terminal_->screen);
    gScreen = terminal_->screen;
    gInCursesMode = true;
    // An exit handler cannot be removed again, so it is registered once per process; it looks only
    // at the globals and so serves later backends too.
    if (!gAtExitRegistered) {
        std::atexit(restoreAtExit);
        gAtExitRegistered = true;
    }

    const char* codeset = nl_langinfo(CODESET);
    utf8_ = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
    cbreak();  // Ctrl+C and Ctrl+Z keep their signals
    noecho();
    // Enter then arrives as a carriage return and stays distinct from Ctrl+J.
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    // A value the user set in the environment wins; otherwise 25 ms replaces the library's
    // one-second default, which would make Escape feel stuck.
    if (std::getenv("ESCDELAY") == nullptr) set_escdelay(25);
    mousemask(kMouseEvents, nullptr);
    mouseinterval(0);  // presses and releases as they come; double clicks are timed here

    // The order matters: COLORS and COLOR_PAIRS mean something only after start_color(). Pair 0 is
    // reserved, so kRoleCount roles need one pair more than their number.
    colours_ = has_colors() && (start_color() == OK) && COLORS >= 8 && COLOR_PAIRS > kRoleCount;
    // Allows -1 in init_pair() for the terminal's own foreground or background.
    if (colours_) use_default_colors();
    for (int i = 0; i < kRoleCount; ++i) {
        const Role role = static_cast<Role>(i);
        const Style style = colours_ ? colourStyle(role) : monochromeStyle(role);
        terminal_->attributes[static_cast<std::size_t>(i)] = attributesOf(style);
        if (colours_) {
            // Role 0 gets pair 1, role 1 gets pair 2, and so on, keeping clear of the fixed pair
            // 0.
            const short pair = static_cast<short>(i + 1);
            init_pair(pair, static_cast<short>(style.foreground), static_cast<short>(style.background));
            terminal_->pairs[static_cast<std::size_t>(i)] = pair;
        }
    }

    int altDown = 0;
    if (const char* sequence = tigetstr(const_cast<char*>("kDN3"));
        sequence != nullptr && sequence != reinterpret_cast<const char*>(-1)) {
        // key_defined() gives 0 for a sequence without a key code and -1 for one that conflicts
        // with longer sequences; both end up as 0 here.
        altDown = std::max(0, key_defined(sequence));
    }
    decoder_ = KeyDecoder(ESCDELAY, altDown);
    // Done before the handlers are installed, so a fatal signal never finds the sequence half
    // built.
    buildResetSequence();
    if (options.handleSignals) installSignalHandlers();
}

NcursesBackend::~NcursesBackend() {
    // The terminal is restored while the handlers are still in place, and before delscreen() frees
    // the screen that endwin() works on.
    leaveCursesMode();
    restoreSignalHandlers();
    if (terminal_->screen != nullptr) delscreen(terminal_->screen);
    gScreen = nullptr;
}

std::vector<Event> NcursesBackend::readMouse(long now) {
    // Reports read together are all queued; getmouse hands them out newest first.
    std::vector<MEVENT> reports;
    MEVENT report{};
    while (getmouse(&report) == OK) reports.push_back(report);
    std::vector<Event> events;
    // Checked only after the queue has been drained, so clicks made on the notice do not turn up
    // once the screen fits again.
    if (tooSmall_) return events;
    for (auto it = reports.rbegin(); it != reports.rend(); ++it) {
        const auto more = mouseEvents(it->y, it->x, it->bstate, now);
        events.insert(events.end(), more.begin(), more.end());
    }
    return events;
}

std::vector<Event> NcursesBackend::mouseEvents(int y, int x, unsigned long buttonState, long now) {
    // paint() centres the screen, so its margins are taken off. An 80 x 25 screen in a terminal of
    // 100 x 31 has offsets 3 and 10, and a report at y 5, x 12 is cell 2, 2.
    const int row = y - offsetRow_;
    const int col = x - offsetCol_;
    const bool onScreen = row >= 0 && row < Screen::rows && col >= 0 && col < Screen::columns;
    if (buttonState & (BUTTON1_PRESSED | BUTTON1_CLICKED)) {
        // Noted even for a press in the margin, so that its release over the screen is not
        // mistaken for a whole click.
        buttonDown_ = true;
        if (onScreen) return {clicks_.press(row, col, now)};
    } else if (buttonState & BUTTON1_RELEASED) {
        // A release without its press stands for a whole click.
        const bool pressSeen = buttonDown_;
        buttonDown_ = false;
        if (!onScreen) return {};
        if (!pressSeen) return {clicks_.press(row, col, now), Event::release(row, col)};
        return {Event::release(row, col)};
    } else if (onScreen && (buttonState & BUTTON4_PRESSED)) {
        return {Event::wheel(row, col, true)};
    } else if (onScreen && (buttonState & BUTTON5_PRESSED)) {
        return {Event::wheel(row, col, false)};
    }
    return {};
}

// Loops until there is an event, so the optional returned here is never empty. Each pass looks at
// the signal flag, then the queue, then reads once.
std::optional<Event> NcursesBackend::waitEvent() {
    for (;;) {
        // Looked at before the queue, so termination overtakes input that is still waiting.
        if (gPendingSignal != 0) {
            const int signalNumber = gPendingSignal;
            gPendingSignal = 0;
            return Event::terminate(signalNumber);
        }
        if (!queued_.empty()) {
            Event next = queued_.front();
            queued_.pop_front();
            // Nothing acts unseen while the notice hides the forms.
            if (tooSmall_ && next.kind != EventKind::resize && next.kind != EventKind::terminate) continue;
            return next;
        }
        const long before = nowMs();
        // A pending Escape shortens the wait to the time it has left. The minimum is 1 ms because
        // a zero timeout does not block, and the loop would spin.
        wtimeout(stdscr, decoder_.escapePending() ? std::max(1, decoder_.msUntilDue(before)) : kPollMs);
        wint_t input = 0;
        const int result = wget_wch(stdscr, &input);
        const long now = nowMs();
        std::vector<Event> events;
        // ERR also stands for a plain timeout or a read cut short by a signal, so inputEnded() has
        // to tell those from a lost terminal.
        if (result == ERR && inputEnded()) {
            // The terminal is gone: end as on a hang-up instead of polling a dead input.
            return Event::terminate(SIGHUP);
        } else if (result == ERR) {
            events = decoder_.idle(now);
        } else if (result == KEY_CODE_YES && input == KEY_RESIZE) {
            // A time 1,000 seconds ahead is past every delay of the decoder, so unfinished input
            // is completed now and queued before the resize.
            events = decoder_.idle(now + 1'000'000);  // a pending Escape is Escape
            events.push_back(Event::resize(LINES, COLS));
        } else if (result == KEY_CODE_YES && input == KEY_MOUSE) {
            events = decoder_.idle(now + 1'000'000);
            const auto mouse = readMouse(now);
            events.insert(events.end(), mouse.begin(), mouse.end());
        } else {
            events = decoder_.feed(RawKey{result == KEY_CODE_YES, static_cast<int>(input)}, now);
        }
        queued_.insert(queued_.end(), events.begin(), events.end());
    }
}

bool NcursesBackend::inputEnded() const {
    // No key came: the input has ended when it hung up, or when it reads as
    // ready but holds no bytes (a key that arrived just now leaves bytes waiting).
    const int fd = fileno(terminal_->input);
    pollfd input{fd, POLLIN, 0};
    // Nothing ready means an ordinary timeout; a failing poll() is also taken as input still open.
    if (::poll(&input, 1, 0) != 1) return false;
    if ((input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
    int waiting = 0;
    return (input.revents & POLLIN) != 0 && (::ioctl(fd, FIONREAD, &waiting) != 0 || waiting == 0);
}

void NcursesBackend::paintNotice() {
    werase(stdscr);
    const std::string notice = "KORVAST needs a terminal of 80 x 25; this one is " + std::to_string(COLS) +
                               " x " + std::to_string(LINES) + ".";
    // Cut at the terminal's width, so the notice does not wrap in a narrow window.
    mvwaddnstr(stdscr, 0, 0, notice.c_str(), COLS);
    curs_set(0);
    terminal_->cursorShown = false;
    wnoutrefresh(stdscr);
    doupdate();
}

// Draws last_ in three steps: check the size, send the cells that differ from painted_, then set
// the cursor. Only the final doupdate() writes to the terminal.
void NcursesBackend::paint() {
    tooSmall_ = LINES < Screen::rows || COLS < Screen::columns;
    if (tooSmall_) {
        // No terminal has -1 rows, so the next paint that fits takes the full-repaint branch and
        // wipes the notice.
        paintedRows_ = -1;  // repaint fully once it fits again
        paintNotice();
        return;
    }
    if (LINES != paintedRows_ || COLS != paintedColumns_) {
        werase(stdscr);  // clears the margins around the centred screen
        paintedRows_ = LINES;
        paintedColumns_ = COLS;
        repaintAll_ = true;
    }
    offsetRow_ = (LINES - Screen::rows) / 2;
    offsetCol_ = (COLS - Screen::columns) / 2;
    for (int r = 0; r < Screen::rows; ++r) {
        for (int c = 0; c < Screen::columns; ++c) {
            const Cell& cell = last_.at(r, c);
            // painted_ is compared only when it matches what curses holds; after a resize or a
            // shell, repaintAll_ sends every cell.
            if (!repaintAll_ && cell == painted_.at(r, c)) continue;
            const auto role = static_cast<std::size_t>(cell.role);
            const attr_t attributes = terminal_->attributes[role];
            const short pair = terminal_->pairs[role];
            // ASCII takes the wide-character path in any locale; only other characters need a
            // substitute when the terminal is not UTF-8.
            if (utf8_ || cell.ch < 0x80) {
                const wchar_t text[2] = {static_cast<wchar_t>(cell.ch), L'\0'};
                cchar_t drawn;
                setcchar(&drawn, text, attributes, pair, nullptr);
                mvwadd_wch(stdscr, offsetRow_ + r, offsetCol_ + c, &drawn);
            } else {
                const chtype line = lineDrawing(cell.ch);
                const chtype shown =
                    line != 0 ? line
                              : static_cast<chtype>(static_cast<unsigned char>(asciiFallback(cell.ch)));
                mvwaddch(stdscr, offsetRow_ + r, offsetCol_ + c, shown | attributes | COLOR_PAIR(pair));
            }
        }
    }
    painted_ = last_;
    repaintAll_ = false;
    if (const auto cursor = last_.cursor()) {
        if (!terminal_->cursorShown) curs_set(1);
        terminal_->cursorShown = true;
        wmove(stdscr, offsetRow_ + cursor->row, offsetCol_ + cursor->col);
    } else {
        if (terminal_->cursorShown) curs_set(0);
        terminal_->cursorShown = false;
        // A hidden cursor is parked in the last cell of the screen, where it disturbs least on
        // terminals that cannot hide it.
        wmove(stdscr, offsetRow_ + Screen::rows - 1, offsetCol_ + Screen::columns - 1);
    }
    wnoutrefresh(stdscr);
    doupdate();
}

// The screen is kept even while suspended, so resume() paints the latest one.
void NcursesBackend::present(const Screen& screen) {
    last_ = screen;
    havePresented_ = true;
    if (!suspended_) paint();
}

void NcursesBackend::suspend() {
    if (suspended_) return;
    // Reports are turned off before the terminal is handed over, or clicks would reach the shell
    // as stray bytes.
    mousemask(0, nullptr);
    // Saves the curses modes for reset_prog_mode() in resume(), so it must come before endwin().
    def_prog_mode();
    endwin();
    gInCursesMode = false;
    suspended_ = true;
}

void NcursesBackend::resume() {
    if (!suspended_) return;
    reset_prog_mode();
    gInCursesMode = true;
    mousemask(kMouseEvents, nullptr);
    suspended_ = false;
    clearok(curscr, TRUE);  // the shell has drawn over everything
    repaintAll_ = true;
    terminal_->cursorShown = !terminal_->cursorShown;  // force curs_set on the next paint
    // The flipped state is really applied, so flag and terminal agree whatever the shell did. If
    // the cursor was shown before, it is now off: a screen that still wants it turns it on, and
    // one that does not finds it hidden already.
    curs_set(terminal_->cursorShown ? 1 : 0);
    if (havePresented_)
        paint();
    else
        doupdate();
}

void NcursesBackend::clearText() {
    const char* clear = tigetstr(const_cast<char*>("clear"));
    const bool known = clear != nullptr && clear != reinterpret_cast<const char*>(-1);
    // Written to the stream directly, not through curses; without a known capability the ANSI home
    // and erase sequences are used.
    std::fputs(known ? clear : "\033[H\033[2J", terminal_->output);
    std::fflush(terminal_->output);
}

void NcursesBackend::writeText(std::string_view text) {
    const std::string shown = utf8_ ? std::string(text) : plainLines(text);
    std::fwrite(shown.data(), 1, shown.size(), terminal_->output);
    std::fflush(terminal_->output);
}

// Returns the shell's exit status, 128 plus the signal number if a signal ended it, or -1 if no
// shell started or the wait failed. Curses mode is not touched here, so the caller suspends first.
int NcursesBackend::runInteractiveShell() {
    const char* fromEnvironment = std::getenv("SHELL");
    const std::string shell =
        fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : "/bin/sh";

    // The shell gets the keyboard signals; this process ignores them meanwhile.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction oldInterrupt {};
    struct sigaction oldQuit {};
    sigaction(SIGINT, &ignore, &oldInterrupt);
    sigaction(SIGQUIT, &ignore, &oldQuit);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    // Ignored signals stay ignored across exec, so without this the shell would start deaf to
    // Ctrl+C. The empty mask below likewise keeps blocked signals from being inherited.
    for (int signalNumber : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        sigaddset(&defaults, signalNumber);
    }
    sigset_t noMask;
    sigemptyset(&noMask);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &noMask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    auto spawn = [&attributes](const std::string& program, pid_t& child) {
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        return posix_spawn(&child, program.c_str(), nullptr, &attributes, argv, environ);
    };
    pid_t child = -1;
    int status = -1;
    // posix_spawn() returns 0 on success; /bin/sh is tried only if a different shell could not be
    // started.
    if (spawn(shell, child) == 0 || (shell != "/bin/sh" && spawn("/bin/sh", child) == 0)) {
        int waited = 0;
        // A termination signal interrupts the wait, but the shell is still waited for; the flag
        // stays set for the next waitEvent().
        while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
        }
        // An exit code of 3 gives 3; a shell killed by signal 9 gives 137.
        status = waited < 0 ? -1 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawnattr_destroy(&attributes);
    sigaction(SIGINT, &oldInterrupt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    return status;
}

}  // namespace korvast::ui
