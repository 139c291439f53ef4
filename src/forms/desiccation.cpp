/*
 * Lays out two data entry forms from tables of rows, each row joining a box to a project data
 * field, its caption, its check and its help words. The first form leads to the climate form,
 * which in turn leads to the second, where the sequence ends. The forms have no methods of their
 * own beyond their constructors: filling, checking and storing are left to the entry form they
 * derive from.
 */
#include "forms/desiccation.h"

#include "data/whole_number.h"
#include "flow/form_names.h"

namespace korvast {

DesiccationForm::DesiccationForm(ProjectData& data)
    : EntryForm(data, "DREDGED FILL DESICATION PARAMETERS", 2, 7, 16, 60) {
    using enum Text;
    // A caption may take 40 columns at most: starting at column 4 it then ends at 43, just before
    // the box at 44. The caption of row C is longer than that and so is given two lines. The
    // checks look at one field at a time; nothing compares the two limits with each other.
    declareRows(
        {.letterLeft = 1, .captionLeft = 4, .boxLeft = 44, .boxWidth = 13},
        {
            {Text1,
             FieldId::desiccationLimit,
             1,
             "A.",
             {{2, 1, 39, "Desication Limit:"}},
             {{isPositive, "The Desication Limit for the Dredged Fill\rmust be a Number Greater than Zero."}},
             {"Desiccation limit of the dredged fill: the state at which drying of the crust begins.",
              "greater than 0.", "Given on the same basis as the shrinkage limit."}},
            {Text2,
             FieldId::shrinkageLimit,
             4,
             "B.",
             {{5, 1, 39, "Shrinkage Limit:"}},
             {{isPositive, "The Shrinkage Limit for the Dredged Fill\rmust be a Number Greater than Zero."}},
             {"Shrinkage limit of the dredged fill.",
              "greater than 0 (not compared with the desiccation limit).",
              "Given on the same basis as the desiccation limit."}},
            {Text3,
             FieldId::secondStageDepth,
             7,
             "C.",
             {{8, 2, 40, "Maximum Depth to which Second-Stage Drying will occur:"}},
             {{isPositive,
               "The Maximum Depth at which Second-Stage Drying\rwill occur must be Greater than Zero."}},
             {"Maximum depth to which second-stage drying will occur.", "greater than 0."}},
        });
    buttons(11, {{Command::Command1, EntryButton::continueButton, 2},
                 {Command::Command2, EntryButton::mainMenu, 16, 13},
                 {Command::Command4, EntryButton::database, 31},
                 {Command::Command3, EntryButton::undo, 44}});
    // The climate form comes between this form and the placement area form, so the next name here
    // is not that of the other class below.
    continueTo(formName::climate);
    databaseIs(formName::desiccationDatabase);
}

PlacementAreaForm::PlacementAreaForm(ProjectData& data)
    : EntryForm(data, "DREDGED FILL AND PLACEMENT AREA DESICCATION PARAMETERS", 2, 8, 20, 61) {
    using enum Text;
    // The box starts one column further right than on the first form, which leaves a blank column
    // after a 40-column caption. Row C alone asks for a whole number, as it counts periods; the
    // other three accept fractions such as 0.75.
    declareRows(
        {.letterLeft = 1, .captionLeft = 4, .boxLeft = 45, .boxWidth = 13},
        {
            {Text1,
             FieldId::evaporationEfficiency,
             2,
             "A.",
             {{2, 2, 40, "Maximum Evaporation Efficiency for Dredged Fill (efficient = 1):"}},
             {{isPositive,
               "The Maximum Evaporation Efficiency for the\rDredged Fill must be Greater than Zero."}},
             {"Maximum evaporation efficiency of the dredged fill (1 = fully efficient).",
              "greater than 0."}},
            {Text2,
             FieldId::saturationAtDesiccationLimit,
             5,
             "B.",
             {{5, 2, 39, "Degree of Saturation (decimal) of Dredged Fill at Desication Limit:"}},
             {{isPositive,
               "The Degree of Saturation of the Dredged Fill\rat Desication Limit must be Greater than "
               "Zero."}},
             {"Degree of saturation of the dredged fill at the desiccation limit, as a decimal (1 = "
              "saturated).",
              "greater than 0."}},
            {Text3,
             FieldId::periodsPerMonth,
             8,
             "C.",
             {{9, 1, 40, "Number of Time Periods (days) per Month:"}},
             {{isPositiveWhole,
               "The Number of Time Periods per Month for the Dredged\rFill must be a Number "
               "Greater than Zero."}},
             {"Number of time periods (days) in a month, linking the monthly climate to the time periods.",
              "a whole number greater than 0."}},
            {Text4,
             FieldId::drainageEfficiency,
             11,
             "D.",
             {{12, 2, 29, "Surface Drainage Efficiency: (well drained = 1)"}},
             {{isPositive,
               "The Surface Drainage Efficiency for the Dredged\rFill must be a Number Greater than Zero."}},
             {"Surface drainage efficiency of the placement area (1 = well drained).", "greater than 0."}},
        });
    // There is no Continue button and no next form is named, because the sequence ends here. The
    // buttons have to be made before the default button is set below, which looks one of them up.
    buttons(15,
            {{Command::Command1, EntryButton::mainMenu, 10, 13}, {Command::Command2, EntryButton::undo, 36}});
    // Enter leaves through Main Menu; there is no cancel button.
    setDefaultButton(cancelButton());
    // Must follow the line above, which still reads the cancel button; cleared first, it would
    // leave the form without a default button too.
    setCancelButton(nullptr);
    // One field can stand for the whole form: its check refuses zero, so a zero efficiency means
    // that it has not been entered yet.
    fillWhen([&data] { return data.evaporationEfficiency != 0; });
}

}  // namespace korvast
