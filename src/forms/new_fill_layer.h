// The material, void ratio and sub-layers of the fill a print time adds.
#pragma once

#include "flow/entry_form.h"

namespace korvast {

class NewFillLayerForm : public EntryForm {
public:
    explicit NewFillLayerForm(ProjectData& data);

private:
    int fieldIndex() const override;
    std::string loadedCaption() const override;
    void proceed() override;
};

}  // namespace korvast
