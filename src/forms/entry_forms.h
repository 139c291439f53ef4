// The entry forms, registered under their names.
#pragma once

#include "data/project_data.h"
#include "ui/app.h"

namespace korvast {

// Registers every entry form; the forms share `data`.
void registerEntryForms(ui::App& app, ProjectData& data);

}  // namespace korvast
