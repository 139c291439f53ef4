#pragma once

#include <optional>
#include <vector>

#include "ui/event.h"

namespace korvast::ui {

// One result of the terminal's key reader: a character, or a function key
// number as the curses library reports it (KEY_LEFT, ...).
struct RawKey {
    bool functionKey = false;
    int value = 0;
};

// Curses function key to event; nullopt for keys the forms do not use.
// altDownKey is the terminal's code for Alt+Down, 0 if it has none.
std::optional<Event> mapFunctionKey(int curseKey, int altDownKey = 0);
// A character (control characters included, Escape excluded) to an event.
Event mapCharacter(char32_t ch);

// Turns raw keys into events. Alt+letter arrives as Escape followed by the
// letter; an Escape followed by nothing within the delay is Escape itself.
// Time is passed in, in milliseconds, so the rule is testable.
class KeyDecoder {
public:
    explicit KeyDecoder(int escapeDelayMs = 25, int altDownKey = 0)
        : escapeDelayMs_(escapeDelayMs), altDownKey_(altDownKey) {}

    std::vector<Event> feed(RawKey key, long nowMs);
    // No input arrived until nowMs: completes a pending Escape once due.
    std::vector<Event> idle(long nowMs);
    bool escapePending() const { return escapeAt_.has_value(); }
    // Milliseconds until a pending Escape is due (0 when none is pending).
    int msUntilDue(long nowMs) const;

private:
    int escapeDelayMs_;
    int altDownKey_;
    std::optional<long> escapeAt_;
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
