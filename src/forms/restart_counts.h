// The counts of restart work: new dredged fill material types and new layers.
#pragma once

#include "flow/entry_form.h"

namespace korvast {

class NewFillMaterialCountForm : public EntryForm {
public:
    explicit NewFillMaterialCountForm(ProjectData& data);

private:
    void proceed() override;
    void toMenu(bool stored) override;
};

class NewFillLayerCountForm : public EntryForm {
public:
    explicit NewFillLayerCountForm(ProjectData& data);

private:
    void proceed() override;
    void toMenu(bool stored) override;
};

}  // namespace korvast
