#include "data/older_file.h"

#include "data/consistency_check.h"
#include "data/material_places.h"
#include "data/value_reader.h"

namespace korvast {

namespace {

// Materials taken from the file so far, numbered 1 to count.
class MaterialList {
public:
    MaterialList(ValueReader& in, ProjectData& data) : in_(in), data_(data) {}

    int count() const { return count_; }

    bool holds(float materialId) const { return findMaterial(data_, materialId, 1, count_) != 0; }

    // Makes room for the next material; false (and the reason) when there is none.
    bool add(float materialId) {
        if (count_ == maxMaterials) {
            return in_.fail("more than " + std::to_string(maxMaterials) + " materials");
        }
        data_.materials[++count_].materialId = materialId;
        return true;
    }

private:
    ValueReader& in_;
    ProjectData& data_;
    int count_ = 0;
};

bool readOlderValues(ValueReader& in, ProjectData& data) {
    if (!in.readCard() || !in.readInteger(data.executionOption) || !in.skipValue() || !in.readCard() ||
        !readCount(in, data.foundationLayerCount, maxFoundationLayers, "foundation layers")) {
        return false;
    }

    MaterialList materials(in, data);
    for (int i = 1; i <= data.foundationLayerCount; ++i) {
        FoundationLayer& layer = data.foundationLayers[i];
        if (!in.readCard() || !in.readSingle(layer.materialId) || !in.readCard()) return false;
        if (materials.holds(layer.materialId)) {
            if (!in.readSingle(layer.thickness)) return false;
            continue;
        }
        if (!materials.add(layer.materialId)) return false;
        const int m = materials.count();
        if (!in.readSingle(data.materials[m].specificGravity) || !in.readSingle(layer.thickness) ||
            !readRowCount(in, data.materials[m]) || !readTableRows(in, data, m)) {
            return false;
        }
    }
    data.foundationMaterialCount = static_cast<std::int16_t>(materials.count());

    // The first dredged fill layer always brings a material of its own.
    ScheduleRow& firstLayer = data.fillSchedule[1];
    if (!materials.add(0)) return false;
    Material& firstFill = data.materials[materials.count()];
    if (!in.readCard() || !in.readSingle(firstFill.specificGravity) || !in.readSingle(firstLayer.thickness) ||
        !readRowCount(in, firstFill) || !in.readSingle(firstLayer.initialVoidRatio) ||
        !in.readSingle(data.incompressibleFoundation.waterUnitWeight) ||
        !in.readSingle(firstLayer.materialId)) {
        return false;
    }
    firstFill.materialId = firstLayer.materialId;
    if (!readTableRows(in, data, materials.count())) return false;

    if (!in.readCard()) return false;
    for (int e = 1; e <= 5; ++e) {
        if (!in.readSingle(data.incompressibleFoundation.element(e))) return false;
    }
    float layoutOption = 0;  // anything but 1 puts three more values before the count
    if (!in.readCard() || !in.readSingle(layoutOption) || !in.readCard()) return false;
    if (layoutOption != 1) {
        for (int skipped = 0; skipped < 3; ++skipped) {
            if (!in.skipValue()) return false;
        }
    }
    std::int16_t printTimes = 0;
    if (!readCount(in, printTimes, maxScheduleRows - 1, "print times")) return false;
    data.printRowCount = static_cast<std::int16_t>(printTimes + 1);
    in.noteOrigin(data.printRowCount);

    for (int r = 2; r <= data.printRowCount; ++r) {
        ScheduleRow& row = data.fillSchedule[r];
        if (!in.readCard()) return false;
        for (int c = 1; c <= 5; ++c) {
            if (!in.readSingle(row.column(c))) return false;
        }
        if (!(row.thickness > 0)) continue;
        if (!in.readCard() || !in.readSingle(row.materialId) || !in.readCard()) return false;
        if (materials.holds(row.materialId)) {
            if (!in.readSingle(row.initialVoidRatio)) return false;
            continue;
        }
        if (!materials.add(row.materialId)) return false;
        const int m = materials.count();
        if (!in.readSingle(data.materials[m].specificGravity) || !readRowCount(in, data.materials[m]) ||
            !in.readSingle(row.initialVoidRatio) || !readTableRows(in, data, m)) {
            return false;
        }
    }
    data.fillMaterialCount = static_cast<std::int16_t>(materials.count() - data.foundationMaterialCount);
    // The older format has no ratios: VOREN's defaults.
    useDefaultRatios(data, materials.count());

    if (!in.readCard() || !in.readSingle(data.desiccationLimit) || !in.readSingle(data.shrinkageLimit) ||
        !in.readInteger(data.periodsPerMonth) || !in.readSingle(data.drainageEfficiency) ||
        !in.readSingle(firstLayer.desiccationStartPeriods) ||
        !in.readSingle(firstLayer.desiccationStartMonth) || !in.readSingle(firstLayer.printOption)) {
        return false;
    }
    return readClimateAndEfficiencies(in, data);
}

}  // namespace

void convertOlderText(ProjectData& data, std::string_view text, FileStatus& status, FileReport* report) {
    ValueReader in(text, data);
    if (!readTitle(in, data, {2, fileUnusable, "the file holds restart data of the older program"}, status,
                   report)) {
        return;
    }
    if (!readOlderValues(in, data)) {
        refuse(status, report, in.problem());
        return;
    }
    checkProjectData(data, status, true, findingsOf(report));
    if (status == fileUnusable) note(report, "the converted data fail the check");
}

void convertOlderFile(ProjectData& data, const std::string& fileName, FileStatus& status,
                      FileReport* report) {
    std::string text;
    if (loadFileText(fileName, text, status, report)) convertOlderText(data, text, status, report);
}

}  // namespace korvast
