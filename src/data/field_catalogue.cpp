/*
 * Holds a compile-time table with one row per FieldId and answers from it what a value is called,
 * what it can hold and where it stands in a data or restart data file. Static assertions prove the
 * order of the rows, so lookups by field and by card are plain indexing. Card numbers are not
 * stored: dataFilePlace and restartFilePlace add them up from the counts in the ProjectData given,
 * so a place is out of date once those counts change. Only setFieldValue writes, into the caller's
 * data.
 */
#include "data/field_catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace korvast {

namespace {

constexpr double largestIdentification = 9999999;

using enum FieldId;
using U = UnitKind;
using K = FieldKind;
using D = DataCard;
using R = RestartCard;
using V = ValueRule;
using S = RuleScope;
using F = InputGroup;

constexpr FieldRule always(ValueRule rule) { return {rule, S::always}; }
constexpr FieldRule withFill(ValueRule rule) { return {rule, S::placedFill}; }
constexpr FieldRule withOwnRatios(ValueRule rule) { return {rule, S::ownRatios}; }

// In FieldId order, which fieldEntry relies on.
constexpr FieldEntry entries[] = {
    {title, "title", "title", U::none, K::text, D::title, R::title, F::problemDescription, 1},
    {fileKind, "fileKind", "file kind", U::none, K::count, D::title, R::title, F::problemDescription, 2},
    {continuationOption, "continuationOption", "continuation option", U::none, K::count, D::title, R::title,
     F::problemDescription, 3},
    {executionOption, "executionOption", "execution option", U::none, K::count, D::executionOption, R::none,
     F::executionData, 1},
    {secondaryCompression, "secondaryCompression", "secondary compression simulated", U::none, K::count,
     D::none, R::none, F::problemDescription, 0},
    {foundationVoidRatio, "foundationVoidRatio", "void ratio", U::none, K::single,
     D::incompressibleFoundation, R::none, F::incompressibleFoundation, 1, always(V::atLeastZero)},
    {foundationPermeability, "foundationPermeability", "permeability", U::velocity, K::single,
     D::incompressibleFoundation, R::none, F::incompressibleFoundation, 2, always(V::atLeastZero)},
    {drainagePathLength, "drainagePathLength", "drainage path length", U::length, K::single,
     D::incompressibleFoundation, R::none, F::incompressibleFoundation, 3, always(V::atLeastZero)},
    {topElevation, "topElevation", "elevation of the top", U::length, K::single, D::incompressibleFoundation,
     R::none, F::incompressibleFoundation, 4, always(V::finite)},
    {waterTableElevation, "waterTableElevation", "elevation of the water table", U::length, K::single,
     D::incompressibleFoundation, R::none, F::incompressibleFoundation, 5, always(V::finite)},
    {waterUnitWeight, "waterUnitWeight", "unit weight of water", U::unitWeight, K::single,
     D::incompressibleFoundation, R::none, F::incompressibleFoundation, 6, always(V::aboveZero)},
    {secondaryStartPressure, "secondaryStartPressure", "pore pressure at which secondary compression starts",
     U::stress, K::single, D::incompressibleFoundation, R::none, F::incompressibleFoundation, 7,
     always(V::atLeastZero)},
    {foundationLayerCount, "foundationLayerCount", "number of compressible foundation layers", U::none,
     K::count, D::counts, R::none, F::foundationLayerCount, 1},
    {foundationMaterialCount, "foundationMaterialCount", "number of compressible foundation materials",
     U::none, K::count, D::counts, R::none, F::materialCounts, 2},
    {fillMaterialCount, "fillMaterialCount", "number of dredged fill materials", U::none, K::count, D::counts,
     R::none, F::materialCounts, 3, always(V::aboveZero)},
    {layerThickness, "layerThickness", "thickness", U::length, K::single, D::foundationLayer, R::none,
     F::foundationLayer, 1, always(V::aboveZero)},
    {layerMaterialId, "layerMaterialId", "material identification number", U::none, K::identification,
     D::foundationLayer, R::none, F::foundationLayer, 2, always(V::positiveWhole)},
    {layerSubLayers, "layerSubLayers", "number of sub-layers", U::none, K::single, D::foundationLayer,
     R::none, F::foundationLayer, 3, always(V::subLayers)},
    {materialId, "materialId", "material identification number", U::none, K::identification, D::material,
     R::material, F::material, 1, always(V::positiveWhole)},
    {specificGravity, "specificGravity", "specific gravity of solids", U::none, K::single, D::material,
     R::material, F::material, 2, always(V::aboveZero)},
    {alphaRatio, "alphaRatio", "ratio C-alpha/Cc", U::none, K::single, D::material, R::material, F::material,
     3, withOwnRatios(V::aboveZero)},
    {recompressionRatio, "recompressionRatio", "ratio Cr/Cc", U::none, K::single, D::material, R::material,
     F::material, 4, withOwnRatios(V::aboveZero)},
    {tableRows, "tableRows", "number of points of the property table", U::none, K::single, D::material,
     R::material, F::material, 5, always(V::aboveZero)},
    {pointVoidRatio, "pointVoidRatio", "void ratio", U::none, K::single, D::tablePoint, R::tablePoint,
     F::material, 1, always(V::atLeastZero)},
    {pointEffectiveStress, "pointEffectiveStress", "effective stress", U::stress, K::single, D::tablePoint,
     R::tablePoint, F::material, 2, always(V::atLeastZero)},
    {pointPermeability, "pointPermeability", "permeability", U::velocity, K::single, D::tablePoint,
     R::tablePoint, F::material, 3, always(V::atLeastZero)},
    {printRowCount, "printRowCount", "number of print times and layers", U::none, K::count, D::printTimeCount,
     R::none, F::printTimeCount, 1},
    {printTime, "printTime", "print time", U::time, K::single, D::printTime, R::newFillLayer, F::printTime, 1,
     always(V::positiveWhole)},
    {fillThickness, "fillThickness", "thickness", U::length, K::single, D::printTime, R::newFillLayer,
     F::printTime, 2, always(V::atLeastZero)},
    {desiccationStartPeriods, "desiccationStartPeriods", "time periods before desiccation starts", U::time,
     K::single, D::printTime, R::newFillLayer, F::printTime, 3, always(V::positiveWhole)},
    {desiccationStartMonth, "desiccationStartMonth", "month desiccation starts", U::none, K::single,
     D::printTime, R::newFillLayer, F::printTime, 4, always(V::month)},
    {printOption, "printOption", "print option", U::none, K::single, D::printTime, R::newFillLayer,
     F::printTime, 5, always(V::finite)},
    {initialVoidRatio, "initialVoidRatio", "initial void ratio", U::none, K::single, D::printTime,
     R::newFillLayer, F::printTime, 6, withFill(V::atLeastZero)},
    {fillMaterialId, "fillMaterialId", "material identification number", U::none, K::identification,
     D::printTime, R::newFillLayer, F::printTime, 7, withFill(V::positiveWhole)},
    {fillSubLayers, "fillSubLayers", "number of sub-layers", U::none, K::single, D::printTime,
     R::newFillLayer, F::printTime, 8, withFill(V::subLayers)},
    {desiccationLimit, "desiccationLimit", "desiccation limit", U::none, K::single, D::desiccation, R::none,
     F::desiccation, 1, always(V::aboveZero)},
    {shrinkageLimit, "shrinkageLimit", "shrinkage limit", U::none, K::single, D::desiccation, R::none,
     F::desiccation, 2, always(V::aboveZero)},
    {periodsPerMonth, "periodsPerMonth", "time periods per month", U::time, K::count, D::desiccation, R::none,
     F::placementArea, 3, always(V::aboveZero)},
    {drainageEfficiency, "drainageEfficiency", "surface drainage efficiency", U::none, K::single,
     D::desiccation, R::none, F::placementArea, 4, always(V::aboveZero)},
    {evaporation, "evaporation", "evaporation", U::depthPerMonth, K::single, D::month, R::none, F::climate, 1,
     always(V::atLeastZero)},
    {rainfall, "rainfall", "rainfall", U::depthPerMonth, K::single, D::month, R::none, F::climate, 2,
     always(V::atLeastZero)},
    {evaporationEfficiency, "evaporationEfficiency", "maximum evaporation efficiency", U::none, K::single,
     D::last, R::none, F::placementArea, 1, always(V::aboveZero)},
    {saturationAtDesiccationLimit, "saturationAtDesiccationLimit", "saturation at the desiccation limit",
     U::none, K::single, D::last, R::none, F::placementArea, 2, always(V::aboveZero)},
    {secondStageDepth, "secondStageDepth", "depth of second-stage drying", U::length, K::single, D::last,
     R::none, F::desiccation, 3, always(V::aboveZero)},
    {newFillLayerCount, "newFillLayerCount", "number of new dredged fill layers", U::none, K::count, D::none,
     R::counts, F::printTimeCount, 1},
    {newFillMaterialCount, "newFillMaterialCount", "number of new dredged fill materials", U::none, K::count,
     D::none, R::counts, F::newFillCounts, 2},
};
static_assert(std::size(entries) == fieldCount);

// With the size assertion this proves that row i describes the field numbered i. Two rows swapped
// would otherwise compile and exchange the words, units and cards of their fields.
constexpr bool entriesInOrder() {
    for (int i = 0; i < fieldCount; ++i)
        if (static_cast<int>(entries[i].id) != i) return false;
    return true;
}
static_assert(entriesInOrder());

// The fields of a data card stand together in the catalogue, in their places'
// order, so that a card's fields are one run of it.
constexpr bool cardsAreRuns() {
    for (int i = 1; i < fieldCount; ++i) {
        const FieldEntry& before = entries[i - 1];
        const FieldEntry& entry = entries[i];
        if (entry.dataCard == D::none) continue;
        // Within a card the place goes up by one, as from drainagePathLength at 3 to topElevation
        // at 4; a row that opens another card must be at place 1.
        if (entry.dataCard == before.dataCard ? entry.position != before.position + 1 : entry.position != 1)
            return false;
        // A row that opens a card must not find that card further up: a card split in two would
        // have a run that takes in other cards' fields.
        for (int j = 0; j < i - 1; ++j)
            if (entries[j].dataCard == entry.dataCard && entry.dataCard != before.dataCard) return false;
    }
    return true;
}
static_assert(cardsAreRuns());

// Where each data card's run starts in the catalogue, and its length.
struct CardRun {
    int first = 0;
    int count = 0;
};
constexpr int dataCardCount = static_cast<int>(D::last) + 1;
constexpr std::array<CardRun, dataCardCount> findCardRuns() {
    std::array<CardRun, dataCardCount> runs{};
    // Going backwards, the last row to write first is the card's lowest: the foundation card is
    // met at rows 11 down to 5 and ends with first 5 and count 7. DataCard::none collects
    // scattered rows, so its slot describes no run.
    for (int i = fieldCount - 1; i >= 0; --i) {
        CardRun& run = runs[static_cast<int>(entries[i].dataCard)];
        run.first = i;
        ++run.count;
    }
    return runs;
}
constexpr std::array<CardRun, dataCardCount> cardRuns = findCardRuns();

// The cards a material takes: its own and one per point of its table.
long materialCards(const ProjectData& data, int m) {
    // The cap keeps a row count beyond the array from pushing later cards too far down. A material
    // with 5 points takes 1 + 5 = 6 cards.
    return 1 + std::min(data.materials[m].rowsInUse(), maxTableRows);
}

// Sums the materials numbered below before, which count from 1: before 1 gives 0, and a count plus
// one gives the total for that many materials.
long materialsCards(const ProjectData& data, int before) {
    long cards = 0;
    for (int m = 1; m < before; ++m) cards += materialCards(data, m);
    return cards;
}

// Foundation and fill materials share one array, so their counts are added. The clamp keeps a
// negative or oversized sum from sending materialsCards outside it.
int dataMaterialCount(const ProjectData& data) {
    return std::clamp(data.foundationMaterialCount + data.fillMaterialCount, 0, maxMaterials);
}

// The first card after the compressible foundation's layer cards.
long firstMaterialCard(const ProjectData& data) {
    // Cards 100 to 103 are fixed and the layers follow from 104, so 3 layers take 104 to 106 and
    // the first material stands on 107.
    return 104 + std::clamp<int>(data.foundationLayerCount, 0, maxFoundationLayers);
}

long printTimeCountCard(const ProjectData& data) {
    return firstMaterialCard(data) + materialsCards(data, dataMaterialCount(data) + 1);
}

// One card per schedule row lies between: with the count card on 119 and 4 rows on 120 to 123,
// desiccation comes on 119 + 4 + 1 = 124.
long desiccationCard(const ProjectData& data) {
    return printTimeCountCard(data) + std::clamp<int>(data.printRowCount, 0, maxScheduleRows) + 1;
}

}  // namespace

