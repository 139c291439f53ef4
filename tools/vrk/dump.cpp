/*
 * Prints the values of a data or restart file as labelled plain text to an open stream. The two
 * entry points, dumpDataFile and dumpRestartFile, go through the data section by section and write
 * straight to the stream, keeping no state between calls. Both begin with the same problem section
 * and share the printers for a material and for a schedule row. Elements are numbered from 1, and
 * a count taken from the file is capped at the capacity of its array before it drives a loop.
 */
#include "dump.h"

#include <algorithm>
#include <string>

#include "data/field_catalogue.h"
#include "text/text.h"

namespace vrk {

using namespace korvast;

namespace {

void heading(std::FILE* out, const std::string& text) { std::fprintf(out, "\n%s\n", text.c_str()); }

// Pads the words to 52 columns so that the values line up; longer words are printed in full and
// push the value to the right. The two spaces before the meaning are left out when it is empty, so
// such a line ends with the value.
void value(std::FILE* out, const ProjectData& data, FieldAt field, const char* meaning = "") {
    std::fprintf(out, "  %-52s %s%s%s\n", fieldWords(field.id), shownValue(data, field).c_str(),
                 *meaning ? "  " : "", meaning);
}

// "words value, words value" for the fields of one element.
std::string listed(const ProjectData& data, std::initializer_list<FieldId> fields, int index) {
    std::string text;
    for (FieldId id : fields) {
        if (!text.empty()) text += ", ";
        text += std::string(fieldWords(id)) + " " + shownValue(data, {id, index});
    }
    return text;
}

void problem(std::FILE* out, const ProjectData& data) {
    heading(out, "Problem");
    // The title does not go through value(), because its text has to pass escapeUnprintable before
    // it reaches the stream.
    std::fprintf(out, "  %-52s %s\n", fieldWords(FieldId::title),
                 korvast::escapeUnprintable(data.title).c_str());
    value(out, data, {FieldId::fileKind});
    value(out, data, {FieldId::continuationOption}, continuationMeaning(data.continuationOption));
}

void material(std::FILE* out, const ProjectData& data, int m, const char* group) {
    using enum FieldId;
    std::fprintf(
        out, "  material %d (%s): %s\n", m, group,
        listed(data, {materialId, specificGravity, alphaRatio, recompressionRatio, tableRows}, m).c_str());
    // The cap keeps r inside the table whatever number of rows the material reports. With no rows
    // the column headings are left out too.
    const int rows = std::min(data.materials[m].rowsInUse(), maxTableRows);
    if (rows > 0)
        std::fprintf(out, "    %5s %-14s %-18s %s\n", "point", fieldWords(pointVoidRatio),
                     fieldWords(pointEffectiveStress), fieldWords(pointPermeability));
    for (int r = 1; r <= rows; ++r) {
        std::fprintf(out, "    %5d %-14s %-18s %s\n", r, shownValue(data, {pointVoidRatio, m, r}).c_str(),
                     shownValue(data, {pointEffectiveStress, m, r}).c_str(),
                     shownValue(data, {pointPermeability, m, r}).c_str());
    }
}

// Columns 1 to 5 of a print-time or new-layer row, and 6 to 8 when it places fill.
void printTimeRow(std::FILE* out, const ProjectData& data, const char* label, int number, int row) {
    using enum FieldId;
    std::fprintf(
        out, "  %s %d: %s", label, number,
        listed(data, {printTime, fillThickness, desiccationStartPeriods, desiccationStartMonth, printOption},
               row)
            .c_str());
    // A row of thickness 0 ends after its print option; its remaining columns are not printed,
    // whatever they hold.
    if (data.fillSchedule[row].thickness > 0)
        std::fprintf(out, ", %s",
                     listed(data, {initialVoidRatio, fillMaterialId, fillSubLayers}, row).c_str());
    std::fprintf(out, "\n");
}

}  // namespace

// Both meaning functions return string literals, so the pointer stays valid and needs no freeing.
// A number without a case of its own gets the default text, so a file with such an option can
// still be dumped.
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

void dumpDataFile(std::FILE* out, const ProjectData& data) {
    using enum FieldId;
    problem(out, data);
    value(out, data, {executionOption}, executionMeaning(data.executionOption));

    heading(out, "Incompressible foundation");
    for (FieldId id : {foundationVoidRatio, foundationPermeability, drainagePathLength, topElevation,
                       waterTableElevation, waterUnitWeight, secondaryStartPressure})
        value(out, data, {id});

    heading(out, "Compressible foundation");
    value(out, data, {foundationLayerCount});
    // A zero or negative count gives the loop no pass, so the upper end is the one that needs a
    // limit.
    const int layers = std::min<int>(data.foundationLayerCount, maxFoundationLayers);
    for (int i = 1; i <= layers; ++i) {
        std::fprintf(out, "  layer %d: %s\n", i,
                     listed(data, {layerThickness, layerMaterialId, layerSubLayers}, i).c_str());
    }

    heading(out, "Materials");
    value(out, data, {foundationMaterialCount});
    value(out, data, {fillMaterialCount});
    // Foundation materials stand first in the shared array, followed by the fill materials. With 2
    // foundation and 3 fill materials, 1 and 2 are labelled foundation and 3 to 5 dredged fill.
    const int materials = std::min(data.foundationMaterialCount + data.fillMaterialCount, maxMaterials);
    for (int m = 1; m <= materials; ++m) {
        material(out, data, m, m <= data.foundationMaterialCount ? "foundation" : "dredged fill");
    }

    heading(out, "First dredged fill layer");
    // The first layer is row 1 of the fill schedule. Its fill columns are shown even at thickness
    // 0, unlike those of the rows printed by printTimeRow.
    for (FieldId id : {fillThickness, desiccationStartPeriods, desiccationStartMonth, printOption,
                       initialVoidRatio, fillMaterialId, fillSubLayers})
        value(out, data, {id, 1});

    heading(out, "Print times");
    value(out, data, {printRowCount});
    const int printRows = std::min<int>(data.printRowCount, maxScheduleRows);
    // Print times start at row 2 and are numbered one lower: a row count of 4 prints rows 2, 3 and
    // 4 as print times 1, 2 and 3.
    for (int i = 2; i <= printRows; ++i) printTimeRow(out, data, "print time", i - 1, i);

    heading(out, "Desiccation");
    for (FieldId id : {desiccationLimit, shrinkageLimit, periodsPerMonth, drainageEfficiency,
                       evaporationEfficiency, saturationAtDesiccationLimit, secondStageDepth})
        value(out, data, {id});

    heading(out, "Climate");
    std::fprintf(out, "  %-10s %-12s %s\n", "month", fieldWords(evaporation), fieldWords(rainfall));
    for (int month = 1; month <= monthCount; ++month) {
        std::fprintf(out, "  %-10s %-12s %s\n", monthName(month),
                     shownValue(data, {evaporation, month}).c_str(),
                     shownValue(data, {rainfall, month}).c_str());
    }
}

void dumpRestartFile(std::FILE* out, const ProjectData& data) {
    problem(out, data);

    heading(out, "New dredged fill materials");
    value(out, data, {FieldId::newFillMaterialCount});
    const int materials = std::min<int>(data.newFillMaterialCount, maxMaterials);
    for (int m = 1; m <= materials; ++m) material(out, data, m, "new dredged fill");

    heading(out, "New dredged fill layers");
    value(out, data, {FieldId::newFillLayerCount});
    // Layer i stands in schedule row i + 1, so the limit is one below the row capacity and the
    // last layer allowed reads the last row. Three layers come from rows 2 to 4.
    const int layers = std::min<int>(data.newFillLayerCount, maxScheduleRows - 1);
    for (int i = 1; i <= layers; ++i) printTimeRow(out, data, "layer", i, i + 1);
}

}  // namespace vrk
