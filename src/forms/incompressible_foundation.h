// The incompressible foundation beneath the compressible layers.
#pragma once

#include "flow/entry_form.h"

namespace korvast {

class IncompressibleFoundationForm : public EntryForm {
public:
    explicit IncompressibleFoundationForm(ProjectData& data);

private:
    std::vector<FormCheck> checks() override;
    void load() override;

    ui::TextBox& voidRatio_;
    ui::TextBox& permeability_;
    ui::TextBox& drainagePathLength_;
    ui::TextBox& topElevation_;
    ui::TextBox& waterTableElevation_;
    ui::TextBox& waterUnitWeight_;
    ui::TextBox& secondaryStartPressure_;
};

}  // namespace korvast
