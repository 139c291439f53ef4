#include "flow/key_filter.h"

#include <gtest/gtest.h>

namespace korvast {
namespace {

TEST(NumericKeyFilter, AcceptsExactlyTheNumericCodes) {
    bool accepted[256] = {};
    for (int c = '0'; c <= '9'; ++c) accepted[c] = true;
    for (int c : {37, 38, 39, 40, 127, 45, 46, 16, 27, 8, 33, 34, 35, 18}) accepted[c] = true;
    ProjectData data;
    for (int code = 0; code < 256; ++code) {
        numericKeyFilter(data, code, "12");
        EXPECT_EQ(data.keyFilterStatus, accepted[code] ? "NO ERROR" : "12") << "code " << code;
    }
}

TEST(NumericKeyFilter, RefusalRemembersTheTextBeforeTheKey) {
    ProjectData data;
    numericKeyFilter(data, 'a', "");
    EXPECT_EQ(data.keyFilterStatus, "");
    numericKeyFilter(data, 36 /* Home */, "3.5");
    EXPECT_EQ(data.keyFilterStatus, "3.5");
    numericKeyFilter(data, 'E', "1");
    EXPECT_EQ(data.keyFilterStatus, "1");
    numericKeyFilter(data, '-', "1-");
    EXPECT_EQ(data.keyFilterStatus, "NO ERROR");
}

TEST(FileNameKeyFilter, RefusesWildcardsColonAndSpace) {
    ProjectData data;
    for (int code : {'*', '?', ':', ' '}) {
        fileNameKeyFilter(data, code, "A.VRK");
        EXPECT_EQ(data.keyFilterStatus, "A.VRK") << code;
    }
    for (int code : {int('a'), int('\\'), int('/'), int('.'), int('8'), 39}) {
        fileNameKeyFilter(data, code, "A.VRK");
        EXPECT_EQ(data.keyFilterStatus, "NO ERROR") << code;
    }
}

}  // namespace
}  // namespace korvast
