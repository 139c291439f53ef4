#include "forms/incompressible_foundation.h"

#include "flow/form_names.h"

namespace korvast {

IncompressibleFoundationForm::IncompressibleFoundationForm(ProjectData& data)
    : EntryForm(data, "PROPERTIES OF INCOMPRESIBLE FOUNDATION LAYER", 0, 3, 25, 73),
      voidRatio_(numberBox("Text1", 1, 36, 3, 15)),
      permeability_(numberBox("Text2", 4, 36, 3, 15)),
      drainagePathLength_(numberBox("Text3", 7, 36, 3, 15)),
      topElevation_(numberBox("Text4", 10, 36, 3, 15)),
      waterTableElevation_(numberBox("Text5", 13, 36, 3, 15)),
      waterUnitWeight_(numberBox("Text6", 16, 36, 3, 15)),
      secondaryStartPressure_(numberBox("Text7", 19, 36, 3, 15)) {
    const char* letters[] = {"A.", "B.", "C.", "D.", "E.", "F.", "G."};
    for (int i = 0; i < IncompressibleFoundation::elementCount; ++i)
        addElement<ui::Label>("Letter", i, 2 + 3 * i, 2, 1, 3).setCaption(letters[i]);
    label("Label1", 2, 5, 1, 27, "Void Ratio:");
    label("Label2", 5, 5, 1, 28, "Permeability:");
    label("Label3", 8, 5, 2, 30, "Length of Drainage Path in Incompressible Foundation:");
    label("Label4", 11, 5, 2, 30, "Elevation at the Top of Incompressible Foundation:");
    label("Label5", 14, 5, 2, 30, "Elevation of External Water Table:");
    label("Label6", 17, 5, 1, 26, "Unit Weight of Water:");
    label("Label7", 20, 5, 3, 31,
          "Excess Pore-Water Pressure at which Secondary Compression Starts in any Material:");
    button(EntryButton::continueButton, "Command1", 2, 54);
    button(EntryButton::mainMenu, "Command2", 6, 54);
    button(EntryButton::undo, "Command3", 10, 54);
    std::vector<BoxBinding> boxes;
    ui::TextBox* inOrder[] = {
        &voidRatio_,           &permeability_,    &drainagePathLength_,    &topElevation_,
        &waterTableElevation_, &waterUnitWeight_, &secondaryStartPressure_};
    const char* fields[] = {"voidRatio",           "permeability",    "drainagePathLength",    "topElevation",
                            "waterTableElevation", "waterUnitWeight", "secondaryStartPressure"};
    for (int e = 1; e <= IncompressibleFoundation::elementCount; ++e)
        boxes.push_back(bindSingle(*inOrder[e - 1], fields[e - 1], [&data, e]() -> float& {
            return data.incompressibleFoundation.element(e);
        }));
    bind(std::move(boxes));
    fillWhen([&data] { return data.incompressibleFoundation.voidRatio != 0; });
    continueTo(formName::firstFill);
}

void IncompressibleFoundationForm::load() {
    EntryForm::load();
    // Without secondary compression there is no pressure to enter; the box is still checked.
    if (data.secondaryCompression == 0) secondaryStartPressure_.setVisible(false);
}

std::vector<FormCheck> IncompressibleFoundationForm::checks() {
    const double voidRatio = value(voidRatio_);
    const double permeability = value(permeability_);
    const double drainagePath = value(drainagePathLength_);
    const double unitWeight = value(waterUnitWeight_);
    const double pressure = value(secondaryStartPressure_);
    return {
        {&voidRatio_, [voidRatio] { return voidRatio > 0; },
         "The Void Ratio of the Incompressible Foundation\rLayer must be a Number Greater than Zero."},
        {&permeability_, [permeability] { return permeability > 0; },
         "The Permeability of the Incompressible Foundation\rLayer must be a Number Greater than Zero."},
        {&drainagePathLength_, [drainagePath] { return drainagePath > 0; },
         "The Length of Drainage Path of the Incompressible Foundation\rLayer must be a Number Greater than "
         "Zero."},
        {&waterUnitWeight_, [unitWeight] { return unitWeight > 0; },
         "The Unit Weight of Water in the Incompressible Foundation\rLayer must be a Number Greater than "
         "Zero."},
        {&secondaryStartPressure_, [pressure] { return pressure >= 0; },
         "The Excess Pore Presure at which Secondary Compression\rwill Start in any Layer can't be Lower "
         "than Zero."},
    };
}

}  // namespace korvast
