/*
 * Gives the numbered columns of the input structures their members, and finds where a value was
 * read in a file. Each structure has a table of member pointers whose order is its column
 * numbering, and columnOf turns a number into a reference through it. OriginLookup sorts a copy of
 * the noted origins once by field key, then answers each question by binary search.
 */
#include "data/project_data.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace korvast {

namespace {

// Maps a 1-based column number onto a member; out-of-range numbers are a
// programming error, not an input error, so they throw.
template <typename Row, std::size_t N>
float& columnOf(Row& row, float Row::*const (&members)[N], int c) {
    if (c < 1 || c > static_cast<int>(N)) throw std::out_of_range("column number");
    return row.*members[c - 1];
}

// The position in this list is the element number, so element(4) is topElevation; reordering the
// entries would silently renumber the elements.
constexpr float IncompressibleFoundation::*foundationElements[] = {
    &IncompressibleFoundation::voidRatio,
    &IncompressibleFoundation::permeability,
    &IncompressibleFoundation::drainagePathLength,
    &IncompressibleFoundation::topElevation,
    &IncompressibleFoundation::waterTableElevation,
    &IncompressibleFoundation::waterUnitWeight,
    &IncompressibleFoundation::secondaryStartPressure};

constexpr float FoundationLayer::*layerColumns[] = {&FoundationLayer::thickness, &FoundationLayer::materialId,
                                                    &FoundationLayer::subLayers};

constexpr float Material::*materialColumns[] = {&Material::materialId, &Material::specificGravity,
                                                &Material::alphaRatio, &Material::recompressionRatio,
                                                &Material::tableRows};

constexpr float TableRow::*tableColumns[] = {&TableRow::voidRatio, &TableRow::effectiveStress,
                                             &TableRow::permeability};

constexpr float ScheduleRow::*scheduleColumns[] = {&ScheduleRow::printTime,
                                                   &ScheduleRow::thickness,
                                                   &ScheduleRow::desiccationStartPeriods,
                                                   &ScheduleRow::desiccationStartMonth,
                                                   &ScheduleRow::printOption,
                                                   &ScheduleRow::initialVoidRatio,
                                                   &ScheduleRow::materialId,
                                                   &ScheduleRow::subLayers};

}  // namespace

float& IncompressibleFoundation::element(int e) { return columnOf(*this, foundationElements, e); }
float IncompressibleFoundation::element(int e) const {
    // Borrows the writable version for its range check; the result is returned by value, so the
    // const object is not changed.
    return const_cast<IncompressibleFoundation&>(*this).element(e);
}

float& FoundationLayer::column(int c) { return columnOf(*this, layerColumns, c); }
float FoundationLayer::column(int c) const { return const_cast<FoundationLayer&>(*this).column(c); }

float& Material::column(int c) { return columnOf(*this, materialColumns, c); }
float Material::column(int c) const { return const_cast<Material&>(*this).column(c); }

int Material::rowsInUse() const {
    // The negated test also turns NaN into 0 rows, as it does 0.5 or a negative count.
    if (!(tableRows >= 1)) return 0;
    // Compared while still a float, since converting a value too large for int is undefined. A
    // count of 61 or 1e20 gives 61, while 60.9 goes on to be cut to 60.
    if (tableRows >= maxTableRows + 1) return maxTableRows + 1;
    return static_cast<int>(tableRows);
}

float& TableRow::column(int c) { return columnOf(*this, tableColumns, c); }
float TableRow::column(int c) const { return const_cast<TableRow&>(*this).column(c); }

bool TableRow::empty() const {
    for (int c = 1; c <= columnCount; ++c)
        if (column(c) != 0) return false;
    return true;
}

float& ScheduleRow::column(int c) { return columnOf(*this, scheduleColumns, c); }
float ScheduleRow::column(int c) const { return const_cast<ScheduleRow&>(*this).column(c); }

namespace {

// Compares the key alone, so two notes of one field count as equal whatever their lines or values.
bool byField(const NotedOrigin& a, const NotedOrigin& b) { return fieldKey(a.at) < fieldKey(b.at); }

}  // namespace

OriginLookup::OriginLookup(const ProjectData& data) : byField_(data.valueOrigins) {
    // The sort must be stable: notes of one field keep their reading order, which puts the latest
    // one last.
    std::stable_sort(byField_.begin(), byField_.end(), byField);
}

const ValueOrigin* OriginLookup::originOf(FieldAt at, double current) const {
    // Lands just past the last note of this field. With keys 3, 5, 5, 8, looking for 5 stops at 8
    // and the entry before is the later 5; looking for 4 stops at the first 5, and the 3 before it
    // does not match.
    const auto after = std::upper_bound(byField_.begin(), byField_.end(), NotedOrigin{at, {}}, byField);
    if (after == byField_.begin() || fieldKey(std::prev(after)->at) != fieldKey(at)) return nullptr;
    const ValueOrigin& origin = std::prev(after)->origin;
    // A line of 0 means no known place. The pointer leads into byField_, so it is valid only while
    // this lookup exists.
    return origin.line > 0 && origin.value == current ? &origin : nullptr;
}

}  // namespace korvast
