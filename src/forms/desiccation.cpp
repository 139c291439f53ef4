/*
 * Declares two forms of desiccation values, each wholly by its constructor: a table of rows ties a
 * box to a data field, its caption, its checks and its help, and the calls after it set the
 * buttons and where they lead. The first form continues to the climate form, which in turn
 * continues to the second. The second names no next form and is left through Main Menu.
 */
#include "forms/desiccation.h"

#include "data/whole_number.h"
#include "flow/form_names.h"

namespace korvast {

// Each check is given one value and sees no other box, so the two limits may be entered in either
// order of size: 3 with 5 passes as 5 with 3 does.
DesiccationForm::DesiccationForm(ProjectData& data)
    : EntryForm(data, "DREDGED FILL DESICATION PARAMETERS", 2, 7, 16, 60) {
    using enum Text;
    // The columns must leave room for the captions: one starting at column 4 and 40 wide, as in
    // row C, fills columns 4 to 43, and the boxes start at 44. A wider caption would need boxLeft
    // moved as well.
    declareRows(
        {.letterLeft = 1, .captionLeft = 4, .boxLeft = 44, .boxWidth = 13},
        {
            {Text1,
             FieldId::desiccationLimit,
             1,
             "A.",
             {{2, 1, 39, "Desication Limit:"}},
             {{aboveZero, "The Desication Limit for the Dredged Fill\rmust be a Number Greater than Zero."}},
             {.about = "Desiccation limit of the dredged fill: the state at which drying of the crust begins.",
              .unitNote = "Given on the same basis as the shrinkage limit."}},
            {Text2,
             FieldId::shrinkageLimit,
             4,
             "B.",
             {{5, 1, 39, "Shrinkage Limit:"}},
             {{aboveZero, "The Shrinkage Limit for the Dredged Fill\rmust be a Number Greater than Zero."}},
             {.about = "Shrinkage limit of the dredged fill.",
              .unitNote = "Given on the same basis as the desiccation limit.",
              .acceptedNote = " (not compared with the desiccation limit)"}},
            {Text3,
             FieldId::secondStageDepth,
             7,
             "C.",
             {{8, 2, 40, "Maximum Depth to which Second-Stage Drying will occur:"}},
             {{aboveZero,
               "The Maximum Depth at which Second-Stage Drying\rwill occur must be Greater than Zero."}},
             {.about = "Maximum depth to which second-stage drying will occur."}},
        });
    buttons(11, {{Command::Command1, EntryButton::continueButton, 2},
                 {Command::Command2, EntryButton::mainMenu, 16, 13},
                 {Command::Command4, EntryButton::database, 31},
                 {Command::Command3, EntryButton::undo, 44}});
    continueTo(formName::climate);
    databaseIs(formName::desiccationDatabase);
}

// All four values must be above zero, and the number of time periods must be whole besides. The
// captions over two lines take a height of 2, which is why the rows lie three apart.
PlacementAreaForm::PlacementAreaForm(ProjectData& data)
    : EntryForm(data, "DREDGED FILL AND PLACEMENT AREA DESICCATION PARAMETERS", 2, 8, 20, 61) {
    using enum Text;
    declareRows(
        {.letterLeft = 1, .captionLeft = 4, .boxLeft = 45, .boxWidth = 13},
        {
            {Text1,
             FieldId::evaporationEfficiency,
             2,
             "A.",
             {{2, 2, 40, "Maximum Evaporation Efficiency for Dredged Fill (efficient = 1):"}},
             {{aboveZero,
               "The Maximum Evaporation Efficiency for the\rDredged Fill must be Greater than Zero."}},
             {.about = "Maximum evaporation efficiency of the dredged fill (1 = fully efficient)."}},
            {Text2,
             FieldId::saturationAtDesiccationLimit,
             5,
             "B.",
             {{5, 2, 39, "Degree of Saturation (decimal) of Dredged Fill at Desication Limit:"}},
             {{aboveZero,
               "The Degree of Saturation of the Dredged Fill\rat Desication Limit must be Greater than "
               "Zero."}},
             {.about = "Degree of saturation of the dredged fill at the desiccation limit, as a decimal (1 = "
                       "saturated)."}},
            {Text3,
             FieldId::periodsPerMonth,
             8,
             "C.",
             {{9, 1, 40, "Number of Time Periods (days) per Month:"}},
             {{positiveWhole,
               "The Number of Time Periods per Month for the Dredged\rFill must be a Number "
               "Greater than Zero."}},
             {.about = "Number of time periods (days) in a month, linking the monthly climate to the time "
                       "periods."}},
            {Text4,
             FieldId::drainageEfficiency,
             11,
             "D.",
             {{12, 2, 29, "Surface Drainage Efficiency: (well drained = 1)"}},
             {{aboveZero,
               "The Surface Drainage Efficiency for the Dredged\rFill must be a Number Greater than Zero."}},
             {.about = "Surface drainage efficiency of the placement area (1 = well drained)."}},
        });
    buttons(15,
            {{Command::Command1, EntryButton::mainMenu, 10, 13}, {Command::Command2, EntryButton::undo, 36}});
    // Enter leaves through Main Menu; there is no cancel button.
    setDefaultButton(cancelButton());
    // Must come after the line before it, which reads the cancel button to make it the default.
    // Cleared first, there would be no button left to hand over. Both need the buttons declared
    // already.
    setCancelButton(nullptr);
    // One field stands for the whole form. Zero can mean "not entered yet" because the check on
    // row A refuses it, so an efficiency accepted here differs from zero.
    fillWhen([&data] { return data.evaporationEfficiency != 0; });
}

}  // namespace korvast
