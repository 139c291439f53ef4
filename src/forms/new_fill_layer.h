// The material, void ratio and sub-layers of the fill a print time adds.
#pragma once

#include "flow/entry_form.h"

namespace korvast {

class NewFillLayerForm : public EntryForm {
public:
    explicit NewFillLayerForm(ProjectData& data);

private:
    std::vector<FormCheck> checks() override;
    std::string loadedCaption() const override;
    void proceed() override;
    ScheduleRow& row() const;

    ui::TextBox& materialId_;
    ui::TextBox& initialVoidRatio_;
    ui::TextBox& subLayers_;
};

}  // namespace korvast
