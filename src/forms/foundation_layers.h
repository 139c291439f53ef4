// The compressible foundation: the number of layers, then each layer's
// material, thickness and sub-layers.
#pragma once

#include "flow/entry_form.h"

namespace korvast {

class FoundationLayerCountForm : public EntryForm {
public:
    explicit FoundationLayerCountForm(ProjectData& data);

private:
    void proceed() override;
};

class FoundationLayerForm : public EntryForm {
public:
    explicit FoundationLayerForm(ProjectData& data);

private:
    int fieldIndex() const override;
    FieldChecks::Keep mainMenuKeeps() const override { return FieldChecks::Keep::last; }
    std::string loadedCaption() const override;
    void proceed() override;
};

}  // namespace korvast
