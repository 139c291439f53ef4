#include "data/consistency_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/file_number.h"
#include "data/whole_number.h"

namespace korvast {

namespace {

std::string shownNumber(double value) {
    std::string text = formatFileNumber(static_cast<float>(value));
    text = text.substr(text[0] == ' ' ? 1 : 0);
    text.pop_back();
    return text;
}

// Tests the values of one item at a time: set the item, then test its fields.
class Checker {
public:
    Checker(const ProjectData& data, FileStatus& status, std::vector<CheckFinding>* findings)
        : data_(data), status_(status), findings_(findings) {}

    // The item tested next, named by its kind and, where there are several, its number.
    void item(std::string name, InputGroup group, int number = 0, int tableRow = 0) {
        item_ = std::move(name);
        group_ = group;
        number_ = number;
        tableRow_ = tableRow;
    }

    template <typename T>
    void atLeast(const char* field, const T& value, int bound) {
        if (finite(field, value) && !(value >= bound))
            fail(field, value, "at least " + std::to_string(bound));
    }
    template <typename T>
    void atMost(const char* field, const T& value, int bound) {
        if (!(value <= bound)) fail(field, value, "at most " + std::to_string(bound));
    }
    template <typename T>
    void atLeastZero(const char* field, const T& value) {
        atLeast(field, value, 0);
    }
    template <typename T>
    void aboveZero(const char* field, const T& value) {
        if (finite(field, value) && !(value > 0)) fail(field, value, "greater than 0");
    }
    template <typename T>
    void positiveWhole(const char* field, const T& value) {
        if (finite(field, value) && !(value > 0 && isWhole(value))) {
            fail(field, value, "a whole number greater than 0");
        }
    }
    void month(const char* field, const float& value) {
        if (finite(field, value) && !(isWhole(value) && value >= 1 && value <= 12)) {
            fail(field, value, "a whole number from 1 to 12");
        }
    }
    // Sub-layer counts, which the relaxed form leaves untested: older files do not hold them.
    void subLayers(const float& value, bool relaxed) {
        if (relaxed) {
            finite("subLayers", value);
        } else {
            positiveWhole("subLayers", value);
        }
    }
    // A value written to the file that is not otherwise tested.
    bool finite(const char* field, const float& value) {
        if (std::isfinite(value)) return true;
        fail(field, value, "a finite number");
        return false;
    }
    bool finite(const char*, std::int16_t) { return true; }
    void executionOption(const std::int16_t& value, std::string shown) {
        fail(value, "executionOption", std::move(shown), "1, 2 or 3: VOREN cannot run without it");
    }
    // A value that is no number, or one better shown in words than as a number.
    void refuse(const char* field, std::string shown, std::string rule) {
        status_ = fileUnusable;
        if (findings_) findings_->push_back({item_, field, std::move(shown), std::move(rule), group_, number_});
    }

private:
    template <typename T>
    void fail(const char* field, const T& value, std::string rule) {
        fail(value, field, shownNumber(value), std::move(rule));
    }
    // With the place in the file the value came from, while it holds what was read.
    template <typename T>
    void fail(const T& value, const char* field, std::string shown, std::string rule) {
        status_ = fileUnusable;
        if (!findings_) return;
        CheckFinding finding{item_, field, std::move(shown), std::move(rule), group_, number_, tableRow_};
        if (!origins_) origins_.emplace(data_);
        if (const ValueOrigin* origin = origins_->originOf(&value, static_cast<double>(value))) {
            finding.line = origin->line;
            finding.card = origin->card;
        }
        findings_->push_back(std::move(finding));
    }

