/*
 * Finds the help text for a control, given its form, its name and its index. The texts sit in one
 * table, built on the first request from shared fragments for units and card positions, so that
 * fields with the same unit or card say the same thing. A lookup walks the table from the top,
 * takes an entry for the exact index at once and otherwise falls back on an entry meant for a
 * whole group of controls. The texts only describe: the checks themselves are made in the forms,
 * and a changed range has to be changed in both places.
 */
#include "forms/field_help.h"

#include "flow/form_names.h"

namespace korvast {

namespace {

// The program keeps no units: the numbers reach VOREN as typed, so the fields
// that meet in one equation must be given in one system of units. Each unit
// line names its kind of unit and what it is in the two usual systems: feet,
// days, pounds per square foot (water 62.4 pounds per cubic foot), or metres,
// days, kilonewtons per square metre (water 9.81 kilonewtons per cubic metre).
const std::string unitless = "Unit: none, a pure number, the same in feet and in metres.";
// Ends with a full stop, so a row can use it as it is or add a sentence, as the two elevations do
// to name their common datum.
const std::string lengthUnit =
    "Unit: a length, in feet or in metres; the one length unit of every thickness, elevation, drainage "
    "path and drying depth (and of the length in the permeabilities).";
const std::string stressUnit =
    "Unit: a stress, in pounds per square foot (with feet) or kilonewtons per square metre (with metres); "
    "the one stress unit of the effective stresses of every table and the excess pore-water pressure of "
    "the incompressible foundation.";
const std::string permeabilityUnit =
    "Unit: a velocity, length per time period: feet per day or metres per day, in the length unit of the "
    "thicknesses; the same in every table and in the incompressible foundation.";
// The periods per month use this unit as well, since they are what turns monthly climate figures
// into amounts per time period.
const std::string timeUnit =
    "Unit: a time, in time periods: days, with feet as with metres; the unit of every print time, "
    "desiccation start and of the periods per month.";
const std::string unitWeightUnit =
    "Unit: a unit weight, force per volume: pounds per cubic foot (water 62.4) with feet, or kilonewtons "
    "per cubic metre (water 9.81) with metres, the force being that of the stress unit of the tables.";
// Has no full stop on purpose: the evaporation and rainfall texts go on with a comma and name each
// other as the field that shares the unit.
const std::string depthPerMonthUnit = "Unit: a depth of water per month, in feet or in metres per month";
// Breaks off before the name of the other limit. Each of the two limits adds its counterpart, so a
// text that used this alone would end in the middle of a sentence.
const std::string limitUnit =
    "Unit: none, a pure number, the same in feet and in metres; given on the same basis as the ";

// Where the cards of a data file stand: 100 title, 101 execution option, 102
// incompressible foundation, 103 counts, then one card per foundation layer,
// the materials each with their table, the print-time count, the first fill,
// the print times, the desiccation card, 12 months and the last card.
const std::string materialCard =
    "the material's card: the material cards follow the foundation layer cards (card 104 on), each "
    "followed by the cards of its table; in a restart data file they follow card 101.";
// This fragment and the four after it end in a comma and a space, and the row adds which number on
// the card is meant. The material fragment above works the other way round and closes the
// sentence. As an example, five foundation layers take cards 104 to 108, so the first material is
// on card 109 and its third point on card 112.
const std::string pointCard =
    "Data file: the point's own card, r cards after its material's card for point r (the table's cards "
    "follow the material card), ";
// No fixed card number can be given, because the tables before it vary in length. If the card with
// the number of print times is card 130, this one is card 131.
const std::string firstFillCard =
    "Data file: the first fill card, just after the card with the number of print times (which follows "
    "the last material's table), ";
// Continuing that example, with the first fill on card 131 the second print time is on card 133. A
// restart data file is described separately in the brackets because its layer cards follow the new
// materials directly.
const std::string printTimeCard =
    "Data file: the print time's card, k cards after the first fill card for print time k (in a restart "
    "data file the layer cards follow the last new material's table), ";
// With three print times on cards 132 to 134 this is card 135. The numbers on it come from two
// forms: the two limits from the desiccation form, the periods per month and the drainage
// efficiency from the placement area form.
const std::string desiccationCard = "Data file: the desiccation card, just after the last print time card, ";
// The monthly cards of the example run from 136 to 147, which makes this card 148. It too is
// shared by two forms: the drying depth is its third number although it is entered before the
// other two.
const std::string lastCard = "Data file: the last card of the file, after the 12 monthly cards, ";

// Joins the parts with a carriage return, the line break the message texts of the forms use too:
// "a", "b" and "c" become "a\rb\rc". No break is added at the end, so a caller that appends a
// further line must put one in first.
std::string lines(std::initializer_list<std::string> parts) {
    std::string text;
    // The break goes in only when there is text already, which keeps the first line from starting
    // with one. An empty part later in the list still gets its break and shows as a blank line; an
    // empty list gives an empty text.
    for (const std::string& part : parts) text += (text.empty() ? "" : "\r") + part;
    return text;
}

// Composes the texts that several rows share before the table itself, so that they are worded
// once; the void ratio text alone serves four rows. It reads the fragments above, which must
// therefore be constructed before it runs.
std::vector<FieldHelp> makeTable() {
    using namespace formName;
    // Already joined, but without the line on the data file, because the option stands in
    // different places: fourth number on the first fill card, fifth on a print time card, which
    // starts with the time itself. Both rows add a break and their own card.
    const std::string printOption = lines(
        {"Print option: what VOREN prints for this layer at the print times: 1 the current void ratio, "
         "stress and pore pressure profile, 2 only the current void ratio profile, 3 no current profile.",
         unitless, "Accepted: one of the three choices."});
    // A single line rather than a finished text: the first fill and the print time each combine it
    // with their own card. The same goes for the line on sub-layers below, which three forms use.
    const std::string month = "Month at which desiccation starts in the layer: 1 = January to 12 = December.";
    const std::string subLayers =
        "Number of sub-layers the layer is divided into for the computation; more sub-layers, finer results.";
    // The same text serves two columns on each page, as a page shows two blocks of three columns.
    // An empty point ends the table, so a gap left in the middle would cut off the points below
    // it.
    const std::string voidRatio = lines(
        {"Void ratio of the point (volume of voids over volume of solids).", unitless,
         "Accepted: 0 or more; the table ends at its first empty point. Points run from the highest void "
         "ratio down (F3 draws the curves and lists points out of order).",
         pointCard + "first number."});
    // Zero is accepted as a value but has no logarithm, which is why such a point can be stored
    // and yet not be drawn.
    const std::string effectiveStress = lines(
        {"Effective stress at which the material has the point's void ratio and permeability.", stressUnit,
         "Accepted: 0 or more, rising from point to point; only stresses above 0 can be drawn on the "
         "logarithmic axis.",
         pointCard + "second number."});
    // Third number on the point's card, after void ratio and stress, in the order of the columns
    // on the form.
    const std::string permeability = lines(
        {"Permeability (hydraulic conductivity) of the material at the point's void ratio.", permeabilityUnit,
         "Accepted: 0 or more, falling as the void ratio falls.", pointCard + "third number."});
    // One text does for all twelve months, so it tells how to find the card instead of giving a
    // number: with the desiccation card at 135, May is the fifth card after it, 140. The first
    // sentence is also in the help words of the climate form and has to be kept in step by hand.
    const std::string evaporation = lines(
        {"Class A pan evaporation potential of the month.",
         depthPerMonthUnit + ", the same unit as the rainfall.", "Accepted: 0 or more.",
         "Data file: the month's card (the 12 monthly cards follow the desiccation card, January first), "
         "first number."});
    // Shares the month's card with the evaporation, and the unit too, since the two amounts are
    // set against each other.
    const std::string rainfall = lines(
        {"Rainfall expected in the month.", depthPerMonthUnit + ", the same unit as the evaporation.",
         "Accepted: 0 or more.",
         "Data file: the month's card (the 12 monthly cards follow the desiccation card, January first), "
         "second number."});

    // A row gives the form, the control, the index and the text. The index is -1 for a control
    // that stands alone and everyElement for a group whose members share one text. The texts keep
    // one order: what the field is, its unit, what is accepted and where it goes in the file. A
    // control renamed on its form must be renamed here as well, or its help is no longer found.
    return {
        // Problem description and execution data.
        {problemDescription, "Text1", -1,
         lines({"Problem description: the title of the run, one line of text.", unitless,
                "Accepted: any text but the apostrophe (the file encloses the title in apostrophes).",
                "Data file: card 100, between the apostrophes."})},
        {problemDescription, "Option1", everyElement,
         lines({"Whether VOREN simulates secondary compression. Not simulating it sets every material's "
                "Cα/Cc to 0.04 and Cr/Cc to 0.15 and the excess pore-water pressure at which secondary "
                "compression starts to 0.",
                unitless, "Accepted: one of the two choices.",
                "Data file: no card of its own; it decides the ratios on the material cards and the last "
                "number of card 102."})},
        {problemDescription, "Option2", everyElement,
         lines({"Whether VOREN saves its output in a continuation file, from which a restart data file can "
                "continue the run with new dredged fill layers.",
                unitless, "Accepted: one of the two choices.",
                "Data file: card 100, the last number (1 do not save, 2 save)."})},
        {executionData, "Option1", everyElement,
         lines({"Program execution option: 1 complete execution, printing soil data, initial conditions and "
                "the current condition at the print times; 2 complete execution, printing only the current "
                "condition at the print times; 3 stop after printing soil data and initial conditions.",
                unitless, "Accepted: one of the three choices.", "Data file: card 101."})},

        // Number of materials and each material.
        {materialCounts, "Text1", -1,
         lines({"Number of different compressible foundation materials. Lowering it asks which materials to "
                "erase; raising it opens empty places before the dredged fill materials.",
                unitless,
                "Accepted: a whole number, 0 or more; foundation and dredged fill materials together at most "
                "30.",
                "Data file: card 103, second number."})},
        {materialCounts, "Text2", -1,
         lines({"Number of different dredged fill materials.", unitless,
                "Accepted: a whole number greater than 0; foundation and dredged fill materials together at "
                "most 30.",
                "Data file: card 103, third number."})},
        {materialProperties, "Text1", -1,
         lines({"Material identification number: the name the foundation and fill layers use for this "
                "material.",
                unitless, "Accepted: a whole number greater than 0 that no other material carries.",
                "Data file: first number of " + materialCard})},
        {materialProperties, "Text2", -1,
         lines({"Specific gravity of the material's solids.", unitless, "Accepted: greater than 0.",
                "Data file: second number of " + materialCard})},
        {materialProperties, "Text3", -1,
         lines({"Cα/Cc: secondary compression index over compression index.", unitless,
                "Accepted: any value; 0.04, fixed, while secondary compression is not simulated.",
                "Data file: third number of " + materialCard})},
        {materialProperties, "Text4", -1,
         lines({"Cr/Cc: recompression index over compression index.", unitless,
                "Accepted: any value; 0.15, fixed, while secondary compression is not simulated.",
                "Data file: fourth number of " + materialCard})},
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
              unitless, "Accepted: a whole number from 0 to 100.",
              "Data file: card 103, first number; layer i then has card 103 + i."})},
        {foundationLayer, "Text2", -1,
         lines({"Material identification number of the layer's material.", unitless,
                "Accepted: the identification number of one of the compressible foundation materials.",
                "Data file: the layer's card (card 103 + i for layer i), second number."})},
        {foundationLayer, "Text1", -1,
         lines({"Initial thickness of the compressible foundation layer.", lengthUnit,
                "Accepted: greater than 0 (F4 on the main menu draws the layers to scale).",
                "Data file: the layer's card (card 103 + i for layer i), first number."})},
        {foundationLayer, "Text3", -1,
         lines({subLayers, unitless, "Accepted: a whole number greater than 0; 4 to 10 are recommended.",
                "Data file: the layer's card (card 103 + i for layer i), third number."})},
        {incompressibleFoundation, "Text1", -1,
         lines({"Void ratio of the incompressible foundation.", unitless, "Accepted: greater than 0.",
                "Data file: card 102, first number."})},
        {incompressibleFoundation, "Text2", -1,
         lines({"Permeability of the incompressible foundation, through which the layers above drain.",
                permeabilityUnit, "Accepted: greater than 0.", "Data file: card 102, second number."})},
        {incompressibleFoundation, "Text3", -1,
         lines({"Length of the drainage path in the incompressible foundation.", lengthUnit,
                "Accepted: greater than 0.", "Data file: card 102, third number."})},
        {incompressibleFoundation, "Text4", -1,
         lines({"Elevation at the top of the incompressible foundation: the base on which the compressible "
                "layers stand.",
                lengthUnit + " Measured from the same datum as the water table.",
                "Accepted: any number, negative ones included.", "Data file: card 102, fourth number."})},
        {incompressibleFoundation, "Text5", -1,
         lines({"Elevation of the external water table.",
                lengthUnit + " Measured from the same datum as the top of the incompressible foundation.",
                "Accepted: any number, negative ones included.", "Data file: card 102, fifth number."})},
        {incompressibleFoundation, "Text6", -1,
         lines({"Unit weight of water (62.4 with pounds and feet, 9.81 with kilonewtons and metres).",
                unitWeightUnit, "Accepted: greater than 0.", "Data file: card 102, sixth number."})},
        {incompressibleFoundation, "Text7", -1,
         lines(
             {"Excess pore-water pressure at which secondary compression starts in any material; shown only "
              "while secondary compression is simulated.",
              stressUnit, "Accepted: 0 or more.", "Data file: card 102, seventh number."})},

