/*
 * Prints the values of a loaded file as labelled text, section by section, to the stream the
 * caller hands in. dumpDataFile and dumpRestartFile each fix the kind, ask fieldsOf which fields a
 * section shows, and pass these to values, listed or tableHead, which take their texts from
 * shownValue and the unit symbols. The system of units is worked out from the data, so the labels
 * agree with the sentence printed at the top. Elements are indexed from 1, and counts that come
 * from the file are cut to the capacity of the arrays before a loop uses them as an index.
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

// A value with its unit, when it has one, in the system of the data.
std::string withUnit(const ProjectData& data, FieldAt field, UnitSystem system) {
    // An empty symbol stands for a field without a unit, and then no blank is left behind the
    // value.
    const std::string unit = shownUnitSymbol(fieldEntry(field.id).unit, system);
    return shownValue(data, field) + (unit.empty() ? "" : " " + unit);
}

// The words are padded to 52 bytes so that the values of successive lines start in one column;
// longer words push their value to the right and are not cut. An empty meaning takes its two
// leading blanks away with it.
void value(std::FILE* out, const ProjectData& data, FieldAt field, UnitSystem system) {
    const std::string meaning = meaningOf(data, field);
    std::fprintf(out, "  %-52s %s%s%s\n", fieldWords(field.id), withUnit(data, field, system).c_str(),
                 meaning.empty() ? "" : "  ", meaning.c_str());
}

// "words value unit, words value" for the fields of one element.
std::string listed(const ProjectData& data, const std::vector<FieldId>& fields, int index,
                   UnitSystem system) {
    std::string text;
    for (FieldId id : fields) {
        if (!text.empty()) text += ", ";
        const std::string meaning = meaningOf(data, {id, index});
        text += std::string(fieldWords(id)) + " " + withUnit(data, {id, index}, system) +
                (meaning.empty() ? "" : " " + meaning);
    }
    return text;
}

// Index 0 serves the fields a file holds once; the first fill layer passes 1, its row in the
// schedule.
void values(std::FILE* out, const ProjectData& data, const std::vector<FieldId>& fields, UnitSystem system,
            int index = 0) {
    for (FieldId id : fields) value(out, data, {id, index}, system);
}

// One line of a table: each text but the last padded to its column's width,
// counted in characters (a unit may hold "²").
std::string columns(const std::vector<std::string>& texts, const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) line += ' ';
        line += texts[i];
        const std::size_t width = i < widths.size() ? widths[i] : 0;
        // Bytes would mislead here: "m²" is 3 bytes but 2 characters, so in a column 5 wide it
        // needs 3 blanks, not 2.
        const std::size_t shown = fromUtf8(texts[i]).size();
        // The sizes are unsigned, so shown < width must hold before the subtraction; a text longer
        // than its column would otherwise ask for an enormous number of blanks.
        if (i + 1 < texts.size() && shown < width) line.append(width - shown, ' ');
    }
    return line;
}

// The headings of a table's columns and, on the line below, their units;
// each column as wide as its widest heading or unit, and at least `widths`.
struct TableHead {
    // The three vectors run in parallel, one element to a column.
    std::vector<std::string> headings;
    std::vector<std::string> units;
    std::vector<std::size_t> widths;
};
// The headings in first belong to columns that are no field, such as the month's name; the fields'
// columns follow in the order of fields. A row must put its texts in that same order to stand
// under the right headings.
TableHead tableHead(std::vector<std::string> first, const std::vector<FieldId>& fields, UnitSystem system,
                    std::vector<std::size_t> widths) {
    TableHead head{std::move(first), {}, std::move(widths)};
    // Leading columns get an empty unit, which keeps the units added below level with their own
    // headings.
    head.units.resize(head.headings.size());
    for (FieldId id : fields) {
        head.headings.push_back(fieldWords(id));
        head.units.push_back(shownUnitSymbol(fieldEntry(id).unit, system));
    }
    // Columns without a minimum start at 0 and are raised by the loop: {10, 12} for four columns
    // becomes 10, 12, 0, 0 first.
    head.widths.resize(head.headings.size());
    for (std::size_t i = 0; i < head.headings.size(); ++i)
        head.widths[i] =
            std::max({head.widths[i], fromUtf8(head.headings[i]).size(), fromUtf8(head.units[i]).size()});
    return head;
}

void problem(std::FILE* out, const ProjectData& data, FileKind kind) {
    heading(out, "Problem");
    for (FieldId id : fieldsOf(kind, DataCard::title)) {
        // The title is text taken from the file, so it is printed escaped and without unit or
        // meaning; the card's other fields go the common way.
        if (id == FieldId::title) {
            std::fprintf(out, "  %-52s %s\n", fieldWords(FieldId::title),
                         korvast::escapeUnprintable(data.title).c_str());
        } else {
            value(out, data, {id}, fileUnitSystem(data, kind));
        }
    }
}

void material(std::FILE* out, const ProjectData& data, FileKind kind, int m, const char* group) {
    const UnitSystem system = fileUnitSystem(data, kind);
    // The field list is asked for with index 1 and serves each material, since listed puts in the
    // real index m.
    std::fprintf(out, "  material %d (%s): %s\n", m, group,
                 listed(data, fieldsOf(kind, DataCard::material, InputGroup::none, 1), m, system).c_str());
    // The row count is the file's own and may exceed the table, so only rows the storage has are
    // printed. With no rows the material keeps its line but gets no table head.
    const int rows = std::min(data.materials[m].rowsInUse(), maxTableRows);
    const std::vector<FieldId> pointFields = fieldsOf(kind, DataCard::tablePoint, InputGroup::none, 1);
    const TableHead head = tableHead({}, pointFields, system, {14, 18});
    if (rows > 0) {
        // The first column is 5 wide like the point numbers below, and stays blank on the line of
        // units.
        std::fprintf(out, "    %5s %s\n", "point", columns(head.headings, head.widths).c_str());
        std::fprintf(out, "    %5s %s\n", "", columns(head.units, head.widths).c_str());
    }
    for (int r = 1; r <= rows; ++r) {
        std::vector<std::string> texts;
        for (FieldId id : pointFields) texts.push_back(shownValue(data, {id, m, r}));
        std::fprintf(out, "    %5d %s\n", r, columns(texts, head.widths).c_str());
    }
}

// A print-time or new-layer row, with the fill's values when it places fill.
void printTimeRow(std::FILE* out, const ProjectData& data, FileKind kind, const char* label, int number,
                  int row) {
    // Row 2 stands for the rows from 2 on; row 1 is the first fill layer, whose fields are asked
    // for with index 1.
    const std::vector<FieldId> fields = fieldsOf(kind, DataCard::printTime, InputGroup::none, 2);
    const UnitSystem system = fileUnitSystem(data, kind);
    // number is what the reader sees and row the place in the schedule, one higher: print time 1
    // is row 2.
    std::fprintf(out, "  %s %d: %s", label, number,
                 listed(data, placedFillOnly(fields, false), row, system).c_str());
    if (data.fillSchedule[row].thickness > 0)
        std::fprintf(out, ", %s", listed(data, placedFillOnly(fields, true), row, system).c_str());
    std::fprintf(out, "\n");
}

}  // namespace

// Numbers other than 1 and 2, such as 0 or 7, read as not chosen, so there is a text to print for
// whatever the file holds.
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

// In the words of the print-time forms' option captions.
const char* printOptionMeaning(double option) {
    // The option comes as a double and is compared exactly, so 1.5 gets the last text and is not
    // rounded to an option.
    if (option == 1) return "(current void ratio, stress and pore pressure profiles printed)";
    if (option == 2) return "(only the current void ratio profile printed)";
    if (option == 3) return "(no current profile printed)";
    return "(not one of the options 1 to 3)";
}

std::string meaningOf(const ProjectData& data, FieldAt field) {
    switch (field.id) {
        case FieldId::continuationOption: return continuationMeaning(data.continuationOption);
        case FieldId::executionOption: return executionMeaning(data.executionOption);
        // The two options above are single members of the data; this one is read through field,
        // whose index decides which print option is meant.
        case FieldId::printOption: return printOptionMeaning(fieldValue(data, field));
        case FieldId::desiccationStartMonth: {
            const double month = fieldValue(data, field);
            // The range is tested before the cast, as a double too large for an int must not be
            // converted. 6 stays 6 and gives "(June)"; 6.5 becomes 6 and 13 becomes 0, both differ
            // from month, and the meaning is empty.
            const int whole = month >= 1 && month <= monthCount ? static_cast<int>(month) : 0;
            return whole == month ? std::string("(") + monthName(whole) + ")" : "";
        }
        default: return "";
    }
}

UnitSystem fileUnitSystem(const ProjectData& data, FileKind kind) {
    // A restart is answered without a look at the data, so whatever its unit weight of water
    // happens to hold cannot pass for a system.
    return kind == FileKind::restart ? UnitSystem::unknown : unitSystemOf(data);
}

std::string unitSystemSentence(const ProjectData& data, FileKind kind) {
    // Told apart first, because its system is unknown for another reason than an unfamiliar unit
    // weight, and the reader is given that reason.
    if (kind == FileKind::restart)
        return "A restart data file holds no unit weight of water, which tells the system of units: "
               "its values are in the system of the data file it continues, so each unit is given in "
               "both systems.";
    const std::string water = shownValue(data, {FieldId::waterUnitWeight});
    const UnitSystem system = fileUnitSystem(data, kind);
    if (system == UnitSystem::unknown)
        return "The unit weight of water, " + water +
               ", is neither 62.4 (feet) nor 9.81 (metres), so the system of units is not known: "
               "each unit is given in both systems.";
    return "Every value is in the " + std::string(system == UnitSystem::feet ? "feet" : "metre") +
           " system of units, as the unit weight of water, " + water + ", tells.";
}

void dumpDataFile(std::FILE* out, const ProjectData& data) {
    constexpr FileKind kind = FileKind::data;
    const UnitSystem system = fileUnitSystem(data, kind);
    std::fprintf(out, "%s\n", unitSystemSentence(data, kind).c_str());
    problem(out, data, kind);
    // Printed without a heading, so the execution option continues the Problem section.
    values(out, data, fieldsOf(kind, DataCard::executionOption), system);

    heading(out, "Incompressible foundation");
    values(out, data, fieldsOf(kind, DataCard::incompressibleFoundation), system);

    heading(out, "Compressible foundation");
    // The counts card serves two sections; the input group picks the foundation's part here and
    // the materials' part further down.
    values(out, data, fieldsOf(kind, DataCard::counts, InputGroup::foundationLayerCount), system);
    // A count above the maximum is cut to what the arrays hold; at 0 or below the loop does not
    // run.
    const int layers = std::min<int>(data.foundationLayerCount, maxFoundationLayers);
    const std::vector<FieldId> layerFields = fieldsOf(kind, DataCard::foundationLayer, InputGroup::none, 1);
    for (int i = 1; i <= layers; ++i)
        std::fprintf(out, "  layer %d: %s\n", i, listed(data, layerFields, i, system).c_str());

    heading(out, "Materials");
    values(out, data, fieldsOf(kind, DataCard::counts, InputGroup::materialCounts), system);
    // Foundation materials come first in one common list. With 2 of them and 3 fills, materials 1
    // and 2 are labelled foundation and 3 to 5 dredged fill.
    const int materials = std::min(data.foundationMaterialCount + data.fillMaterialCount, maxMaterials);
    for (int m = 1; m <= materials; ++m) {
        material(out, data, kind, m, m <= data.foundationMaterialCount ? "foundation" : "dredged fill");
    }

    heading(out, "First dredged fill layer");
    values(out, data, fieldsOf(kind, DataCard::printTime, InputGroup::none, 1), system, 1);

    heading(out, "Print times");
    values(out, data, fieldsOf(kind, DataCard::printTimeCount), system);
    const int printRows = std::min<int>(data.printRowCount, maxScheduleRows);
    // Row 1 was printed above as the first fill layer, so a printRowCount of 4 gives print times 1
    // to 3 from rows 2 to 4.
    for (int i = 2; i <= printRows; ++i) printTimeRow(out, data, kind, "print time", i - 1, i);

    heading(out, "Desiccation");
    values(out, data, fieldsOf(kind, DataCard::desiccation), system);
    values(out, data, fieldsOf(kind, DataCard::last), system);

    heading(out, "Climate");
    const std::vector<FieldId> monthFields = fieldsOf(kind, DataCard::month, InputGroup::none, 1);
    // The month's name is no field, so its heading is handed in and its unit stays empty.
    const TableHead head = tableHead({"month"}, monthFields, system, {10, 12});
    std::fprintf(out, "  %s\n  %s\n", columns(head.headings, head.widths).c_str(),
                 columns(head.units, head.widths).c_str());
    for (int month = 1; month <= monthCount; ++month) {
        std::vector<std::string> texts{monthName(month)};
        for (FieldId id : monthFields) texts.push_back(shownValue(data, {id, month}));
        std::fprintf(out, "  %s\n", columns(texts, head.widths).c_str());
    }
}

void dumpRestartFile(std::FILE* out, const ProjectData& data) {
    constexpr FileKind kind = FileKind::restart;
    const UnitSystem system = fileUnitSystem(data, kind);
    std::fprintf(out, "%s\n", unitSystemSentence(data, kind).c_str());
    problem(out, data, kind);

    heading(out, "New dredged fill materials");
    // No card is named here; the input group does the choosing.
    values(out, data, fieldsOf(kind, DataCard::none, InputGroup::newFillCounts), system);
    const int materials = std::min<int>(data.newFillMaterialCount, maxMaterials);
    for (int m = 1; m <= materials; ++m) material(out, data, kind, m, "new dredged fill");

    heading(out, "New dredged fill layers");
    values(out, data, fieldsOf(kind, DataCard::none, InputGroup::printTimeCount), system);
    // Layer i stands in row i + 1, which leaves room for one layer fewer than the schedule has
    // rows.
    const int layers = std::min<int>(data.newFillLayerCount, maxScheduleRows - 1);
    for (int i = 1; i <= layers; ++i) printTimeRow(out, data, kind, "layer", i, i + 1);
}

}  // namespace vrk
