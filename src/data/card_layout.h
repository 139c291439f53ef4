// The cards of the data file and of the restart data file, each described once
// and walked in a direction: a CardReader takes the values into the data, a
// CardWriter puts them out as text, a CardCounter counts them to size that text.
// A reading and a writing of the same data thus cannot disagree on a card.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/card_lines.h"
#include "data/consistency_check.h"
#include "data/field_catalogue.h"
#include "data/field_id.h"
#include "data/material_places.h"
#include "data/project_data.h"
#include "data/value_reader.h"

namespace korvast {

inline constexpr int maxNewFillLayers = maxScheduleRows - 1;  // fillSchedule rows 2 onward

// How a reader meets the title line: what marks a file of the other kind, and
// whether the continuation option must be there.
struct TitleRule {
    OtherKind otherKind;
    ContinuationOption continuation = ContinuationOption::required;
    bool notesCardLines = true;  // whether lines departing from the cards are warned of
};

class CardReader {
public:
    CardReader(ValueReader& in, TitleRule rule, FileStatus& status, FileReport* report, ProjectData& data)
        : in_(in), rule_(rule), status_(status), report_(report), lines_(in, data.readWarnings) {}

    bool title(ProjectData& data, int /*fileKind*/) {
        titleRead_ = readTitle(in_, data, rule_.otherKind, status_, report_, rule_.continuation);
        if (titleRead_ && rule_.notesCardLines) lines_.cardRead();
        return titleRead_;
    }
    bool card() {
        if (!in_.readCard()) return false;
        if (rule_.notesCardLines) lines_.cardRead();
        return true;
    }
    bool value(FieldAt at, float& value) { return in_.readSingle(value) && noted(at, value); }
    bool value(FieldAt at, std::int16_t& value) { return in_.readInteger(value) && noted(at, value); }
    bool count(FieldAt at, std::int16_t& count, int capacity, const char* what) {
        return readCount(in_, count, capacity, what) && noted(at, count);
    }
    bool rowCount(ProjectData& data, int m) {
        Material& material = data.materials[m];
        return readRowCount(in_, material) && noted({FieldId::tableRows, m}, material.tableRows);
    }
    bool ratio(FieldAt at, float& ratio, float /*byDefault*/) { return value(at, ratio); }

    // Whether the title line was read, so that a stop came from a value after it.
    bool titleRead() const { return titleRead_; }
    // After the walk: the warnings of the last card and of text after its values.
    void finish(bool allRead) {
        if (rule_.notesCardLines) lines_.finish(allRead);
    }
    // For a format whose own cards are read item by item.
    ValueReader& values() { return in_; }

private:
    bool noted(FieldAt at, double value) {
        in_.noteOrigin(at, value);
        lines_.valueRead();
        return true;
    }

    ValueReader& in_;
    TitleRule rule_;
    FileStatus& status_;
    FileReport* report_;
    CardLineNotes lines_;
    bool titleRead_ = false;
};

class CardWriter {
public:
    // Without secondary compression VOREN takes the default ratios, and a data
    // file holds them in place of the materials' own.
    CardWriter(CardLines& out, bool defaultRatios) : out_(out), defaultRatios_(defaultRatios) {}

    bool title(const ProjectData& data, int fileKind) {
        out_.titleLine(data.title, fileKind, data.continuationOption);
        return true;
    }
    bool card() {
        out_.line();
        return true;
    }
    bool value(FieldAt, float value) {
        out_.number(value);
        return true;
    }
    bool value(FieldAt, std::int16_t value) {
        out_.integer(value);
        return true;
    }
    bool count(FieldAt at, std::int16_t count, int, const char*) { return value(at, count); }
    bool rowCount(const ProjectData& data, int m) { return value({}, data.materials[m].tableRows); }
    bool ratio(FieldAt at, float ratio, float byDefault) {
        return value(at, defaultRatios_ ? byDefault : ratio);
    }

private:
    CardLines& out_;
    bool defaultRatios_;
};

class CardCounter {
public:
    bool title(const ProjectData& data, int) {
        ++lines_;
        numbers_ += 2 + static_cast<int>(data.title.size() / 12);
        return true;
    }
    bool card() {
        ++lines_;
        return true;
    }
    template <typename Number>
    bool value(FieldAt, Number) {
        ++numbers_;
        return true;
    }
    bool count(FieldAt, std::int16_t, int, const char*) { return value({}, 0); }
    bool rowCount(const ProjectData&, int) { return value({}, 0); }
    bool ratio(FieldAt, float, float) { return value({}, 0); }

