#include "ui/terminal_backend.h"

#include <term.h>
#undef lines  // term.h defines names that clash with ordinary words
#undef columns
#undef tab

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "text/text.h"
#include "ui/theme.h"

extern char** environ;

namespace korvast::ui {

namespace {

constexpr int kPollMs = 250;  // how often a blocked read looks at the signal flags
constexpr int kEscapeDelayMs = 25;  // unless the user set ESCDELAY

// State the signal and exit handlers reach; one terminal at a time.
volatile std::sig_atomic_t gPendingSignal = 0;
bool gBackendExists = false;
bool gInProgramModes = false;  // the terminal is set up as the program runs it
bool gAtExitRegistered = false;
std::array<char, 512> gResetSequence{};
std::size_t gResetLength = 0;
int gOutputFd = -1;
int gInputFd = -1;
struct termios gShellModes {};
struct termios gProgramModes {};
bool gHaveTermios = false;
// The description the last look at a terminal type read, kept for the
// backend that usually follows, so that the file is read once.
TERMINAL* gCheckedDescription = nullptr;
std::string gCheckedType;
// Everything that gives the terminal back as the shell had it, the cursor
// left on its last row, where the shell goes on.
std::string gLeaveSequence;

// Every signal whose default action ends the program and that can reach it
// from outside or from a fault: the first end the event loop, the others
// restore the terminal and then take their default action.
constexpr std::array kTerminationSignals{SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,
                                         SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM};
constexpr std::array kFatalSignals{SIGSEGV, SIGABRT, SIGBUS,  SIGFPE, SIGILL,
                                   SIGTRAP, SIGSYS,  SIGXCPU, SIGXFSZ};
std::array<struct sigaction, kTerminationSignals.size()> gOldTermination{};
std::array<struct sigaction, kFatalSignals.size()> gOldFatal{};
bool gSignalsInstalled = false;

void onTerminationSignal(int signalNumber) { gPendingSignal = signalNumber; }

// Ctrl+Z: the event loop gives the terminal back, stops, and takes it again.
volatile std::sig_atomic_t gStopRequested = 0;
struct sigaction gOldStop {};

void onStopSignal(int) { gStopRequested = 1; }

// Continued after a stop the program did not ask for (kill -STOP, then fg):
// the shell had the terminal meanwhile, so it is set up and painted anew.
volatile std::sig_atomic_t gContinued = 0;
struct sigaction gOldContinue {};

void onContinue(int) { gContinued = 1; }

// The terminal changed size; the event loop asks it for the new one.
volatile std::sig_atomic_t gResized = 0;
struct sigaction gOldResize {};

void onResize(int) { gResized = 1; }

// Async-signal-safe: only write(), tcsetattr() and tcflush().
void onFatalSignal(int signalNumber) {
    if (gInProgramModes && gOutputFd >= 0) {
        ssize_t ignored = write(gOutputFd, gResetSequence.data(), gResetLength);
        (void)ignored;
        if (gHaveTermios) tcsetattr(gInputFd, TCSANOW, &gShellModes);
        tcflush(gInputFd, TCIFLUSH);
    }
    // SA_RESETHAND has put the default action back.
    raise(signalNumber);
}

// Prepared beforehand, as a fatal signal's handler may not build strings.
void buildResetSequence(const std::string& sequence) {
    gResetLength = std::min(sequence.size(), gResetSequence.size());
    std::memcpy(gResetSequence.data(), sequence.data(), gResetLength);
}

void installSignalHandlers() {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = onTerminationSignal;
    action.sa_flags = 0;  // no SA_RESTART: a blocked read returns to look at the flag
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
        sigaction(kTerminationSignals[i], &action, &gOldTermination[i]);
    }
    action.sa_handler = onStopSignal;
    sigaction(SIGTSTP, &action, &gOldStop);
    action.sa_handler = onContinue;
    sigaction(SIGCONT, &action, &gOldContinue);
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i], &action, &gOldFatal[i]);
    gSignalsInstalled = true;
}

void restoreSignalHandlers() {
    if (!gSignalsInstalled) return;
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
        sigaction(kTerminationSignals[i], &gOldTermination[i], nullptr);
    }
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i], &gOldFatal[i], nullptr);
    sigaction(SIGTSTP, &gOldStop, nullptr);
    sigaction(SIGCONT, &gOldContinue, nullptr);
    gSignalsInstalled = false;
}