        // First dredged fill layer.
        {firstFill, "Text1", -1,
         lines({"Initial thickness of the first dredged fill layer, placed when the run starts.", lengthUnit,
                "Accepted: greater than 0.", firstFillCard + "first number."})},
        {firstFill, "Text2", -1,
         lines({"Number of time periods after placement at which desiccation starts in the layer.", timeUnit,
                "Accepted: a whole number greater than 0.", firstFillCard + "second number."})},
        {firstFill, "Text3", -1,
         lines({month, unitless, "Accepted: a whole number from 1 to 12.", firstFillCard + "third number."})},
        {firstFill, "Option1", everyElement, printOption + "\r" + firstFillCard + "fourth number."},
        {firstFillMaterial, "Text2", -1,
         lines({"Material identification number of the first dredged fill layer's material.", unitless,
                "Accepted: the identification number of one of the dredged fill materials.",
                firstFillCard + "sixth number."})},
        {firstFillMaterial, "Text1", -1,
         lines({"Initial void ratio of the dredged fill as placed.", unitless,
                "Accepted: any value (no check; compare it with the first points of the material's table).",
                firstFillCard + "fifth number."})},
        {firstFillMaterial, "Text3", -1,
         lines({subLayers, unitless, "Accepted: a whole number greater than 0; 4 to 10 are recommended.",
                firstFillCard + "seventh number."})},

