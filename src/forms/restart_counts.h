// The counts of restart work: new dredged fill material types and new layers.
#pragma once

#include "flow/entry_form.h"

namespace korvast {

class NewFillMaterialCountForm : public EntryForm {
public:
    explicit NewFillMaterialCountForm(ProjectData& data);

private:
    std::vector<FormCheck> checks() override;
    void proceed() override;
    void toMenu(bool stored) override;

    ui::TextBox& count_;
};

class NewFillLayerCountForm : public EntryForm {
public:
    explicit NewFillLayerCountForm(ProjectData& data);

private:
    std::vector<FormCheck> checks() override;
    void proceed() override;
    void toMenu(bool stored) override;

    ui::TextBox& count_;
};

}  // namespace korvast
