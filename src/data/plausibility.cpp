#include "data/plausibility.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "data/field_catalogue.h"
#include "data/file_number.h"
#include "data/units.h"

namespace korvast {

namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();
constexpr double noLowerBound = -std::numeric_limits<double>::infinity();

using enum FieldId;
using T = PlausibilityTest;

// The bounds are wide on purpose: a warning should mean a likely typo, so real
// soft clays, organic soils and freshly placed dredged fill must all pass.
constexpr PlausibilityRule rules[] = {
    // A unit weight of water tells the system every other value is in.
    {waterUnitWeight, T::unitSystem, none, none, none, "", "", "the unit weight of water fixes the system of units"},
    // Soil minerals lie between 2.6 and 2.8 (Holtz and Kovacs, An Introduction to
    // Geotechnical Engineering, table of specific gravities); organic soils fall towards
    // 2.0 and soils rich in iron minerals rise towards 3.5.
    {specificGravity, T::range, 2.0, 3.5, none, "2.0 to 3.5", "Usual: 2.5 to 2.9 for mineral soils.",
     "outside the specific gravity of any soil's solids"},
    // C-alpha/Cc is 0.04 +- 0.01 for inorganic clays and silts, 0.05 for organic clays and
    // 0.075 for peats (Mesri and Godlewski, 1977); 0.01 to 0.1 holds them all.
    {alphaRatio, T::range, 0.01, 0.1, none, "0.01 to 0.1", "Usual: 0.03 to 0.08 (0.04 for inorganic clays).",
     "outside the C-alpha/Cc of natural soils"},
    // Cr/Cc is commonly 0.1 to 0.2 (Holtz and Kovacs; Terzaghi, Peck and Mesri, Soil
    // Mechanics in Engineering Practice); 0.02 to 0.5 leaves room for every soil reported.
    {recompressionRatio, T::range, 0.02, 0.5, none, "0.02 to 0.5", "Usual: 0.1 to 0.2.",
     "outside the Cr/Cc of natural soils"},
    // Fine-grained dredged fill is placed at void ratios of about 5 to 20 (US Army Corps
    // of Engineers, EM 1110-2-5027, Confined Disposal of Dredged Material); 30 leaves room
    // for very plastic clays at the lowest stresses.
    {pointVoidRatio, T::range, noLowerBound, 30, none, "30",
     "Usual: below 20, even for dredged fill at the lowest stress.", "above the void ratio of any slurry"},
    // Neighbouring points of a measured curve differ by far less than a factor of ten in
    // void ratio; a point ten times off its neighbour is a misplaced decimal point.
    {pointVoidRatio, T::neighbourRatio, none, 10, none, "", "", "ten times off a neighbouring point"},
    // Log permeability is close to linear in void ratio over a test (Taylor, 1948; the
    // e-log k line of consolidation testing); a point a hundred times off the line of its
    // neighbours is a typo in the exponent.
    {pointPermeability, T::offTheLine, none, 100, none, "", "",
     "a hundred times off the e-log k line of its neighbours"},
    // Degrees of saturation and efficiencies are fractions of 1.
    {drainageEfficiency, T::range, noLowerBound, 1, none, "1", "Usual: 0 to 1 (efficient = 1).",
     "an efficiency is at most 1"},
    // The wettest month on record brought 9.3 m of rain (Cherrapunji, July 1861, WMO
    // World Weather and Climate Extremes Archive); no month's pan evaporation comes near.
    {evaporation, T::range, noLowerBound, 33, 10, "33 feet (10 metres) a month",
     "Usual: well below the 9.3 metres (30 feet) of the wettest month on record.",
     "beyond what any climate gives in a month"},
    {rainfall, T::range, noLowerBound, 33, 10, "33 feet (10 metres) a month",
     "Usual: well below the 9.3 metres (30 feet) of the wettest month on record.",
     "beyond what any climate gives in a month"},
    {evaporationEfficiency, T::range, noLowerBound, 1, none, "1", "Usual: 0 to 1 (efficient = 1).",
     "an efficiency is at most 1"},
    {saturationAtDesiccationLimit, T::range, noLowerBound, 1, none, "1", "Usual: 0 to 1 (saturated = 1).",
     "a degree of saturation is at most 1"},
};

// The value as the file writes it, with a 0 before a leading point: ".04" reads as "0.04".
std::string shownNumber(float value) {
    const std::string written = formatFileNumber(value);
    std::string_view number(written);
    if (number.front() == ' ') number.remove_prefix(1);
    number.remove_suffix(1);  // the blank that parts it from the next value
    std::string shown;
    if (number.front() == '-') {
        shown += '-';
        number.remove_prefix(1);
    }
    if (number.front() == '.') shown += '0';
    shown.append(number);
    return shown;
}

// Whether the check lets the value pass, as far as the value alone decides.
bool passesTheCheck(FieldId id, float value) {
    if (!std::isfinite(value)) return false;
    switch (fieldEntry(id).rule.rule) {
        case ValueRule::atLeastZero: return value >= 0;
        case ValueRule::aboveZero: return value > 0;
        default: return true;
    }
}

class Reviewer {
public:
    explicit Reviewer(const ProjectData& data)
        : data_(data),
          origins_(data),
          system_(unitSystemOf(data)),
          restart_(data.inRestartWork() || data.fileKind == 2) {}

