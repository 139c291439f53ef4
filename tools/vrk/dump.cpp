#include "dump.h"

#include <algorithm>
#include <string>

#include "ui/text.h"

namespace vrk {

using namespace korvast;

namespace {

const char* const monthNames[monthCount + 1] = {"",        "January",  "February", "March",  "April",
                                                "May",     "June",     "July",     "August", "September",
                                                "October", "November", "December"};

void heading(std::FILE* out, const std::string& text) { std::fprintf(out, "\n%s\n", text.c_str()); }

void value(std::FILE* out, const char* label, float number) {
    std::fprintf(out, "  %-48s %s\n", label, shown(number).c_str());
}

void value(std::FILE* out, const char* label, int number, const char* meaning = "") {
    std::fprintf(out, "  %-48s %d%s%s\n", label, number, *meaning ? "  " : "", meaning);
}

const char* continuationMeaning(int option) {
    switch (option) {
        case 1: return "(do not save VOREN's output for a restart)";
        case 2: return "(save VOREN's output for a restart)";
        default: return "(not chosen)";
    }
}

const char* executionMeaning(int option) {
    switch (option) {
        case 1: return "(complete run; soil data, initial and current conditions printed)";
        case 2: return "(complete run; only the current condition printed)";
        case 3: return "(stop after soil data and initial conditions)";
        default: return "(not chosen)";
    }
}

void problem(std::FILE* out, const ProjectData& data) {
    heading(out, "Problem");
    std::fprintf(out, "  %-48s %s\n", "title", korvast::ui::escapeUnprintable(data.title).c_str());
    value(out, "file kind", data.fileKind);
    value(out, "continuation option", data.continuationOption, continuationMeaning(data.continuationOption));
}

void material(std::FILE* out, const ProjectData& data, int m, const char* group) {
    const Material& item = data.materials[m];
    std::fprintf(out,
                 "  material %d (%s): id %s, specific gravity %s, C-alpha/Cc %s, Cr/Cc %s, table rows %s\n",
                 m, group, shown(item.materialId).c_str(), shown(item.specificGravity).c_str(),
                 shown(item.alphaRatio).c_str(), shown(item.recompressionRatio).c_str(),
                 shown(item.tableRows).c_str());
    const int rows = std::min(item.rowsInUse(), maxTableRows);
    if (rows > 0)
        std::fprintf(out, "    %5s %-14s %-18s %s\n", "row", "void ratio", "effective stress",
                     "permeability");
    for (int r = 1; r <= rows; ++r) {
        const TableRow& row = data.propertyTables[m][r];
        std::fprintf(out, "    %5d %-14s %-18s %s\n", r, shown(row.voidRatio).c_str(),
                     shown(row.effectiveStress).c_str(), shown(row.permeability).c_str());
    }
}

// Columns 1 to 5 of a print-time or new-layer row, and 6 to 8 when it places fill.
void printTimeRow(std::FILE* out, const char* label, int number, const ScheduleRow& row) {
    std::fprintf(out,
                 "  %s %d: at %s, fill thickness %s, desiccation from period %s, month %s, print option %s",
                 label, number, shown(row.printTime).c_str(), shown(row.thickness).c_str(),
                 shown(row.desiccationStartPeriods).c_str(), shown(row.desiccationStartMonth).c_str(),
                 shown(row.printOption).c_str());
    if (row.thickness > 0) {
        std::fprintf(out, ", initial void ratio %s, material %s, sub-layers %s",
                     shown(row.initialVoidRatio).c_str(), shown(row.materialId).c_str(),
                     shown(row.subLayers).c_str());
    }
    std::fprintf(out, "\n");
}

}  // namespace

void dumpDataFile(std::FILE* out, const ProjectData& data) {
    problem(out, data);
    value(out, "execution option", data.executionOption, executionMeaning(data.executionOption));

    const IncompressibleFoundation& base = data.incompressibleFoundation;
    heading(out, "Incompressible foundation");
    value(out, "void ratio", base.voidRatio);
    value(out, "permeability", base.permeability);
    value(out, "length of drainage path", base.drainagePathLength);
    value(out, "elevation of its top", base.topElevation);
    value(out, "elevation of the external water table", base.waterTableElevation);
    value(out, "unit weight of water", base.waterUnitWeight);
    value(out, "secondary compression starts at pore pressure", base.secondaryStartPressure);

    heading(out, "Compressible foundation");
    value(out, "layers", data.foundationLayerCount);
    const int layers = std::min<int>(data.foundationLayerCount, maxFoundationLayers);
    for (int i = 1; i <= layers; ++i) {
        const FoundationLayer& layer = data.foundationLayers[i];
        std::fprintf(out, "  layer %d: thickness %s, material %s, sub-layers %s\n", i,
                     shown(layer.thickness).c_str(), shown(layer.materialId).c_str(),
                     shown(layer.subLayers).c_str());
    }

    heading(out, "Materials");
    value(out, "compressible foundation materials", data.foundationMaterialCount);
    value(out, "dredged fill materials", data.fillMaterialCount);
    const int materials = std::min(data.foundationMaterialCount + data.fillMaterialCount, maxMaterials);
    for (int m = 1; m <= materials; ++m) {
        material(out, data, m, m <= data.foundationMaterialCount ? "foundation" : "dredged fill");
    }

    const ScheduleRow& first = data.fillSchedule[1];
    heading(out, "First dredged fill layer");
    value(out, "thickness", first.thickness);
    value(out, "desiccation starts at period", first.desiccationStartPeriods);
    value(out, "desiccation starts in month", first.desiccationStartMonth);
    value(out, "print option", first.printOption);
    value(out, "initial void ratio", first.initialVoidRatio);
    value(out, "material id", first.materialId);
    value(out, "sub-layers", first.subLayers);

    heading(out, "Print times");
    value(out, "schedule rows (print times + 1)", data.printRowCount);
    const int printRows = std::min<int>(data.printRowCount, maxScheduleRows);
    for (int i = 2; i <= printRows; ++i) printTimeRow(out, "print time", i - 1, data.fillSchedule[i]);

    heading(out, "Desiccation");
    value(out, "desiccation limit", data.desiccationLimit);
    value(out, "shrinkage limit", data.shrinkageLimit);
    value(out, "time periods per month", data.periodsPerMonth);
    value(out, "surface drainage efficiency", data.drainageEfficiency);
    value(out, "maximum evaporation efficiency", data.evaporationEfficiency);
    value(out, "saturation at the desiccation limit", data.saturationAtDesiccationLimit);
    value(out, "maximum depth of second-stage drying", data.secondStageDepth);

    heading(out, "Climate");
    std::fprintf(out, "  %-10s %-12s %s\n", "month", "evaporation", "rainfall");
    for (int month = 1; month <= monthCount; ++month) {
        std::fprintf(out, "  %-10s %-12s %s\n", monthNames[month],
                     shown(data.monthlyClimate.evaporation[month]).c_str(),
                     shown(data.monthlyClimate.rainfall[month]).c_str());
    }
}

void dumpRestartFile(std::FILE* out, const ProjectData& data) {
    problem(out, data);

    heading(out, "New dredged fill materials");
    value(out, "materials", data.newFillMaterialCount);
    const int materials = std::min<int>(data.newFillMaterialCount, maxMaterials);
    for (int m = 1; m <= materials; ++m) material(out, data, m, "new dredged fill");

    heading(out, "New dredged fill layers");
    value(out, "layers", data.newFillLayerCount);
    const int layers = std::min<int>(data.newFillLayerCount, maxScheduleRows - 1);
    for (int i = 1; i <= layers; ++i) printTimeRow(out, "layer", i, data.fillSchedule[i + 1]);
}

}  // namespace vrk
