/*
 * Collects the seven values that describe the incompressible foundation, then leads on to the
 * first dredged fill layer. The constructor declares one row per value, with its checks and help,
 * and names the next form, so no proceed of its own is needed. Loading is extended in one respect:
 * the pressure at which secondary compression starts is hidden when secondary compression is not
 * simulated. There is a single such foundation, so nothing here depends on data.currentIndex.
 */
#include "forms/incompressible_foundation.h"

#include "flow/form_names.h"

namespace korvast {

IncompressibleFoundationForm::IncompressibleFoundationForm(ProjectData& data)
    : EntryForm(data, "PROPERTIES OF INCOMPRESIBLE FOUNDATION LAYER", 0, 3, 25, 73) {
    using enum Text;
    constexpr const char* anyElevation = "any number, negative ones included.";
    // The two elevations have no range check, because a level below the datum is a valid negative
    // number. The void ratio, permeability, drainage path and unit weight must be above zero. The
    // pressure in the last row may also be 0, so a stored 0 does not hold the user up while that
    // box is out of sight.
    declareRows(
        {.letterLeft = 2, .captionLeft = 5, .boxLeft = 36, .boxWidth = 15},
        {
            {Text1,
             FieldId::foundationVoidRatio,
             1,
             "A.",
             {{2, 1, 27, "Void Ratio:"}},
             {{aboveZero,
               "The Void Ratio of the Incompressible Foundation\rLayer must be a Number Greater "
               "than Zero."}},
             {.about = "Void ratio of the incompressible foundation."}},
            {Text2,
             FieldId::foundationPermeability,
             4,
             "B.",
             {{5, 1, 28, "Permeability:"}},
             {{aboveZero,
               "The Permeability of the Incompressible Foundation\rLayer must be a Number "
               "Greater than Zero."}},
             {.about = "Permeability of the incompressible foundation, through which the layers above drain."}},
            {Text3,
             FieldId::drainagePathLength,
             7,
             "C.",
             {{8, 2, 30, "Length of Drainage Path in Incompressible Foundation:"}},
             {{aboveZero,
               "The Length of Drainage Path of the Incompressible Foundation\rLayer must be a "
               "Number Greater than Zero."}},
             {.about = "Length of the drainage path in the incompressible foundation."}},
            {Text4,
             FieldId::topElevation,
             10,
             "D.",
             {{11, 2, 30, "Elevation at the Top of Incompressible Foundation:"}},
             {},
             {"Elevation at the top of the incompressible foundation: the base on which the compressible "
              "layers stand.",
              anyElevation, "Measured from the same datum as the water table."}},
            {Text5,
             FieldId::waterTableElevation,
             13,
             "E.",
             {{14, 2, 30, "Elevation of External Water Table:"}},
             {},
             {"Elevation of the external water table.", anyElevation,
              "Measured from the same datum as the top of the incompressible foundation."}},
            {Text6,
             FieldId::waterUnitWeight,
             16,
             "F.",
             {{17, 1, 26, "Unit Weight of Water:"}},
             {{aboveZero,
               "The Unit Weight of Water in the Incompressible Foundation\rLayer must be a Number "
               "Greater than Zero."}},
             {.about = "Unit weight of water (62.4 with pounds and feet, 9.81 with kilonewtons and metres)."}},
            {Text7,
             FieldId::secondaryStartPressure,
             19,
             "G.",
             {{20, 3, 31,
               "Excess Pore-Water Pressure at which Secondary Compression Starts in any Material:"}},
             {{zeroOrMore,
               "The Excess Pore Presure at which Secondary Compression\rwill Start in any "
               "Layer can't be Lower than Zero."}},
             {"Excess pore-water pressure at which secondary compression starts in any material; shown only "
              "while secondary compression is simulated."}},
        });
    // The boxes start at row 1 and follow every 3 rows down to row 19 of a form 25 rows high, so
    // the buttons stand beside them instead of below. The boxes end at column 36 + 15 = 51, which
    // leaves column 54 free for the buttons.
    button(EntryButton::continueButton, Command::Command1, 2, 54);
    button(EntryButton::mainMenu, Command::Command2, 6, 54);
    button(EntryButton::undo, Command::Command3, 10, 54);
    // An accepted void ratio is above zero, so a stored 0 means that this form has not been
    // completed yet.
    fillWhen([&data] { return data.incompressibleFoundation.voidRatio != 0; });
    continueTo(formName::firstFill);
}

void IncompressibleFoundationForm::load() {
    // The base class fills the boxes first; what follows changes only whether the last one is
    // seen, not what it holds.
    EntryForm::load();
    // Without secondary compression there is no pressure to enter; the box is still checked.
    if (data.secondaryCompression == 0) box(Text::Text7).setVisible(false);
}

}  // namespace korvast