        // Print times and new fill.
        {printTimeCount, "Text1", -1,
         lines({"Total number of print times: the times at which VOREN reports, each of which can add a new "
                "dredged fill layer.",
                unitless, "Accepted: a whole number from 1 to 99.",
                "Data file: the print-time count card, after the last material's table; it holds this number "
                "plus 1 (the first fill layer counts as a row)."})},
        {printTime, "Text1", -1,
         lines({"Print time: time periods after the first dredged fill layer was placed.", timeUnit,
                "Accepted: a whole number greater than 0.", printTimeCard + "first number."})},
        {printTime, "Text2", -1,
         lines({"Initial thickness of the new dredged fill placed at this print time; 0 places none.",
                lengthUnit, "Accepted: 0 or more; above 0 asks next for the new fill's properties.",
                printTimeCard + "second number."})},
        {printTime, "Text3", -1,
         lines({"Time periods after the first layer was placed at which desiccation starts in the new layer.",
                timeUnit, "Accepted: a whole number greater than 0.", printTimeCard + "third number."})},
        {printTime, "Text4", -1,
         lines(
             {month, unitless, "Accepted: a whole number from 1 to 12.", printTimeCard + "fourth number."})},
        {printTime, "Option1", everyElement, printOption + "\r" + printTimeCard + "fifth number."},
        {newFillLayer, "Text2", -1,
         lines({"Material identification number of the new fill's material.", unitless,
                "Accepted: a whole number greater than 0; in a data file the number of one of the dredged "
                "fill materials, in a restart data file that of a new material.",
                printTimeCard + "sixth number (written only when the print time adds fill)."})},
        {newFillLayer, "Text1", -1,
         lines({"Initial void ratio of the new dredged fill as placed.", unitless,
                "Accepted: any value (no check).",
                printTimeCard + "seventh number (written only when the print time adds fill)."})},
        {newFillLayer, "Text3", -1,
         lines({subLayers, unitless, "Accepted: a whole number greater than 0; 4 to 10 are recommended.",
                printTimeCard + "eighth number (written only when the print time adds fill)."})},

