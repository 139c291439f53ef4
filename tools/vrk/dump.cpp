#include "dump.h"

#include <algorithm>
#include <string>

#include "data/field_catalogue.h"
#include "text/text.h"

namespace vrk {

using namespace korvast;

namespace {

void heading(std::FILE* out, const std::string& text) { std::fprintf(out, "\n%s\n", text.c_str()); }

void value(std::FILE* out, const ProjectData& data, FieldAt field, const char* meaning = "") {
    std::fprintf(out, "  %-52s %s%s%s\n", fieldWords(field.id), shownValue(data, field).c_str(),
                 *meaning ? "  " : "", meaning);
}

// "words value, words value" for the fields of one element.
std::string listed(const ProjectData& data, const std::vector<FieldId>& fields, int index) {
    std::string text;
    for (FieldId id : fields) {
        if (!text.empty()) text += ", ";
        text += std::string(fieldWords(id)) + " " + shownValue(data, {id, index});
    }
    return text;
}

void values(std::FILE* out, const ProjectData& data, const std::vector<FieldId>& fields, int index = 0) {
    for (FieldId id : fields) value(out, data, {id, index}, meaningOf(data, id));
}

// One line of a table: each text but the last padded to its column's width.
std::string columns(const std::vector<std::string>& texts, std::initializer_list<int> widths) {
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) line += ' ';
        std::string text = texts[i];
        const std::size_t width = i < widths.size() ? static_cast<std::size_t>(widths.begin()[i]) : 0;
        if (i + 1 < texts.size() && text.size() < width) text.resize(width, ' ');
        line += text;
    }
    return line;
}

void problem(std::FILE* out, const ProjectData& data, FileKind kind) {
    heading(out, "Problem");
    for (FieldId id : fieldsOf(kind, DataCard::title)) {
        if (id == FieldId::title) {
            std::fprintf(out, "  %-52s %s\n", fieldWords(FieldId::title),
                         korvast::escapeUnprintable(data.title).c_str());
        } else {
            value(out, data, {id}, meaningOf(data, id));
        }
    }
}

void material(std::FILE* out, const ProjectData& data, FileKind kind, int m, const char* group) {
    std::fprintf(out, "  material %d (%s): %s\n", m, group,
                 listed(data, fieldsOf(kind, DataCard::material, InputGroup::none, 1), m).c_str());
    const int rows = std::min(data.materials[m].rowsInUse(), maxTableRows);
    const std::vector<FieldId> pointFields = fieldsOf(kind, DataCard::tablePoint, InputGroup::none, 1);
    std::vector<std::string> texts;
    for (FieldId id : pointFields) texts.push_back(fieldWords(id));
    if (rows > 0) std::fprintf(out, "    %5s %s\n", "point", columns(texts, {14, 18}).c_str());
    for (int r = 1; r <= rows; ++r) {
        texts.clear();
        for (FieldId id : pointFields) texts.push_back(shownValue(data, {id, m, r}));
        std::fprintf(out, "    %5d %s\n", r, columns(texts, {14, 18}).c_str());
    }
}

// A print-time or new-layer row, with the fill's values when it places fill.
void printTimeRow(std::FILE* out, const ProjectData& data, FileKind kind, const char* label, int number,
                  int row) {
    const std::vector<FieldId> fields = fieldsOf(kind, DataCard::printTime, InputGroup::none, 2);
    std::fprintf(out, "  %s %d: %s", label, number, listed(data, placedFillOnly(fields, false), row).c_str());
    if (data.fillSchedule[row].thickness > 0)
        std::fprintf(out, ", %s", listed(data, placedFillOnly(fields, true), row).c_str());
    std::fprintf(out, "\n");
}

}  // namespace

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

const char* meaningOf(const ProjectData& data, FieldId id) {
    switch (id) {
        case FieldId::continuationOption: return continuationMeaning(data.continuationOption);
        case FieldId::executionOption: return executionMeaning(data.executionOption);
        default: return "";
    }
}

void dumpDataFile(std::FILE* out, const ProjectData& data) {
    constexpr FileKind kind = FileKind::data;
    problem(out, data, kind);
    values(out, data, fieldsOf(kind, DataCard::executionOption));

    heading(out, "Incompressible foundation");
    values(out, data, fieldsOf(kind, DataCard::incompressibleFoundation));

    heading(out, "Compressible foundation");
    values(out, data, fieldsOf(kind, DataCard::counts, InputGroup::foundationLayerCount));
    const int layers = std::min<int>(data.foundationLayerCount, maxFoundationLayers);
    const std::vector<FieldId> layerFields = fieldsOf(kind, DataCard::foundationLayer, InputGroup::none, 1);
    for (int i = 1; i <= layers; ++i)
        std::fprintf(out, "  layer %d: %s\n", i, listed(data, layerFields, i).c_str());

    heading(out, "Materials");
    values(out, data, fieldsOf(kind, DataCard::counts, InputGroup::materialCounts));
    const int materials = std::min(data.foundationMaterialCount + data.fillMaterialCount, maxMaterials);
    for (int m = 1; m <= materials; ++m) {
        material(out, data, kind, m, m <= data.foundationMaterialCount ? "foundation" : "dredged fill");
    }

    heading(out, "First dredged fill layer");
    values(out, data, fieldsOf(kind, DataCard::printTime, InputGroup::none, 1), 1);

    heading(out, "Print times");
    values(out, data, fieldsOf(kind, DataCard::printTimeCount));
    const int printRows = std::min<int>(data.printRowCount, maxScheduleRows);
    for (int i = 2; i <= printRows; ++i) printTimeRow(out, data, kind, "print time", i - 1, i);

    heading(out, "Desiccation");
    values(out, data, fieldsOf(kind, DataCard::desiccation));
    values(out, data, fieldsOf(kind, DataCard::last));

    heading(out, "Climate");
    const std::vector<FieldId> monthFields = fieldsOf(kind, DataCard::month, InputGroup::none, 1);
    std::vector<std::string> texts{"month"};
    for (FieldId id : monthFields) texts.push_back(fieldWords(id));
    std::fprintf(out, "  %s\n", columns(texts, {10, 12}).c_str());
    for (int month = 1; month <= monthCount; ++month) {
        texts = {monthName(month)};
        for (FieldId id : monthFields) texts.push_back(shownValue(data, {id, month}));
        std::fprintf(out, "  %s\n", columns(texts, {10, 12}).c_str());
    }
}

void dumpRestartFile(std::FILE* out, const ProjectData& data) {
    constexpr FileKind kind = FileKind::restart;
    problem(out, data, kind);

    heading(out, "New dredged fill materials");
    values(out, data, fieldsOf(kind, DataCard::none, InputGroup::newFillCounts));
    const int materials = std::min<int>(data.newFillMaterialCount, maxMaterials);
    for (int m = 1; m <= materials; ++m) material(out, data, kind, m, "new dredged fill");

    heading(out, "New dredged fill layers");
    values(out, data, fieldsOf(kind, DataCard::none, InputGroup::printTimeCount));
    const int layers = std::min<int>(data.newFillLayerCount, maxScheduleRows - 1);
    for (int i = 1; i <= layers; ++i) printTimeRow(out, data, kind, "layer", i, i + 1);
}

}  // namespace vrk
