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
std::vector<ui::OptionButton*> addPrintOptions(EntryForm& form, int top, int height, int firstRow);

inline constexpr const char* monthMessage =
    "The Month at which Desication Starts must be an Integer\rbetween One (1) and Twelve (12)";
bool isMonth(double value);

inline constexpr HelpWords printOptionHelp{
    "Print option: what VOREN prints for this layer at the print times: 1 the current void ratio, stress and "
    "pore pressure profile, 2 only the current void ratio profile, 3 no current profile.",
    "one of the three choices."};
inline const Accepts monthOfYear{isMonth, "a whole number from 1 to 12"};
inline constexpr HelpWords monthHelp{
    .about = "Month at which desiccation starts in the layer: 1 = January to 12 = December."};
// With the rule positiveWhole.
inline constexpr HelpWords subLayersHelp{
    .about =
        "Number of sub-layers the layer is divided into for the computation; more sub-layers, finer results.",
    .acceptedNote = "; 4 to 10 are recommended"};

class FirstFillForm : public EntryForm {
public:
    explicit FirstFillForm(ProjectData& data);

private:
    int fieldIndex() const override { return 1; }
};

class FirstFillMaterialForm : public EntryForm {
public:
    explicit FirstFillMaterialForm(ProjectData& data);

private:
    int fieldIndex() const override { return 1; }
};

}  // namespace korvast