        // Desiccation and climate.
        {desiccation, "Text1", -1,
         lines({"Desiccation limit of the dredged fill: the state at which drying of the crust begins.",
                limitUnit + "shrinkage limit.", "Accepted: greater than 0.",
                desiccationCard + "first number."})},
        {desiccation, "Text2", -1,
         lines({"Shrinkage limit of the dredged fill.", limitUnit + "desiccation limit.",
                "Accepted: greater than 0 (not compared with the desiccation limit).",
                desiccationCard + "second number."})},
        {desiccation, "Text3", -1,
         lines({"Maximum depth to which second-stage drying will occur.", lengthUnit,
                "Accepted: greater than 0.", lastCard + "third number."})},
        {placementArea, "Text1", -1,
         lines({"Maximum evaporation efficiency of the dredged fill (1 = fully efficient).", unitless,
                "Accepted: greater than 0.", lastCard + "first number."})},
        {placementArea, "Text2", -1,
         lines({"Degree of saturation of the dredged fill at the desiccation limit, as a decimal (1 = "
                "saturated).",
                unitless, "Accepted: greater than 0.", lastCard + "second number."})},
        {placementArea, "Text3", -1,
         lines({"Number of time periods (days) in a month, linking the monthly climate to the time periods.",
                timeUnit, "Accepted: a whole number greater than 0.", desiccationCard + "third number."})},
        {placementArea, "Text4", -1,
         lines({"Surface drainage efficiency of the placement area (1 = well drained).", unitless,
                "Accepted: greater than 0.", desiccationCard + "fourth number."})},
        {climate, "Text1", everyElement, evaporation},
        {climate, "Text2", everyElement, rainfall},

