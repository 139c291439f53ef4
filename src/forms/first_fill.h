// The first dredged fill layer: thickness, start of desiccation and print
// option, then its material, void ratio and sub-layers.
#pragma once

#include "flow/entry_form.h"

namespace korvast {

// What the first layer shares with the print times: the print options
// (stored as 1, 2, 3) and the month at which desiccation starts.
inline constexpr const char* printOptionFrameCaption = "Select Desired Print Option";
inline constexpr const char* printOptionCaptions[] = {
    "Print current void ratio, stress, and pore presure profile.", "Print only current void ratio profile.",
    "Do not print any current profile."};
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
    ui::Frame& frame_;
    ui::OptionButton& printAll_;
    ui::OptionButton& printVoidRatio_;
    ui::OptionButton& printNone_;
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
