#include "ui/input_decoder.h"

#include <curses.h>

#include <algorithm>

namespace korvast::ui {

std::optional<Event> mapFunctionKey(int curseKey, int altDownKey) {
    if (altDownKey != 0 && curseKey == altDownKey) {
        Event e = Event::keyCode(key::down);
        e.alt = true;
        return e;
    }
    switch (curseKey) {
        case KEY_LEFT: return Event::keyCode(key::left);
        case KEY_RIGHT: return Event::keyCode(key::right);
        case KEY_UP: return Event::keyCode(key::up);
        case KEY_DOWN: return Event::keyCode(key::down);
        case KEY_SLEFT: return Event::keyCode(key::left, true);
        case KEY_SRIGHT: return Event::keyCode(key::right, true);
        case KEY_SR: return Event::keyCode(key::up, true);
        case KEY_SF: return Event::keyCode(key::down, true);
        case KEY_HOME: return Event::keyCode(key::home);
        case KEY_END: return Event::keyCode(key::end);
        case KEY_SHOME: return Event::keyCode(key::home, true);
        case KEY_SEND: return Event::keyCode(key::end, true);
        case KEY_PPAGE: return Event::keyCode(key::pageUp);
        case KEY_NPAGE: return Event::keyCode(key::pageDown);
        case KEY_IC: return Event::keyCode(key::insert);
        case KEY_DC: return Event::keyCode(key::del);
        case KEY_BACKSPACE: return Event::keyCode(key::backspace);
        case KEY_ENTER: return Event::keyCode(key::enter);
        case KEY_BTAB: return Event::keyCode(key::tab, true);
        default: break;
    }
    if (curseKey >= KEY_F(1) && curseKey <= KEY_F(12)) return Event::keyCode(key::f1 + curseKey - KEY_F(1));
    return std::nullopt;
}

Event mapCharacter(char32_t ch) {
    switch (ch) {
        case U'\t': return Event::keyCode(key::tab);
        case U'\r':
        case U'\n': return Event::keyCode(key::enter);
        case 0x08:
        case 0x7F: return Event::keyCode(key::backspace);
        default: break;
    }
    if (ch >= 1 && ch <= 26) return Event::ctrlKey(U'a' + ch - 1);
    return Event::character(ch);
}

std::vector<Event> KeyDecoder::feed(RawKey key, long nowMs) {
    std::vector<Event> out = idle(nowMs);
    const bool escape = !key.functionKey && key.value == 27;
    if (escapeAt_) {
        escapeAt_.reset();
        if (escape) {
            out.push_back(Event::keyCode(key::escape));  // the first of two
            escapeAt_ = nowMs;
            return out;
        }
        if (key.functionKey) {
            out.push_back(Event::keyCode(key::escape));
        } else {
            Event e = mapCharacter(static_cast<char32_t>(key.value));
            e.alt = true;
            out.push_back(e);
            return out;
        }
    } else if (escape) {
        escapeAt_ = nowMs;
        return out;
    }
    if (key.functionKey) {
        if (auto mapped = mapFunctionKey(key.value, altDownKey_)) out.push_back(*mapped);
    } else {
        out.push_back(mapCharacter(static_cast<char32_t>(key.value)));
    }
    return out;
}

std::vector<Event> KeyDecoder::idle(long nowMs) {
    std::vector<Event> out;
    if (escapeAt_ && nowMs - *escapeAt_ >= escapeDelayMs_) {
        escapeAt_.reset();
        out.push_back(Event::keyCode(key::escape));
    }
    return out;
}

int KeyDecoder::msUntilDue(long nowMs) const {
    if (!escapeAt_) return 0;
    return static_cast<int>(std::max(0L, *escapeAt_ + escapeDelayMs_ - nowMs));
}

Event ClickTracker::press(int row, int col, long nowMs) {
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