long nowMs() {
    using namespace std::chrono;
    return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The character of the VT100 line-drawing set that stands for a box glyph,
// as the terminal description's "acsc" names them; 0 for other characters.
char lineDrawing(char32_t ch) {
    switch (ch) {
        case glyph::horizontal:
        case glyph::doubleHorizontal: return 'q';
        case glyph::vertical:
        case glyph::doubleVertical: return 'x';
        case glyph::topLeft:
        case glyph::doubleTopLeft: return 'l';
        case glyph::topRight:
        case glyph::doubleTopRight: return 'k';
        case glyph::bottomLeft:
        case glyph::doubleBottomLeft: return 'm';
        case glyph::bottomRight:
        case glyph::doubleBottomRight: return 'j';
        case glyph::shade: return 'a';
        case glyph::block: return '0';
        case glyph::bullet: return '~';
        case glyph::arrowDown: return '.';
        default: return 0;
    }
}

// What stands in for a line-drawing character the terminal does not have.
char lineDrawingInAscii(char line) {
    switch (line) {
        case 'q': return '-';
        case 'x': return '|';
        case 'a': return ':';
        case '0': return '#';
        case '~': return 'o';
        case '.': return 'v';
        default: return '+';
    }
}

// A capability without its padding ("$<5>"): delays no terminal of today needs.
std::string withoutPadding(std::string text) {
    for (std::size_t at = text.find("$<"); at != std::string::npos; at = text.find("$<", at)) {
        const std::size_t end = text.find('>', at);
        const bool padding = end != std::string::npos &&
                             text.find_first_not_of("0123456789.*/", at + 2) == end && end > at + 2;
        if (padding)
            text.erase(at, end - at + 1);
        else
            at += 2;
    }
    return text;
}

// A string capability of the terminal description, empty when it has none.
std::string capability(const char* name) {
    const char* value = tigetstr(const_cast<char*>(name));
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
    return withoutPadding(value);
}

std::string withNumbers(const std::string& format, int first, int second = 0) {
    if (format.empty()) return {};
    const char* made = tiparm(format.c_str(), first, second);
    return made != nullptr ? withoutPadding(made) : "";
}

// The keys the terminal description names, by the sequences it gives for
// them (those of keypad mode, which this backend turns on): the cursor and
// editing keys, and their modified forms (kUP5 is Ctrl+Up, kDN3 Alt+Down,
// kLFT Shift+Left, ...).
KeySequences describedKeys() {
    KeySequences keys;
    auto add = [&keys](const std::string& name, Event e) {
        const std::string sequence = capability(name.c_str());
        if (sequence.size() > 1 && sequence[0] == '\033') keys.emplace(sequence, e);
    };
    struct Plain {
        const char* name;
        int code;
        bool shift;
    };
    const Plain plain[] = {
        {"kcuu1", key::up, false},   {"kcud1", key::down, false},   {"kcuf1", key::right, false},
        {"kcub1", key::left, false}, {"khome", key::home, false},   {"kend", key::end, false},
        {"kpp", key::pageUp, false}, {"knp", key::pageDown, false}, {"kich1", key::insert, false},
        {"kdch1", key::del, false},  {"kent", key::enter, false},   {"kcbt", key::tab, true},
        {"kri", key::up, true},      {"kind", key::down, true},     {"kLFT", key::left, true},
        {"kRIT", key::right, true},  {"kHOM", key::home, true},     {"kEND", key::end, true}};
    for (const Plain& k : plain) add(k.name, Event::keyCode(k.code, k.shift));
    for (int n = 1; n <= 12; ++n) add("kf" + std::to_string(n), Event::keyCode(key::f1 + n - 1));
    struct Base {
        const char* name;
        int code;
    };
    const Base bases[] = {{"kUP", key::up},       {"kDN", key::down},   {"kLFT", key::left},
                          {"kRIT", key::right},   {"kHOM", key::home},  {"kEND", key::end},
                          {"kDC", key::del},      {"kIC", key::insert}, {"kPRV", key::pageUp},
                          {"kNXT", key::pageDown}};
    for (const Base& base : bases) {
        for (int modifier = 3; modifier <= 8; ++modifier) {
            Event e = Event::keyCode(base.code);
            const int bits = modifier - 1;
            e.shift = (bits & 1) != 0;
            e.alt = (bits & 2) != 0;
            e.ctrl = (bits & 4) != 0;
            add(std::string(base.name) + std::to_string(modifier), e);
        }
    }
    return keys;
}

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return;  // the terminal is gone; nothing more to do
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
}

// The terminal's own sequence for each line-drawing character it has ("acsc"
// pairs the VT100 character with the terminal's); 0 where it has none.
std::array<char, 128> lineDrawingSet(const std::string& pairs) {
    std::array<char, 128> set{};
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const auto line = static_cast<unsigned char>(pairs[i]);
        if (line < set.size()) set[line] = pairs[i + 1];
    }
    return set;
}

bool linuxConsole(std::string_view type) { return type.substr(0, 5) == "linux"; }

// The console's mouse server listens on this socket while it runs.
bool consoleMouseServerRuns() {
    struct stat socket {};
    return ::stat("/dev/gpmctl", &socket) == 0 && S_ISSOCK(socket.st_mode);
}

struct MouseModes {
    std::string on;
    std::string off;
};

