#include "flow/field_help.h"

#include <algorithm>

#include "data/plausibility.h"
#include "data/units.h"
#include "text/number_text.h"

namespace korvast {

namespace {

// The program keeps no units: the numbers reach VOREN as typed, so the fields
// that meet in one equation must be given in one system of units. While the
// file's system is not known, each unit line names its kind of unit and what
// it is in the two usual systems: feet,
// days, pounds per square foot (water 62.4 pounds per cubic foot), or metres,
// days, kilonewtons per square metre (water 9.81 kilonewtons per cubic metre).
const char* unitLineOfBothSystems(UnitKind unit) {
    switch (unit) {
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

const char* unitKindWords(UnitKind unit) {
    switch (unit) {
        case UnitKind::none: return "none";
        case UnitKind::length: return "a length";
        case UnitKind::stress: return "a stress";
        case UnitKind::unitWeight: return "a unit weight";
        case UnitKind::time: return "a time";
        case UnitKind::velocity: return "a velocity";
        case UnitKind::depthPerMonth: return "a depth of water per month";
    }
    return "";
}

// Once the unit weight of water tells the file's system, the line names the
// unit itself, and how it is known.
std::string unitLine(FieldId id, const ProjectData& data) {
    const UnitKind unit = fieldEntry(id).unit;
    const UnitSystem system = unitSystemOf(data);
    if (unit == UnitKind::none || system == UnitSystem::unknown) return unitLineOfBothSystems(unit);
    return std::string("Unit: ") + unitKindWords(unit) + ", in " + unitInWords(unit, system) +
           " in this file (unit weight of water " +
           formatGeneral(data.incompressibleFoundation.waterUnitWeight) + ").";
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

// The "which card" lines of a field's help, from the catalogue. The first
// fill card (fillSchedule row 1) holds no print time.
std::string whereWritten(FieldAt at) {
    const FieldEntry& entry = fieldEntry(at.id);
    const bool firstFill = entry.dataCard == DataCard::printTime && at.index == 1;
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

}  // namespace

std::string fieldHelpText(const HelpWords& words, std::string_view accepted, FieldAt at, const ProjectData& data) {
    std::string unit = unitLine(at.id, data);
    if (words.unitNote != nullptr) unit += std::string(" ") + words.unitNote;
    // What the plausibility review takes as usual, a line each.
    std::string usual = usualWords(at.id);
    std::replace(usual.begin(), usual.end(), '\n', '\r');
    if (!usual.empty()) usual += "\r";
    return std::string(words.about) + "\r" + unit + "\rAccepted: " + std::string(accepted) + "\r" + usual +
           whereWritten(at);
}

}  // namespace korvast
