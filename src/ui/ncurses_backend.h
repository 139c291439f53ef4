#pragma once

#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/backend.h"
#include "ui/input_decoder.h"

namespace korvast::ui {

// The terminal backend. Paints the screen centred in the terminal (a short
// notice while the terminal is smaller than 80x25), turns keys and mouse into
// events, and restores the terminal on every way out: destruction, exit(),
// SIGINT/SIGTERM/SIGHUP (which end the event loop through a terminate event)
// and fatal signals (restored with async-signal-safe writes, then re-raised).
// Only one may exist at a time.
class NcursesBackend : public Backend {
public:
    struct Options {
        FILE* output = nullptr;              // default: stdout
        FILE* input = nullptr;               // default: stdin
        const char* terminalType = nullptr;  // default: $TERM
        bool handleSignals = true;
    };

    NcursesBackend();
    explicit NcursesBackend(const Options& options);  // throws std::runtime_error
    ~NcursesBackend() override;
    NcursesBackend(const NcursesBackend&) = delete;
    NcursesBackend& operator=(const NcursesBackend&) = delete;

    std::optional<Event> waitEvent() override;
    void present(const Screen& screen) override;
    void suspend() override;
    void resume() override;
    bool suspended() const override { return suspended_; }
    void clearText() override;
    void writeText(std::string_view text) override;
    int runInteractiveShell() override;

    bool utf8() const { return utf8_; }
    bool showsUnicode() const override { return utf8_; }

private:
    struct Terminal;
    void paint();
    bool inputEnded() const;
    void paintNotice();
    std::vector<Event> readMouse(long nowMs);
    // One mouse report (screen cell of the terminal, button state) as events.
    std::vector<Event> mouseEvents(int y, int x, unsigned long buttonState, long nowMs);

    std::unique_ptr<Terminal> terminal_;
    Screen last_;
    Screen painted_;          // what the curses library holds now
    bool repaintAll_ = true;  // painted_ is not to be trusted
    bool havePresented_ = false;
    bool suspended_ = false;
    bool colours_ = false;
    bool utf8_ = false;
    KeyDecoder decoder_;
    ClickTracker clicks_;
    std::deque<Event> queued_;
    int offsetRow_ = 0;
    int offsetCol_ = 0;
    int paintedRows_ = -1;
    int paintedColumns_ = -1;
    bool tooSmall_ = false;
    bool buttonDown_ = false;
};

}  // namespace korvast::ui