// How the terminal is asked for mouse reports of presses, releases and the
// wheel, in a form the decoder reads (SGR 1006 or X10); none where asking
// does harm. GNU screen holds a lone Escape back, as the start of a mouse
// report, for as long as reporting is on: inside it ($STY is set) the
// keyboard alone. The Linux console reports the mouse only through its mouse
// server, so without one running it is not asked. Elsewhere a terminal that
// describes a mouse, or an xterm, is asked as its description says ("XM"),
// else in the plain xterm protocol.
MouseModes mouseModes(std::string_view type) {
    if (std::getenv("STY") != nullptr) return {};
    if (linuxConsole(type)) {
        if (!consoleMouseServerRuns()) return {};
        return {"\033[?1000h", "\033[?1000l"};
    }
    if (capability("kmous").empty() && type.find("xterm") == std::string_view::npos) return {};
    const std::string described = capability("XM");
    if (described.empty()) return {"\033[?1000h", "\033[?1000l"};
    return {withNumbers(described, 1), withNumbers(described, 0)};
}

// The delay after a lone Escape before it counts as the Escape key.
int escapeDelayMs() {
    const char* set = std::getenv("ESCDELAY");
    if (set == nullptr) return kEscapeDelayMs;
    int value = 0;
    const char* end = set + std::strlen(set);
    const auto [stop, error] = std::from_chars(set, end, value);
    return error == std::errc{} && stop == end && value >= 0 ? value : kEscapeDelayMs;
}

// Keys typed ahead that the program never read would run as commands in the
// shell it returns to.
void dropUnreadInput() {
    if (gInputFd >= 0) tcflush(gInputFd, TCIFLUSH);
}

void leaveProgramModes() {
    if (!gInProgramModes) return;
    if (gOutputFd >= 0) writeAll(gOutputFd, gLeaveSequence);
    if (gHaveTermios) tcsetattr(gInputFd, TCSADRAIN, &gShellModes);
    gInProgramModes = false;
}

void restoreAtExit() {
    if (gInProgramModes) dropUnreadInput();
    leaveProgramModes();
}

// A cell's character and what joins it as every common terminal (xterm,
// VTE, tmux, GNU screen) shows them at the cells the screen gives them:
// combining marks with their character, a flag's second regional indicator
// after the first (one cell each, or two as one). A skin tone, the rest of a
// zero-width-joiner sequence and format characters are left out: some of
// these terminals give them cells of their own and others none, and the rest
// of the row would stand where the screen does not think it is.
std::string shownInUtf8(char32_t ch, std::u32string_view marks) {
    std::u32string shown(1, ch);
    for (const char32_t mark : marks)
        if (isRegionalIndicator(mark) || (displayWidth(mark) == 0 && !isFormatCharacter(mark)))
            shown.push_back(mark);
    return toUtf8(shown);
}

constexpr int kMinimumRows = Screen::rows - 1;  // one row short still runs, through a view

bool blankRow(const Screen& screen, int row) {
    for (int c = 0; c < Screen::columns; ++c)
        if (screen.charAt(row, c) != U' ') return false;
    return true;
}

}  // namespace

// The terminal's strings, read from its description once.
struct TerminalBackend::Terminal {
    FILE* output = nullptr;
    FILE* input = nullptr;
    std::array<Style, kRoleCount> styles{};
    std::string bold;
    std::string dim;
    std::string underline;
    std::string reverse;
    std::array<std::string, 8> foregrounds{};
    std::array<std::string, 8> backgrounds{};
    std::string moveFormat;
    bool ansiMove = false;  // moveFormat is the ANSI one, ESC [ row ; column H counted from 1
    std::string clear;
    std::string clearToEnd;
    std::string showCursor;
    std::string hideCursor;
    std::string normal;
    std::string startLines;  // line-drawing set on and off
    std::string endLines;
    std::array<char, 128> lineSet{};
    // What the program's modes are switched on with (alternate screen,
    // line-drawing set, keypad, bracketed paste, mouse) and off again.
    std::string modesOn;
    std::string modesOff;
    std::string alternateOff;
    bool spareLastCell = false;  // writing the bottom-right cell would scroll

    // The steps of reading the description; each throws std::runtime_error
    // for a terminal the backend cannot work on.
    void loadDescription(const char* type);
    void readDrawing();  // cursor, clearing, attributes off, line drawing
    bool readStyles();   // each role's attributes and colours; whether in colour
    void readModes(const char* type);

    // The modes off, then the last row cleared for the shell, off the alternate screen.
    std::string leaving(int rows) const {
        return modesOff + withNumbers(moveFormat, rows - 1, 0) + clearToEnd + alternateOff;
    }
};

TerminalBackend::TerminalBackend() : TerminalBackend(Options{}) {}