    void review() {
        if (!restart_) reviewDataFile();
        reviewMaterials(restart_ ? data_.newFillMaterialCount
                                 : data_.foundationMaterialCount + data_.fillMaterialCount);
    }

    std::vector<PlausibilityWarning> warnings;

private:
    void reviewDataFile() {
        item("incompressible foundation", InputGroup::incompressibleFoundation);
        judge({waterUnitWeight, 0, 0});
        item("desiccation", InputGroup::placementArea);
        judge({drainageEfficiency, 0, 0});
        judge({evaporationEfficiency, 0, 0});
        judge({saturationAtDesiccationLimit, 0, 0});
        for (int month = 1; month <= monthCount; ++month) {
            item("month " + std::to_string(month), InputGroup::climate, month);
            judge({evaporation, month, 0});
            judge({rainfall, month, 0});
        }
    }

    void reviewMaterials(int count) {
        const bool secondaryCompression = data_.incompressibleFoundation.secondaryStartPressure != 0;
        for (int m = 1; m <= std::min(count, maxMaterials); ++m) {
            item("material " + std::to_string(m), InputGroup::material, m);
            judge({specificGravity, m, 0});
            // Without secondary compression the file holds the fixed ratios, whatever is stored.
            if (secondaryCompression && !restart_) {
                judge({alphaRatio, m, 0});
                judge({recompressionRatio, m, 0});
            }
            const int rows = std::min(data_.materials[m].rowsInUse(), maxTableRows);
            for (int r = 1; r <= rows; ++r) {
                item("material " + std::to_string(m) + " table row " + std::to_string(r), InputGroup::material, m,
                     r);
                judge({pointVoidRatio, m, r}, rows);
                judge({pointPermeability, m, r}, rows);
            }
        }
    }

    void item(std::string name, InputGroup group, int number = 0, int tableRow = 0) {
        item_ = std::move(name);
        group_ = group;
        number_ = number;
        tableRow_ = tableRow;
    }

    float value(FieldAt at) const { return *fieldSingle(data_, at); }

    // Every rule of the field; rows is the table's length for the point rules.
    void judge(FieldAt at, int rows = 0) {
        if (!passesTheCheck(at.id, value(at))) return;  // its finding says enough
        for (const PlausibilityRule& rule : rules)
            if (rule.field == at.id)
                if (std::string doubt = doubtOf(rule, at, rows); !doubt.empty()) warn(rule, at, std::move(doubt));
    }

