/*
 * Tells the unit system from the unit weight of water and looks unit names up in two constant
 * tables, one per system. Lookups go through unitsOf, whose null for an unknown system becomes
 * empty text in unitInWords and unitSymbol. The shown variants ask for both systems when none is
 * known and join the results.
 */
#include "data/units.h"

#include <cmath>

namespace korvast {

namespace {

struct SystemUnits {
    const char* words;
    const char* symbol;
};

// By UnitKind, in the order of the enumeration; none has no unit in either system.
constexpr SystemUnits feetUnits[] = {
    {"", ""},
    {"feet", "ft"},
    {"pounds per square foot", "psf"},
    {"pounds per cubic foot", "pcf"},
    {"time periods (days)", "days"},
    {"feet per day", "ft/day"},
    {"feet per month", "ft/month"},
};
constexpr SystemUnits metreUnits[] = {
    {"", ""},
    {"metres", "m"},
    {"kilonewtons per square metre", "kN/m²"},
    {"kilonewtons per cubic metre", "kN/m³"},
    {"time periods (days)", "days"},
    {"metres per day", "m/day"},
    {"metres per month", "m/month"},
};
// depthPerMonth is taken as the last kind, so a kind inserted before it without a row in both
// tables stops the build instead of shifting the later names.
static_assert(std::size(feetUnits) == static_cast<std::size_t>(UnitKind::depthPerMonth) + 1);
static_assert(std::size(metreUnits) == std::size(feetUnits));

const SystemUnits* unitsOf(UnitKind unit, UnitSystem system) {
    switch (system) {
        case UnitSystem::feet: return &feetUnits[static_cast<int>(unit)];
        case UnitSystem::metres: return &metreUnits[static_cast<int>(unit)];
        case UnitSystem::unknown: return nullptr;
    }
    return nullptr;
}

}  // namespace

UnitSystem unitSystemOf(float waterUnitWeight) {
    // Compared as singles, as the file holds them: 9.79 is a little below 9.79 as a double.
    if (std::fabs(waterUnitWeight - 62.4f) <= 0.624f) return UnitSystem::feet;
    // The ranges lie far apart, the first running from about 61.78 to 63.02, so the order of the
    // tests does not matter. NaN fails both and gives unknown.
    if (waterUnitWeight >= 9.79f && waterUnitWeight <= 9.83f) return UnitSystem::metres;
    return UnitSystem::unknown;
}

// Restart is ruled out first, so that a unit weight still held in the data does not decide for a
// file that has none.
UnitSystem unitSystemOf(const ProjectData& data) {
    if (data.inRestartWork() || data.fileKind == 2) return UnitSystem::unknown;
    return unitSystemOf(data.incompressibleFoundation.waterUnitWeight);
}

std::string unitInWords(UnitKind unit, UnitSystem system) {
    const SystemUnits* units = unitsOf(unit, system);
    return units != nullptr ? units->words : "";
}

std::string unitSymbol(UnitKind unit, UnitSystem system) {
    const SystemUnits* units = unitsOf(unit, system);
    return units != nullptr ? units->symbol : "";
}

namespace {

// For a pure number both texts are empty and so equal, which keeps a bare " or " from being shown.
std::string eitherSystem(UnitKind unit, UnitSystem system, std::string (*inSystem)(UnitKind, UnitSystem)) {
    if (system != UnitSystem::unknown) return inSystem(unit, system);
    const std::string feet = inSystem(unit, UnitSystem::feet);
    const std::string metres = inSystem(unit, UnitSystem::metres);
    return feet == metres ? feet : feet + " or " + metres;
}

}  // namespace

std::string shownUnitSymbol(UnitKind unit, UnitSystem system) {
    return eitherSystem(unit, system, unitSymbol);
}
std::string shownUnitWords(UnitKind unit, UnitSystem system) {
    return eitherSystem(unit, system, unitInWords);
}

std::string systemWords(UnitSystem system) {
    switch (system) {
        case UnitSystem::feet: return "feet";
        case UnitSystem::metres: return "metres";
        case UnitSystem::unknown: return "";
    }
    return "";
}

}  // namespace korvast
