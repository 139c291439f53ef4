/*
 * Builds the Event values that the rest of the interface consumes. Each factory fills in the
 * fields its kind uses and leaves the others at the defaults of the struct. altKey() and ctrlKey()
 * start from character(), so their events still count as characters, with a modifier added.
 */
#include "ui/event.h"

namespace korvast::ui {

Event Event::character(char32_t c) {
    return {.kind = EventKind::key, .code = static_cast<int>(c), .ch = c, .shift = c >= U'A' && c <= U'Z'};
}

Event Event::keyCode(int code, bool shift) {
    // Space goes through character() so that ch is ' ' and isCharacter() holds; isKey(key::space)
    // is therefore false for it, as isKey() needs ch to be 0.
    if (code == key::space) return character(U' ');
    return {.kind = EventKind::key, .code = code, .shift = shift};
}

Event Event::altKey(char32_t letter) {
    Event e = character(letter);
    e.alt = true;
    return e;
}

Event Event::ctrlKey(char32_t letter) {
    Event e = character(letter);
    e.ctrl = true;
    return e;
}

namespace {
Event mouse(EventKind kind, int row, int col) { return {.kind = kind, .row = row, .col = col}; }
}  // namespace

Event Event::click(int row, int col) { return mouse(EventKind::mouseDown, row, col); }
Event Event::release(int row, int col) { return mouse(EventKind::mouseUp, row, col); }
Event Event::doubleClick(int row, int col) { return mouse(EventKind::doubleClick, row, col); }
Event Event::wheel(int row, int col, bool up) {
    return mouse(up ? EventKind::wheelUp : EventKind::wheelDown, row, col);
}

Event Event::paste(std::u32string text) { return {.kind = EventKind::paste, .text = std::move(text)}; }

Event Event::resize(int terminalRows, int terminalColumns) {
    return {.kind = EventKind::resize, .terminalRows = terminalRows, .terminalColumns = terminalColumns};
}

Event Event::terminate(int signalNumber) { return {.kind = EventKind::terminate, .code = signalNumber}; }

Event Event::wakeUp() { return {.kind = EventKind::wakeUp}; }

}  // namespace korvast::ui
