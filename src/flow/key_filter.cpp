/*
 * Decides which keys and pasted characters a text box accepts, and words the reasons for refusals.
 * A rule leaves its verdict in data.keyFilterStatus and keyRuleValidator reads it back right after
 * the call, so the field tells of the latest decision only. Numeric boxes add a character map and
 * a notice on top of that validator. The map, the paste reasons and pastedDecimalSeparator share
 * one file-wide switch for the decimal comma.
 */
#include "flow/key_filter.h"

#include <cstdlib>
#include <cstring>

#include <langinfo.h>
#include <locale.h>

#include "data/title_rule.h"
#include "text/text.h"

namespace korvast {

namespace {

bool isNumericKey(const ui::Event& key) {
    if (key.isCharacter()) {
        const char32_t ch = key.ch;
        return (ch >= U'0' && ch <= U'9') || ch == U'-' || ch == U'.'  //
               || ch == U'e' || ch == U'E'  // the exponent, as the boxes show "3.500E-08"
               || ch == 0x7F;
    }
    // Only keys that carry no character are judged by code, so "'" cannot pass as the moving key
    // whose code it shares. Home is not listed; keyRuleValidator still lets it through because it
    // changes no text.
    switch (key.code) {
        case ui::key::left:
        case ui::key::up:
        case ui::key::right:
        case ui::key::down:
        case ui::key::pageUp:
        case ui::key::pageDown:
        case ui::key::end:
        case ui::key::insert:
        case ui::key::del:
        case ui::key::backspace:
        case ui::key::shift:
        case ui::key::alt:
        case ui::key::escape: return true;
        default: return false;
    }
}

// Read at each use rather than captured, so a change also reaches boxes made earlier.
bool decimalComma = false;

void decide(ProjectData& data, bool accepted, const std::string& textBefore) {
    data.keyFilterStatus = accepted ? keyAccepted : textBefore;
}

}  // namespace

void numericKeyFilter(ProjectData& data, const ui::Event& key, const std::string& textBefore) {
    decide(data, isNumericKey(key), textBefore);
}

// A key without a character passes whatever its code.
void titleKeyFilter(ProjectData& data, const ui::Event& key, const std::string& textBefore) {
    decide(data, !(key.isCharacter() && !isTitleCharacter(key.ch)), textBefore);
}

void fileNameKeyFilter(ProjectData& data, const ui::Event& key, const std::string& textBefore) {
    const bool wildcardOrColon = key.isCharacter() && (key.ch == U'*' || key.ch == U'?' || key.ch == U':');
    decide(data, !wildcardOrColon, textBefore);
}

// The validator keeps a reference to `data`, which must outlive the box.
ui::TextBox::Validator keyRuleValidator(ProjectData& data, KeyRule rule) {
    return [&data, rule](const ui::TextEdit& edit) {
        rule(data, edit.key, toUtf8(edit.text));
        return data.keyFilterStatus == keyAccepted || !edit.changesText();
    };
}

// The first variable that is set and not empty decides alone: with LC_ALL empty and LC_NUMERIC
// naming a German locale, LANG is not looked at. If the system lacks the named locale, the answer
// is false and no later variable is tried.
bool userLocaleWritesDecimalComma() {
    const char* name = nullptr;
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            name = value;
            break;
        }
    }
    if (name == nullptr) return false;
    const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return false;
    // The radix string belongs to `locale`, so it is compared before the locale is freed.
    const bool comma = std::strcmp(nl_langinfo_l(RADIXCHAR, locale), ",") == 0;
    freelocale(locale);
    return comma;
}

void setDecimalCommaInBoxes(bool comma) { decimalComma = comma; }

DecimalSeparator pastedDecimalSeparator() {
    return decimalComma ? DecimalSeparator::comma : DecimalSeparator::point;
}

// Quoted and appended piece by piece: GCC 12 warns, wrongly, of joined strings in Release builds.
std::string quotedCharacter(char32_t ch) {
    std::string quoted = "\"";
    quoted += escapeUnprintable(toUtf8(ch));
    quoted += '"';
    return quoted;
}

std::string refusedKeyNotice(char32_t ch) {
    std::string notice = quotedCharacter(ch);
    notice += ch == U',' ? " refused: the decimal point is \".\""
                         : " refused: a number box takes digits, \".\", \"-\", \"e\" and \"E\"";
    return notice;
}

void makeNumericBox(ui::TextBox& box, ProjectData& data, std::function<void(const std::string&)> tell) {
    box.setValidator([&data, rule = keyRuleValidator(data, numericKeyFilter),
                      tell = std::move(tell)](const ui::TextEdit& edit) {
        const bool accepted = rule(edit);
        // Refused pastes give no notice here, and `tell` may be empty.
        if (!accepted && !edit.pasted && edit.key.isCharacter() && tell) tell(refusedKeyNotice(edit.key.ch));
        return accepted;
    });
    box.setCharacterMap([](char32_t ch) { return ch == U',' && decimalComma ? U'.' : ch; });
}

// The checks run from the broadest cause to the narrowest, and the first that applies gives the
// reason. Line breaks at the end are dropped before looking for one, so they are not blamed for
// another fault.
std::string changedPasteReason(const ui::TextBox& box, std::u32string_view pasted, bool holdsNumber) {
    if (box.wouldTakeWhole(pasted)) return {};
    while (!pasted.empty() && (pasted.back() == U'\n' || pasted.back() == U'\r')) pasted.remove_suffix(1);
    for (const char32_t ch : pasted)
        if (ch < U' ' || (ch >= 0x7F && ch < 0xA0))
            return ch != U'\t' && ch != U'\n' && ch != U'\r' ? "it holds a control character."
                   : holdsNumber                             ? "a box takes one number, not cells or lines."
                                                             : "a box takes one line, not cells or lines.";
    // Counted in characters, not UTF-8 bytes, with the selection taken off because the paste
    // replaces it: 8 held, 3 selected and 6 pasted make 11.
    const int length =
        static_cast<int>(fromUtf8(box.text()).size()) - box.selLength() + static_cast<int>(pasted.size());
    if (length > box.maxLength())
        return "the box holds at most " + std::to_string(box.maxLength()) + " characters.";
    // Each character is tried alone, after the same comma mapping as in the box. With the decimal
    // comma off, "1,5" stops at the "," and gets the decimal point reason.
    for (const char32_t ch : pasted)
        if (!box.wouldKeepAll(std::u32string(1, holdsNumber && decimalComma && ch == U',' ? U'.' : ch)))
            return holdsNumber && ch == U','
                       ? "the decimal point is \".\"."
                       : quotedCharacter(ch).append(holdsNumber ? " is no part of a number." : " is refused in this box.");
    // Reached when each character would be kept by itself and the length fits, yet the paste as a
    // whole would not go in unchanged.
    return "the box would change it.";
}

}  // namespace korvast