TerminalBackend::TerminalBackend(const Options& options) : terminal_(std::make_unique<Terminal>()) {
    if (gBackendExists) throw std::logic_error("a terminal backend exists already");
    std::setlocale(LC_CTYPE, "");  // the terminal's character set; numbers keep the C locale
    const char* codeset = nl_langinfo(CODESET);
    utf8_ = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
    terminal_->output = options.output != nullptr ? options.output : stdout;
    terminal_->input = options.input != nullptr ? options.input : stdin;
    const char* type = options.terminalType != nullptr ? options.terminalType : std::getenv("TERM");
    terminal_->loadDescription(type);
    claimTerminal();
    terminal_->readDrawing();
    colours_ = terminal_->readStyles();
    terminal_->readModes(type);
    takeSize();
    takeTerminal();
    watchSignals(options.handleSignals);
}

void TerminalBackend::Terminal::loadDescription(const char* type) {
    const int outputFd = fileno(output);
    int error = 0;
    if (gCheckedDescription != nullptr && outputFd == STDOUT_FILENO && type != nullptr && type == gCheckedType) {
        set_curterm(gCheckedDescription);
        gCheckedDescription = nullptr;
    } else if (type == nullptr || setupterm(type, outputFd, &error) != 0) {
        throw std::runtime_error("cannot start the terminal (is TERM set?)");
    }
    moveFormat = capability("cup");
    if (moveFormat.empty()) {
        del_curterm(cur_term);
        throw std::runtime_error("the terminal cannot place its cursor");
    }
    ansiMove = moveFormat == "\033[%i%p1%d;%p2%dH";
}

void TerminalBackend::claimTerminal() {
    gBackendExists = true;
    gOutputFd = fileno(terminal_->output);
    gInputFd = fileno(terminal_->input);
    gHaveTermios = tcgetattr(gInputFd, &gShellModes) == 0;
    if (!gAtExitRegistered) {
        std::atexit(restoreAtExit);
        gAtExitRegistered = true;
    }
    gProgramModes = gShellModes;
    // Keys one by one, unechoed, Enter as typed; Ctrl+Z keeps its signal.
    gProgramModes.c_iflag &= ~static_cast<tcflag_t>(ICRNL);
    gProgramModes.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
    gProgramModes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    gProgramModes.c_lflag |= NOFLSH;  // an interrupt does not drop the output
    gProgramModes.c_cc[VMIN] = 1;
    gProgramModes.c_cc[VTIME] = 0;
    // Ctrl+S would freeze the output until Ctrl+Q: no flow control while running.
    gProgramModes.c_iflag &= ~static_cast<tcflag_t>(IXON);
    // Ctrl+C and Ctrl+\ come as keys, so that the program can ask before it ends.
    gProgramModes.c_cc[VINTR] = _POSIX_VDISABLE;
    gProgramModes.c_cc[VQUIT] = _POSIX_VDISABLE;
}

void TerminalBackend::Terminal::readDrawing() {
    clear = capability("clear");
    if (clear.empty()) clear = withNumbers(moveFormat, 0, 0) + capability("ed");
    clearToEnd = capability("el");
    showCursor = capability("cnorm");
    hideCursor = capability("civis");
    normal = capability("sgr0");
    startLines = capability("smacs");
    endLines = capability("rmacs");
    lineSet = lineDrawingSet(capability("acsc"));
    spareLastCell = tigetflag(const_cast<char*>("am")) > 0 && tigetflag(const_cast<char*>("xenl")) <= 0;
}

bool TerminalBackend::Terminal::readStyles() {
    const std::string foreground = capability("setaf");
    const std::string background = capability("setab");
    const bool colours = tigetnum(const_cast<char*>("colors")) >= 8 &&
                         tigetnum(const_cast<char*>("pairs")) >= 0 && !foreground.empty() &&
                         !background.empty();
    for (int i = 0; i < kRoleCount; ++i) {
        const Role role = static_cast<Role>(i);
        styles[static_cast<std::size_t>(i)] = colours ? colourStyle(role) : monochromeStyle(role);
    }
    bold = capability("bold");
    dim = capability("dim");
    underline = capability("smul");
    reverse = capability("rev");
    for (int colour = 0; colour < 8 && colours; ++colour) {
        foregrounds[static_cast<std::size_t>(colour)] = withNumbers(foreground, colour);
        backgrounds[static_cast<std::size_t>(colour)] = withNumbers(background, colour);
    }
    return colours;
}

void TerminalBackend::Terminal::readModes(const char* type) {
    std::string pasteOn = capability("BE");
    std::string pasteOff = capability("BD");
    if (pasteOn.empty() || pasteOff.empty()) {
        pasteOn = "\033[?2004h";  // terminals that do not know it ignore it
        pasteOff = "\033[?2004l";
    }
    const MouseModes mouse = mouseModes(type);
    alternateOff = capability("rmcup");
    const std::string keypadOff = capability("rmkx");
    modesOn = capability("smcup") + capability("enacs") + mouse.on + capability("smkx") + pasteOn;
    modesOff = mouse.off + endLines + normal + capability("op") + showCursor + pasteOff + keypadOff;
    // Whatever mode was on, off, even those this backend never asks for.
    buildResetSequence("\033[?1000l\033[?1002l\033[?1003l\033[?1006l\033[?1015l" + pasteOff + normal +
                       showCursor + keypadOff + alternateOff);
}

