/*
 * Writes card text into a buffer sized ahead, where length_ marks the end of what is written and
 * the rest is spare. Each call asks room() for space, writes there and then moves length_ on;
 * finish() cuts off the spare part.
 */
#include "data/card_lines.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "data/file_number.h"

namespace korvast {

CardLines::CardLines(std::size_t expectedLength) { text_.resize(expectedLength); }

char* CardLines::room(std::size_t needed) {
    // At least doubling keeps regrowth rare. A resize can move the text, so pointers from an
    // earlier call no longer hold.
    if (text_.size() - length_ < needed) text_.resize(std::max(2 * text_.size(), length_ + needed));
    return text_.data() + length_;
}

void CardLines::endLine() {
    if (!lineOpen_) return;
    std::memcpy(room(2), "\r\n", 2);
    length_ += 2;
    lineOpen_ = false;
}

void CardLines::titleLine(const std::string& title, int fileKind, int continuationOption) {
    line();
    // The 3 covers two apostrophes and the blank after them.
    char* out = room(title.size() + 3 + 2 * fileNumberMaxLength);
    *out++ = '\'';
    out = std::copy(title.begin(), title.end(), out);
    *out++ = '\'';
    *out++ = ' ';
    out = putFileInteger(out, fileKind) - 1;  // without its trailing blank
    *out++ = ' ';
    out = putFileInteger(out, continuationOption) - 1;
    length_ = static_cast<std::size_t>(out - text_.data());
}

CardLines& CardLines::line() {
    endLine();
    integer(nextCard_++);
    lineOpen_ = true;
    return *this;
}

CardLines& CardLines::number(float value) {
    // The value is still written; only the flag records it.
    if (!std::isfinite(value)) allFinite_ = false;
    length_ = static_cast<std::size_t>(putFileNumber(room(fileNumberMaxLength), value) - text_.data());
    return *this;
}

CardLines& CardLines::integer(int value) {
    length_ = static_cast<std::size_t>(putFileInteger(room(fileNumberMaxLength), value) - text_.data());
    return *this;
}

std::string CardLines::finish() {
    endLine();
    text_.resize(length_);
    // The text is moved out, so this must be the last call.
    return std::move(text_);
}

}  // namespace korvast
