/*
 * Checks the text shown around a shell session, first as data and then in use. The frame and
 * banner builders are compared line by line, so their spacing is fixed to the cell. The last test
 * then runs the whole screen on a recording terminal: frame, banner and shell in order, after
 * which the form shown before and the project data must be as they were.
 */
#include "flow/shell_screen.h"

#include <gtest/gtest.h>

#include "program_fixture.h"

namespace korvast {
namespace {

class ShellScreenTest : public ProgramTest {};

TEST_F(ShellScreenTest, FrameIsFortyFourWideFromColumnSixteen) {
    std::vector<std::string> frame = shellFrameLines();
    std::string doubleLine;
    // The line-drawing character takes several bytes in UTF-8, so the fill constructor of
    // std::string cannot repeat it. With the two corners, 42 of them make the 44 cells.
    for (int i = 0; i < 42; ++i) doubleLine += "═";
    const std::string indent(15, ' ');
    ASSERT_EQ(frame.size(), 9u);
    EXPECT_EQ(frame[0], "");
    EXPECT_EQ(frame[1], "");
    EXPECT_EQ(frame[2], indent + "╔" + doubleLine + "╗");
    EXPECT_EQ(frame[3], indent + "║" + std::string(42, ' ') + "║");
    EXPECT_EQ(frame[4], indent + "║     Type 'Exit' to Return to KORVAST     ║");
    EXPECT_EQ(frame[5], frame[3]);
    EXPECT_EQ(frame[6], indent + "╚" + doubleLine + "╝");
    EXPECT_EQ(frame[7], "");
    EXPECT_EQ(frame[8], "");
}

TEST_F(ShellScreenTest, BannerNamesTheProjectAndVersion) {
    std::vector<std::string> banner = bannerLines();
    ASSERT_EQ(banner.size(), 7u);
    EXPECT_EQ(banner[0], std::string(21, ' ') + "KORVAST Iteractive Data Program");
    EXPECT_EQ(banner[1], "");
    EXPECT_EQ(banner[2], "");
    EXPECT_EQ(banner[3].find_first_not_of(' '), 16u);
    EXPECT_EQ(banner[4].find_first_not_of(' '), 20u);
    EXPECT_EQ(banner[5].find_first_not_of(' '), 20u);
    EXPECT_NE(banner[3].find("KORVAST"), std::string::npos);
    EXPECT_EQ(banner[6], std::string(20, ' ') + "Version 1.0");
}

TEST_F(ShellScreenTest, ShellShowsFrameThenBannerRunsTheShellAndRedraws) {
    show(formName::mainMenu);
    data.title = "KEPT";
    int presentsBefore = terminal.presentCount();
    shellOrExitScreen(app, false);
    const std::string& written = terminal.written();
    std::size_t frame = written.find("Type 'Exit' to Return to KORVAST");
    std::size_t banner = written.find("KORVAST Iteractive Data Program");
    ASSERT_NE(frame, std::string::npos);
    ASSERT_NE(banner, std::string::npos);
    EXPECT_EQ(written.front(), '\f');
    // Both positions are offsets into one stream of written text, so the smaller one was written
    // earlier.
    EXPECT_LT(frame, banner);
    EXPECT_EQ(terminal.shellRuns(), 1);
    EXPECT_FALSE(terminal.suspended());
    EXPECT_GT(terminal.presentCount(), presentsBefore);
    EXPECT_FALSE(app.quitRequested());
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_EQ(data.title, "KEPT");
}

}  // namespace
}  // namespace korvast