bool fieldCanHold(FieldKind kind, double value) {
    if (!std::isfinite(value)) return false;
    switch (kind) {
        case FieldKind::single: return std::fabs(value) <= std::numeric_limits<float>::max();
        case FieldKind::count: {
            // Rounds before comparing, so a fraction is no ground for refusal: 32767.4 passes as
            // 32767, while 32768 is refused.
            double rounded = std::nearbyint(value);
            return rounded >= std::numeric_limits<std::int16_t>::min() &&
                   rounded <= std::numeric_limits<std::int16_t>::max();
        }
        // Bounds the size only: a negative or fractional number passes here and is left to the
        // rule positiveWhole that the identification fields carry.
        case FieldKind::identification: return std::fabs(value) <= largestIdentification;
        case FieldKind::text: return false;
    }
    return false;
}

std::span<const FieldEntry> fieldCatalogue() { return entries; }

const FieldEntry& fieldEntry(FieldId id) { return entries[static_cast<int>(id)]; }

std::span<const FieldEntry> dataCardFields(DataCard card, CardPlaces places) {
    // A card's run holds places 1, 2, ... in order (cardsAreRuns).
    const CardRun run = cardRuns[static_cast<int>(card)];
    // Clips the range asked for to the places the card has, so the default 1 to 8 gives the title
    // card's three fields and a range past the end gives an empty span.
    const int first = std::max(places.first, 1);
    const int last = std::min(places.last, run.count);
    if (first > last) return {};
    // Places start at 1 and rows at 0, hence the minus one: places 2 to 4 of the foundation card,
    // whose run starts at row 5, are the 3 rows from 5 + 2 - 1 = 6, foundationPermeability to
    // topElevation.
    return {entries + run.first + first - 1, static_cast<std::size_t>(last - first + 1)};
}

