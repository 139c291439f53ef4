/*
 * Prints one material's property table as separated text or, with --set, replaces it by a table
 * read from a text file and writes out the whole data file, to -o or to standard output. The call
 * is parsed before the file is loaded, and the material number is checked against the file before
 * either path starts. A new table is read and checked in full before the loaded data is changed.
 * Notes and findings go to stderr, as standard output may be carrying the data.
 */
#include "table.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "data/field_catalogue.h"
#include "data/file_formats.h"
#include "loaded_file.h"
#include "text/number_text.h"
#include "text/pasted_table.h"
#include "text/text.h"

namespace vrk {

namespace {

using namespace korvast;

// The order of the columns in print's heading and in columnWords; it must match the order print
// writes the values in and the numbers row.column takes, 1 to 3.
constexpr FieldId columnFields[] = {FieldId::pointVoidRatio, FieldId::pointEffectiveStress,
                                    FieldId::pointPermeability};

struct TableCall {
    std::string file;
    int material = 0;
    bool tabs = false;
    bool decimalComma = false;          // rows of semicolons (or tabs) with decimal commas
    std::optional<std::string> set;     // --set
    std::optional<std::string> output;  // -o
};

// The whole text must be the number: "2x" stops at the x and is refused, as are an empty text, a
// leading space or plus, and a number too large for int. "-3" is read, so the caller checks the
// range.
std::optional<int> wholeNumber(const std::string& text) {
    int number = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
    if (read.ec != std::errc{} || read.ptr != text.data() + text.size()) return std::nullopt;
    return number;
}

// Null with `error` set on a wrong call.
std::optional<TableCall> parseCall(int argc, char** argv, std::string& error) {
    TableCall call;
    std::optional<std::string> material;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        // Where the next argument goes when this one is an option with a value; it stays null for
        // a file name or an unknown option.
        std::optional<std::string>* option = nullptr;
        if (argument == "--tsv") {
            call.tabs = true;
            continue;
        }
        if (argument == "--decimal-comma") {
            call.decimalComma = true;
            continue;
        }
        if (argument.rfind("--output=", 0) == 0) {
            call.output = argument.substr(9);
            continue;
        }
        if (argument == "--material")
            option = &material;
        else if (argument == "--set")
            option = &call.set;
        else if (argument == "-o" || argument == "--output")
            option = &call.output;
        // A lone "-" is not an option and goes on as a file name.
        if (option == nullptr && argument.size() > 1 && argument[0] == '-') {
            error = "unknown option '" + argument + "'";
            return std::nullopt;
        }
        if (option == nullptr) {
            if (!call.file.empty()) {
                error = "table takes one file";
                return std::nullopt;
            }
            call.file = argument;
            continue;
        }
        // The next argument is taken as the value even if it starts with a dash, and an option
        // given twice keeps its last value.
        if (i + 1 == argc) {
            error = "option '" + argument + "' needs a value";
            return std::nullopt;
        }
        *option = argv[++i];
    }
    // One error is reported, the first found. The limit here is what the program can hold at most;
    // table() checks the file's own count once it is loaded.
    if (call.file.empty())
        error = "table needs a file";
    else if (!material)
        error = "table needs --material N";
    else if (const auto number = wholeNumber(*material); !number || *number < 1 || *number > maxMaterials)
        error = "--material needs a whole number from 1 to " + std::to_string(maxMaterials);
    else
        call.material = *number;
    if (error.empty() && call.output && !call.set) error = "-o goes with --set: the table alone is printed";
    if (error.empty() && call.tabs && call.set) error = "--tsv is for printing a table, not for --set";
    if (!error.empty()) return std::nullopt;
    return call;
}

// The highest number --material may name: with 3 foundation and 2 fill materials, a data file
// takes 1 to 5. The other kind of file counts its new fill materials only.
int materialCount(const LoadedFile& file) {
    const ProjectData& data = *file.data;
    return file.kind == FileKind::data ? data.foundationMaterialCount + data.fillMaterialCount
                                       : data.newFillMaterialCount;
}

std::string withDecimalComma(std::string number) {
    std::replace(number.begin(), number.end(), '.', ',');
    return number;
}

int print(const LoadedFile& file, const TableCall& call) {
    // With decimal commas a comma cannot separate too: 0,5 and 12 would run together as 0,5,12. A
    // semicolon stands between them unless tabs were asked for.
    const char separator = call.tabs ? '\t' : call.decimalComma ? ';' : ',';
    // Has the name of vrk::shown and hides it, so the calls inside must be qualified.
    const auto shown = [&call](float value) {
        return call.decimalComma ? withDecimalComma(vrk::shown(value)) : vrk::shown(value);
    };
    std::string out;
    for (const FieldId field : columnFields) {
        if (field != columnFields[0]) out += separator;
        out += fieldEntry(field).words;
    }
    out += "\n";
    const Material& material = file.data->materials[call.material];
    // Rows count from 1. The second limit keeps the loop inside the table should the stored count
    // be larger.
    for (int r = 1; r <= material.rowsInUse() && r <= maxTableRows; ++r) {
        const TableRow& row = file.data->propertyTables[call.material][r];
        out += shown(row.voidRatio) + separator + shown(row.effectiveStress) + separator +
               shown(row.permeability) + "\n";
    }
    // Flushed here because a full disk or closed pipe may show only when the buffer is written,
    // and must still change the exit code.
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0)
        return fileError("standard output", "cannot be written");
    return exitPass;
}

