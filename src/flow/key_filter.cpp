#include "flow/key_filter.h"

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

void decide(ProjectData& data, bool accepted, const std::string& textBefore) {
    data.keyFilterStatus = accepted ? keyAccepted : textBefore;
}

}  // namespace

void numericKeyFilter(ProjectData& data, const ui::Event& key, const std::string& textBefore) {
    decide(data, isNumericKey(key), textBefore);
}

void titleKeyFilter(ProjectData& data, const ui::Event& key, const std::string& textBefore) {
    decide(data, !(key.isCharacter() && !isTitleCharacter(key.ch)), textBefore);
}

void fileNameKeyFilter(ProjectData& data, const ui::Event& key, const std::string& textBefore) {
    const bool wildcardOrColon = key.isCharacter() && (key.ch == U'*' || key.ch == U'?' || key.ch == U':');
    decide(data, !wildcardOrColon, textBefore);
}

ui::TextBox::Validator keyRuleValidator(ProjectData& data, KeyRule rule) {
    return [&data, rule](const ui::TextEdit& edit) {
        rule(data, edit.key, toUtf8(edit.text));
        return data.keyFilterStatus == keyAccepted || !edit.changesText();
    };
}

}  // namespace korvast