    std::size_t expectedLength() const { return CardLines::expectedLength(lines_, numbers_); }

private:
    int lines_ = 0;
    int numbers_ = 0;
};

// Notes each value in the order the file holds it.
class FieldCollector {
public:
    explicit FieldCollector(std::vector<FieldAt>& fields) : fields_(fields) {}

    bool title(const ProjectData&, int) {
        for (const FieldEntry& entry : dataCardFields(DataCard::title)) fields_.push_back({entry.id});
        return true;
    }
    bool card() { return true; }
    template <typename Number>
    bool value(FieldAt at, Number) {
        fields_.push_back(at);
        return true;
    }
    bool count(FieldAt at, std::int16_t, int, const char*) { return value(at, 0); }
    bool rowCount(const ProjectData&, int m) { return value(FieldAt{FieldId::tableRows, m}, 0); }
    bool ratio(FieldAt at, float, float) { return value(at, 0); }

private:
    std::vector<FieldAt>& fields_;
};

// Pieces of the layout.

// The values at places of a data card, of element index (and table row), in
// the order the catalogue gives their places.
template <class Io, class Data>
bool walkFields(Io& io, Data& data, DataCard card, int index = 0, int row = 0, CardPlaces places = {}) {
    for (const FieldEntry& entry : dataCardFields(card, places)) {
        const FieldAt at{entry.id, index, row};
        if (auto* single = fieldSingle(data, at)) {
            if (!io.value(at, *single)) return false;
        } else if (!io.value(at, *fieldInteger(data, entry.id))) {
            return false;
        }
    }
    return true;
}

// A card holding a run of values: all of a data card's, or those at places.
template <class Io, class Data>
bool walkCard(Io& io, Data& data, DataCard card, int index = 0, int row = 0, CardPlaces places = {}) {
    return io.card() && walkFields(io, data, card, index, row, places);
}

// Rows 1 to the rows in use of material m's property table, each on its card.
// Never more rows than a table holds: the readers refuse them, the writers' callers too.
template <class Io, class Data>
bool walkTableRows(Io& io, Data& data, int m) {
    const int rows = std::min(data.materials[m].rowsInUse(), maxTableRows);
    for (int r = 1; r <= rows; ++r) {
        if (!walkCard(io, data, DataCard::tablePoint, m, r)) return false;
    }
    return true;
}

// Material m's card (five values), then its table.
template <class Io, class Data>
bool walkMaterial(Io& io, Data& data, int m) {
    auto& material = data.materials[m];
    return io.card() && io.value({FieldId::materialId, m}, material.materialId) &&
           io.value({FieldId::specificGravity, m}, material.specificGravity) &&
           io.ratio({FieldId::alphaRatio, m}, material.alphaRatio, defaultAlphaRatio) &&
           io.ratio({FieldId::recompressionRatio, m}, material.recompressionRatio,
                    defaultRecompressionRatio) &&
           io.rowCount(data, m) && walkTableRows(io, data, m);
}

// The first place of a print-time card that holds the fill's material: the
// card holds it and the places after it only when the row places fill.
inline int fillMaterialPlace() {
    for (const FieldEntry& entry : dataCardFields(DataCard::printTime))
        if (entry.rule.scope == RuleScope::placedFill) return entry.position;
    return 0;
}

// fillSchedule row i up to the fill's material: the print time (the card's
// first value) when the card holds one, the fill placed and when it dries.
template <class Io, class Data>
bool walkFillPlacement(Io& io, Data& data, int i, bool withPrintTime = true) {
    return walkFields(io, data, DataCard::printTime, i, 0, {withPrintTime ? 1 : 2, fillMaterialPlace() - 1});
}

// fillSchedule row i, the fill's material.
template <class Io, class Data>
bool walkFillMaterial(Io& io, Data& data, int i) {
    return walkFields(io, data, DataCard::printTime, i, 0, {.first = fillMaterialPlace()});
}

// A print-time or new-layer card: the print time and the fill placed, and its
// material when it places fill.
template <class Io, class Data>
bool walkPrintTime(Io& io, Data& data, int i) {
    if (!(io.card() && walkFillPlacement(io, data, i))) return false;
    return !(data.fillSchedule[i].thickness > 0) || walkFillMaterial(io, data, i);
}

// The last cards of the data file: evaporation and rainfall of the
// twelve months, then the two efficiencies and the second-stage depth.
template <class Io, class Data>
bool walkClimateAndEfficiencies(Io& io, Data& data) {
    for (int month = 1; month <= monthCount; ++month) {
        if (!walkCard(io, data, DataCard::month, month)) return false;
    }
    return walkCard(io, data, DataCard::last);
}

// The data file. Loops stop at the capacities (a reader refuses counts above
// them, and the check refuses such data before a save); a negative count runs
// its loop no times.
template <class Io, class Data>
bool walkDataFile(Io& io, Data& data) {
    using enum FieldId;
    if (!(io.title(data, 1) && walkCard(io, data, DataCard::executionOption) &&
          walkCard(io, data, DataCard::incompressibleFoundation) && io.card() &&
          io.count({foundationLayerCount}, data.foundationLayerCount, maxFoundationLayers,
                   "foundation layers") &&
          io.count({foundationMaterialCount}, data.foundationMaterialCount, maxMaterials,
                   "foundation materials") &&
          io.count({fillMaterialCount}, data.fillMaterialCount,
                   maxMaterials - std::max<int>(data.foundationMaterialCount, 0),
                   "dredged fill materials beside the foundation materials"))) {
        return false;
    }
    const int layers = std::clamp<int>(data.foundationLayerCount, 0, maxFoundationLayers);
    for (int i = 1; i <= layers; ++i) {
        if (!walkCard(io, data, DataCard::foundationLayer, i)) return false;
    }
    const int materials = std::clamp(data.foundationMaterialCount + data.fillMaterialCount, 0, maxMaterials);
    for (int m = 1; m <= materials; ++m) {
        if (!walkMaterial(io, data, m)) return false;
    }
    // The first dredged fill layer's card holds no print time.
    if (!(io.card() && io.count({printRowCount}, data.printRowCount, maxScheduleRows, "schedule rows") &&
          io.card() && walkFillPlacement(io, data, 1, false) && walkFillMaterial(io, data, 1))) {
        return false;
    }
    const int printRows = std::clamp<int>(data.printRowCount, 0, maxScheduleRows);
    for (int i = 2; i <= printRows; ++i) {
        if (!walkPrintTime(io, data, i)) return false;
    }
    return walkCard(io, data, DataCard::desiccation) && walkClimateAndEfficiencies(io, data);
}

// The restart data file: the new dredged fill materials, then the new layers
// in fillSchedule rows 2 onward.
template <class Io, class Data>
bool walkRestartFile(Io& io, Data& data) {
    using enum FieldId;
    if (!(io.title(data, 2) && io.card() &&
          io.count({newFillLayerCount}, data.newFillLayerCount, maxNewFillLayers,
                   "new dredged fill layers") &&
          io.count({newFillMaterialCount}, data.newFillMaterialCount, maxMaterials,
                   "new dredged fill materials"))) {
        return false;
    }
    const int materials = std::clamp<int>(data.newFillMaterialCount, 0, maxMaterials);
    for (int m = 1; m <= materials; ++m) {
        if (!walkMaterial(io, data, m)) return false;
    }
    const int layers = std::clamp<int>(data.newFillLayerCount, 0, maxNewFillLayers);
    for (int i = 2; i <= layers + 1; ++i) {
        if (!walkPrintTime(io, data, i)) return false;
    }
    return true;
}

// Reads text through walk into data. False, with status 2 and the reason, when
// the values stop short; readTitle's status and reason when the title line does.
template <class Walk>
bool readCards(std::string_view text, ProjectData& data, TitleRule rule, FileStatus& status,
               FileReport* report, Walk walk) {
    ValueReader in(text, data);
    CardReader reader(in, rule, status, report, data);
    const bool allRead = walk(reader, data);
    reader.finish(allRead);
    if (allRead) return true;
    if (reader.titleRead()) refuse(status, report, in.problem());
    return false;
}

// The lines walk puts out for data.
template <class Walk>
CardLines writeCards(const ProjectData& data, bool defaultRatios, Walk walk) {
    CardCounter counter;
    walk(counter, data);
    CardLines out(counter.expectedLength());
    CardWriter writer(out, defaultRatios);
    walk(writer, data);
    return out;
}

}  // namespace korvast
