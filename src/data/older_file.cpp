/*
 * Converts an older-format data file into ProjectData by reading its cards strictly in file order,
 * so a read that is moved or dropped shifts the values after it. The older format gives a
 * material's properties and table where a layer first uses it. A running list of materials
 * therefore decides at each layer whether a definition or only the layer's own value comes next.
 * Foundation materials take the first places and fill materials the following ones. Once all
 * values are read, the result goes through the project data check.
 */
#include "data/older_file.h"

#include <algorithm>

#include "data/card_layout.h"
#include "data/consistency_check.h"
#include "data/material_places.h"
#include "data/value_reader.h"

namespace korvast {

std::span<const OlderCard> olderCards() {
    using enum FieldId;
    // The order within each list is the order in which readListed takes the values from the card.
    // The arrays are static because the returned span is used after this function has returned.
    static constexpr FieldId foundation[] = {foundationVoidRatio, foundationPermeability, drainagePathLength,
                                             topElevation, waterTableElevation};
    static constexpr FieldId point[] = {pointVoidRatio, pointEffectiveStress, pointPermeability};
    static constexpr FieldId printTimeCard[] = {printTime, fillThickness, desiccationStartPeriods,
                                                desiccationStartMonth, printOption};
    static constexpr FieldId desiccationCard[] = {desiccationLimit, shrinkageLimit, periodsPerMonth,
                                                  drainageEfficiency};
    static constexpr FieldId month[] = {evaporation, rainfall};
    static constexpr FieldId lastCard[] = {evaporationEfficiency, saturationAtDesiccationLimit, secondStageDepth};
    static constexpr OlderCard cards[] = {
        {DataCard::incompressibleFoundation, foundation},
        {DataCard::tablePoint, point},
        {DataCard::printTime, printTimeCard},
        {DataCard::desiccation, desiccationCard},
        {DataCard::month, month},
        {DataCard::last, lastCard},
    };
    return cards;
}

namespace {

// A card kind without an older counterpart gives an empty list, for which readListed reads nothing
// and succeeds.
std::span<const FieldId> olderCard(DataCard card) {
    for (const OlderCard& older : olderCards())
        if (older.vorenCard == card) return older.fields;
    return {};
}

// Materials taken from the file so far, numbered 1 to count.
class MaterialList {
public:
    MaterialList(ValueReader& in, ProjectData& data) : in_(in), data_(data) {}

    int count() const { return count_; }

    bool holds(float materialId) const { return findMaterial(data_, materialId, 1, count_) != 0; }

