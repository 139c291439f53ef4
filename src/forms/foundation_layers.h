// The compressible foundation: the number of layers, then each layer's
// material, thickness and sub-layers.
#pragma once

#include "flow/entry_form.h"

namespace korvast {

class FoundationLayerCountForm : public EntryForm {
public:
    explicit FoundationLayerCountForm(ProjectData& data);

private:
    std::vector<FormCheck> checks() override;
    void proceed() override;

    ui::TextBox& layerCount_;
};

class FoundationLayerForm : public EntryForm {
public:
    explicit FoundationLayerForm(ProjectData& data);

private:
    std::vector<FormCheck> checks() override;
    FieldChecks::Keep mainMenuKeeps() const override { return FieldChecks::Keep::last; }
    std::string loadedCaption() const override;
    void proceed() override;
    FoundationLayer& layer() const;

    ui::TextBox& materialId_;
    ui::TextBox& thickness_;
    ui::TextBox& subLayers_;
};

}  // namespace korvast
