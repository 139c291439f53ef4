// The first dredged fill layer: thickness, start of desiccation and print
// option, then its material, void ratio and sub-layers.
#pragma once

#include <vector>

#include "flow/entry_form.h"

namespace korvast {

// What the first layer shares with the print times: the print options
// (stored as 1, 2, 3) and the month at which desiccation starts.
// The frame at (top, 2) holds Option1(0) to Option1(2) from its row firstRow on,
// the first selected.
std::vector<ui::OptionButton*> addPrintOptions(ui::Form& form, int top, int height, int firstRow);

inline constexpr const char* monthMessage =
    "The Month at which Desication Starts must be an Integer\rbetween One (1) and Twelve (12)";
bool isMonth(double value);

class FirstFillForm : public EntryForm {
public:
    explicit FirstFillForm(ProjectData& data);

private:
    std::vector<FormCheck> checks() override;

    ui::TextBox& thickness_;
    ui::TextBox& desiccationStartPeriods_;
    ui::TextBox& desiccationStartMonth_;
    std::vector<ui::OptionButton*> printOptions_;
};

class FirstFillMaterialForm : public EntryForm {
public:
    explicit FirstFillMaterialForm(ProjectData& data);

private:
    std::vector<FormCheck> checks() override;

    ui::TextBox& materialId_;
    ui::TextBox& initialVoidRatio_;
    ui::TextBox& subLayers_;
};

}  // namespace korvast
