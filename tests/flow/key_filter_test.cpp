#include "flow/key_filter.h"

#include <gtest/gtest.h>

namespace korvast {
namespace {

KeyStroke keyCode(int code) { return {code, false}; }
KeyStroke typed(char c) { return {static_cast<unsigned char>(c), true}; }

TEST(NumericKeyFilter, AcceptsExactlyTheNumericKeyCodes) {
    bool accepted[256] = {};
    for (int c = '0'; c <= '9'; ++c) accepted[c] = true;
    for (int c : {37, 38, 39, 40, 127, 45, 46, 16, 27, 8, 33, 34, 35, 18, int{'e'}, int{'E'}})
        accepted[c] = true;
    ProjectData data;
    for (int code = 0; code < 256; ++code) {
        numericKeyFilter(data, keyCode(code), "12");
        EXPECT_EQ(data.keyFilterStatus, accepted[code] ? "NO ERROR" : "12") << "code " << code;
    }
}

TEST(NumericKeyFilter, TypedCharactersPassOnlyWhenTheyBelongInANumber) {
    ProjectData data;
    for (char c : std::string("0123456789-.eE")) {
        numericKeyFilter(data, typed(c), "7");
        EXPECT_EQ(data.keyFilterStatus, "NO ERROR") << c;
    }
    // These share a code with an arrow, End, Page Up or Page Down; the keys pass, the characters not.
    for (char c : std::string("%&'(!\"#ad +,")) {
        numericKeyFilter(data, typed(c), "7");
        EXPECT_EQ(data.keyFilterStatus, "7") << c;
    }
}

TEST(NumericKeyFilter, RefusalRemembersTheTextBeforeTheKey) {
    ProjectData data;
    numericKeyFilter(data, typed('a'), "");
    EXPECT_EQ(data.keyFilterStatus, "");
    numericKeyFilter(data, keyCode(36) /* Home */, "3.5");
    EXPECT_EQ(data.keyFilterStatus, "3.5");
    numericKeyFilter(data, typed('-'), "1-");
    EXPECT_EQ(data.keyFilterStatus, "NO ERROR");
}

TEST(TitleKeyFilter, RefusesTheApostropheOnly) {
    ProjectData data;
    titleKeyFilter(data, typed('\''), "IT");
    EXPECT_EQ(data.keyFilterStatus, "IT");
    for (KeyStroke key : {keyCode(39) /* Right */, typed('"'), typed('a'), typed('%'), keyCode(36)}) {
        titleKeyFilter(data, key, "IT");
        EXPECT_EQ(data.keyFilterStatus, "NO ERROR") << key.code;
    }
}

TEST(FileNameKeyFilter, RefusesWildcardsAndColon) {
    ProjectData data;
    for (char c : {'*', '?', ':'}) {
        fileNameKeyFilter(data, typed(c), "A.VRK");
        EXPECT_EQ(data.keyFilterStatus, "A.VRK") << c;
    }
    for (KeyStroke key :
         {typed('a'), typed(' '), typed('\\'), typed('/'), typed('.'), typed('8'), keyCode(39)}) {
        fileNameKeyFilter(data, key, "A.VRK");
        EXPECT_EQ(data.keyFilterStatus, "NO ERROR") << key.code;
    }
}

}  // namespace
}  // namespace korvast
