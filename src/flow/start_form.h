// The first screen: choose the kind of work.
#pragma once

#include "data/project_data.h"
#include "flow/recovery.h"
#include "ui/form.h"

namespace korvast {

class StartForm : public ui::Form {
public:
    // With recovery, the first showing offers the copies of unsaved work.
    explicit StartForm(ProjectData& data, Recovery* recovery = nullptr);

private:
    void continueWithChoice();

    ProjectData& data_;
    Recovery* recovery_;
    std::vector<ui::OptionButton*> choices_;  // in the order of the hand-overs
};

}  // namespace korvast
