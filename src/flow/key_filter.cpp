#include "flow/key_filter.h"

namespace korvast {

namespace {

bool isNumericKey(int code) {
    return (code >= 48 && code <= 57)     // digits
           || (code >= 37 && code <= 40)  // arrows
           || code == 127 || code == 45 || code == 46 || code == 16 || code == 27 || code == 8 ||
           (code >= 33 && code <= 35)  // Page Up, Page Down, End
           || code == 18;
}

void decide(ProjectData& data, bool accepted, const std::string& textBefore) {
    data.keyFilterStatus = accepted ? keyAccepted : textBefore;
}

}  // namespace

void numericKeyFilter(ProjectData& data, int keyCode, const std::string& textBefore) {
    decide(data, isNumericKey(keyCode), textBefore);
}

void fileNameKeyFilter(ProjectData& data, int keyCode, const std::string& textBefore) {
    decide(data, keyCode != 42 && keyCode != 63 && keyCode != 58 && keyCode != 32, textBefore);
}

}  // namespace korvast
