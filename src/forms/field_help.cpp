#include "forms/field_help.h"

#include "data/field_catalogue.h"
#include "flow/form_names.h"

namespace korvast {

namespace {

// The program keeps no units: the numbers reach VOREN as typed, so the fields
// that meet in one equation must be given in one system of units. Each unit
// line names its kind of unit and what it is in the two usual systems: feet,
// days, pounds per square foot (water 62.4 pounds per cubic foot), or metres,
// days, kilonewtons per square metre (water 9.81 kilonewtons per cubic metre).
const char* unitLine(FieldId id) {
    switch (fieldEntry(id).unit) {
        case UnitKind::none: return "Unit: none, a pure number, the same in feet and in metres.";
        case UnitKind::length:
            return "Unit: a length, in feet or in metres; the one length unit of every thickness, elevation, "
                   "drainage path and drying depth (and of the length in the permeabilities).";
        case UnitKind::stress:
            return "Unit: a stress, in pounds per square foot (with feet) or kilonewtons per square metre "
                   "(with "
                   "metres); the one stress unit of the effective stresses of every table and the excess "
                   "pore-water pressure of the incompressible foundation.";
        case UnitKind::velocity:
            return "Unit: a velocity, length per time period: feet per day or metres per day, in the length "
                   "unit of the thicknesses; the same in every table and in the incompressible foundation.";
        case UnitKind::time:
            return "Unit: a time, in time periods: days, with feet as with metres; the unit of every print "
                   "time, desiccation start and of the periods per month.";
        case UnitKind::unitWeight:
            return "Unit: a unit weight, force per volume: pounds per cubic foot (water 62.4) with feet, or "
                   "kilonewtons per cubic metre (water 9.81) with metres, the force being that of the stress "
                   "unit of the tables.";
        case UnitKind::depthPerMonth:
            return "Unit: a depth of water per month, in feet or in metres per month.";
    }
    return "";
}

// Which card holds a value, in words.
const char* dataCardWords(DataCard card, bool firstFillRow) {
    switch (card) {
        case DataCard::none: return "";
        case DataCard::title: return "card 100";
        case DataCard::executionOption: return "card 101";
        case DataCard::incompressibleFoundation: return "card 102";
        case DataCard::counts: return "card 103";
        case DataCard::foundationLayer: return "the layer's card (card 103 + i for layer i)";
        case DataCard::material:
            return "the material's card (the material cards follow the foundation layer cards from card 104 "
                   "on, each followed by the cards of its table)";
        case DataCard::tablePoint:
            return "the point's own card, r cards after its material's card for point r (the table's cards "
                   "follow the material card)";
        case DataCard::printTimeCount: return "the print-time count card, after the last material's table";
        case DataCard::printTime:
            if (firstFillRow)
                return "the first fill card, just after the card with the number of print times (which "
                       "follows the last material's table)";
            return "the print time's card, k cards after the first fill card for print time k";
        case DataCard::desiccation: return "the desiccation card, just after the last print time card";
        case DataCard::month:
            return "the month's card (the 12 monthly cards follow the desiccation card, January first)";
        case DataCard::last: return "the last card of the file, after the 12 monthly cards";
    }
    return "";
}

const char* restartCardWords(RestartCard card) {
    switch (card) {
        case RestartCard::none:
        case RestartCard::title: return "";  // as in the data file
        case RestartCard::counts: return "card 101";
        case RestartCard::material:
            return "the material's card (the material cards follow card 101, each followed by the cards of "
                   "its table)";
        case RestartCard::tablePoint: return "the point's own card, r cards after its material's card";
        case RestartCard::newFillLayer:
            return "the layer's card, k cards after the last new material's table for layer k";
    }
    return "";
}

// The place of a value on its card; on card 100 the numbers follow the title.
std::string placeWords(DataCard card, int position) {
    if (card == DataCard::title)
        return position == 1 ? "between the apostrophes" : ordinalNumber(position - 1);
    return ordinalNumber(position);
}

enum class ScheduleRow { printTime, firstFill };

// The "which card" lines of a field's help, from the catalogue.
std::string whereWritten(FieldId id, ScheduleRow row = ScheduleRow::printTime) {
    const FieldEntry& entry = fieldEntry(id);
    const bool firstFill = row == ScheduleRow::firstFill;
    if (entry.dataCard == DataCard::none && entry.restartCard == RestartCard::none)
        return "Data file: no card of its own.";
    std::string text;
    // Columns 6 to 8 of a print time are written only when it places fill.
    const bool onlyWithFill = entry.dataCard == DataCard::printTime && !firstFill && entry.position >= 6;
    const std::string fillNote = onlyWithFill ? " (written only when the print time adds fill)" : "";
    if (entry.dataCard != DataCard::none) {
        const int position = firstFill ? entry.position - 1 : entry.position;
        text = std::string(entry.restartCard == RestartCard::title ? "Data file and restart data file: "
                                                                   : "Data file: ") +
               dataCardWords(entry.dataCard, firstFill) + ", " + placeWords(entry.dataCard, position) +
               fillNote + ".";
    }
    if (*restartCardWords(entry.restartCard) != '\0' && !firstFill) {
        if (!text.empty()) text += "\r";
        text += std::string("Restart data file: ") + restartCardWords(entry.restartCard) + ", " +
                ordinalNumber(entry.position) + fillNote + ".";
    }
    return text;
}

std::string lines(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "\r") + part;
    return text;
}

std::vector<FieldHelp> makeTable() {
    using namespace formName;
    const std::string printOption = lines(
        {"Print option: what VOREN prints for this layer at the print times: 1 the current void ratio, "
         "stress and pore pressure profile, 2 only the current void ratio profile, 3 no current profile.",
         unitLine(FieldId::printOption), "Accepted: one of the three choices."});
    const std::string month = "Month at which desiccation starts in the layer: 1 = January to 12 = December.";
    const std::string subLayers =
        "Number of sub-layers the layer is divided into for the computation; more sub-layers, finer results.";
    const std::string voidRatio = lines(
        {"Void ratio of the point (volume of voids over volume of solids).",
         unitLine(FieldId::pointVoidRatio),
         "Accepted: 0 or more; the table ends at its first empty point. Points run from the highest void "
         "ratio down (F3 draws the curves and lists points out of order).",
         whereWritten(FieldId::pointVoidRatio)});
    const std::string effectiveStress =
        lines({"Effective stress at which the material has the point's void ratio and permeability.",
               unitLine(FieldId::pointEffectiveStress),
               "Accepted: 0 or more, rising from point to point; only stresses above 0 can be drawn on the "
               "logarithmic axis.",
               whereWritten(FieldId::pointEffectiveStress)});
    const std::string permeability =
        lines({"Permeability (hydraulic conductivity) of the material at the point's void ratio.",
               unitLine(FieldId::pointPermeability), "Accepted: 0 or more, falling as the void ratio falls.",
               whereWritten(FieldId::pointPermeability)});
    const std::string evaporation =
        lines({"Class A pan evaporation potential of the month.",
               std::string(unitLine(FieldId::evaporation)) + " The same unit as the rainfall.",
               "Accepted: 0 or more.", whereWritten(FieldId::evaporation)});
    const std::string rainfall =
        lines({"Rainfall expected in the month.",
               std::string(unitLine(FieldId::rainfall)) + " The same unit as the evaporation.",
               "Accepted: 0 or more.", whereWritten(FieldId::rainfall)});

    return {
        // Problem description and execution data.
        {problemDescription, "Text1", -1,
         lines({"Problem description: the title of the run, one line of text.", unitLine(FieldId::title),
                "Accepted: any text but the apostrophe (the file encloses the title in apostrophes).",
                whereWritten(FieldId::title)})},
        {problemDescription, "Option1", everyElement,
         lines({"Whether VOREN simulates secondary compression. Not simulating it sets every material's "
                "Cα/Cc to 0.04 and Cr/Cc to 0.15 and the excess pore-water pressure at which secondary "
                "compression starts to 0.",
                unitLine(FieldId::secondaryCompression),
                "Accepted: one of the two choices; it decides the ratios on the material cards and the last "
                "number of card 102.",
                whereWritten(FieldId::secondaryCompression)})},
        {problemDescription, "Option2", everyElement,
         lines({"Whether VOREN saves its output in a continuation file, from which a restart data file can "
                "continue the run with new dredged fill layers.",
                unitLine(FieldId::continuationOption),
                "Accepted: one of the two choices (1 do not save, 2 save).",
                whereWritten(FieldId::continuationOption)})},
        {executionData, "Option1", everyElement,
         lines({"Program execution option: 1 complete execution, printing soil data, initial conditions and "
                "the current condition at the print times; 2 complete execution, printing only the current "
                "condition at the print times; 3 stop after printing soil data and initial conditions.",
                unitLine(FieldId::executionOption), "Accepted: one of the three choices.",
                whereWritten(FieldId::executionOption)})},

        // Number of materials and each material.
        {materialCounts, "Text1", -1,
         lines({"Number of different compressible foundation materials. Lowering it asks which materials to "
                "erase; raising it opens empty places before the dredged fill materials.",
                unitLine(FieldId::foundationMaterialCount),
                "Accepted: a whole number, 0 or more; foundation and dredged fill materials together at most "
                "30.",
                whereWritten(FieldId::foundationMaterialCount)})},
        {materialCounts, "Text2", -1,
         lines({"Number of different dredged fill materials.", unitLine(FieldId::fillMaterialCount),
                "Accepted: a whole number greater than 0; foundation and dredged fill materials together at "
                "most 30.",
                whereWritten(FieldId::fillMaterialCount)})},
        {materialProperties, "Text1", -1,
         lines({"Material identification number: the name the foundation and fill layers use for this "
                "material.",
                unitLine(FieldId::materialId),
                "Accepted: a whole number greater than 0 that no other material carries.",
                whereWritten(FieldId::materialId)})},
        {materialProperties, "Text2", -1,
         lines({"Specific gravity of the material's solids.", unitLine(FieldId::specificGravity),
                "Accepted: greater than 0.", whereWritten(FieldId::specificGravity)})},
        {materialProperties, "Text3", -1,
         lines({"Cα/Cc: secondary compression index over compression index.", unitLine(FieldId::alphaRatio),
                "Accepted: any value; 0.04, fixed, while secondary compression is not simulated.",
                whereWritten(FieldId::alphaRatio)})},
        {materialProperties, "Text4", -1,
         lines({"Cr/Cc: recompression index over compression index.", unitLine(FieldId::recompressionRatio),
                "Accepted: any value; 0.15, fixed, while secondary compression is not simulated.",
                whereWritten(FieldId::recompressionRatio)})},
        {propertyTablePage1, "Text1", everyElement, voidRatio},
        {propertyTablePage1, "Text2", everyElement, effectiveStress},
        {propertyTablePage1, "Text3", everyElement, permeability},
        {propertyTablePage1, "Text4", everyElement, voidRatio},
        {propertyTablePage1, "Text5", everyElement, effectiveStress},
        {propertyTablePage1, "Text6", everyElement, permeability},
        {propertyTablePage2, "Text1", everyElement, voidRatio},
        {propertyTablePage2, "Text2", everyElement, effectiveStress},
        {propertyTablePage2, "Text3", everyElement, permeability},
        {propertyTablePage2, "Text4", everyElement, voidRatio},
        {propertyTablePage2, "Text5", everyElement, effectiveStress},
        {propertyTablePage2, "Text6", everyElement, permeability},

        // Foundation.
        {foundationLayerCount, "Text1", -1,
         lines(
             {"Number of compressible foundation layers; 0 leads straight to the incompressible foundation.",
              unitLine(FieldId::foundationLayerCount), "Accepted: a whole number from 0 to 100.",
              whereWritten(FieldId::foundationLayerCount)})},
        {foundationLayer, "Text2", -1,
         lines({"Material identification number of the layer's material.", unitLine(FieldId::layerMaterialId),
                "Accepted: the identification number of one of the compressible foundation materials.",
                whereWritten(FieldId::layerMaterialId)})},
        {foundationLayer, "Text1", -1,
         lines({"Initial thickness of the compressible foundation layer.", unitLine(FieldId::layerThickness),
                "Accepted: greater than 0 (F4 on the main menu draws the layers to scale).",
                whereWritten(FieldId::layerThickness)})},
        {foundationLayer, "Text3", -1,
         lines({subLayers, unitLine(FieldId::layerSubLayers),
                "Accepted: a whole number greater than 0; 4 to 10 are recommended.",
                whereWritten(FieldId::layerSubLayers)})},
        {incompressibleFoundation, "Text1", -1,
         lines({"Void ratio of the incompressible foundation.", unitLine(FieldId::foundationVoidRatio),
                "Accepted: greater than 0.", whereWritten(FieldId::foundationVoidRatio)})},
        {incompressibleFoundation, "Text2", -1,
         lines({"Permeability of the incompressible foundation, through which the layers above drain.",
                unitLine(FieldId::foundationPermeability), "Accepted: greater than 0.",
                whereWritten(FieldId::foundationPermeability)})},
        {incompressibleFoundation, "Text3", -1,
         lines({"Length of the drainage path in the incompressible foundation.",
                unitLine(FieldId::drainagePathLength), "Accepted: greater than 0.",
                whereWritten(FieldId::drainagePathLength)})},
        {incompressibleFoundation, "Text4", -1,
         lines({"Elevation at the top of the incompressible foundation: the base on which the compressible "
                "layers stand.",
                std::string(unitLine(FieldId::topElevation)) +
                    " Measured from the same datum as the water table.",
                "Accepted: any number, negative ones included.", whereWritten(FieldId::topElevation)})},
        {incompressibleFoundation, "Text5", -1,
         lines({"Elevation of the external water table.",
                std::string(unitLine(FieldId::waterTableElevation)) +
                    " Measured from the same datum as the top of the incompressible foundation.",
                "Accepted: any number, negative ones included.",
                whereWritten(FieldId::waterTableElevation)})},
        {incompressibleFoundation, "Text6", -1,
         lines({"Unit weight of water (62.4 with pounds and feet, 9.81 with kilonewtons and metres).",
                unitLine(FieldId::waterUnitWeight), "Accepted: greater than 0.",
                whereWritten(FieldId::waterUnitWeight)})},
        {incompressibleFoundation, "Text7", -1,
         lines(
             {"Excess pore-water pressure at which secondary compression starts in any material; shown only "
              "while secondary compression is simulated.",
              unitLine(FieldId::secondaryStartPressure), "Accepted: 0 or more.",
              whereWritten(FieldId::secondaryStartPressure)})},

        // First dredged fill layer.
        {firstFill, "Text1", -1,
         lines({"Initial thickness of the first dredged fill layer, placed when the run starts.",
                unitLine(FieldId::fillThickness), "Accepted: greater than 0.",
                whereWritten(FieldId::fillThickness, ScheduleRow::firstFill)})},
        {firstFill, "Text2", -1,
         lines({"Number of time periods after placement at which desiccation starts in the layer.",
                unitLine(FieldId::desiccationStartPeriods), "Accepted: a whole number greater than 0.",
                whereWritten(FieldId::desiccationStartPeriods, ScheduleRow::firstFill)})},
        {firstFill, "Text3", -1,
         lines({month, unitLine(FieldId::desiccationStartMonth), "Accepted: a whole number from 1 to 12.",
                whereWritten(FieldId::desiccationStartMonth, ScheduleRow::firstFill)})},
        {firstFill, "Option1", everyElement,
         printOption + "\r" + whereWritten(FieldId::printOption, ScheduleRow::firstFill)},
        {firstFillMaterial, "Text2", -1,
         lines({"Material identification number of the first dredged fill layer's material.",
                unitLine(FieldId::fillMaterialId),
                "Accepted: the identification number of one of the dredged fill materials.",
                whereWritten(FieldId::fillMaterialId, ScheduleRow::firstFill)})},
        {firstFillMaterial, "Text1", -1,
         lines({"Initial void ratio of the dredged fill as placed.", unitLine(FieldId::initialVoidRatio),
                "Accepted: any value (no check; compare it with the first points of the material's table).",
                whereWritten(FieldId::initialVoidRatio, ScheduleRow::firstFill)})},
        {firstFillMaterial, "Text3", -1,
         lines({subLayers, unitLine(FieldId::fillSubLayers),
                "Accepted: a whole number greater than 0; 4 to 10 are recommended.",
                whereWritten(FieldId::fillSubLayers, ScheduleRow::firstFill)})},

        // Print times and new fill.
        {printTimeCount, "Text1", -1,
         lines({"Total number of print times: the times at which VOREN reports, each of which can add a new "
                "dredged fill layer.",
                unitLine(FieldId::printRowCount), "Accepted: a whole number from 1 to 99.",
                "The file holds this number plus 1 (the first fill layer counts as a row).",
                whereWritten(FieldId::printRowCount)})},
        {printTime, "Text1", -1,
         lines({"Print time: time periods after the first dredged fill layer was placed.",
                unitLine(FieldId::printTime), "Accepted: a whole number greater than 0.",
                whereWritten(FieldId::printTime)})},
        {printTime, "Text2", -1,
         lines({"Initial thickness of the new dredged fill placed at this print time; 0 places none.",
                unitLine(FieldId::fillThickness),
                "Accepted: 0 or more; above 0 asks next for the new fill's properties.",
                whereWritten(FieldId::fillThickness)})},
        {printTime, "Text3", -1,
         lines({"Time periods after the first layer was placed at which desiccation starts in the new layer.",
                unitLine(FieldId::desiccationStartPeriods), "Accepted: a whole number greater than 0.",
                whereWritten(FieldId::desiccationStartPeriods)})},
        {printTime, "Text4", -1,
         lines({month, unitLine(FieldId::desiccationStartMonth), "Accepted: a whole number from 1 to 12.",
                whereWritten(FieldId::desiccationStartMonth)})},
        {printTime, "Option1", everyElement, printOption + "\r" + whereWritten(FieldId::printOption)},
        {newFillLayer, "Text2", -1,
         lines({"Material identification number of the new fill's material.",
                unitLine(FieldId::fillMaterialId),
                "Accepted: a whole number greater than 0; in a data file the number of one of the dredged "
                "fill materials, in a restart data file that of a new material.",
                whereWritten(FieldId::fillMaterialId)})},
        {newFillLayer, "Text1", -1,
         lines({"Initial void ratio of the new dredged fill as placed.", unitLine(FieldId::initialVoidRatio),
                "Accepted: any value (no check).", whereWritten(FieldId::initialVoidRatio)})},
        {newFillLayer, "Text3", -1,
         lines({subLayers, unitLine(FieldId::fillSubLayers),
                "Accepted: a whole number greater than 0; 4 to 10 are recommended.",
                whereWritten(FieldId::fillSubLayers)})},

        // Desiccation and climate.
        {desiccation, "Text1", -1,
         lines({"Desiccation limit of the dredged fill: the state at which drying of the crust begins.",
                std::string(unitLine(FieldId::desiccationLimit)) +
                    " Given on the same basis as the shrinkage limit.",
                "Accepted: greater than 0.", whereWritten(FieldId::desiccationLimit)})},
        {desiccation, "Text2", -1,
         lines({"Shrinkage limit of the dredged fill.",
                std::string(unitLine(FieldId::shrinkageLimit)) +
                    " Given on the same basis as the desiccation limit.",
                "Accepted: greater than 0 (not compared with the desiccation limit).",
                whereWritten(FieldId::shrinkageLimit)})},
        {desiccation, "Text3", -1,
         lines({"Maximum depth to which second-stage drying will occur.", unitLine(FieldId::secondStageDepth),
                "Accepted: greater than 0.", whereWritten(FieldId::secondStageDepth)})},
        {placementArea, "Text1", -1,
         lines({"Maximum evaporation efficiency of the dredged fill (1 = fully efficient).",
                unitLine(FieldId::evaporationEfficiency), "Accepted: greater than 0.",
                whereWritten(FieldId::evaporationEfficiency)})},
        {placementArea, "Text2", -1,
         lines({"Degree of saturation of the dredged fill at the desiccation limit, as a decimal (1 = "
                "saturated).",
                unitLine(FieldId::saturationAtDesiccationLimit), "Accepted: greater than 0.",
                whereWritten(FieldId::saturationAtDesiccationLimit)})},
        {placementArea, "Text3", -1,
         lines({"Number of time periods (days) in a month, linking the monthly climate to the time periods.",
                unitLine(FieldId::periodsPerMonth), "Accepted: a whole number greater than 0.",
                whereWritten(FieldId::periodsPerMonth)})},
        {placementArea, "Text4", -1,
         lines({"Surface drainage efficiency of the placement area (1 = well drained).",
                unitLine(FieldId::drainageEfficiency), "Accepted: greater than 0.",
                whereWritten(FieldId::drainageEfficiency)})},
        {climate, "Text1", everyElement, evaporation},
        {climate, "Text2", everyElement, rainfall},

        // Restart data.
        {newFillMaterialCount, "Text1", -1,
         lines({"Number of new dredged fill material types of the restart; 0 goes straight to the number of "
                "new layers.",
                unitLine(FieldId::newFillMaterialCount), "Accepted: a whole number from 0 to 30.",
                whereWritten(FieldId::newFillMaterialCount)})},
        {newFillLayerCount, "Text1", -1,
         lines({"Number of new dredged fill layers the restart places.", unitLine(FieldId::newFillLayerCount),
                "Accepted: a whole number from 1 to 99.", whereWritten(FieldId::newFillLayerCount)})},
    };
}

}  // namespace

const std::vector<FieldHelp>& fieldHelpTable() {
    static const std::vector<FieldHelp> table = makeTable();
    return table;
}

const char* fieldHelp(std::string_view form, std::string_view control, int index) {
    const FieldHelp* anyElement = nullptr;
    for (const FieldHelp& entry : fieldHelpTable()) {
        if (form != entry.form || control != entry.control) continue;
        if (entry.index == index) return entry.text.c_str();
        if (entry.index == everyElement && index >= 0) anyElement = &entry;
    }
    return anyElement != nullptr ? anyElement->text.c_str() : nullptr;
}

}  // namespace korvast
