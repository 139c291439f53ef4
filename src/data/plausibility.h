// Values that VOREN can read but that are unlikely to be meant: a typo by a
// factor of a hundred passes every check of the file, and a long simulation
// then runs on it. These are warnings, never refusals: a save goes through.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/consistency_check.h"
#include "data/field_id.h"
#include "data/project_data.h"

namespace korvast {

// How a rule judges its field.
enum class PlausibilityTest {
    range,           // below low or above high (in the file's system where they differ)
    neighbourRatio,  // more than `high` times a neighbouring point's value, or less than its 1/high
    offTheLine,      // more than `high` times off the log-linear line through the neighbouring points
    unitSystem,      // a unit weight of water of neither system
};

struct PlausibilityRule {
    FieldId field;
    PlausibilityTest test;
    double low;   // range: the least usual value; no lower bound when it is not finite
    double high;  // range: the greatest (feet system or any); the factor of the other tests
    double highInMetres;  // range: the greatest in the metre system, where it differs; else NaN
    const char* bounds;   // the range as the warning says it: "2.0 to 3.5", "30"
    const char* usual;    // F1's words: "Usual: 2.5 to 2.9 for mineral soils."
    const char* reason;   // why the bounds, in a few words
};

// Every rule, in the order of the fields they judge.
std::span<const PlausibilityRule> plausibilityRules();

// A value a rule doubts. Named as the check names its findings, so that the
// findings list, vrk and the report show it the same way and F2 leads to its box.
struct PlausibilityWarning {
    const PlausibilityRule* rule;
    CheckFinding place;   // item, field, group, number, tableRow, line and card
    std::string message;  // "specific gravity of solids 265 is outside 2.0 to 3.5"
};

std::vector<PlausibilityWarning> plausibilityWarnings(const ProjectData& data);

// "material 2: specific gravity of solids 265 is outside 2.0 to 3.5 (line 9, card 108)"
std::string describeWarning(const PlausibilityWarning& warning);

// F1's words of the rules on a field, each on its own line; empty for none.
std::string usualWords(FieldId field);

}  // namespace korvast