// Neither index nor row is checked against the counts, so the caller must name an element the file
// holds: with 3 layers, asking for layer 4 gives card 107, which is the first material's.
CardPlace dataFilePlace(const ProjectData& data, FieldAt at) {
    const FieldEntry& entry = fieldEntry(at.id);
    switch (entry.dataCard) {
        case D::none: return {};
        case D::title: return {100, entry.position};
        case D::executionOption: return {101, entry.position};
        case D::incompressibleFoundation: return {102, entry.position};
        case D::counts: return {103, entry.position};
        case D::foundationLayer: return {103 + at.index, entry.position};
        case D::material: return {firstMaterialCard(data) + materialsCards(data, at.index), entry.position};
        case D::tablePoint:
            return {firstMaterialCard(data) + materialsCards(data, at.index) + at.row, entry.position};
        case D::printTimeCount: return {printTimeCountCard(data), entry.position};
        case D::printTime:
            // Without the leading print time, fillThickness moves from place 2 to place 1 and the
            // rest of the card follows.
            if (at.index == 1) return {printTimeCountCard(data) + 1, entry.position - 1};
            return {printTimeCountCard(data) + at.index, entry.position};
        case D::desiccation: return {desiccationCard(data), entry.position};
        case D::month: return {desiccationCard(data) + at.index, entry.position};
        case D::last: return {desiccationCard(data) + monthCount + 1, entry.position};
    }
    return {};
}

