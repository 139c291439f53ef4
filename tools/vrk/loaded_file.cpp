/*
 * Reads a file as a data file first and as a restart data file when the reader reports the other
 * kind, then hands the result to the commands as one LoadedFile carrying data, kind, outcome and
 * findings. The commands branch on the outcome and pass the same object on to the helpers that
 * print warnings or copy the data into its opened state. The remaining functions turn single
 * values, months and field lists into what the listings show. Texts sent to a stream here are
 * escaped first.
 */
#include "loaded_file.h"

#include <cstdio>

#include "data/file_formats.h"
#include "data/file_number.h"
#include "text/text.h"

namespace vrk {

using namespace korvast;

int wrongCall(const std::string& message) {
    std::fprintf(stderr, "vrk: %s (see vrk --help)\n", escapeUnprintable(message).c_str());
    return exitError;
}

int fileError(const std::string& fileName, const std::string& problem) {
    std::fprintf(stderr, "vrk: %s: %s\n", escapeUnprintable(fileName).c_str(),
                 escapeUnprintable(problem).c_str());
    return exitError;
}

void listFindings(std::FILE* out, const FileReport& report) {
    for (const CheckFinding& finding : report.findings)
        std::fprintf(out, "  %s\n", escapeUnprintable(describeFinding(finding)).c_str());
}

std::unique_ptr<ProjectData> dataAsOpened(const LoadedFile& file) {
    // Works on a copy, so the caller's data keep the values exactly as read while the copy takes
    // on the opened state.
    auto opened = std::make_unique<ProjectData>(*file.data);
    opened->restartMode = file.kind == FileKind::restart ? restartWork : dataFileWork;
    if (file.kind == FileKind::data) opened->keepSecondaryCompressionInStep();
    return opened;
}

void tellReadWarnings(const std::string& fileName, const LoadedFile& file) {
    for (const std::string& warning : file.data->readWarnings)
        std::fprintf(stderr, "vrk: %s: warning: %s\n", escapeUnprintable(fileName).c_str(),
                     escapeUnprintable(warning).c_str());
}

LoadedFile loadEitherKind(const std::string& fileName) {
    LoadedFile file;
    FileStatus status = fileOk;
    readFile(FileKind::data, *file.data, fileName, status, &file.report);
    if (status == fileOtherKind) {
        // The second reading starts from reset data, an empty report and fileOk, so nothing of the
        // failed first attempt is mixed into the restart data or its findings.
        file.kind = FileKind::restart;
        file.data->reset();
        file.report = {};
        status = fileOk;
        readFile(FileKind::restart, *file.data, fileName, status, &file.report);
    }
    if (status != fileOk) {
        // The check is the only source of findings, so none means the reading failed.
        file.outcome = file.report.findings.empty() ? Outcome::unreadable : Outcome::failsCheck;
    }
    return file;
}

const char* kindName(FileKind kind) { return kind == FileKind::data ? "data file" : "restart data file"; }

std::string shown(float value) {
    std::string text = formatFileNumber(value);
    // The number's text ends in a blank and starts with a blank or a minus: " 12.5 " becomes
    // "12.5", while "-3 " keeps its sign and becomes "-3".
    text.pop_back();
    if (text.front() == ' ') text.erase(0, 1);
    return text;
}

std::string shownValue(FieldId id, double value) {
    if (fieldEntry(id).kind == FieldKind::count) return std::to_string(static_cast<int>(value));
    return shown(static_cast<float>(value));
}

std::string shownValue(const ProjectData& data, FieldAt field) { return shownValue(field.id, fieldValue(data, field)); }

const char* monthName(int month) {
    // Slot 0 is an empty filler, so month 1 indexes "January" directly.
    static const char* const names[monthCount + 1] = {"",        "January",  "February", "March",  "April",
                                                      "May",     "June",     "July",     "August", "September",
                                                      "October", "November", "December"};
    return month >= 1 && month <= monthCount ? names[month] : "";
}

std::vector<FieldId> fieldsOf(FileKind kind, DataCard card, InputGroup form, int index) {
    std::vector<FieldId> fields;
    for (FieldId id : elementFields(kind, card, index))
        if (form == InputGroup::none || fieldEntry(id).form == form) fields.push_back(id);
    return fields;
}

std::vector<FieldId> placedFillOnly(const std::vector<FieldId>& fields, bool placedFill) {
    std::vector<FieldId> chosen;
    // Comparing two booleans lets one loop serve both requests: true keeps the placedFill fields,
    // false keeps the others, in their given order.
    for (FieldId id : fields)
        if ((fieldEntry(id).rule.scope == RuleScope::placedFill) == placedFill) chosen.push_back(id);
    return chosen;
}

}  // namespace vrk