// The whole text of a file no longer than any table could be, or the reason it is not read.
std::optional<std::string> tableText(const std::string& fileName, std::string& problem) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        problem = "cannot be read";
        return std::nullopt;
    }
    // One byte more than allowed: a file of exactly the limit passes, and a longer one is
    // recognised without reading the rest of it.
    std::string text(largestTableText + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Only bad() counts as a failure, since a file shorter than the buffer normally ends with the
    // eof and fail bits set.
    if (in.bad()) {
        problem = "cannot be read";
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > largestTableText) {
        problem =
            "is larger than any table could be (more than " + std::to_string(largestTableText) + " bytes)";
        return std::nullopt;
    }
    return text;
}

std::string columnWords(std::size_t column) {
    return column < 3 ? std::string(fieldEntry(columnFields[column]).words)
                      : "value in column " + std::to_string(column + 1);
}

// The table of a CSV file, or the reason it is not one.
std::optional<std::vector<TableRow>> readTable(const TableCall& call, std::string& problem) {
    const auto text = tableText(*call.set, problem);
    if (!text) return std::nullopt;
    const PastedTable table = splitPastedTable(
        fromUtf8(*text), call.decimalComma ? DecimalSeparator::comma : DecimalSeparator::point);
    if (const auto& refusal = table.refusal) {
        const std::string where = "line " + std::to_string(refusal->row);
        // Column 0 means the whole row is empty; other columns count from 1, while columnWords
        // counts from 0.
        problem = refusal->column == 0
                      ? where + " is empty; an empty row is no point"
                      : where + ": the " + columnWords(static_cast<std::size_t>(refusal->column - 1)) + " '" +
                            toUtf8(refusal->cell) + "' is not a number, beside a number in the same row";
        return std::nullopt;
    }
    if (table.rows.size() > static_cast<std::size_t>(maxTableRows)) {
        problem = "holds " + std::to_string(table.rows.size()) + " points; a table holds at most " +
                  std::to_string(maxTableRows);
        return std::nullopt;
    }
    if (table.heading)
        std::fprintf(stderr, "vrk: %s: line 1 was taken as headings and left out: '%s'\n",
                     escapeUnprintable(*call.set).c_str(), escapeUnprintable(toUtf8(*table.heading)).c_str());
    std::vector<TableRow> rows;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto& cells = table.rows[r];
        const std::string where = "line " + std::to_string(table.textRow(r));
        if (cells.size() != 3) {
            problem = where + " holds " + std::to_string(cells.size()) +
                      " values, not void ratio, effective stress and permeability";
            return std::nullopt;
        }
        TableRow row;
        for (int c = 0; c < 3; ++c) {
            const std::string cell = toUtf8(cells[static_cast<std::size_t>(c)]);
            const double value = readNumber(cell);
            const std::string prefix =
                where + ": the " + columnWords(static_cast<std::size_t>(c)) + " '" + cell + "'";
            // value is used only once the cell has passed these tests and the range test below;
            // the cast to float comes after them.
            if (cell.empty() || !readsAsOneNumber(cell) || !fieldCanHold(FieldKind::single, value)) {
                problem = prefix + " is not a number a table can hold";
                return std::nullopt;
            }
            if (const std::string why = singleRangeRefusal(cell); !why.empty()) {
                problem = prefix + " is " + why;
                return std::nullopt;
            }
            row.column(c + 1) = static_cast<float>(value);
        }
        rows.push_back(row);
    }
    return rows;
}

int setTable(LoadedFile& file, const TableCall& call) {
    std::string problem;
    const auto rows = readTable(call, problem);
    if (!rows) return fileError(*call.set, problem);
    ProjectData& data = *file.data;
    data.keepSecondaryCompressionInStep();
    auto& table = data.propertyTables[call.material];
    // Goes through all rows, not just the new ones: with 3 points, rows 1 to 3 are filled and
    // those from 4 on are blanked, so nothing of a longer old table stays behind.
    for (int r = 1; r <= maxTableRows; ++r)
        table[r] =
            r <= static_cast<int>(rows->size()) ? (*rows)[static_cast<std::size_t>(r - 1)] : TableRow{};
    data.materials[call.material].tableRows = static_cast<float>(rows->size());

    FileStatus status = fileOk;
    FileReport report;
    if (call.output) {
        writeFile(file.kind, data, *call.output, status, &report);
    } else {
        // Rendered in full before anything is printed, so a file that is refused leaves standard
        // output empty.
        const std::string text = renderFile(file.kind, data, status, &report);
        if (status == fileOk &&
            (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0))
            return fileError("standard output", "cannot be written");
    }
    const std::string written = call.output ? *call.output : call.file;
    // A file written with a warning still does not return exitPass. Without findings the problem
    // alone is told; with findings they are listed below it and the result is exitFailsCheck.
    if (status == fileOk) return report.warning.empty() ? exitPass : fileError(written, report.warning);
    if (report.findings.empty()) return fileError(written, report.problem);
    std::fprintf(stderr, "vrk: %s: %s\n", escapeUnprintable(written).c_str(),
                 escapeUnprintable(report.problem).c_str());
    listFindings(stderr, report);
    return exitFailsCheck;
}

}  // namespace

int table(int argc, char** argv) {
    std::string error;
    const auto call = parseCall(argc, argv, error);
    if (!call) return wrongCall(error);
    LoadedFile file = loadEitherKind(call->file);
    // Only an unreadable file stops the command; with other outcomes the table can still be
    // printed or replaced.
    if (file.outcome == Outcome::unreadable) return fileError(call->file, file.report.problem);
    tellReadWarnings(call->file, file);
    const int materials = materialCount(file);
    if (call->material > materials)
        return wrongCall(call->file + " has " + std::to_string(materials) + " material" +
                         (materials == 1 ? "" : "s") + ", not " + std::to_string(call->material));
    return call->set ? setTable(file, *call) : print(file, *call);
}

}  // namespace vrk