    // Makes room for the next material; false (and the reason) when there is none.
    bool add(float materialId) {
        // Tested before the count grows, so place maxMaterials can still be filled and no place
        // beyond it is touched.
        if (count_ == maxMaterials) {
            return in_.fail("more than " + std::to_string(maxMaterials) + " materials");
        }
        // Places start at 1, so the count is raised first. Only the number is stored here; the
        // caller reads the other properties into the place that count() then gives.
        data_.materials[++count_].materialId = materialId;
        return true;
    }

private:
    ValueReader& in_;
    ProjectData& data_;
    int count_ = 0;
};

// Values of one element, in the order given: the older format's cards hold
// the values a VOREN card holds, or some of them.
bool readListed(CardReader& io, ProjectData& data, std::span<const FieldId> fields, int index = 0,
                int row = 0) {
    for (FieldId id : fields) {
        // A null from fieldSingle means that the field is not a single; it is then taken as an
        // integer, found by its id alone.
        const FieldAt at{id, index, row};
        if (float* single = fieldSingle(data, at)) {
            if (!io.value(at, *single)) return false;
        } else if (!io.value(at, *fieldInteger(data, id))) {
            return false;
        }
    }
    return true;
}

// Moves to the next card first, whereas readListed alone goes on with the card at hand.
bool readListedCard(CardReader& io, ProjectData& data, std::span<const FieldId> fields, int index = 0,
                    int row = 0) {
    return io.card() && readListed(io, data, fields, index, row);
}

bool readOlderTable(CardReader& io, ProjectData& data, int m) {
    // The row count must have been read before this. The cap keeps the row index inside the table.
    const int rows = std::min(data.materials[m].rowsInUse(), maxTableRows);
    for (int r = 1; r <= rows; ++r) {
        if (!readListedCard(io, data, olderCard(DataCard::tablePoint), m, r)) return false;
    }
    return true;
}

bool readOlderValues(CardReader& io, ProjectData& data) {
    using enum FieldId;
    ValueReader& in = io.values();
    if (!in.readCard() || !io.value({executionOption}, data.executionOption) || !in.skipValue() ||
        !in.readCard() ||
        !io.count({foundationLayerCount}, data.foundationLayerCount, maxFoundationLayers,
                  "foundation layers")) {
        return false;
    }

    MaterialList materials(in, data);
    for (int i = 1; i <= data.foundationLayerCount; ++i) {
        FoundationLayer& layer = data.foundationLayers[i];
        // The material number has a card to itself; what the next card holds depends on whether
        // that material is already known.
        if (!in.readCard() || !io.value({layerMaterialId, i}, layer.materialId) || !in.readCard())
            return false;
        // With layers of materials 5, 7 and 5, the third layer brings only its thickness and the
        // list stays at two materials.
        if (materials.holds(layer.materialId)) {
            if (!io.value({layerThickness, i}, layer.thickness)) return false;
            continue;
        }
        if (!materials.add(layer.materialId)) return false;
        const int m = materials.count();
        if (!io.value({specificGravity, m}, data.materials[m].specificGravity) ||
            !io.value({layerThickness, i}, layer.thickness) || !io.rowCount(data, m) ||
            !readOlderTable(io, data, m)) {
            return false;
        }
    }
    // Taken before the first fill material joins the list, because the fill count is later found
    // by subtracting this one.
    data.foundationMaterialCount = static_cast<std::int16_t>(materials.count());

    // The first dredged fill layer always brings a material of its own.
    ScheduleRow& firstLayer = data.fillSchedule[1];
    // The material's number comes last on its card, after values that already need a place to go
    // to. The place is therefore opened with 0 and numbered once the card is read.
    if (!materials.add(0)) return false;
    const int firstFill = materials.count();
    if (!in.readCard() ||
        !io.value({specificGravity, firstFill}, data.materials[firstFill].specificGravity) ||
        !io.value({fillThickness, 1}, firstLayer.thickness) || !io.rowCount(data, firstFill) ||
        !io.value({initialVoidRatio, 1}, firstLayer.initialVoidRatio) ||
        !io.value({waterUnitWeight}, data.incompressibleFoundation.waterUnitWeight) ||
        !io.value({fillMaterialId, 1}, firstLayer.materialId)) {
        return false;
    }
    data.materials[firstFill].materialId = firstLayer.materialId;
    if (!readOlderTable(io, data, firstFill)) return false;

    // The foundation's card without the unit weight of water and what follows it.
    if (!readListedCard(io, data, olderCard(DataCard::incompressibleFoundation))) return false;
    float layoutOption = 0;  // anything but 1 puts three more values before the count
    if (!in.readCard() || !in.readSingle(layoutOption) || !in.readCard()) return false;
    if (layoutOption != 1) {
        for (int skipped = 0; skipped < 3; ++skipped) {
            if (!in.skipValue()) return false;
        }
    }
    std::int16_t printTimes = 0;
    // Row 1 of the schedule belongs to the first fill layer, which leaves one row fewer for print
    // times. Four print times give a row count of 5 and fill rows 2 to 5.
    if (!readCount(in, printTimes, maxScheduleRows - 1, "print times")) return false;
    data.printRowCount = static_cast<std::int16_t>(printTimes + 1);
    // The row count is derived from a local value, so its origin is noted separately.
    in.noteOrigin({printRowCount}, data.printRowCount);

    for (int r = 2; r <= data.printRowCount; ++r) {
        ScheduleRow& row = data.fillSchedule[r];
        if (!readListedCard(io, data, olderCard(DataCard::printTime), r)) return false;
        // Without new fill no material cards follow this print time. Written as a negation so that
        // a NaN thickness also counts as no fill.
        if (!(row.thickness > 0)) continue;
        if (!in.readCard() || !io.value({fillMaterialId, r}, row.materialId) || !in.readCard()) return false;
        if (materials.holds(row.materialId)) {
            if (!io.value({initialVoidRatio, r}, row.initialVoidRatio)) return false;
            continue;
        }
        if (!materials.add(row.materialId)) return false;
        const int m = materials.count();
        // The thickness already came with the print time card, so here the initial void ratio
        // follows the row count.
        if (!io.value({specificGravity, m}, data.materials[m].specificGravity) || !io.rowCount(data, m) ||
            !io.value({initialVoidRatio, r}, row.initialVoidRatio) || !readOlderTable(io, data, m)) {
            return false;
        }
    }
    // The list runs through both kinds: 5 materials in all, 3 of them foundation, leave 2 for the
    // fill.
    data.fillMaterialCount = static_cast<std::int16_t>(materials.count() - data.foundationMaterialCount);
    // The older format has no ratios: VOREN's defaults.
    useDefaultRatios(data, materials.count());

    // Row 1 has no print time card; its desiccation start and print option stand at the end of the
    // desiccation card.
    if (!readListedCard(io, data, olderCard(DataCard::desiccation)) ||
        !io.value({desiccationStartPeriods, 1}, firstLayer.desiccationStartPeriods) ||
        !io.value({desiccationStartMonth, 1}, firstLayer.desiccationStartMonth) ||
        !io.value({printOption, 1}, firstLayer.printOption)) {
        return false;
    }
    for (int month = 1; month <= monthCount; ++month) {
        if (!readListedCard(io, data, olderCard(DataCard::month), month)) return false;
    }
    return readListedCard(io, data, olderCard(DataCard::last));
}

}  // namespace

void convertOlderText(ProjectData& data, std::string_view text, FileStatus& status, FileReport* report) {
    // Its cards are read item by item, not card by card: no line is judged.
    const TitleRule olderTitle{
        {2, fileUnusable, "the file holds restart data of the older program, which cannot be converted"},
        ContinuationOption::required, false};
    const auto olderFile = [](CardReader& io, ProjectData& read) {
        return io.title(read, 1) && readOlderValues(io, read);
    };
    // The check runs only on data that were read to the end.
    if (!readCards(text, data, olderTitle, status, report, olderFile)) return;
    checkProjectData(data, status, true, findingsOf(report));
    // Other outcomes of the check reach the caller through status and findings, without this note.
    if (status == fileUnusable) note(report, "the converted data fail the check");
}

void convertOlderFile(ProjectData& data, const std::string& fileName, FileStatus& status,
                      FileReport* report) {
    readNamedFile(convertOlderText, data, fileName, status, report);
}

}  // namespace korvast