        // Restart data.
        {newFillMaterialCount, "Text1", -1,
         lines({"Number of new dredged fill material types of the restart; 0 goes straight to the number of "
                "new layers.",
                unitless, "Accepted: a whole number from 0 to 30.",
                "Restart data file: card 101, second number."})},
        {newFillLayerCount, "Text1", -1,
         lines({"Number of new dredged fill layers the restart places.", unitless,
                "Accepted: a whole number from 1 to 99.", "Restart data file: card 101, first number."})},
    };
}

}  // namespace

const std::vector<FieldHelp>& fieldHelpTable() {
    // Built on the first call and kept until the program ends, so later calls cost nothing and
    // pointers into the texts stay valid. Building it on demand also lets the fragments above be
    // constructed first, provided that no static initialiser in another source file asks for help.
    static const std::vector<FieldHelp> table = makeTable();
    return table;
}

// Names are compared exactly, capitals included. The pointer returned belongs to the table: the
// caller must not free it, and gets nullptr when no row fits.
const char* fieldHelp(std::string_view form, std::string_view control, int index) {
    // Remembers a group's row while the search goes on, so that a row for the exact index wins
    // even when it stands further down the table.
    const FieldHelp* anyElement = nullptr;
    for (const FieldHelp& entry : fieldHelpTable()) {
        if (form != entry.form || control != entry.control) continue;
        // An exact match ends the search, so of two rows for the same control and index only the
        // upper one is ever seen.
        if (entry.index == index) return entry.text.c_str();
        // Negative indexes are kept out because they mark controls that stand alone, and a text
        // meant for the members of a group would not fit them. For box 4 of the climate form's
        // Text1 no row has the index 4, so the shared evaporation row is noted here and returned
        // after the loop.
        if (entry.index == everyElement && index >= 0) anyElement = &entry;
    }
    return anyElement != nullptr ? anyElement->text.c_str() : nullptr;
}

}  // namespace korvast
