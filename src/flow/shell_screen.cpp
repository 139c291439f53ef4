/*
 * Composes two blocks of text and shows them on a terminal the forms have let go of. The builders
 * hold no state and touch no screen; the routine that does joins their lines into a single write.
 * Shelling out resumes the terminal and redraws afterwards, while ending the program returns
 * without doing either.
 */
#include "flow/shell_screen.h"

#include "text/text.h"
#include "ui/app.h"

namespace korvast {

namespace {

const std::string frameIndent(15, ' ');

}  // namespace

std::vector<std::string> shellFrameLines() {
    // The sides stand 42 columns apart, so the reminder of 32 characters needs 5 blanks on each
    // side (5 + 32 + 5) to meet them.
    const std::string side = frameIndent + "║" + std::string(42, ' ') + "║";
    return {"",
            "",
            frameIndent + "╔" + repeated("═", 42) + "╗",
            side,
            frameIndent + "║" + std::string(5, ' ') + "Type 'Exit' to Return to KORVAST" +
                std::string(5, ' ') + "║",
            side,
            frameIndent + "╚" + repeated("═", 42) + "╝",
            "",
            ""};
}

std::vector<std::string> bannerLines() {
    return {std::string(21, ' ') + "KORVAST Iteractive Data Program",
            "",
            "",
            std::string(16, ' ') + "The developers of the KORVAST project",
            std::string(20, ' ') + "KORVAST dredged fill data tools",
            std::string(20, ' ') + "The KORVAST project",
            std::string(20, ' ') + "Version 1.0"};
}

void shellOrExitScreen(ui::App& app, bool endProgram) {
    ui::Backend& terminal = app.backend();
    terminal.suspend();
    terminal.clearText();
    std::string text;
    if (!endProgram)
        for (const std::string& line : shellFrameLines()) text += line + "\n";
    for (const std::string& line : bannerLines()) text += line + "\n";
    terminal.writeText(text);
    if (endProgram) {
        app.quit();
        return;
    }
    terminal.runInteractiveShell();
    terminal.resume();
    app.redraw();
}

}  // namespace korvast
