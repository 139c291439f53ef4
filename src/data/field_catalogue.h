// One entry per value of the project data: its name, its words for people,
// its kind of unit, what it can hold and where the files keep it. Every part
// of the program that names a value takes it from here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/field_id.h"
#include "data/project_data.h"

namespace korvast {

// What a field can hold. A value beyond it is refused before anything is stored:
// a count is a 16-bit integer, a single has its range, and an identification
// number has the seven digits the data file keeps apart from its neighbours.
// A text holds no number.
enum class FieldKind { single, count, identification, text };
bool fieldCanHold(FieldKind kind, double value);

// The kind of unit a value is given in; the program converts none.
enum class UnitKind { none, length, stress, unitWeight, time, velocity, depthPerMonth };

// The cards of a data file, in their order; the card number of each follows
// from the counts before it.
enum class DataCard {
    none,  // not written to the data file
    title,
    executionOption,
    incompressibleFoundation,
    counts,
    foundationLayer,  // one per layer
    material,         // one per material, each followed by its table's points
    tablePoint,
    printTimeCount,
    printTime,  // fillSchedule rows: the first fill (row 1), then the print times
    desiccation,
    month,  // one per month
    last,
};

// The cards of a restart data file.
enum class RestartCard { none, title, counts, material, tablePoint, newFillLayer };

// The group of input a value belongs to: the form it is entered on, so that a
// finding can lead there.
enum class InputGroup {
    none,  // no single place (a value that is not a number somewhere in the data)
    problemDescription,
    executionData,
    materialCounts,
    material,  // number: the material
    foundationLayerCount,
    foundationLayer,  // number: the layer
    incompressibleFoundation,
    firstFillLayer,
    printTimeCount,
    printTime,  // number: the fillSchedule row
    desiccation,
    climate,  // number: the month
    placementArea,
    newFillCounts,  // restart work
};

// The rule of a value's own that the whole-data check holds it to; rules that
// relate several values stay with the check.
enum class ValueRule {
    none,    // judged with other values, or not at all
    finite,  // a value written to the file and not otherwise judged
    atLeastZero,
    aboveZero,
    positiveWhole,  // a whole number greater than 0
    month,          // a whole number from 1 to 12
    subLayers,      // a positive whole number, left unjudged for older files, which do not hold it
};
// Which elements the rule judges.
enum class RuleScope {
    always,
    placedFill,  // only a fillSchedule row that places fill
    ownRatios,   // only a material whose own ratios are held or written
};
struct FieldRule {
    ValueRule rule = ValueRule::none;
    RuleScope scope = RuleScope::always;
};

struct FieldEntry {
    FieldId id;
    const char* name;   // lower camel case, unique
    const char* words;  // how people are told of the value
    UnitKind unit;
    FieldKind kind;
    DataCard dataCard;
    RestartCard restartCard;
    // The form that takes the value; a fillSchedule value's row 1 is the first
    // dredged fill layer's.
    InputGroup form;
    // The value's place on its card, from 1 (after the card number). For a
    // fillSchedule value it is the place on a print-time card; the first fill
    // card holds no print time, so there it stands one place earlier.
    int position;
    FieldRule rule{};
};

std::span<const FieldEntry> fieldCatalogue();

// Places on a card, first to last.
struct CardPlaces {
    int first = 1;
    int last = 8;  // the longest card's, so that by default a card is taken to its end
};
// The fields of one card of the data file (not DataCard::none) at places, by their place.
std::span<const FieldEntry> dataCardFields(DataCard card, CardPlaces places = {});
const FieldEntry& fieldEntry(FieldId id);
inline const char* fieldName(FieldId id) { return fieldEntry(id).name; }
inline const char* fieldWords(FieldId id) { return fieldEntry(id).words; }

// Where a value stands in a file written from data: the card number and the
// place on the card; card 0 when that file does not hold it.
struct CardPlace {
    long card = 0;
    int position = 0;
};
CardPlace dataFilePlace(const ProjectData& data, FieldAt field);
CardPlace restartFilePlace(const ProjectData& data, FieldAt field);

// The number a field holds (0 for the title), and storing one into it (the
// title takes none: a programming error, which throws).
inline double fieldValue(const ProjectData& data, FieldAt field) {
    if (const float* number = fieldSingle(data, field)) return *number;
    if (const std::int16_t* count = fieldInteger(data, field.id)) return *count;
    return 0;
}
void setFieldValue(ProjectData& data, FieldAt field, double value);

// The fields a desiccation database record gives, in their order on its line
// of parameters (after the number that opens the line).
inline constexpr int desiccationRecordFieldCount = 3;
std::span<const FieldId, desiccationRecordFieldCount> desiccationRecordFields();

// "first number", "second number", ...
std::string ordinalNumber(int position);

}  // namespace korvast
