/*
 * Gathers what reading and checking one file brought up into a single list of messages, then
 * writes it as lines for a person or as JSON. checkedFile builds the record for a file that was
 * read and unreadableFile the one for a file that was not; status, checkLines and checkJson only
 * read it. A record without a kind is an unreadable file and carries a problem instead of
 * messages. Message texts are stored unescaped, so each writer has to escape them on the way out.
 */
#include "check.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "data/plausibility.h"
#include "data/save_findings.h"
#include "text/text.h"

namespace vrk {

using namespace korvast;
// In the order of the words, for a person reading the document too.
using json = nlohmann::ordered_json;

namespace {

CheckMessage fromFinding(const CheckFinding& finding, Severity severity, std::string text) {
    CheckMessage message;
    message.severity = severity;
    message.field = finding.field;
    message.item = finding.item;
    message.index = finding.number;
    // The row is kept only for a material's finding; elsewhere it becomes 0, which checkJson
    // leaves out.
    message.tableRow = finding.group == InputGroup::material ? finding.tableRow : 0;
    message.line = finding.line;
    message.card = finding.card;
    message.text = std::move(text);
    return message;
}

// The number after `prefix` at `at`, moving `at` past it; 0 when there is none.
long numberAfter(std::string_view text, std::size_t& at, std::string_view prefix) {
    // A missing prefix leaves `at` where it was, so the caller can try another prefix at the same
    // place.
    if (text.substr(at, prefix.size()) != prefix) return 0;
    long number = 0;
    const char* first = text.data() + at + prefix.size();
    // from_chars stops at the first character that is not a digit and reports a number too large
    // for a long as an error, which counts here as no number.
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), number);
    if (error != std::errc()) return 0;
    at = static_cast<std::size_t>(end - text.data());
    return number;
}

// A warning of the reading begins "line 5, card 104: " or "line 28, after card 127: ".
CheckMessage fromReadWarning(const std::string& warning) {
    CheckMessage message;
    message.severity = Severity::warning;
    message.text = "Warning: " + warning;
    std::size_t at = 0;
    message.line = static_cast<int>(numberAfter(warning, at, "line "));
    if (message.line > 0) {
        message.card = numberAfter(warning, at, ", card ");
        if (message.card == 0) message.card = numberAfter(warning, at, ", after card ");
    }
    return message;
}

const char* severityName(Severity severity) {
    switch (severity) {
        case Severity::error: return "error";
        case Severity::refusal: return "refusal";
        case Severity::warning: return "warning";
    }
    return "";
}

std::string valuesCount(std::size_t count) { return std::to_string(count) + (count == 1 ? " value" : " values"); }

}  // namespace

std::size_t CheckedFile::count(Severity severity) const {
    return static_cast<std::size_t>(std::count_if(messages.begin(), messages.end(), [severity](const CheckMessage& m) {
        return m.severity == severity;
    }));
}

int CheckedFile::status(bool strict) const {
    // This must come first: an unreadable file has no messages and failsCheck is false, so it
    // would otherwise pass.
    if (!kind) return exitError;
    if (failsCheck) return exitFailsCheck;
    // VOREN can read the file: only a strict check fails it for the forms or the warnings.
    return strict && !messages.empty() ? exitFailsCheck : exitPass;
}