    const ProjectData& data_;
    std::optional<OriginLookup> origins_;  // ordered at the first finding
    FileStatus& status_;
    std::vector<CheckFinding>* findings_;
    std::string item_;
    InputGroup group_ = InputGroup::none;
    int number_ = 0;
    int tableRow_ = 0;
};

void checkScheduleRow(Checker& check, const ScheduleRow& row, bool firstLayer, bool relaxed) {
    if (!firstLayer) check.positiveWhole("printTime", row.printTime);
    if (firstLayer) {
        check.aboveZero("thickness", row.thickness);
    } else {
        check.atLeastZero("thickness", row.thickness);
    }
    check.positiveWhole("desiccationStartPeriods", row.desiccationStartPeriods);
    check.month("desiccationStartMonth", row.desiccationStartMonth);
    check.finite("printOption", row.printOption);
    if (firstLayer || row.thickness > 0) {
        check.atLeastZero("initialVoidRatio", row.initialVoidRatio);
        check.positiveWhole("materialId", row.materialId);
        check.subLayers(row.subLayers, relaxed);
    }
}

// The ProjectData names in plain words.
struct FieldWords {
    std::string_view field;
    std::string_view words;
};

constexpr FieldWords fieldWords[] = {
    {"voidRatio", "void ratio"},
    {"permeability", "permeability"},
    {"drainagePathLength", "drainage path length"},
    {"topElevation", "elevation of the top"},
    {"waterTableElevation", "elevation of the water table"},
    {"waterUnitWeight", "unit weight of water"},
    {"secondaryStartPressure", "pore pressure at which secondary compression starts"},
    {"fillMaterialCount", "number of dredged fill materials"},
    {"foundationMaterialCount + fillMaterialCount", "number of materials"},
    {"foundationLayerCount", "number of compressible foundation layers"},
    {"thickness", "thickness"},
    {"materialId", "material identification number"},
    {"subLayers", "number of sub-layers"},
    {"specificGravity", "specific gravity of solids"},
    {"alphaRatio", "ratio C-alpha/Cc"},
    {"recompressionRatio", "ratio Cr/Cc"},
    {"tableRows", "number of points of the property table"},
    {"effectiveStress", "effective stress"},
    {"printRowCount", "number of print times and layers"},
    {"printTime", "print time"},
    {"desiccationStartPeriods", "time periods before desiccation starts"},
    {"desiccationStartMonth", "month desiccation starts"},
    {"printOption", "print option"},
    {"initialVoidRatio", "initial void ratio"},
    {"desiccationLimit", "desiccation limit"},
    {"shrinkageLimit", "shrinkage limit"},
    {"periodsPerMonth", "time periods per month"},
    {"drainageEfficiency", "surface drainage efficiency"},
    {"evaporation", "evaporation"},
    {"rainfall", "rainfall"},
    {"evaporationEfficiency", "maximum evaporation efficiency"},
    {"saturationAtDesiccationLimit", "saturation at the desiccation limit"},
    {"secondStageDepth", "depth of second-stage drying"},
    {"title", "title"},
    {"continuationOption", "continuation option"},
    {"executionOption", "execution option"},
    {"newFillLayerCount", "number of new dredged fill layers"},
    {"newFillMaterialCount", "number of new dredged fill materials"},
};

std::string plainWords(std::string_view field) {
    for (const FieldWords& entry : fieldWords) {
        if (entry.field == field) return std::string(entry.words);
    }
    return std::string(field);
}

}  // namespace

void checkTitleLine(const ProjectData& data, FileStatus& status, std::vector<CheckFinding>* findings) {
    Checker check(data, status, findings);
    check.item("problem description", InputGroup::problemDescription);
    const int continuation = data.continuationOption;
    if (continuation == 0) {
        check.refuse("continuationOption", "not chosen", "chosen, so that the file can be read");
    } else if (continuation < 1 || continuation > 9) {
        check.refuse("continuationOption", std::to_string(continuation),
                     "one digit, so that the file can be read");
    }
    if (data.title.find_first_of("'\r\n") != std::string::npos) {
        check.refuse("title", "'" + data.title + "'",
                     "without apostrophes and line ends, so that the file can be read");
    }
}

void checkProjectData(const ProjectData& data, FileStatus& status, bool relaxed,
                      std::vector<CheckFinding>* findings) {
    checkTitleLine(data, status, findings);
    Checker check(data, status, findings);

    // A text that reads as 0 here (".1", "-0.5") is no choice either.
    check.item("execution data", InputGroup::executionData);
    if (data.executionOption == 0) {
        check.executionOption(data.executionOption, "not chosen");
    } else if (data.executionOption < 1 || data.executionOption > 3) {
        check.executionOption(data.executionOption, std::to_string(data.executionOption));
    }

    const IncompressibleFoundation& base = data.incompressibleFoundation;
    check.item("incompressible foundation", InputGroup::incompressibleFoundation);
    check.atLeastZero("voidRatio", base.voidRatio);
    check.atLeastZero("permeability", base.permeability);
    check.atLeastZero("drainagePathLength", base.drainagePathLength);
    check.finite("topElevation", base.topElevation);
    check.finite("waterTableElevation", base.waterTableElevation);
    check.aboveZero("waterUnitWeight", base.waterUnitWeight);
    check.atLeastZero("secondaryStartPressure", base.secondaryStartPressure);

    check.item("materials", InputGroup::materialCounts);
    check.aboveZero("fillMaterialCount", data.fillMaterialCount);
    if (data.fillMaterialCount > maxMaterials - std::max<int>(data.foundationMaterialCount, 0) &&
        data.foundationMaterialCount + data.fillMaterialCount <= maxMaterials) {
        // Each count within the capacity only by a negative other: no reader takes it.
        check.refuse("fillMaterialCount", std::to_string(data.fillMaterialCount),
                     "at most " + std::to_string(maxMaterials) + " beside the foundation materials");
    }

    // Counts above the capacities fail, and the loops stop at the capacities.
    check.item("foundation layers", InputGroup::foundationLayerCount);
    check.atMost("foundationLayerCount", data.foundationLayerCount, maxFoundationLayers);
    const int layers = std::min<int>(data.foundationLayerCount, maxFoundationLayers);
    for (int i = 1; i <= layers; ++i) {
        const FoundationLayer& layer = data.foundationLayers[i];
        check.item("foundation layer " + std::to_string(i), InputGroup::foundationLayer, i);
        check.aboveZero("thickness", layer.thickness);
        check.positiveWhole("materialId", layer.materialId);
        check.subLayers(layer.subLayers, relaxed);
    }

    const int materialCount = data.foundationMaterialCount + data.fillMaterialCount;
    check.item("materials", InputGroup::materialCounts);
    check.atMost("foundationMaterialCount + fillMaterialCount", materialCount, maxMaterials);
    const int materials = std::min(materialCount, maxMaterials);
    for (int m = 1; m <= materials; ++m) {
        const Material& material = data.materials[m];
        check.item("material " + std::to_string(m), InputGroup::material, m);
        check.positiveWhole("materialId", material.materialId);
        check.aboveZero("specificGravity", material.specificGravity);
        check.aboveZero("alphaRatio", material.alphaRatio);
        check.aboveZero("recompressionRatio", material.recompressionRatio);
        check.aboveZero("tableRows", material.tableRows);
        if (material.rowsInUse() > maxTableRows) check.atMost("tableRows", material.tableRows, maxTableRows);
        const int rows = std::min(material.rowsInUse(), maxTableRows);
        const std::string rowItem = "material " + std::to_string(m) + " table row ";
        for (int r = 1; r <= rows; ++r) {
            const TableRow& row = data.propertyTables[m][r];
            check.item(rowItem + std::to_string(r), InputGroup::material, m, r);
            check.atLeastZero("voidRatio", row.voidRatio);
            check.atLeastZero("effectiveStress", row.effectiveStress);
            check.atLeastZero("permeability", row.permeability);
        }
    }

    // The first dredged fill layer and at least one print time.
    check.item("print times", InputGroup::printTimeCount);
    check.atLeast("printRowCount", data.printRowCount, 2);
    check.atMost("printRowCount", data.printRowCount, maxScheduleRows);
    check.item("first dredged fill layer", InputGroup::firstFillLayer, 1);
    checkScheduleRow(check, data.fillSchedule[1], true, relaxed);
    const int printRows = std::min<int>(data.printRowCount, maxScheduleRows);
    for (int i = 2; i <= printRows; ++i) {
        check.item("print time " + std::to_string(i - 1), InputGroup::printTime, i);
        checkScheduleRow(check, data.fillSchedule[i], false, relaxed);
    }

    check.item("desiccation", InputGroup::desiccation);
    check.aboveZero("desiccationLimit", data.desiccationLimit);
    check.aboveZero("shrinkageLimit", data.shrinkageLimit);
    check.item("desiccation", InputGroup::placementArea);
    check.aboveZero("periodsPerMonth", data.periodsPerMonth);
    check.aboveZero("drainageEfficiency", data.drainageEfficiency);

    for (int month = 1; month <= monthCount; ++month) {
        check.item("month " + std::to_string(month), InputGroup::climate, month);
        check.atLeastZero("evaporation", data.monthlyClimate.evaporation[month]);
        check.atLeastZero("rainfall", data.monthlyClimate.rainfall[month]);
    }

    check.item("desiccation", InputGroup::placementArea);
    check.aboveZero("evaporationEfficiency", data.evaporationEfficiency);
    check.aboveZero("saturationAtDesiccationLimit", data.saturationAtDesiccationLimit);
    check.item("desiccation", InputGroup::desiccation);
    check.aboveZero("secondStageDepth", data.secondStageDepth);
}

std::string describeFinding(const CheckFinding& finding) {
    if (!finding.formMessage.empty()) {
        std::string message = finding.formMessage;
        std::replace(message.begin(), message.end(), '\r', ' ');
        return finding.item + ": " + message;
    }
    std::string text = finding.item + ": " + plainWords(finding.field) + " is " + finding.shown +
                       ", must be " + finding.rule;
    if (finding.line > 0) {
        text += " (line " + std::to_string(finding.line) + ", card " + std::to_string(finding.card) + ")";
    }
    return text;
}

}  // namespace korvast
