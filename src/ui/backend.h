#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "ui/event.h"
#include "ui/screen.h"

namespace korvast::ui {

// Where the screen is shown and events come from.
class Backend {
public:
    virtual ~Backend() = default;

    // Blocks for the next event; nullopt when the input is exhausted (only a
    // headless backend runs out).
    virtual std::optional<Event> waitEvent() = 0;
    virtual void present(const Screen& screen) = 0;
    // Asks for a wake-up event once ms milliseconds have passed, whether or
    // not other events come meanwhile; it comes once, and a later call
    // replaces the request. A headless backend never waits and sends none.
    virtual void wakeAfter(int ms) { (void)ms; }
    // Input is there already (typed ahead, or a paste that arrives as keys):
    // it can be handled before a frame is drawn, and one frame drawn after it.
    virtual bool inputWaiting() { return false; }

    // Gives the terminal back to the line-mode world (mouse reporting off,
    // normal screen, cursor shown) and takes it again with a full repaint.
    virtual void suspend() = 0;
    virtual void resume() = 0;
    virtual bool suspended() const = 0;

    // While suspended: clear the terminal, write plain text to it.
    virtual void clearText() = 0;
    virtual void writeText(std::string_view text) = 0;

    // Runs the user's $SHELL (else /bin/sh) interactively and waits for it;
    // returns its exit status, or -1 when it could not be started. Call it
    // while suspended.
    virtual int runInteractiveShell() = 0;

    // Whether the terminal shows characters beyond ASCII and box lines
    // (Braille dots, for one); drawing picks plain characters otherwise.
    virtual bool showsUnicode() const { return true; }
};

// A backend for tests: events come from a queue, presented screens and
// terminal output are recorded.
class HeadlessBackend : public Backend {
public:
    void push(const Event& event) { events_.push_back(event); }
    void pushText(std::string_view utf8);  // one character event per code point
    void pushKey(int code, bool shift = false) { push(Event::keyCode(code, shift)); }
    void pushClick(int row, int col) { push(Event::click(row, col)); }
    std::size_t pendingEvents() const { return events_.size(); }

    // The last presented screen (blank until the first present).
    const Screen& screen() const { return screen_; }
    int presentCount() const { return presents_; }

    // writeText output so far; clearText is recorded as '\f'.
    const std::string& written() const { return written_; }
    int shellRuns() const { return shellRuns_; }

    std::optional<Event> waitEvent() override;
    void present(const Screen& screen) override;
    void suspend() override;
    void resume() override;
    bool suspended() const override { return suspended_; }
    void clearText() override { written_ += '\f'; }
    void writeText(std::string_view text) override { written_ += text; }
    int runInteractiveShell() override;
    bool showsUnicode() const override { return unicode_; }
    void setShowsUnicode(bool unicode) { unicode_ = unicode; }

private:
    std::deque<Event> events_;
    bool unicode_ = true;
    Screen screen_;
    int presents_ = 0;
    std::string written_;
    int shellRuns_ = 0;
    bool suspended_ = false;
};

}  // namespace korvast::ui
