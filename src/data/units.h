// The system of units a data file is in. The file holds no unit, but VOREN
// takes every value in one system, and the unit weight of water tells which.
#pragma once

#include <string>

#include "data/field_catalogue.h"
#include "data/project_data.h"

namespace korvast {

enum class UnitSystem { unknown, feet, metres };

// 62.4 within 1% is the feet system (pounds per cubic foot), 9.79 to 9.83 the
// metre system (kilonewtons per cubic metre); any other value, and a restart
// data file, which holds no unit weight, tell none.
UnitSystem unitSystemOf(float waterUnitWeight);
UnitSystem unitSystemOf(const ProjectData& data);

// The unit itself in a system, in words ("pounds per square foot") and short
// ("psf"); empty for a pure number and while the system is unknown.
std::string unitInWords(UnitKind unit, UnitSystem system);
std::string unitSymbol(UnitKind unit, UnitSystem system);

// The unit as a page or a list names it: in the system when it is known, and
// else both systems' ("psf or kN/m²"; once where the two agree, as "days");
// empty for a pure number.
std::string shownUnitSymbol(UnitKind unit, UnitSystem system);
std::string shownUnitWords(UnitKind unit, UnitSystem system);

// "feet" or "metres"; empty for unknown.
std::string systemWords(UnitSystem system);

}  // namespace korvast