CheckedFile checkedFile(const std::string& name, const LoadedFile& file, const std::vector<CheckFinding>& refusals) {
    CheckedFile checked;
    checked.name = name;
    checked.kind = file.kind;
    checked.failsCheck = file.outcome == Outcome::failsCheck;
    // The order of these loops is the order of the messages in the JSON: errors, refusals, then
    // the three sources of warnings.
    for (const CheckFinding& finding : file.report.findings)
        checked.messages.push_back(fromFinding(finding, Severity::error, describeFinding(finding)));
    for (const CheckFinding& refusal : refusals)
        checked.messages.push_back(fromFinding(refusal, Severity::refusal, describeFinding(refusal)));
    // Both sets of warnings below are worked out on the data as opened, while the reading's own
    // warnings come from file.data, which must therefore be set.
    const auto opened = dataAsOpened(file);
    for (const CheckFinding& warning : warningsBeforeSave(*opened))
        checked.messages.push_back(fromFinding(warning, Severity::warning, "Warning: " + describeFinding(warning)));
    for (const PlausibilityWarning& warning : plausibilityWarnings(*opened))
        checked.messages.push_back(
            fromFinding(warning.place, Severity::warning, "Warning: " + describeWarning(warning)));
    for (const std::string& warning : file.data->readWarnings) checked.messages.push_back(fromReadWarning(warning));
    return checked;
}

CheckedFile unreadableFile(const std::string& name, const std::string& problem) {
    // kind stays empty, and that is what marks the file as unreadable to status and checkJson.
    CheckedFile checked;
    checked.name = name;
    checked.problem = problem;
    return checked;
}

std::string checkLines(const CheckedFile& file) {
    const std::string name = escapeUnprintable(file.name);
    const std::size_t refusals = file.count(Severity::refusal);
    const std::string refused = "their forms refuse " + valuesCount(refusals) + ":";
    std::string lines;
    // Picks one severity out of the mixed list, keeping its order, and escapes each text as it is
    // written.
    const auto listed = [&](Severity severity) {
        for (const CheckMessage& message : file.messages)
            if (message.severity == severity) lines += "  " + escapeUnprintable(message.text) + "\n";
    };
    // kind is dereferenced in both branches, so the file must be a readable one. After a failed
    // check the errors stand between the heading and the refusals, which then need a heading of
    // their own; otherwise one line says both, as in "passes the check, but their forms refuse 2
    // values:".
    if (file.failsCheck) {
        lines += name + ": " + kindName(*file.kind) + ", fails the check\n";
        listed(Severity::error);
        if (refusals > 0) lines += name + ": " + refused + "\n";
    } else {
        const char* judged = file.kind == FileKind::data ? "passes the check" : "read (restart data are not checked)";
        lines += name + ": " + kindName(*file.kind) + ", " + judged + (refusals == 0 ? "" : ", but " + refused) + "\n";
    }
    listed(Severity::refusal);
    listed(Severity::warning);
    return lines;
}

std::string checkJson(const std::vector<CheckedFile>& files, bool strict) {
    json document = {{"strict", strict}, {"files", json::array()}};
    for (const CheckedFile& file : files) {
        json entry = {{"file", file.name}};
        // The key is present for an unreadable file too, as null, so a reader can test it without
        // looking for it first.
        entry["kind"] = file.kind ? json(kindName(*file.kind)) : json(nullptr);
        entry["passes"] = file.status(strict) == exitPass;
        // An entry has either a problem or a messages array, and the array is there even when it
        // is empty.
        if (!file.kind) entry["problem"] = file.problem;
        json messages = json::array();
        for (const CheckMessage& message : file.messages) {
            json m = {{"severity", severityName(message.severity)}};
            if (!message.item.empty()) m["item"] = message.item;
            if (message.field) {
                m["field"] = fieldEntry(*message.field).name;
                m["words"] = fieldWords(*message.field);
            }
            if (message.index > 0) m["index"] = message.index;
            if (message.tableRow > 0) m["tableRow"] = message.tableRow;
            // Line and card go together: without a known line the card is left out, and with one
            // it is written even when it is 0.
            if (message.line > 0) {
                m["line"] = message.line;
                m["card"] = message.card;
            }
            m["message"] = message.text;
            messages.push_back(std::move(m));
        }
        if (file.kind) entry["messages"] = std::move(messages);
        document["files"].push_back(std::move(entry));
    }
    // ASCII only: no byte of a file name or a file's text reaches the terminal as it is.
    return document.dump(2, ' ', true, json::error_handler_t::replace) + "\n";
}

}  // namespace vrk
