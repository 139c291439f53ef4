#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/event.h"
#include "text/text.h"

namespace korvast::ui {

// The key sequences a terminal description names, by their bytes
// ("\033OH" is Home on an xterm in keypad mode).
using KeySequences = std::map<std::string, Event, std::less<>>;

// A character (control characters included, Escape excluded) to an event.
Event mapCharacter(char32_t ch);

// The key event a byte that is not UTF-8 gives: a key no rule accepts and no
// box inserts, so the bad byte is refused like a refused key.
inline constexpr int invalidInputKey = 0xFFFD;

// Turns the terminal's input bytes into events; time is passed in, in
// milliseconds, so every rule is testable.
//
// - Bytes are read as UTF-8, or in the character set given; a bad byte
//   becomes one invalidInputKey and the input after it is kept.
// - Every sequence the terminal description names is its key, whatever rule
//   below it would also fit (the Linux console's Shift+Tab is ESC TAB).
// - Escape followed by nothing within the delay is Escape; followed by a
//   letter it is Alt+letter.
// - A control sequence is the key the terminal description names for it, or
//   else the key of the common variants (Home and End as screen, tmux and the
//   Linux console send them, modified arrows and function keys F1 to F12 as
//   xterm sends them, the keypad's digits), or a mouse report (SGR or X10: presses, releases and
//   wheel of the left button, at the terminal's cell, 0-based); every other
//   one is swallowed whole: CSI (ESC [ parameters, intermediates, one final
//   byte), SS3 (ESC O and one byte), OSC, DCS, SOS, PM and APC strings (to BEL
//   or ESC \), focus reports. No part of one becomes a key.
// - A bracketed paste (ESC [200~ ... ESC [201~) becomes one paste event.
class KeyDecoder {
public:
    explicit KeyDecoder(int escapeDelayMs = 25, KeySequences described = {},
                        const CharacterDecoder& characters = {})
        : escapeDelayMs_(escapeDelayMs),
          described_(std::move(described)),
          characters_(characters),
          pasteCharacters_(characters) {}

    std::vector<Event> feed(unsigned char byte, long nowMs);
    std::vector<Event> feed(std::string_view bytes, long nowMs);
    // No input arrived until nowMs: completes what is due (a pending Escape,
    // a sequence or paste cut short).
    std::vector<Event> idle(long nowMs);
    // Something waits for more input or for time to pass.
    bool waiting() const { return state_ != State::ground || characters_.pending(); }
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
        described,  // ESC and bytes that begin a key of the description
        text,
        textEscape,
        linuxFunction,
        x10Mouse,
        paste,
        pasteEnd
    };

    // One byte in each state: what it completes goes to `out`.
    void ground(unsigned char byte, std::vector<Event>& out);
    void afterEscape(unsigned char byte, std::vector<Event>& out);
    void inDescribed(long nowMs, std::vector<Event>& out);
    void inSequence(unsigned char byte, std::vector<Event>& out);  // CSI or SS3
    void inString(unsigned char byte);                             // OSC, DCS and the like
    void afterStringEscape(unsigned char byte, long nowMs, std::vector<Event>& out);
    void inX10Mouse(std::vector<Event>& out);
    void inPasteEnd(unsigned char byte, long nowMs, std::vector<Event>& out);
    void character(char32_t ch, bool alt, std::vector<Event>& out);
    void finishCsi(unsigned char final, std::vector<Event>& out);
    void finishSs3(unsigned char final, std::vector<Event>& out);
    // The key the terminal description names for the sequence just read.
    bool described(std::vector<Event>& out) const;
    // The same when no longer key of the description begins with it, so the
    // sequence is complete now.
    bool describedAndComplete(std::vector<Event>& out) const;
    // Some longer key of the description begins with the sequence just read.
    bool beginsDescribedKey() const;
    // The bytes read in the described state turned out to be no key of the
    // description: the longest key they begin with, else Alt and the first
    // byte, then the rest read afresh.
    void giveUpDescribed(long nowMs, std::vector<Event>& out);
    // A mouse report (button byte as the terminal encodes it, 0-based cell).
    static void mouseReport(int button, bool release, int row, int col, std::vector<Event>& out);
    void pasteByte(unsigned char byte);
    void endPaste(std::vector<Event>& out);
    long dueAt() const;

    int escapeDelayMs_;
    KeySequences described_;
    State state_ = State::ground;
    long lastInputAt_ = 0;
    std::string sequence_;    // the bytes of the sequence being read, after ESC (capped)
    std::string parameters_;  // its parameter bytes (capped)
    bool intermediates_ = false;
    int swallowLeft_ = 0;
    std::size_t textLength_ = 0;
    CharacterDecoder characters_;
    CharacterDecoder pasteCharacters_;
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