void TerminalBackend::watchSignals(bool handleSignals) {
    struct sigaction resize {};
    sigemptyset(&resize.sa_mask);
    resize.sa_handler = onResize;
    sigaction(SIGWINCH, &resize, &gOldResize);
    if (handleSignals) installSignalHandlers();
}

TerminalBackend::~TerminalBackend() {
    dropUnreadInput();
    leaveProgramModes();
    restoreSignalHandlers();
    sigaction(SIGWINCH, &gOldResize, nullptr);
    del_curterm(cur_term);
    gBackendExists = false;
}

void TerminalBackend::takeTerminal() {
    if (gHaveTermios) tcsetattr(gInputFd, TCSADRAIN, &gProgramModes);
    writeAll(gOutputFd, terminal_->modesOn);
    gInProgramModes = true;
}

std::vector<Event> TerminalBackend::mouseEvents(const Event& report, long now) {
    const int row = screenRow(report.row);
    const int col = report.col - offsetCol_;
    const bool onScreen = row >= 0 && row < Screen::rows && col >= 0 && col < Screen::columns;
    switch (report.kind) {
        case EventKind::mouseDown:
            buttonDown_ = true;
            if (onScreen) return {clicks_.press(row, col, now)};
            return {};
        case EventKind::mouseUp: {
            // A release without its press stands for a whole click.
            const bool pressSeen = buttonDown_;
            buttonDown_ = false;
            if (!onScreen) return {};
            if (!pressSeen) return {clicks_.press(row, col, now), Event::release(row, col)};
            return {Event::release(row, col)};
        }
        case EventKind::wheelUp:
        case EventKind::wheelDown:
            if (onScreen) return {Event::wheel(row, col, report.kind == EventKind::wheelUp)};
            return {};
        default: return {};
    }
}

void TerminalBackend::takeSize() {
    struct winsize size {};
    if (::ioctl(gOutputFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        rows_ = size.ws_row;
        columns_ = size.ws_col;
    } else if (rows_ <= 0 || columns_ <= 0) {
        // Not a terminal that tells its size: the description's, or LINES and COLUMNS where set.
        rows_ = tigetnum(const_cast<char*>("lines"));
        columns_ = tigetnum(const_cast<char*>("cols"));
        if (rows_ <= 0) rows_ = 24;
        if (columns_ <= 0) columns_ = 80;
    }
    gLeaveSequence = terminal_->leaving(rows_);  // the shell goes on at the last row
}

std::optional<Event> TerminalBackend::waitEvent() {
    for (;;) {
        if (gPendingSignal != 0) {
            const int signalNumber = gPendingSignal;
            gPendingSignal = 0;
            // An interrupt that still comes as a signal is the key Ctrl+C, unless
            // the notice, which offers it as the way out, is shown.
            if (signalNumber == SIGINT && !tooSmall_) return Event::ctrlKey(U'c');
            return Event::terminate(signalNumber);
        }
        if (gStopRequested != 0) {
            gStopRequested = 0;
            stopForJobControl();
            continue;
        }
        if (gContinued != 0) {
            gContinued = 0;
            if (!suspended_ && !continueAfterStop()) return Event::terminate(SIGHUP);
            continue;
        }
        if (!queued_.empty()) {
            Event next = queued_.front();
            queued_.pop_front();
            if (next.kind == EventKind::resize) {
                takeSize();
                next = Event::resize(rows_, columns_);
            }
            if (next.kind == EventKind::key && next.ctrl && next.ch == U'l') {
                repaintAll_ = true;  // Ctrl+L: the screen anew, whatever debris is on it
                if (havePresented_ && !suspended_) paint();
                continue;
            }
            if (tooSmall_) {
                // The notice offers q and Ctrl+C as the way out; nothing else acts unseen behind it.
                if ((next.isCharacter() && !next.alt && !next.ctrl && (next.ch == U'q' || next.ch == U'Q')) ||
                    next.isInterrupt())
                    return Event::terminate(SIGINT);
                if (next.kind != EventKind::resize && next.kind != EventKind::terminate) continue;
            }
            return next;
        }
        if (gResized != 0) {
            gResized = 0;
            // Keys typed before the change of size were typed for the old one: they go first.
            if (!queueSizeAfterWaitingInput()) return Event::terminate(SIGHUP);
            continue;
        }
        const long before = nowMs();
        if (wakeAtMs_ >= 0 && before >= wakeAtMs_) {
            wakeAtMs_ = -1;
            return Event::wakeUp();
        }
        int timeoutMs = decoder_.waiting() ? std::max(1, decoder_.msUntilDue(before)) : kPollMs;
        if (wakeAtMs_ >= 0) timeoutMs = std::min(timeoutMs, static_cast<int>(wakeAtMs_ - before));
        // The terminal is gone: end as on a hang-up instead of polling a dead input.
        if (readInput(timeoutMs) == Input::gone) return Event::terminate(SIGHUP);
    }
}

bool TerminalBackend::inputWaiting() {
    if (!queued_.empty()) return true;
    pollfd ready{fileno(terminal_->input), POLLIN, 0};
    return ::poll(&ready, 1, 0) > 0;
}

TerminalBackend::Input TerminalBackend::readInput(int timeoutMs) {
    if (!keysDescribed_) {
        // The key table is read when input is first waited for: the first frame need not wait for it.
        decoder_ = KeyDecoder(escapeDelayMs(), describedKeys(),
                              utf8_ ? CharacterDecoder{} : CharacterDecoder::ofCurrentLocale());
        keysDescribed_ = true;
    }
    const int fd = fileno(terminal_->input);
    pollfd ready{fd, POLLIN, 0};
    const int polled = ::poll(&ready, 1, timeoutMs);
    const long now = nowMs();
    if (polled < 0 && errno == EINTR) return Input::nothing;  // a signal: the caller looks at its flag
    std::vector<Event> events;
    Input result = Input::nothing;
    if (polled <= 0) {
        events = decoder_.idle(now);
    } else {
        // Everything waiting at once: a paste of any length is a few reads.
        std::array<char, 65536> bytes;
        const ssize_t got = ::read(fd, bytes.data(), bytes.size());
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) return Input::nothing;
        if (got <= 0) return Input::gone;
        events = decoder_.feed(std::string_view(bytes.data(), static_cast<std::size_t>(got)), now);
        result = Input::bytes;
    }
    for (Event& event : events) {
        if (!event.isMouse()) {
            queued_.push_back(std::move(event));
        } else if (!tooSmall_) {
            for (const Event& cell : mouseEvents(event, now)) queued_.push_back(cell);
        }
    }
    return result;
}

