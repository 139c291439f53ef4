#include "ui/event.h"

namespace korvast::ui {

Event Event::character(char32_t c) {
    Event e;
    e.kind = EventKind::key;
    e.code = static_cast<int>(c);
    e.ch = c;
    e.shift = c >= U'A' && c <= U'Z';
    return e;
}

Event Event::keyCode(int code, bool shift) {
    if (code == key::space) return character(U' ');
    Event e;
    e.kind = EventKind::key;
    e.code = code;
    e.shift = shift;
    return e;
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
Event mouse(EventKind kind, int row, int col) {
    Event e;
    e.kind = kind;
    e.row = row;
    e.col = col;
    return e;
}
}  // namespace

Event Event::click(int row, int col) { return mouse(EventKind::mouseDown, row, col); }
Event Event::release(int row, int col) { return mouse(EventKind::mouseUp, row, col); }
Event Event::doubleClick(int row, int col) { return mouse(EventKind::doubleClick, row, col); }
Event Event::wheel(int row, int col, bool up) {
    return mouse(up ? EventKind::wheelUp : EventKind::wheelDown, row, col);
}

Event Event::paste(std::u32string text) {
    Event e;
    e.kind = EventKind::paste;
    e.text = std::move(text);
    return e;
}

Event Event::resize(int terminalRows, int terminalColumns) {
    Event e;
    e.kind = EventKind::resize;
    e.terminalRows = terminalRows;
    e.terminalColumns = terminalColumns;
    return e;
}

Event Event::terminate(int signalNumber) {
    Event e;
    e.kind = EventKind::terminate;
    e.code = signalNumber;
    return e;
}

Event Event::wakeUp() {
    Event e;
    e.kind = EventKind::wakeUp;
    return e;
}

}  // namespace korvast::ui
