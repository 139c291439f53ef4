/*
 * Plays queued events to the program and records the screens it presents, so that it runs without
 * a terminal.
 */
#include "ui/backend.h"

#include "text/text.h"

namespace korvast::ui {

void HeadlessBackend::pushText(std::string_view utf8) {
    for (char32_t ch : fromUtf8(utf8)) push(Event::character(ch));
}

std::optional<Event> HeadlessBackend::waitEvent() {
    // An empty queue does not block: nullopt makes App::run() return and runModal() throw.
    if (events_.empty()) return std::nullopt;
    Event next = events_.front();
    events_.pop_front();
    return next;
}

void HeadlessBackend::present(const Screen& screen) {
    screen_ = screen;
    ++presents_;
}

void HeadlessBackend::suspend() { suspended_ = true; }

void HeadlessBackend::resume() { suspended_ = false; }

int HeadlessBackend::runInteractiveShell() {
    ++shellRuns_;
    return 0;
}

}  // namespace korvast::ui
