/*
 * Builds the sentences that tell the user why a value or a paste was refused, or what a paste left
 * out. Text the user typed or pasted goes through one helper that quotes it and limits its length,
 * and counts go through another that picks singular or plural. The functions keep no state; they
 * return the finished string and leave showing it to the caller.
 */
#include "flow/messages.h"

#include <algorithm>

namespace korvast {

namespace {

// Longest part of a box's text quoted in a message.
constexpr std::size_t quotedLength = 24;

// Quotes at most 24 bytes, with "..." inside the quotes when something was cut. UTF-8 continuation
// bytes have the form 10xxxxxx: if a two-byte character lies at offsets 23 and 24 of a 30-byte
// text, the cut moves back from 24 to 23 and that character is dropped whole.
std::string quotedPart(std::string_view text) {
    std::size_t cut = std::min(text.size(), quotedLength);
    // Never inside a character: a cut sequence would show as other characters.
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    std::string quoted = "\"";
    quoted.append(text.substr(0, cut));
    if (cut < text.size()) quoted += "...";
    quoted += '"';
    return quoted;
}

std::string counted(int count, const char* thing) {
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

}  // namespace

std::string notANumberMessage(std::string_view field, std::string_view text) {
    return std::string(field) + ": " + quotedPart(text) + "\ris not a Number, Please correct it.";
}

std::string pasteRefusedMessage(int row, int column, std::string_view text, std::string_view why) {
    return "Nothing was pasted: the cell in row " + std::to_string(row) + ", column " +
           std::to_string(column) + "\rof the pasted text, " + quotedPart(text) + ", is " +
           (why.empty() ? std::string("not a Number this table can keep") : std::string(why)) + ".";
}

std::string pasteChangedMessage(std::string_view quoted, std::string_view reason) {
    return "Nothing was pasted: this box would not take\r" + quotedPart(quoted) + " as it is:\r" +
           std::string(reason);
}

std::string pasteEmptyRowMessage(int row) {
    return "Nothing was pasted: row " + std::to_string(row) +
           " of the pasted text is empty,\rand an empty row is no point.";
}

std::string headingsLeftOutNotice(std::string_view quoted) {
    return "The first row was taken as headings and left out: " + quotedPart(quoted);
}

std::string outOfSingleRangeMessage(std::string_view field, std::string_view text, std::string_view refusal) {
    return std::string(field) + ": " + quotedPart(text) + "\ris " + std::string(refusal) + ".";
}

std::string pasteLeftOutMessage(int rows, int columns) {
    std::string leftOut;
    // A count of zero drops its part: 2 and 1 give "2 rows and 1 column", 0 and 3 give "3
    // columns". At least one must be above zero, or the sentence names nothing.
    if (rows > 0) leftOut = counted(rows, "row");
    if (rows > 0 && columns > 0) leftOut += " and ";
    if (columns > 0) leftOut += counted(columns, "column");
    return "The table has no room for " + leftOut + "\rof the pasted text; they were left out.";
}

std::string pasteNotHandedOnMessage(int rows) {
    const std::string leftOut = rows == 1
                                    ? "The pasted row past point 30 was left out:"
                                    : "The " + counted(rows, "pasted row") + " past point 30 were left out:";
    return leftOut + "\rpage 2 follows only when points 1 to 29 are in use.";
}

}  // namespace korvast
