#include "flow/messages.h"

#include <gtest/gtest.h>

namespace korvast {
namespace {

// A long text is quoted in part, cut between characters: a cut UTF-8 sequence
// would show as other characters.
TEST(Messages, ALongTextIsQuotedInPartBetweenCharacters) {
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"2.65", "\"2.65\""},
        {std::string(24, '1'), "\"" + std::string(24, '1') + "\""},
        {std::string(25, '1'), "\"" + std::string(24, '1') + "...\""},
        {std::string(23, '1') + "é", "\"" + std::string(23, '1') + "...\""},
        {std::string(22, '1') + "é1", "\"" + std::string(22, '1') + "é...\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(notANumberMessage("Unit Weight", c.text), "Unit Weight: " + c.quoted + "\ris not a Number, Please correct it.")
            << c.text;
}

}  // namespace
}  // namespace korvast
