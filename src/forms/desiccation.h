// The desiccation parameters: the dredged fill's limits and drying depth, and
// the parameters of the fill and the placement area.
#pragma once

#include "flow/entry_form.h"

namespace korvast {

class DesiccationForm : public EntryForm {
public:
    explicit DesiccationForm(ProjectData& data);

private:
    std::vector<FormCheck> checks() override;

    ui::TextBox& desiccationLimit_;
    ui::TextBox& shrinkageLimit_;
    ui::TextBox& secondStageDepth_;
};

// The last form of the data-file sequence: Main Menu is its default button.
class PlacementAreaForm : public EntryForm {
public:
    explicit PlacementAreaForm(ProjectData& data);

private:
    std::vector<FormCheck> checks() override;

    ui::TextBox& evaporationEfficiency_;
    ui::TextBox& saturation_;
    ui::TextBox& periodsPerMonth_;
    ui::TextBox& drainageEfficiency_;
};

}  // namespace korvast
