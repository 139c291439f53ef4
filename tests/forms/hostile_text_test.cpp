// Text from a file, a file name or a database reaches the screen only as
// visible characters: an escape sequence in it never acts on the terminal.
#include <unistd.h>

#include "forms_fixture.h"

namespace korvast {
namespace {

// An ESC[2J clears the screen, an OSC retitles the terminal, a tab shifts the columns.
const std::string hostile = "X\x1b[2J\x1b]0;owned\x07\tY";
const std::string shownHostile = "X\u241B[2J\u241B]0;owned\u2407\u2409Y";

// Any byte the terminal would take as a command: C0, DEL, or C1 (as UTF-8).
bool holdsControls(const std::string& screen) {
    for (std::size_t i = 0; i < screen.size(); ++i) {
        const auto byte = static_cast<unsigned char>(screen[i]);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F) return true;
        if (byte == 0xC2 && i + 1 < screen.size() && static_cast<unsigned char>(screen[i + 1]) < 0xA0)
            return true;
    }
    return false;
}

class HostileText : public FormCaseTest {
protected:
    void expectShownSafely(const std::string& fragment) {
        ASSERT_FALSE(terminal.screens.empty());
        for (const std::string& screen : terminal.screens) EXPECT_FALSE(holdsControls(screen)) << screen;
        EXPECT_NE(terminal.screenWith(fragment), "") << terminal.screens.back();
    }
};

TEST_F(HostileText, ADatabaseSiteLineKeepsItsColumns) {
    databases.write("FDESICAT.DAT", "1\n" + hostile + "\n1 52\n1 5.4 2.3 1.6\n2\nPLAIN\n2 18\n2 1 1 1\n");
    show(formName::desiccationDatabase);
    expectShownSafely(shownHostile);
    // The plasticity indexes stay in one column under their heading.
    const auto first = app.screen().find("52");
    const auto plain = app.screen().find("18");
    ASSERT_TRUE(first && plain);
    EXPECT_EQ(first->col, plain->col);
}

TEST_F(HostileText, ATitleFromTheFileIsShownSafelyAndKeptByteForByte) {
    // \x82 is "\u00E9" in the code page 437 of older files.
    data.title = "CAF\x82 " + hostile;
    show(formName::problemDescription);
    expectShownSafely("CAF\u00E9 " + shownHostile);
    standIn(formName::executionData);
    pressContinue();
    run();
    EXPECT_EQ(data.title, "CAF\x82 " + hostile);
}

TEST_F(HostileText, AFileNameInTheFileDialog) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(databases.path());
    const std::string name = "evil\x1b]0;owned\x07\x1b[2J.vrk";
    databases.write(name, "x");
    showFileDialog(app, dialogMode::openData);
    app.redraw();
    std::filesystem::current_path(previous);
    expectShownSafely("evil\u241B]0;owned\u2407\u241B[2");  // cut by the list
}

}  // namespace
}  // namespace korvast
