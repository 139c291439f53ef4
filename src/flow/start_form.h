// The first screen: choose the kind of work.
#pragma once

#include "data/project_data.h"
#include "ui/form.h"

namespace korvast {

class StartForm : public ui::Form {
public:
    explicit StartForm(ProjectData& data);

private:
    void continueWithChoice();

    ProjectData& data_;
};

}  // namespace korvast
