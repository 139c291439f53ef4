// How forms hand over to each other.
#pragma once

#include "data/project_data.h"
#include "ui/app.h"

namespace korvast {

// Leaves `from` for `to`: unloads the one, then shows the other.
void goTo(ui::App& app, const char* from, const char* to);

// The menu an entry form returns to in the current kind of work.
const char* menuFor(const ProjectData& data);

// The menus' quit question; Yes ends the program through the exit screen.
void askToQuit(ui::App& app, const char* menu);
// Ctrl+C and Ctrl+\ ask the same question over whatever is shown; Yes ends
// the program the same way.
void askToQuitOnInterrupt(ui::App& app);

}  // namespace korvast
