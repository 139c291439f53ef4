#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/backend.h"
#include "ui/input_decoder.h"

namespace korvast::ui {

// The terminal backend, the one owner of the terminal: it reads the
// terminal's description (terminfo), sets the tty modes, the alternate
// screen, keypad, bracketed paste and mouse reporting itself, and paints the
// screen centred in the terminal, sending
// only the cells that changed and no attribute or cursor move the terminal
// already has; a terminal one row short leaves out a blank first or last
// row, or else shows the rows around the focused control or open message box
// above the screen's last row (a maximized form's key hints); a smaller one
// a notice that q or Ctrl+C leaves. Reads the terminal's input in bulk and
// decodes it (keys, bracketed pastes, mouse reports; Ctrl+L repaints all),
// keeps flow control off, and restores the terminal on every way out:
// destruction, exit(), SIGTERM/SIGHUP/SIGQUIT/SIGPIPE (which end the event
// loop through a terminate event) and fatal signals (restored with
// async-signal-safe writes, then re-raised). Ctrl+C and Ctrl+\ arrive as
// keys; a SIGINT from elsewhere comes as the key Ctrl+C too. Ctrl+Z (SIGTSTP)
// gives the terminal back as the shell had it until the program is continued;
// on every continue, whatever stopped it, the size is read again, every mode
// set again and the whole frame drawn. The size is the terminal's own
// (TIOCGWINSZ), LINES and COLUMNS only where it tells none. Only one may exist
// at a time.
class TerminalBackend : public Backend {
public:
    struct Options {
        FILE* output = nullptr;              // default: stdout
        FILE* input = nullptr;               // default: stdin
        const char* terminalType = nullptr;  // default: $TERM
        bool handleSignals = true;
    };

    TerminalBackend();
    explicit TerminalBackend(const Options& options);  // throws std::runtime_error
    ~TerminalBackend() override;
    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    std::optional<Event> waitEvent() override;
    void present(const Screen& screen) override;
    void wakeAfter(int ms) override;
    bool inputWaiting() override;
    void suspend() override;
    void resume() override;
    bool suspended() const override { return suspended_; }
    void clearText() override;
    void writeText(std::string_view text) override;
    int runInteractiveShell() override;

    // Whether the terminal database describes the terminal type (its
    // description is kept for a backend started next on standard output).
    static bool knowsTerminalType(const char* type);

    // The words shown instead of the screen on a terminal smaller than it,
    // from the terminal's columns and rows: the program's own. None by default.
    using SmallTerminalNotice = std::function<std::string(int columns, int rows)>;
    void setSmallTerminalNotice(SmallTerminalNotice notice) { smallTerminalNotice_ = std::move(notice); }

    bool utf8() const { return utf8_; }
    bool showsUnicode() const override { return utf8_; }

private:
    struct Terminal;
    // The steps of taking the terminal: the shell's modes kept and the
    // program's prepared, the terminal's size, every mode the program runs
    // in set (at the start and on every continue), the signals watched.
    void claimTerminal();
    void takeSize();  // the terminal's own where it tells it, else LINES and COLUMNS
    void takeTerminal();
    void watchSignals(bool handleSignals);
    // After the terminal was out of the program's hands (Ctrl+Z, a shell):
    // the size again, every mode again, the whole frame.
    void takeTerminalAgain();
    // Continued after a stop from outside (kill -STOP): every mode again, the
    // keys typed meanwhile queued, then a change of size, after which the
    // frame is drawn whole; false when the input has ended.
    bool continueAfterStop();
    // Queues the input waiting, then a change of size; false when the input has ended.
    bool queueSizeAfterWaitingInput();
    void paint();
    enum class Input { nothing, bytes, gone };
    // Waits up to timeoutMs for the terminal's input and queues its events
    // (or those the decoder completes when none came); gone: the input ended.
    Input readInput(int timeoutMs);
    void paintNotice();
    // Ctrl+Z: the terminal as the shell had it, stopped until continued, then
    // taken again.
    void stopForJobControl();
    void moveTo(std::string& out, int row, int col);
    // Sends what turns the attributes shown into those of the role.
    void switchRole(std::string& out, int role);
    void paintCell(std::string& out, int row, int col, const Cell& cell);
    // The changed cells of a screen row (all of them on a full repaint).
    void paintRow(std::string& out, int row);
    // Where a screen row is shown on the terminal and the other way round;
    // -1 for one not shown.
    int terminalRow(int screenRow) const;
    int screenRow(int terminalRow) const;
    // A mouse report at a cell of the terminal as events at cells of the screen.
    std::vector<Event> mouseEvents(const Event& report, long nowMs);

    std::unique_ptr<Terminal> terminal_;
    Screen last_;
    Screen painted_;          // what the terminal shows now
    bool repaintAll_ = true;  // painted_ is not to be trusted
    bool havePresented_ = false;
    bool suspended_ = false;
    bool colours_ = false;
    bool utf8_ = false;
    KeyDecoder decoder_;
    bool keysDescribed_ = false;  // decoder_ knows the keys of the terminal's description
    ClickTracker clicks_;
    std::deque<Event> queued_;
    // What the terminal is in now, so unchanged state is not sent again
    // (-1: not known).
    int atRow_ = -1;
    int atCol_ = -1;
    int roleShown_ = -1;
    bool linesOn_ = false;
    bool cursorShown_ = true;
    int viewTop_ = 0;  // first screen row shown
    int viewRows_ = Screen::rows;
    bool pinnedLastRow_ = false;  // the screen's last row on the terminal's last
    int offsetRow_ = 0;
    int offsetCol_ = 0;
    int rows_ = 0;  // the terminal's size
    int columns_ = 0;
    int paintedRows_ = -1;
    int paintedColumns_ = -1;
    bool tooSmall_ = false;
    SmallTerminalNotice smallTerminalNotice_;
    bool buttonDown_ = false;
    long wakeAtMs_ = -1;  // when the wake-up asked for is due; -1 for none
};

}  // namespace korvast::ui
