// Puts the program's forms together.
#pragma once

#include "data/project_data.h"
#include "flow/file_dialog.h"
#include "flow/recovery.h"
#include "ui/app.h"

namespace korvast {

// Registers every form of the program under its name; the forms share `data`.
// With recovery, the start form offers the copies of unsaved work it keeps.
void registerProgramForms(ui::App& app, ProjectData& data, FileRoutines routines = FileRoutines::standard(),
                          Recovery* recovery = nullptr);

}  // namespace korvast
