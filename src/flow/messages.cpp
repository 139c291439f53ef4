#include "flow/messages.h"

namespace korvast {

namespace {

// Longest part of a box's text quoted in a message.
constexpr std::size_t quotedLength = 24;

}  // namespace

std::string notANumberMessage(std::string_view field, std::string_view text) {
    std::string quoted(text.substr(0, quotedLength));
    if (text.size() > quotedLength) quoted += "...";
    return std::string(field) + ": \"" + quoted + "\"\ris not a Number, Please correct it.";
}

}  // namespace korvast
