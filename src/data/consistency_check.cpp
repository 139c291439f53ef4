#include "data/consistency_check.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "data/file_number.h"

namespace korvast {

namespace {

bool isWhole(double value) { return std::floor(value) == value; }

class Checker {
public:
    Checker(FileStatus& status, std::vector<CheckFinding>* findings) : status_(status), findings_(findings) {}

    // An item is named by its kind and, where there are several, its number.
    void atLeast(std::string_view item, int number, const char* field, double value, int bound) {
        if (!(value >= bound)) fail(item, number, field, value, "at least " + std::to_string(bound));
    }
    void atMost(std::string_view item, int number, const char* field, double value, int bound) {
        if (!(value <= bound)) fail(item, number, field, value, "at most " + std::to_string(bound));
    }
    void atLeastZero(std::string_view item, int number, const char* field, double value) {
        atLeast(item, number, field, value, 0);
    }
    void aboveZero(std::string_view item, int number, const char* field, double value) {
        if (!(value > 0)) fail(item, number, field, value, "greater than 0");
    }
    void positiveWhole(std::string_view item, int number, const char* field, double value) {
        if (!(value > 0 && isWhole(value))) fail(item, number, field, value, "a whole number greater than 0");
    }
    void month(std::string_view item, int number, const char* field, double value) {
        if (!(isWhole(value) && value >= 1 && value <= 12)) {
            fail(item, number, field, value, "a whole number from 1 to 12");
        }
    }

private:
    void fail(std::string_view item, int number, const char* field, double value, std::string rule) {
        status_ = fileUnusable;
        if (!findings_) return;
        std::string name(item);
        if (number > 0) {
            name += ' ';
            name += std::to_string(number);
        }
        findings_->push_back({std::move(name), field, value, std::move(rule)});
    }

    FileStatus& status_;
    std::vector<CheckFinding>* findings_;
};

constexpr int none = 0;  // an item that is not numbered

void checkScheduleRow(Checker& check, const ScheduleRow& row, std::string_view item, int number,
                      bool firstLayer, bool relaxed) {
    if (!firstLayer) check.positiveWhole(item, number, "printTime", row.printTime);
    if (firstLayer) {
        check.aboveZero(item, number, "thickness", row.thickness);
    } else {
        check.atLeastZero(item, number, "thickness", row.thickness);
    }
    check.positiveWhole(item, number, "desiccationStartPeriods", row.desiccationStartPeriods);
    check.month(item, number, "desiccationStartMonth", row.desiccationStartMonth);
    if (firstLayer || row.thickness > 0) {
        check.atLeastZero(item, number, "initialVoidRatio", row.initialVoidRatio);
        check.positiveWhole(item, number, "materialId", row.materialId);
        if (!relaxed) check.positiveWhole(item, number, "subLayers", row.subLayers);
    }
}

}  // namespace

void checkProjectData(const ProjectData& data, FileStatus& status, bool relaxed,
                      std::vector<CheckFinding>* findings) {
    Checker check(status, findings);

    const IncompressibleFoundation& base = data.incompressibleFoundation;
    constexpr std::string_view baseItem = "incompressible foundation";
    check.atLeastZero(baseItem, none, "voidRatio", base.voidRatio);
    check.atLeastZero(baseItem, none, "permeability", base.permeability);
    check.atLeastZero(baseItem, none, "drainagePathLength", base.drainagePathLength);
    check.aboveZero(baseItem, none, "waterUnitWeight", base.waterUnitWeight);
    check.atLeastZero(baseItem, none, "secondaryStartPressure", base.secondaryStartPressure);

    check.aboveZero("materials", none, "fillMaterialCount", data.fillMaterialCount);

    // Counts above the capacities fail, and the loops stop at the capacities.
    check.atMost("foundation layers", none, "foundationLayerCount", data.foundationLayerCount,
                 maxFoundationLayers);
    const int layers = std::min<int>(data.foundationLayerCount, maxFoundationLayers);
    for (int i = 1; i <= layers; ++i) {
        const FoundationLayer& layer = data.foundationLayers[i];
        check.aboveZero("foundation layer", i, "thickness", layer.thickness);
        check.positiveWhole("foundation layer", i, "materialId", layer.materialId);
        if (!relaxed) check.positiveWhole("foundation layer", i, "subLayers", layer.subLayers);
    }

    const int materialCount = data.foundationMaterialCount + data.fillMaterialCount;
    check.atMost("materials", none, "foundationMaterialCount + fillMaterialCount", materialCount,
                 maxMaterials);
    const int materials = std::min(materialCount, maxMaterials);
    for (int m = 1; m <= materials; ++m) {
        const Material& material = data.materials[m];
        check.positiveWhole("material", m, "materialId", material.materialId);
        check.aboveZero("material", m, "specificGravity", material.specificGravity);
        check.aboveZero("material", m, "alphaRatio", material.alphaRatio);
        check.aboveZero("material", m, "recompressionRatio", material.recompressionRatio);
        check.aboveZero("material", m, "tableRows", material.tableRows);
        if (material.rowsInUse() > maxTableRows) {
            check.atMost("material", m, "tableRows", material.tableRows, maxTableRows);
        }
        const int rows = std::min(material.rowsInUse(), maxTableRows);
        const std::string rowItem = "material " + std::to_string(m) + " table row";
        for (int r = 1; r <= rows; ++r) {
            const TableRow& row = data.propertyTables[m][r];
            check.atLeastZero(rowItem, r, "voidRatio", row.voidRatio);
            check.atLeastZero(rowItem, r, "effectiveStress", row.effectiveStress);
            check.atLeastZero(rowItem, r, "permeability", row.permeability);
        }
    }

    // The first dredged fill layer and at least one print time.
    check.atLeast("print times", none, "printRowCount", data.printRowCount, 2);
    check.atMost("print times", none, "printRowCount", data.printRowCount, maxScheduleRows);
    checkScheduleRow(check, data.fillSchedule[1], "first dredged fill layer", none, true, relaxed);
    const int printRows = std::min<int>(data.printRowCount, maxScheduleRows);
    for (int i = 2; i <= printRows; ++i) {
        checkScheduleRow(check, data.fillSchedule[i], "print time", i - 1, false, relaxed);
    }

    check.aboveZero("desiccation", none, "desiccationLimit", data.desiccationLimit);
    check.aboveZero("desiccation", none, "shrinkageLimit", data.shrinkageLimit);
    check.aboveZero("desiccation", none, "periodsPerMonth", data.periodsPerMonth);
    check.aboveZero("desiccation", none, "drainageEfficiency", data.drainageEfficiency);

    for (int month = 1; month <= monthCount; ++month) {
        check.atLeastZero("month", month, "evaporation", data.monthlyClimate.evaporation[month]);
        check.atLeastZero("month", month, "rainfall", data.monthlyClimate.rainfall[month]);
    }

    check.aboveZero("desiccation", none, "evaporationEfficiency", data.evaporationEfficiency);
    check.aboveZero("desiccation", none, "saturationAtDesiccationLimit", data.saturationAtDesiccationLimit);
    check.aboveZero("desiccation", none, "secondStageDepth", data.secondStageDepth);
}

std::string describeFinding(const CheckFinding& finding) {
    std::string value = formatFileNumber(static_cast<float>(finding.value));
    value = value.substr(value[0] == ' ' ? 1 : 0);
    value.pop_back();
    return finding.item + ": " + finding.field + " is " + value + ", must be " + finding.rule;
}

}  // namespace korvast