    std::string doubtOf(const PlausibilityRule& rule, FieldAt at, int rows) const {
        const float v = value(at);
        const std::string words = std::string(fieldWords(at.id)) + " " + shownNumber(v);
        switch (rule.test) {
            case T::range: {
                const double high = system_ == UnitSystem::metres && !std::isnan(rule.highInMetres)
                                        ? rule.highInMetres
                                        : rule.high;
                if (v >= rule.low && v <= high) return {};
                return words + (std::isfinite(rule.low) ? " is outside " : " is above ") + rule.bounds;
            }
            case T::neighbourRatio: {
                // A point is doubted when it is off every neighbour it has: one typo then
                // gives one warning, not one on each side of it.
                std::string doubt;
                for (int neighbour : {at.row - 1, at.row + 1}) {
                    if (neighbour < 1 || neighbour > rows) continue;
                    const float other = value({at.id, at.index, neighbour});
                    if (v <= 0 || other <= 0 || !passesTheCheck(at.id, other) ||
                        (v <= rule.high * other && v * rule.high >= other))
                        return {};
                    if (doubt.empty())
                        doubt = words + " is more than ten times off point " + std::to_string(neighbour) + "'s " +
                                shownNumber(other);
                }
                return doubt;
            }
            case T::offTheLine: return offTheLine(rule, at, rows, words);
            case T::unitSystem:
                if (system_ != UnitSystem::unknown || v == 0) return {};
                return words + " is neither 62.4 (feet, pounds) nor 9.81 (metres, kilonewtons)";
        }
        return {};
    }

    // Log permeability against void ratio, between the points on either side.
    std::string offTheLine(const PlausibilityRule& rule, FieldAt at, int rows, const std::string& words) const {
        if (at.row <= 1 || at.row >= rows) return {};
        const TableRow& before = data_.propertyTables[at.index][at.row - 1];
        const TableRow& here = data_.propertyTables[at.index][at.row];
        const TableRow& after = data_.propertyTables[at.index][at.row + 1];
        for (const TableRow* row : {&before, &here, &after})
            if (!(row->permeability > 0) || !std::isfinite(row->permeability) || !std::isfinite(row->voidRatio))
                return {};
        const double span = after.voidRatio - before.voidRatio;
        const double share = span != 0 ? (here.voidRatio - before.voidRatio) / span : 0.5;
        if (share < 0 || share > 1) return {};  // out of order: the curve view says so
        const double line =
            std::log10(before.permeability) + share * (std::log10(after.permeability) - std::log10(before.permeability));
        if (std::fabs(std::log10(here.permeability) - line) <= std::log10(rule.high)) return {};
        return words + " is more than 100 times off the line of points " + std::to_string(at.row - 1) + " and " +
               std::to_string(at.row + 1);
    }

    void warn(const PlausibilityRule& rule, FieldAt at, std::string message) {
        PlausibilityWarning warning{&rule, {}, std::move(message)};
        CheckFinding& place = warning.place;
        place.item = item_;
        place.field = at.id;
        place.shown = shownNumber(value(at));
        place.group = group_;
        place.number = number_;
        place.tableRow = tableRow_;
        if (const ValueOrigin* origin = origins_.originOf(at, value(at))) {
            place.line = origin->line;
            place.card = origin->card;
        }
        warnings.push_back(std::move(warning));
    }

    const ProjectData& data_;
    OriginLookup origins_;
    UnitSystem system_;
    bool restart_;  // restart data: materials only, as the file holds
    std::string item_;
    InputGroup group_ = InputGroup::none;
    int number_ = 0;
    int tableRow_ = 0;
};

}  // namespace

std::span<const PlausibilityRule> plausibilityRules() { return rules; }

std::vector<PlausibilityWarning> plausibilityWarnings(const ProjectData& data) {
    Reviewer reviewer(data);
    reviewer.review();
    return std::move(reviewer.warnings);
}

std::string describeWarning(const PlausibilityWarning& warning) {
    std::string text = warning.place.item + ": " + warning.message;
    if (warning.place.line > 0)
        text += " (line " + std::to_string(warning.place.line) + ", card " + std::to_string(warning.place.card) + ")";
    return text;
}

std::string usualWords(FieldId field) {
    std::string words;
    for (const PlausibilityRule& rule : rules) {
        if (rule.field != field || *rule.usual == '\0') continue;
        if (!words.empty()) words += '\n';
        words += rule.usual;
    }
    return words;
}

}  // namespace korvast
