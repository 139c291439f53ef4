// The screens shown when the program ends or shells out to the system.
#pragma once

#include <string>
#include <vector>

namespace korvast {

namespace ui {
class App;
}

// The framed reminder shown before a shell: how to come back.
std::vector<std::string> shellFrameLines();

// The program's banner, shown on leaving and before a shell.
std::vector<std::string> bannerLines();

// Gives the terminal back, clears it and shows the frame (for the shell) and the
// banner. With endProgram the program then ends; otherwise the user's interactive
// shell runs and the forms are redrawn when it returns.
void shellOrExitScreen(ui::App& app, bool endProgram);

}  // namespace korvast