bool TerminalBackend::knowsTerminalType(const char* type) {
    int error = 0;
    TERMINAL* const current = cur_term;
    if (setupterm(type, STDOUT_FILENO, &error) != 0) return false;
    if (gCheckedDescription != nullptr) del_curterm(gCheckedDescription);
    gCheckedDescription = set_curterm(current);
    gCheckedType = type;
    return true;
}

void TerminalBackend::wakeAfter(int ms) { wakeAtMs_ = nowMs() + std::max(0, ms); }

void TerminalBackend::paintNotice() {
    const std::string notice = smallTerminalNotice_ ? smallTerminalNotice_(columns_, rows_) : std::string();
    std::string out = terminal_->endLines + terminal_->normal + terminal_->hideCursor + terminal_->clear;
    const auto lines = wrapWords(fromUtf8(notice), columns_);
    for (int i = 0; i < rows_ && i < static_cast<int>(lines.size()); ++i) {
        out += withNumbers(terminal_->moveFormat, i, 0);
        out += utf8_ ? toUtf8(lines[static_cast<std::size_t>(i)])
                     : plainLines(toUtf8(lines[static_cast<std::size_t>(i)]));
    }
    writeAll(gOutputFd, out);
    atRow_ = atCol_ = -1;
    roleShown_ = -1;
    linesOn_ = false;
    cursorShown_ = false;
}

void TerminalBackend::moveTo(std::string& out, int row, int col) {
    if (row == atRow_ && col == atCol_) return;
    if (terminal_->ansiMove) {
        // What tiparm would make of the ANSI format, made without interpreting it for each move.
        std::array<char, 16> digits{};
        out += "\033[";
        out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), row + 1).ptr);
        out += ';';
        out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), col + 1).ptr);
        out += 'H';
    } else {
        out += withNumbers(terminal_->moveFormat, row, col);
    }
    atRow_ = row;
    atCol_ = col;
}

void TerminalBackend::switchRole(std::string& out, int role) {
    if (role == roleShown_) return;
    const Style& to = terminal_->styles[static_cast<std::size_t>(role)];
    bool reset = roleShown_ < 0;
    std::optional<Style> from;
    if (!reset) {
        from = terminal_->styles[static_cast<std::size_t>(roleShown_)];
        // Attributes cannot be turned off one by one: those cases start from normal.
        reset = (from->bold && !to.bold) || (from->dim && !to.dim) || (from->underline && !to.underline) ||
                (from->reverse && !to.reverse);
    }
    if (reset) {
        if (linesOn_) out += terminal_->endLines;
        linesOn_ = false;
        out += terminal_->normal;
        from.reset();
    }
    if (to.bold && !(from && from->bold)) out += terminal_->bold;
    if (to.dim && !(from && from->dim)) out += terminal_->dim;
    if (to.underline && !(from && from->underline)) out += terminal_->underline;
    if (to.reverse && !(from && from->reverse)) out += terminal_->reverse;
    if (colours_) {
        if (!from || from->foreground != to.foreground)
            out += terminal_->foregrounds[static_cast<std::size_t>(to.foreground)];
        if (!from || from->background != to.background)
            out += terminal_->backgrounds[static_cast<std::size_t>(to.background)];
    }
    roleShown_ = role;
}

