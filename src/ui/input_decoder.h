#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/event.h"
#include "ui/text.h"

namespace korvast::ui {

// One result of the terminal's key reader: a byte of input, or a function key
// number as the curses library reports it (KEY_LEFT, ...) for a sequence it
// found in the terminal description.
struct RawKey {
    bool functionKey = false;
    int value = 0;
};

// Keys a terminal description names beyond the curses key codes (Alt+Down,
// Ctrl+Left, ...), by the number the curses library gave them.
using ExtendedKeys = std::map<int, Event>;

// Curses function key to event; nullopt for keys the forms do not use.
std::optional<Event> mapFunctionKey(int cursesKey, const ExtendedKeys& extended = {});
// A character (control characters included, Escape excluded) to an event.
Event mapCharacter(char32_t ch);

// The key event a byte that is not UTF-8 gives: a key no rule accepts and no
// box inserts, so the bad byte is refused like a refused key.
inline constexpr int invalidInputKey = 0xFFFD;

// Turns the terminal's input into events; time is passed in, in
// milliseconds, so every rule is testable.
//
// - Bytes are read as UTF-8; a bad byte becomes one invalidInputKey and the
//   input after it is kept.
// - Escape followed by nothing within the delay is Escape; followed by a
//   letter it is Alt+letter.
// - Control sequences the terminal description did not cover are decoded here
//   when they are keys (Home and End as screen, tmux and the Linux console
//   send them, modified arrows as xterm sends them, the keypad's digits) and
//   swallowed whole otherwise: CSI (ESC [ parameters, intermediates, one final
//   byte), SS3 (ESC O and one byte), OSC, DCS, SOS, PM and APC strings (to BEL
//   or ESC \), focus reports and mouse reports. No part of one becomes a key.
// - A bracketed paste (ESC [200~ ... ESC [201~) becomes one paste event.
class KeyDecoder {
public:
    explicit KeyDecoder(int escapeDelayMs = 25, ExtendedKeys extended = {})
        : escapeDelayMs_(escapeDelayMs), extended_(std::move(extended)) {}

    std::vector<Event> feed(RawKey key, long nowMs);
    // No input arrived until nowMs: completes what is due (a pending Escape,
    // a sequence or paste cut short).
    std::vector<Event> idle(long nowMs);
    // Something waits for more input or for time to pass.
    bool waiting() const { return state_ != State::ground || utf8_.pending(); }
    // Milliseconds until idle() has something to complete (0 when nothing waits).
    int msUntilDue(long nowMs) const;

    // Longest paste kept, in characters; the rest of a longer one is dropped.
    static constexpr std::size_t maxPaste = 1 << 20;
    // How long a sequence, or a paste, may pause before it is given up.
    static constexpr int sequenceTimeoutMs = 500;
    static constexpr int pasteTimeoutMs = 2000;

private:
    enum class State {
        ground,
        escape,
        csi,
        ss3,
        text,
        textEscape,
        swallowOne,
        swallowMouse,
        paste,
        pasteEnd
    };

    void ground(RawKey key, std::vector<Event>& out);
    void character(char32_t ch, bool alt, std::vector<Event>& out);
    void finishCsi(unsigned char final, std::vector<Event>& out);
    void finishSs3(unsigned char final, std::vector<Event>& out);
    void pasteByte(unsigned char byte);
    void endPaste(std::vector<Event>& out);
    long dueAt() const;

    int escapeDelayMs_;
    ExtendedKeys extended_;
    State state_ = State::ground;
    long lastInputAt_ = 0;
    std::string parameters_;  // of the sequence being read (capped)
    bool intermediates_ = false;
    int swallowLeft_ = 0;
    std::size_t textLength_ = 0;
    Utf8Decoder utf8_;
    Utf8Decoder pasteUtf8_;
    std::u32string pasted_;
    std::string pasteEndSeen_;  // of ESC [201~, after the ESC
};

// Turns mouse presses into mouseDown or, for a second press on the same cell
// within the interval, doubleClick.
class ClickTracker {
public:
    explicit ClickTracker(int doubleClickMs = 400) : intervalMs_(doubleClickMs) {}
    Event press(int row, int col, long nowMs);

private:
    int intervalMs_;
    std::optional<long> lastAt_;
    int lastRow_ = -1;
    int lastCol_ = -1;
};

// The character shown for a code point on a terminal that is not UTF-8
// (box lines are drawn with the line-drawing set instead where it exists).
char asciiFallback(char32_t ch);

}  // namespace korvast::ui
