#include "forms/desiccation.h"

#include "data/whole_number.h"
#include "flow/form_names.h"
#include "text/number_text.h"

namespace korvast {

DesiccationForm::DesiccationForm(ProjectData& data)
    : EntryForm(data, "DREDGED FILL DESICATION PARAMETERS", 2, 7, 16, 60),
      desiccationLimit_(numberBox("Text1", 1, 44, 3, 13)),
      shrinkageLimit_(numberBox("Text2", 4, 44, 3, 13)),
      secondStageDepth_(numberBox("Text3", 7, 44, 3, 13)) {
    label("Label1", 2, 1, 1, 3, "A.");
    label("Label2", 2, 4, 1, 39, "Desication Limit:");
    label("Label3", 5, 1, 1, 3, "B.");
    label("Label4", 5, 4, 1, 39, "Shrinkage Limit:");
    label("Label5", 8, 1, 1, 3, "C.");
    label("Label6", 8, 4, 2, 40, "Maximum Depth to which Second-Stage Drying will occur:");
    button(EntryButton::continueButton, "Command1", 11, 2);
    button(EntryButton::mainMenu, "Command2", 11, 16, 13);
    button(EntryButton::database, "Command4", 11, 31);
    button(EntryButton::undo, "Command3", 11, 44);
    bind({bindSingle(desiccationLimit_, FieldId::desiccationLimit,
                     [&data]() -> float& { return data.desiccationLimit; }),
          bindSingle(shrinkageLimit_, FieldId::shrinkageLimit,
                     [&data]() -> float& { return data.shrinkageLimit; }),
          bindSingle(secondStageDepth_, FieldId::secondStageDepth,
                     [&data]() -> float& { return data.secondStageDepth; })});
    continueTo(formName::climate);
    databaseIs(formName::desiccationDatabase);
}

std::vector<FormCheck> DesiccationForm::checks() {
    const double limit = value(desiccationLimit_);
    const double shrinkage = value(shrinkageLimit_);
    const double depth = value(secondStageDepth_);
    return {
        {&desiccationLimit_, [limit] { return limit > 0; },
         "The Desication Limit for the Dredged Fill\rmust be a Number Greater than Zero."},
        {&shrinkageLimit_, [shrinkage] { return shrinkage > 0; },
         "The Shrinkage Limit for the Dredged Fill\rmust be a Number Greater than Zero."},
        {&secondStageDepth_, [depth] { return depth > 0; },
         "The Maximum Depth at which Second-Stage Drying\rwill occur must be Greater than Zero."},
    };
}

PlacementAreaForm::PlacementAreaForm(ProjectData& data)
    : EntryForm(data, "DREDGED FILL AND PLACEMENT AREA DESICCATION PARAMETERS", 2, 8, 20, 61),
      evaporationEfficiency_(numberBox("Text1", 2, 45, 3, 13)),
      saturation_(numberBox("Text2", 5, 45, 3, 13)),
      periodsPerMonth_(numberBox("Text3", 8, 45, 3, 13)),
      drainageEfficiency_(numberBox("Text4", 11, 45, 3, 13)) {
    label("Label1", 2, 1, 1, 3, "A.");
    label("Label2", 2, 4, 2, 40, "Maximum Evaporation Efficiency for Dredged Fill (efficient = 1):");
    label("Label3", 5, 1, 1, 3, "B.");
    label("Label4", 5, 4, 2, 39, "Degree of Saturation (decimal) of Dredged Fill at Desication Limit:");
    label("Label5", 9, 1, 1, 3, "C.");
    label("Label6", 9, 4, 1, 40, "Number of Time Periods (days) per Month:");
    label("Label7", 12, 1, 1, 3, "D.");
    label("Label8", 12, 4, 2, 29, "Surface Drainage Efficiency: (well drained = 1)");
    // Enter leaves through Main Menu; there is no cancel button.
    auto& mainMenu = button(EntryButton::mainMenu, "Command1", 15, 10, 13);
    button(EntryButton::undo, "Command2", 15, 36);
    setDefaultButton(&mainMenu);
    setCancelButton(nullptr);
    bind({bindSingle(evaporationEfficiency_, FieldId::evaporationEfficiency,
                     [&data]() -> float& { return data.evaporationEfficiency; }),
          bindSingle(saturation_, FieldId::saturationAtDesiccationLimit,
                     [&data]() -> float& { return data.saturationAtDesiccationLimit; }),
          bindCount(periodsPerMonth_, FieldId::periodsPerMonth,
                    [&data]() -> std::int16_t& { return data.periodsPerMonth; }),
          bindSingle(drainageEfficiency_, FieldId::drainageEfficiency,
                     [&data]() -> float& { return data.drainageEfficiency; })});
    fillWhen([&data] { return data.evaporationEfficiency != 0; });
}

std::vector<FormCheck> PlacementAreaForm::checks() {
    const double efficiency = value(evaporationEfficiency_);
    const double saturation = value(saturation_);
    const double periods = value(periodsPerMonth_);
    const double drainage = value(drainageEfficiency_);
    return {
        {&evaporationEfficiency_, [efficiency] { return efficiency > 0; },
         "The Maximum Evaporation Efficiency for the\rDredged Fill must be Greater than Zero."},
        {&saturation_, [saturation] { return saturation > 0; },
         "The Degree of Saturation of the Dredged Fill\rat Desication Limit must be Greater than Zero."},
        {&periodsPerMonth_, [periods] { return isPositiveWhole(periods); },
         "The Number of Time Periods per Month for the Dredged\rFill must be a Number Greater than Zero."},
        {&drainageEfficiency_, [drainage] { return drainage > 0; },
         "The Surface Drainage Efficiency for the Dredged\rFill must be a Number Greater than Zero."},
    };
}

}  // namespace korvast