void TerminalBackend::paintCell(std::string& out, int row, int col, const Cell& cell) {
    const int toRow = terminalRow(row);
    const int toCol = offsetCol_ + col;
    if (terminal_->spareLastCell && toRow == rows_ - 1 && toCol == columns_ - 1) return;
    moveTo(out, toRow, toCol);
    switchRole(out, static_cast<int>(cell.role));
    const int width = last_.wideAt(row, col) ? 2 : 1;
    if (utf8_ || cell.ch < 0x80) {
        if (linesOn_) out += terminal_->endLines;
        linesOn_ = false;
        if (cell.ch == wideTail)
            out += ' ';
        else if (cell.mark != 0 && utf8_)
            out += shownInUtf8(cell.ch, last_.marks(row, col));
        else if (cell.ch < 0x80)
            out += static_cast<char>(cell.ch);
        else
            out += toUtf8(cell.ch);
    } else {
        // Without UTF-8 a box line comes from the line-drawing set; the rest in
        // the terminal's character set where it has the character, else as ASCII.
        const char drawing = lineDrawing(cell.ch);
        const char inSet = drawing != 0 ? terminal_->lineSet[static_cast<unsigned char>(drawing)] : 0;
        const bool line = inSet != 0 && !terminal_->startLines.empty();
        if (line != linesOn_) out += line ? terminal_->startLines : terminal_->endLines;
        linesOn_ = line;
        const std::string inCharset = drawing == 0 && width == 1 ? inCurrentCharset(cell.ch) : "";
        if (!inCharset.empty())
            out += inCharset;
        else if (drawing != 0)
            out += inSet != 0 ? inSet : lineDrawingInAscii(drawing);
        else
            out += asciiFallback(cell.ch);
        if (width == 2) out += ' ';  // a wide character keeps its two cells
    }
    atCol_ += width;
    if (atCol_ >= columns_) atRow_ = atCol_ = -1;  // at the margin terminals differ: place it anew
}

void TerminalBackend::paint() {
    tooSmall_ = rows_ < kMinimumRows || columns_ < Screen::columns;
    if (tooSmall_) {
        paintedRows_ = -1;  // repaint fully once it fits again
        paintNotice();
        return;
    }
    // One row short: a blank first or last row of the screen is left out, so
    // a form of 24 rows or fewer shows whole. Where neither is blank the
    // screen's last row (a maximized form's key hints) keeps the terminal's
    // last row, and the rows above it show a view that follows the attention.
    const bool shortByOne = rows_ < Screen::rows;
    const bool lastRowBlank = blankRow(last_, Screen::rows - 1);
    const bool firstRowBlank = blankRow(last_, 0);
    const bool pinned = shortByOne && !lastRowBlank && !firstRowBlank;
    viewRows_ = shortByOne ? rows_ - (pinned ? 1 : 0) : Screen::rows;
    offsetRow_ = shortByOne ? 0 : (rows_ - Screen::rows) / 2;
    offsetCol_ = (columns_ - Screen::columns) / 2;
    int top = shortByOne && !lastRowBlank ? 1 : 0;
    if (pinned) top = std::min(viewTop(last_.attention(), viewRows_, viewTop_), Screen::rows - 1 - viewRows_);
    if (rows_ != paintedRows_ || columns_ != paintedColumns_ || top != viewTop_ || pinned != pinnedLastRow_) {
        paintedRows_ = rows_;
        paintedColumns_ = columns_;
        repaintAll_ = true;
    }
    viewTop_ = top;
    pinnedLastRow_ = pinned;

    std::string out;
    out.reserve(repaintAll_ ? 8192 : 256);  // a whole frame's bytes without regrowing
    if (repaintAll_) {
        if (linesOn_) out += terminal_->endLines;
        out += terminal_->normal + terminal_->clear;  // also clears the margins around the screen
        linesOn_ = false;
        roleShown_ = -1;
        atRow_ = atCol_ = 0;
    }
    for (int r = viewTop_; r < viewTop_ + viewRows_; ++r) paintRow(out, r);
    if (pinnedLastRow_) paintRow(out, Screen::rows - 1);
    painted_ = last_;
    repaintAll_ = false;

    const auto cursor = last_.cursor();
    const int cursorRow = cursor ? terminalRow(cursor->row) : -1;
    if (cursorRow >= 0) {
        moveTo(out, cursorRow, offsetCol_ + cursor->col);
        if (!cursorShown_) out += terminal_->showCursor;
        cursorShown_ = true;
    } else if (cursorShown_) {
        out += terminal_->hideCursor;
        cursorShown_ = false;
    }
    writeAll(gOutputFd, out);
}

