#include "ui/input_decoder.h"

#include <algorithm>

namespace korvast::ui {

// Tab, Enter and Backspace have to be picked out first: their codes 8, 9, 10 and 13 lie in the
// Ctrl+letter range and would otherwise come out as Ctrl+H, I, J and M.
Event mapCharacter(char32_t ch) {
    switch (ch) {
        case U'\t': return Event::keyCode(key::tab);
        case U'\r':
        case U'\n': return Event::keyCode(key::enter);
        case 0x08:
        case 0x7F: return Event::keyCode(key::backspace);
        case replacementCharacter: return Event::keyCode(invalidInputKey);
        default: break;
    }
    // Code 1 is Ctrl+A, so code 3 gives 'a' + 3 - 1, which is 'c'.
    if (ch >= 1 && ch <= 26) return Event::ctrlKey(U'a' + ch - 1);
    if (ch == 0x1C) return Event::ctrlKey(U'\\');
    return Event::character(ch);
}

namespace {

// The three byte classes of a control sequence do not overlap: parameters come first, then
// intermediates, then one final byte that ends it.
bool isParameter(unsigned char b) { return b >= 0x30 && b <= 0x3F; }
bool isIntermediate(unsigned char b) { return b >= 0x20 && b <= 0x2F; }
bool isFinal(unsigned char b) { return b >= 0x40 && b <= 0x7E; }
// Bounds both parameters_ and sequence_, so a sequence that never ends cannot grow them.
constexpr std::size_t kParameterCap = 32;
constexpr std::size_t kTextCap = 4096;  // an OSC or DCS string longer than this is given up

// The numbers of a parameter string such as "1;5"; missing ones are 0.
std::vector<int> numbers(const std::string& parameters) {
    // Starts with one 0, so an empty string gives {0} and ";5" gives {0, 5}. An empty result
    // therefore means private parameters and nothing else.
    std::vector<int> out(1, 0);
    for (char c : parameters) {
        if (c == ';') {
            out.push_back(0);
        } else if (c >= '0' && c <= '9') {
            // Clamping at every digit keeps the int from overflowing: the largest value ever
            // computed is 100000 * 10 + 9.
            out.back() = std::min(out.back() * 10 + (c - '0'), 100000);
        } else {
            return {};  // private parameters ('<', '?', ...): not a key
        }
    }
    return out;
}

// A key with the modifiers of xterm's parameter (2 Shift, 3 Alt, 5 Ctrl, ...).
Event modified(int code, int modifier) {
    Event e = Event::keyCode(code);
    // The parameter is the set of modifier bits plus one: 6 becomes 5, which is Shift (1) and Ctrl
    // (4). An omitted one, read as 0, means no modifiers. Bit 8 counts as Alt too.
    const int bits = modifier >= 2 ? modifier - 1 : 0;
    e.shift = (bits & 1) != 0;
    e.alt = (bits & 2) != 0 || (bits & 8) != 0;
    e.ctrl = (bits & 4) != 0;
    return e;
}

// The key of a final byte that names a cursor key (A-D, H, F).
int cursorKey(unsigned char final) {
    // 0 stands for "no key"; callers test for it, as they do with tildeKey and functionKey.
    switch (final) {
        case 'A': return key::up;
        case 'B': return key::down;
        case 'C': return key::right;
        case 'D': return key::left;
        case 'H': return key::home;
        case 'F': return key::end;
        default: return 0;
    }
}

// The key of "ESC [ n ~" (VT220 style, as screen, tmux and the Linux console send).
int tildeKey(int n) {
    // The numbering skips 16 and 22, hence the three ranges: 17 is F6 and 23 is F11. This relies
    // on the function key codes being consecutive from key::f1.
    if (n >= 11 && n <= 15) return key::f1 + n - 11;  // F1 to F5
    if (n >= 17 && n <= 21) return key::f1 + 5 + n - 17;
    if (n == 23 || n == 24) return key::f1 + 10 + n - 23;
    switch (n) {
        case 1:
        case 7: return key::home;  // 7 and 8: rxvt
        case 4:
        case 8: return key::end;
        case 2: return key::insert;
        case 3: return key::del;
        case 5: return key::pageUp;
        case 6: return key::pageDown;
        default: return 0;
    }
}

// F1 to F4 as "ESC O P" to "ESC O S" (or CSI with a modifier: "ESC [ 1 ; 2 P").
int functionKey(unsigned char final) { return final >= 'P' && final <= 'S' ? key::f1 + (final - 'P') : 0; }

// The character of the numeric keypad in application mode (ESC O p is 0, ...).
char32_t keypadCharacter(unsigned char final) {
    if (final >= 'p' && final <= 'y') return U'0' + (final - 'p');
    switch (final) {
        case 'j': return U'*';
        case 'k': return U'+';
        case 'l': return U',';
        case 'm': return U'-';
        case 'n': return U'.';
        case 'o': return U'/';
        case 'X': return U'=';
        default: return 0;
    }
}

}  // namespace

// All bytes of one read carry the same time, so a sequence that arrives in one piece is not split
// by its own timeout.
std::vector<Event> KeyDecoder::feed(std::string_view bytes, long nowMs) {
    std::vector<Event> out;
    for (char byte : bytes) {
        auto more = feed(static_cast<unsigned char>(byte), nowMs);
        if (out.empty())
            out = std::move(more);
        else
            out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

std::vector<Event> KeyDecoder::feed(unsigned char byte, long nowMs) {
    // Must come before the byte is looked at: an "a" that arrives after the escape delay gives
    // Escape and then a plain "a", while one in time gives Alt+a.
    std::vector<Event> out = idle(nowMs);
    lastInputAt_ = nowMs;
    // The byte is recorded before its handler runs, as the handlers look up sequence_ with the
    // current byte included. Past the cap bytes are still parsed but no longer recorded.
    if (state_ != State::ground && state_ != State::paste && sequence_.size() < kParameterCap)
        sequence_.push_back(static_cast<char>(byte));

    switch (state_) {
        case State::ground: ground(byte, out); break;
        case State::escape: afterEscape(byte, out); break;
        case State::described: inDescribed(nowMs, out); break;
        case State::csi:
        case State::ss3: inSequence(byte, out); break;
        case State::text: inString(byte); break;
        case State::textEscape: afterStringEscape(byte, nowMs, out); break;
        case State::linuxFunction:
            state_ = State::ground;
            if (byte >= 'A' && byte <= 'E') out.push_back(Event::keyCode(key::f1 + (byte - 'A')));
            break;
        case State::x10Mouse: inX10Mouse(out); break;
        case State::paste:
            if (byte == 27) {
                // This escape may begin the end marker, so it is held back from the text until
                // inPasteEnd has seen what follows.
                state_ = State::pasteEnd;
                pasteEndSeen_.clear();
            } else {
                pasteByte(byte);
            }
            break;
        case State::pasteEnd: inPasteEnd(byte, nowMs, out); break;
    }
    return out;
}

void KeyDecoder::afterEscape(unsigned char byte, std::vector<Event>& out) {
    // Ground is the default outcome; only the branches that expect more bytes set another state.
    state_ = State::ground;
    // sequence_ starts with the byte after the escape; the lookups put the escape back in front.
    sequence_.assign(1, static_cast<char>(byte));
    // "[" and "O" are left out because inSequence checks the described keys itself while it parses
    // them.
    if (byte != '[' && byte != 'O' && byte != 27 && byte < 0x80) {
        if (describedAndComplete(out)) return;
        if (beginsDescribedKey()) {
            state_ = State::described;
            return;
        }
    }
    if (byte >= 0x80) {
        // A byte from 0x80 up belongs to a multi-byte character, not to a sequence, so Escape is
        // reported alone and the byte is decoded as text.
        out.push_back(Event::keyCode(key::escape));
        ground(byte, out);
    } else if (byte == 27) {
        out.push_back(Event::keyCode(key::escape));  // the first of two
        state_ = State::escape;
    } else if (byte == '[') {
        state_ = State::csi;
        parameters_.clear();
        intermediates_ = false;
    } else if (byte == 'O') {
        state_ = State::ss3;
        parameters_.clear();
    } else if (byte == ']' || byte == 'P' || byte == 'X' || byte == '^' || byte == '_') {
        // These open strings that run to a terminator. They are read through and discarded so that
        // their contents do not appear as typed keys.
        state_ = State::text;
        textLength_ = 0;
    } else {
        character(byte, true, out);
    }
}

// Finishes on a key that no longer one extends, waits while a longer one is still possible, and
// otherwise replays what was read.
void KeyDecoder::inDescribed(long nowMs, std::vector<Event>& out) {
    if (describedAndComplete(out)) {
        state_ = State::ground;
    } else if (!beginsDescribedKey()) {
        giveUpDescribed(nowMs, out);
    }
}

void KeyDecoder::inSequence(unsigned char byte, std::vector<Event>& out) {
    if (describedAndComplete(out)) {
        state_ = State::ground;
        return;
    }
    if (isParameter(byte) && !intermediates_) {
        if (parameters_.size() < kParameterCap) parameters_.push_back(static_cast<char>(byte));
    } else if (isIntermediate(byte) && state_ == State::csi) {
        intermediates_ = true;
    } else if (isFinal(byte)) {
        // The state is remembered and reset before the sequence is finished, since finishCsi may
        // itself choose a new state, such as paste, which a later reset would undo.
        const State was = state_;
        state_ = State::ground;
        // A described key wins over the built-in meaning. The final byte ends the sequence, so
        // here a match counts even if a longer described key begins the same way.
        if (described(out)) return;
        if (was == State::csi)
            finishCsi(byte, out);
        else
            finishSs3(byte, out);
    } else {
        // Not part of a sequence: what was read is dropped, the key stands.
        state_ = State::ground;
        if (byte == 27)
            state_ = State::escape;
        else
            ground(byte, out);
    }
}

// The string ends at BEL or at an escape followed by a backslash. Once it exceeds kTextCap, the
// bytes after that are read as ordinary input again.
void KeyDecoder::inString(unsigned char byte) {
    if (byte == 7) {
        state_ = State::ground;
    } else if (byte == 27) {
        state_ = State::textEscape;
    } else if (++textLength_ > kTextCap) {
        state_ = State::ground;
    }
}

void KeyDecoder::afterStringEscape(unsigned char byte, long nowMs, std::vector<Event>& out) {
    if (byte == '\\') {
        state_ = State::ground;
        return;
    }
    state_ = State::escape;  // the string ended unterminated; a new sequence begins
    // With the state set to escape, the byte is read as the one after it: a string cut off by "ESC
    // [ A" still yields the Up key.
    auto more = feed(byte, nowMs);
    out.insert(out.end(), more.begin(), more.end());
}

void KeyDecoder::inX10Mouse(std::vector<Event>& out) {
    // feed has already stored the byte in sequence_, so this only counts until all three are
    // there.
    if (--swallowLeft_ > 0) return;
    state_ = State::ground;
    const std::size_t n = sequence_.size();  // "[M" and three bytes: button, column, row + 32
    if (n < 5) return;
    const int button = static_cast<unsigned char>(sequence_[n - 3]) - 32;
    // Each byte is its value plus 32 and positions count from 1, so 33 is taken off: byte 33 is
    // row or column 0. Low button bits of 3 mean a release.
    mouseReport(button, (button & 3) == 3, static_cast<unsigned char>(sequence_[n - 1]) - 33,
                static_cast<unsigned char>(sequence_[n - 2]) - 33, out);
}

void KeyDecoder::inPasteEnd(unsigned char byte, long nowMs, std::vector<Event>& out) {
    static constexpr std::string_view endMarker = "[201~";
    pasteEndSeen_.push_back(static_cast<char>(byte));
    if (endMarker.substr(0, pasteEndSeen_.size()) == pasteEndSeen_) {
        if (pasteEndSeen_.size() == endMarker.size()) endPaste(out);
        return;
    }
    // An escape inside the pasted text: it and what followed are text.
    state_ = State::paste;
    // A copy is needed because feeding the bytes back can clear pasteEndSeen_. After two escapes
    // in a row, for instance, the second is fed back and starts a new try at the marker.
    const std::string seen = pasteEndSeen_;
    for (char c : seen) {
        auto more = feed(static_cast<unsigned char>(c), nowMs);
        out.insert(out.end(), more.begin(), more.end());
    }
}

void KeyDecoder::ground(unsigned char byte, std::vector<Event>& out) {
    // While a character is incomplete the escape goes through characters_ instead, so that the
    // broken character is reported before the new sequence starts.
    if (byte == 27 && !characters_.pending()) {
        state_ = State::escape;
        return;
    }
    for (char32_t ch : characters_.feed(byte)) {
        if (ch == 27) {
            state_ = State::escape;  // after the replacement of a character cut short
            continue;
        }
        character(ch, false, out);
    }
}

bool KeyDecoder::described(std::vector<Event>& out) const {
    if (described_.empty()) return false;
    const auto found = described_.find(std::string("\033") + sequence_);
    if (found == described_.end()) return false;
    out.push_back(found->second);
    return true;
}

bool KeyDecoder::describedAndComplete(std::vector<Event>& out) const {
    // The order matters: described appends the event, so it may run only once no longer key can
    // follow.
    return !beginsDescribedKey() && described(out);
}

bool KeyDecoder::beginsDescribedKey() const {
    const std::string read = std::string("\033") + sequence_;
    // Keys that start with the bytes read sort directly after them, so looking at the first
    // greater key is enough.
    const auto after = described_.upper_bound(read);
    return after != described_.end() && after->first.size() > read.size() &&
           after->first.compare(0, read.size(), read) == 0;
}

void KeyDecoder::giveUpDescribed(long nowMs, std::vector<Event>& out) {
    // Copied because the calls to feed below overwrite sequence_.
    const std::string read = sequence_;
    state_ = State::ground;
    std::size_t used = 0;
    // The longest described key at the start wins and the rest is fed again. If "ESC a b" and "ESC
    // a b c" are described, "ESC a b x" gives the first key and then x. If only the longer one is,
    // it gives Alt+a, b and x.
    for (std::size_t length = read.size(); length > 0 && used == 0; --length) {
        // Built by appending: GCC 12 warns falsely (-Wrestrict) of the sum of two strings at -O3.
        std::string key = "\033";
        key.append(read, 0, length);
        const auto found = described_.find(key);
        if (found != described_.end()) {
            out.push_back(found->second);
            used = length;
        }
    }
    if (used == 0) {
        character(static_cast<unsigned char>(read[0]), true, out);
        used = 1;
    }
    for (char rest : std::string_view(read).substr(used)) {
        auto more = feed(static_cast<unsigned char>(rest), nowMs);
        out.insert(out.end(), more.begin(), more.end());
    }
}

void KeyDecoder::mouseReport(int button, bool release, int row, int col, std::vector<Event>& out) {
    // The low two bits name the button, 32 marks motion and 64 the wheel. The bits 4, 8 and 16 are
    // not looked at, so button 16 is reported as a plain left press.
    if ((button & 32) != 0) return;  // motion
    Event e;
    e.row = row;
    e.col = col;
    if ((button & 64) != 0) {
        if ((button & 3) > 1) return;  // wheel left and right
        e.kind = (button & 3) == 0 ? EventKind::wheelUp : EventKind::wheelDown;
    } else if (release) {
        e.kind = EventKind::mouseUp;  // X10 does not say which button; only the left one is reported
    } else if ((button & 3) == 0) {
        e.kind = EventKind::mouseDown;
    } else {
        return;  // the middle and right buttons do nothing here
    }
    out.push_back(e);
}

void KeyDecoder::character(char32_t ch, bool alt, std::vector<Event>& out) {
    Event e = mapCharacter(ch);
    // Alt is added to whatever mapCharacter made, so an escape followed by a carriage return is
    // Alt+Enter.
    if (alt) e.alt = true;
    out.push_back(e);
}

void KeyDecoder::finishCsi(unsigned char final, std::vector<Event>& out) {
    if (intermediates_) return;  // no key has intermediates
    // "[" lies in the range of final bytes, which is why this prefix arrives here as a finished
    // sequence.
    if (parameters_.empty() && final == '[') {
        state_ = State::linuxFunction;  // F1 to F5 of the Linux console: ESC [ [ A to E
        return;
    }
    if (parameters_.empty() && final == 'M') {
        state_ = State::x10Mouse;  // three bytes follow
        swallowLeft_ = 3;
        return;
    }
    if (!parameters_.empty() && parameters_[0] == '<' && (final == 'M' || final == 'm')) {
        const std::vector<int> report = numbers(parameters_.substr(1));  // SGR: button; column; row
        // Positions count from 1 and become 0-based: "<0;10;5M" is a left press at row 4, column
        // 9. A zero is refused, as it would turn into -1.
        if (report.size() == 3 && report[1] > 0 && report[2] > 0)
            mouseReport(report[0], final == 'm', report[2] - 1, report[1] - 1, out);
        return;
    }
    const std::vector<int> n = numbers(parameters_);
    if (n.empty()) return;  // other private parameters: replies
    const int modifier = n.size() > 1 ? n[1] : 1;
    if (final == '~') {
        // Start of a bracketed paste. From here on bytes are collected as text until the end
        // marker or the paste timeout.
        if (n[0] == 200) {
            state_ = State::paste;
            pasted_.clear();
            return;
        }
        // For example "3;5~" is Ctrl+Delete; a number without a key is swallowed.
        if (const int code = tildeKey(n[0])) out.push_back(modified(code, modifier));
        return;
    }
    if (const int code = cursorKey(final)) {
        out.push_back(modified(code, modifier));
        return;
    }
    // A modified F1 to F4 is "ESC [ 1 ; m P"; a cursor position reply "ESC [ row ; col R" is not a key.
    if (const int code = functionKey(final); code != 0 && n.size() == 2 && n[0] == 1 && modifier <= 16) {
        out.push_back(modified(code, modifier));
        return;
    }
    if (final >= 'a' && final <= 'd' && parameters_.empty()) {  // rxvt: Shift+arrow
        out.push_back(modified(cursorKey(static_cast<unsigned char>(final - 'a' + 'A')), 2));
        return;
    }
    if (final == 'Z') out.push_back(Event::keyCode(key::tab, true));
    // Everything else (focus reports I and O, function keys, replies) is swallowed.
}

void KeyDecoder::finishSs3(unsigned char final, std::vector<Event>& out) {
    const std::vector<int> n = numbers(parameters_);
    if (n.empty()) return;
    // The modifier is the last parameter, so "ESC O 5 P" and "ESC O 1 ; 5 P" both give Ctrl+F1.
    const int modifier = n.back() != 0 ? n.back() : 1;
    if (const int code = cursorKey(final) ? cursorKey(final) : functionKey(final)) {
        out.push_back(modified(code, modifier));
    } else if (final >= 'a' && final <= 'd') {  // rxvt: Ctrl+arrow
        out.push_back(modified(cursorKey(static_cast<unsigned char>(final - 'a' + 'A')), 5));
    } else if (final == 'M') {
        out.push_back(Event::keyCode(key::enter));
    } else if (const char32_t ch = keypadCharacter(final)) {
        out.push_back(Event::character(ch));
    }
}

void KeyDecoder::pasteByte(unsigned char byte) {
    for (char32_t ch : pasteCharacters_.feed(byte)) {
        if (ch == replacementCharacter) continue;  // a bad byte is not pasted
        // Characters beyond maxPaste are dropped, but their bytes are still consumed here and so
        // do not turn into keys.
        if (pasted_.size() < maxPaste) pasted_.push_back(ch);
    }
}

void KeyDecoder::endPaste(std::vector<Event>& out) {
    // Discards a character cut short, so that its bytes do not run into the next paste.
    pasteCharacters_.flush();
    state_ = State::ground;
    if (!pasted_.empty()) out.push_back(Event::paste(std::move(pasted_)));
    // A moved-from string has an unspecified value; clearing it makes it empty for certain.
    pasted_.clear();
}

// Has a meaning only while input is pending. What may still be a single key waits for the escape
// delay; once a parameter has been read it cannot be one, and the sequence timeout applies.
long KeyDecoder::dueAt() const {
    switch (state_) {
        case State::ground: return lastInputAt_ + sequenceTimeoutMs;  // a character cut short
        case State::escape:
        case State::described: return lastInputAt_ + escapeDelayMs_;
        case State::csi:
        case State::ss3:
            // "ESC [" or "ESC O" alone is Alt+[ or Alt+O, due as Escape is.
            return lastInputAt_ +
                   (parameters_.empty() && !intermediates_ ? escapeDelayMs_ : sequenceTimeoutMs);
        case State::paste:
        case State::pasteEnd: return lastInputAt_ + pasteTimeoutMs;
        default: return lastInputAt_ + sequenceTimeoutMs;
    }
}

std::vector<Event> KeyDecoder::idle(long nowMs) {
    std::vector<Event> out;
    if (!waiting() || nowMs < dueAt()) return out;
    switch (state_) {
        case State::ground: character(characters_.flush().front(), false, out); break;
        case State::escape: out.push_back(Event::keyCode(key::escape)); break;
        // Returns at once because the replay sets the state itself and may leave a new sequence
        // open, which the reset below would throw away.
        case State::described: giveUpDescribed(nowMs, out); return out;
        case State::csi:
        case State::ss3:
            // With parameters read, the unfinished sequence is dropped without an event, as are
            // strings and mouse reports cut short.
            if (parameters_.empty() && !intermediates_)
                character(state_ == State::csi ? U'[' : U'O', true, out);
            break;
        case State::paste:
        case State::pasteEnd: endPaste(out); break;  // the end marker never came
        default: break;
    }
    state_ = State::ground;
    return out;
}

int KeyDecoder::msUntilDue(long nowMs) const {
    // 0 means either that nothing is pending or that something is already due; the result alone
    // does not tell which.
    if (!waiting()) return 0;
    return static_cast<int>(std::max(0L, dueAt() - nowMs));
}

Event ClickTracker::press(int row, int col, long nowMs) {
    // Both presses must hit the same cell within the interval. Three quick presses give click,
    // double click, click; a press elsewhere or too late becomes the first of a new pair.
    const bool second = lastAt_ && row == lastRow_ && col == lastCol_ && nowMs - *lastAt_ <= intervalMs_;
    if (second) {
        lastAt_.reset();  // a third press starts anew
        return Event::doubleClick(row, col);
    }
    lastAt_ = nowMs;
    lastRow_ = row;
    lastCol_ = col;
    return Event::click(row, col);
}

char asciiFallback(char32_t ch) {
    if (ch < 0x80) return static_cast<char>(ch);
    switch (ch) {
        case U'\u2500':
        case U'\u2550': return '-';
        case U'\u2502':
        case U'\u2551': return '|';
        case U'\u250C':
        case U'\u2510':
        case U'\u2514':
        case U'\u2518':
        case U'\u2554':
        case U'\u2557':
        case U'\u255A':
        case U'\u255D': return '+';
        case U'\u03B1': return 'a';  // alpha
        case U'\u2022': return '*';
        case U'\u25BC': return 'v';
        case U'\u2591': return ':';
        case U'\u2588': return '#';
        case U'\u2026': return '~';
        default: return '?';
    }
}

}  // namespace korvast::ui
