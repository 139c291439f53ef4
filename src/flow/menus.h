// The hubs of data-file work and of restart work.
#pragma once

#include "data/project_data.h"
#include "ui/form.h"

namespace korvast {

class MainMenu : public ui::Form {
public:
    explicit MainMenu(ProjectData& data);

private:
    void continueWithChoice();
    bool foundationMaterialsDefined();
    bool fillMaterialsDefined();

    ProjectData& data_;
};

class RestartMenu : public ui::Form {
public:
    explicit RestartMenu(ProjectData& data);

private:
    void continueWithChoice();

    ProjectData& data_;
};

}  // namespace korvast