void TerminalBackend::paintRow(std::string& out, int r) {
    // A changed cell that is half of a wide character, now or before, takes
    // the other half along.
    std::array<bool, Screen::columns + 1> dirty{};
    for (int c = 0; c < Screen::columns; ++c) {
        const Cell& now = last_.at(r, c);
        const Cell& before = painted_.at(r, c);
        if (!repaintAll_ && last_.sameCell(painted_, r, c)) continue;
        dirty[static_cast<std::size_t>(c)] = true;
        if (c > 0 && (now.ch == wideTail || before.ch == wideTail))
            dirty[static_cast<std::size_t>(c - 1)] = true;
        if (last_.wideAt(r, c) || painted_.wideAt(r, c)) dirty[static_cast<std::size_t>(c + 1)] = true;
    }
    for (int c = 0; c < Screen::columns; ++c) {
        if (!dirty[static_cast<std::size_t>(c)]) continue;
        const Cell& cell = last_.at(r, c);
        if (c > 0 && last_.wideAt(r, c - 1)) continue;  // drawn with its character
        paintCell(out, r, c, cell);
    }
}

int TerminalBackend::terminalRow(int screenRow) const {
    if (pinnedLastRow_ && screenRow == Screen::rows - 1) return rows_ - 1;
    if (screenRow < viewTop_ || screenRow >= viewTop_ + viewRows_) return -1;
    return offsetRow_ + screenRow - viewTop_;
}

int TerminalBackend::screenRow(int terminalRow) const {
    if (pinnedLastRow_ && terminalRow == rows_ - 1) return Screen::rows - 1;
    if (terminalRow < offsetRow_ || terminalRow >= offsetRow_ + viewRows_) return -1;
    return terminalRow - offsetRow_ + viewTop_;
}

void TerminalBackend::present(const Screen& screen) {
    last_ = screen;
    havePresented_ = true;
    if (!suspended_) paint();
}

void TerminalBackend::suspend() {
    if (suspended_) return;
    leaveProgramModes();
    suspended_ = true;
}

void TerminalBackend::resume() {
    if (!suspended_) return;
    suspended_ = false;
    takeTerminalAgain();
}

void TerminalBackend::stopForJobControl() {
    suspend();
    // Stopped by the default action, here, until the shell's fg continues it.
    struct sigaction stop {};
    struct sigaction ours {};
    sigemptyset(&stop.sa_mask);
    stop.sa_handler = SIG_DFL;
    sigaction(SIGTSTP, &stop, &ours);
    raise(SIGTSTP);
    sigaction(SIGTSTP, &ours, nullptr);
    resume();
    gContinued = 0;  // resume() did what continuing asks for
}

bool TerminalBackend::queueSizeAfterWaitingInput() {
    Input got = Input::bytes;
    while (got == Input::bytes) got = readInput(0);
    if (got == Input::gone) return false;
    queued_.push_back(Event::resize(0, 0));  // the size is asked for when its turn comes
    return true;
}

bool TerminalBackend::continueAfterStop() {
    takeTerminal();
    repaintAll_ = true;
    cursorShown_ = true;
    writeAll(gOutputFd, terminal_->showCursor);
    // Keys typed while it was stopped were typed for the frame shown then: the
    // size, whatever it is now, is taken after them, and the frame for it drawn whole.
    return queueSizeAfterWaitingInput();
}

void TerminalBackend::takeTerminalAgain() {
    // Meanwhile the window may have changed size unannounced, and whatever
    // had the terminal may have switched any mode off or drawn over the frame.
    takeSize();
    takeTerminal();
    repaintAll_ = true;
    cursorShown_ = true;
    writeAll(gOutputFd, terminal_->showCursor);
    if (havePresented_) paint();
}

void TerminalBackend::clearText() {
    std::fputs(terminal_->clear.c_str(), terminal_->output);
    std::fflush(terminal_->output);
}

void TerminalBackend::writeText(std::string_view text) {
    const std::string shown = utf8_ ? std::string(text) : plainLines(text);
    std::fwrite(shown.data(), 1, shown.size(), terminal_->output);
    std::fflush(terminal_->output);
}

int TerminalBackend::runInteractiveShell() {
    const char* fromEnvironment = std::getenv("SHELL");
    const std::string shell =
        fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : "/bin/sh";

    // The shell gets the keyboard signals; this process ignores them meanwhile.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction oldInterrupt {};
    struct sigaction oldQuit {};
    struct sigaction oldStop {};
    sigaction(SIGINT, &ignore, &oldInterrupt);
    sigaction(SIGQUIT, &ignore, &oldQuit);
    sigaction(SIGTSTP, &ignore, &oldStop);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signalNumber :
         {SIGINT, SIGQUIT, SIGTSTP, SIGTERM, SIGHUP, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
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
    if (spawn(shell, child) == 0 || (shell != "/bin/sh" && spawn("/bin/sh", child) == 0)) {
        int waited = 0;
        while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
        }
        status = waited < 0 ? -1 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawnattr_destroy(&attributes);
    sigaction(SIGINT, &oldInterrupt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    sigaction(SIGTSTP, &oldStop, nullptr);
    return status;
}

}  // namespace korvast::ui
