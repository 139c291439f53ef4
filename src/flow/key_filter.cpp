#include "flow/key_filter.h"

namespace korvast {

namespace {

bool isMovingKeyCode(int code) {
    return (code >= 33 && code <= 35)      // Page Up, Page Down, End
           || (code >= 37 && code <= 40);  // arrows
}

bool isNumericKey(KeyStroke key) {
    const int code = key.code;
    if (isMovingKeyCode(code)) return !key.typedCharacter;
    return (code >= 48 && code <= 57)     // digits
           || code == 'e' || code == 'E'  // the exponent, as the boxes show "3.500E-08"
           || code == 127 || code == 45 || code == 46 || code == 16 || code == 27 || code == 8 || code == 18;
}

void decide(ProjectData& data, bool accepted, const std::string& textBefore) {
    data.keyFilterStatus = accepted ? keyAccepted : textBefore;
}

}  // namespace

void numericKeyFilter(ProjectData& data, KeyStroke key, const std::string& textBefore) {
    decide(data, isNumericKey(key), textBefore);
}

void titleKeyFilter(ProjectData& data, KeyStroke key, const std::string& textBefore) {
    decide(data, !(key.typedCharacter && key.code == '\''), textBefore);
}

void fileNameKeyFilter(ProjectData& data, KeyStroke key, const std::string& textBefore) {
    const int code = key.code;
    decide(data, code != 42 && code != 63 && code != 58, textBefore);
}

}  // namespace korvast