// Only the title and counts cards come before the materials, which start at 102. The places depend
// on the new fill's counts and tables, not on the data file's layer count.
CardPlace restartFilePlace(const ProjectData& data, FieldAt at) {
    const FieldEntry& entry = fieldEntry(at.id);
    switch (entry.restartCard) {
        case R::none: return {};
        case R::title: return {100, entry.position};
        case R::counts: return {101, entry.position};
        case R::material: return {102 + materialsCards(data, at.index), entry.position};
        case R::tablePoint: return {102 + materialsCards(data, at.index) + at.row, entry.position};
        case R::newFillLayer: {
            const int materials = std::clamp<int>(data.newFillMaterialCount, 0, maxMaterials);
            // New layers start at schedule row 2, so the minus 2 puts that row on the first card
            // after the materials. One material of 4 points fills 102 to 106, and row 2 stands on
            // 102 + 5 + 2 - 2 = 107.
            return {102 + materialsCards(data, materials + 1) + at.index - 2, entry.position};
        }
    }
    return {};
}

// Stores without a range check, so the value must first have passed fieldCanHold for the field's
// kind. The accessor that returns a pointer decides the type stored. A count loses its fraction in
// the cast: 2.7 becomes 2.
void setFieldValue(ProjectData& data, FieldAt at, double value) {
    if (float* number = fieldSingle(data, at)) {
        *number = static_cast<float>(value);
    } else if (std::int16_t* count = fieldInteger(data, at.id)) {
        *count = static_cast<std::int16_t>(value);
    } else {
        throw std::logic_error("the field holds no number");
    }
}

std::span<const FieldId, desiccationRecordFieldCount> desiccationRecordFields() {
    // Static, so that the span returned stays valid after the call. The span's fixed extent makes
    // the build fail if the list and desiccationRecordFieldCount differ in length.
    static constexpr FieldId fields[] = {desiccationLimit, shrinkageLimit, secondStageDepth};
    return fields;
}

std::string ordinalNumber(int position) {
    // The empty entry takes index 0, so that a position is its own index: 3 gives "third number",
    // while 0 and 9 are put as "number 0" and "number 9".
    static const char* const ordinals[] = {"",      "first", "second",  "third", "fourth",
                                           "fifth", "sixth", "seventh", "eighth"};
    if (position < 1 || position >= static_cast<int>(std::size(ordinals)))
        return "number " + std::to_string(position);
    return std::string(ordinals[position]) + " number";
}

}  // namespace korvast
