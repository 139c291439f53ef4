#include "data/consistency_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "data/field_catalogue.h"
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

    // Holds the value of field to the field's own rule; sub-layer counts go
    // unjudged in relaxed data, but a value not finite never passes.
    void judge(const FieldEntry& field, double value, bool relaxed) {
        ValueRule rule = field.rule.rule;
        if (rule == ValueRule::subLayers) rule = relaxed ? ValueRule::finite : ValueRule::positiveWhole;
        switch (rule) {
            case ValueRule::none:
            case ValueRule::subLayers: return;
            case ValueRule::finite: finite(field.id, value); return;
            case ValueRule::atLeastZero: atLeast(field.id, value, 0); return;
            case ValueRule::aboveZero: aboveZero(field.id, value); return;
            case ValueRule::positiveWhole:
                if (finite(field.id, value) && !isPositiveWhole(value))
                    fail(field.id, value, "a whole number greater than 0");
                return;
            case ValueRule::month:
                if (finite(field.id, value) && !(isWhole(value) && value >= 1 && value <= 12))
                    fail(field.id, value, "a whole number from 1 to 12");
                return;
        }
    }

    void atLeast(FieldId field, double value, int bound) {
        if (finite(field, value) && !(value >= bound))
            fail(field, value, "at least " + std::to_string(bound));
    }
    void atMost(FieldId field, double value, int bound) {
        if (!(value <= bound)) fail(field, value, "at most " + std::to_string(bound));
    }
    void aboveZero(FieldId field, double value) {
        if (finite(field, value) && !(value > 0)) fail(field, value, "greater than 0");
    }
    void executionOption(const std::int16_t& value, std::string shown) {
        fail(value, FieldId::executionOption, std::move(shown), "1, 2 or 3: VOREN cannot run without it");
    }
    // A value that fails a rule of its own.
    void fails(FieldId field, double value, std::string rule) { fail(field, value, std::move(rule)); }
    // A value that is no number, or one better shown in words than as a number.
    void refuse(FieldId field, std::string shown, std::string rule) {
        status_ = fileUnusable;
        if (findings_)
            findings_->push_back({item_, field, std::move(shown), std::move(rule), group_, number_});
    }

private:
    bool finite(FieldId field, double value) {
        if (std::isfinite(value)) return true;
        fail(field, value, "a finite number");
        return false;
    }
    void fail(FieldId field, double value, std::string rule) {
        fail(value, field, shownNumber(value), std::move(rule));
    }
    // With the place in the file the value came from, while it holds what was read.
    void fail(double value, FieldId field, std::string shown, std::string rule) {
        status_ = fileUnusable;
        if (!findings_) return;
        CheckFinding finding{item_, field, std::move(shown), std::move(rule), group_, number_, tableRow_};
        if (!origins_) origins_.emplace(data_);
        if (const ValueOrigin* origin = origins_->originOf({field, number_, tableRow_}, value)) {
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

// What decides which fields of an element are judged, and how.
struct Judging {
    const ProjectData& data;
    bool relaxed;
    bool ownRatios;
};

// Judges, each by its own rule, the fields at places of card of the data's
// element index (and table row). A fillSchedule row's fields of its fill are
// judged only when it places fill.
void judgeCard(Checker& check, const Judging& judging, DataCard card, int index = 0, int row = 0,
               CardPlaces places = {}, bool placesFill = true) {
    for (const FieldEntry& entry : dataCardFields(card, places)) {
        if (entry.rule.scope == RuleScope::placedFill && !placesFill) continue;
        if (entry.rule.scope == RuleScope::ownRatios && !judging.ownRatios) continue;
        check.judge(entry, fieldValue(judging.data, {entry.id, index, row}), judging.relaxed);
    }
}

// A card that several forms share (the desiccation form and the placement
// area's): each run of its fields is judged as an item of the form it is entered on.
void judgeByForm(Checker& check, const Judging& judging, DataCard card, const char* item) {
    const std::span<const FieldEntry> fields = dataCardFields(card);
    for (std::size_t first = 0; first < fields.size();) {
        std::size_t end = first + 1;
        while (end < fields.size() && fields[end].form == fields[first].form) ++end;
        check.item(item, fields[first].form);
        judgeCard(check, judging, card, 0, 0, {fields[first].position, fields[end - 1].position});
        first = end;
    }
}

// The first dredged fill layer (row 1) must place fill, and its card holds no
// print time; a later row is judged on its fill only when it places some.
void checkScheduleRow(Checker& check, const Judging& judging, int i) {
    const ScheduleRow& row = judging.data.fillSchedule[i];
    if (i == 1) {
        check.aboveZero(FieldId::fillThickness, row.thickness);
        judgeCard(check, judging, DataCard::printTime, i, 0, {.first = 3});
    } else {
        judgeCard(check, judging, DataCard::printTime, i, 0, {}, row.thickness > 0);
    }
}

}  // namespace

void checkTitleLine(const ProjectData& data, FileStatus& status, std::vector<CheckFinding>* findings) {
    Checker check(data, status, findings);
    check.item("problem description", InputGroup::problemDescription);
    const int continuation = data.continuationOption;
    if (continuation == 0) {
        check.refuse(FieldId::continuationOption, "not chosen", "chosen, so that the file can be read");
    } else if (continuation < 1 || continuation > 9) {
        check.refuse(FieldId::continuationOption, std::to_string(continuation),
                     "one digit, so that the file can be read");
    }
    if (data.title.find_first_of("'\r\n") != std::string::npos) {
        check.refuse(FieldId::title, "'" + data.title + "'",
                     "without apostrophes and line ends, so that the file can be read");
    }
}

namespace {

// Whether the data's own ratios are judged, or the defaults a data file is
// written with when secondary compression is not simulated (which pass).
enum class Ratios { asHeld, asWritten };

void checkData(const ProjectData& data, FileStatus& status, bool relaxed, Ratios ratios,
               std::vector<CheckFinding>* findings) {
    const bool ownRatios = ratios == Ratios::asHeld || data.secondaryCompression != 0;
    checkTitleLine(data, status, findings);
    Checker check(data, status, findings);

    // A text that reads as 0 here (".1", "-0.5") is no choice either.
    check.item("execution data", InputGroup::executionData);
    if (data.executionOption == 0) {
        check.executionOption(data.executionOption, "not chosen");
    } else if (data.executionOption < 1 || data.executionOption > 3) {
        check.executionOption(data.executionOption, std::to_string(data.executionOption));
    }

    const Judging judging{data, relaxed, ownRatios};
    check.item("incompressible foundation", InputGroup::incompressibleFoundation);
    judgeCard(check, judging, DataCard::incompressibleFoundation);

    check.item("materials", InputGroup::materialCounts);
    check.judge(fieldEntry(FieldId::fillMaterialCount), data.fillMaterialCount, relaxed);
    if (data.fillMaterialCount > maxMaterials - std::max<int>(data.foundationMaterialCount, 0) &&
        data.foundationMaterialCount + data.fillMaterialCount <= maxMaterials) {
        // Each count within the capacity only by a negative other: no reader takes it.
        check.refuse(FieldId::fillMaterialCount, std::to_string(data.fillMaterialCount),
                     "at most " + std::to_string(maxMaterials) + " beside the foundation materials");
    }

    // Counts above the capacities fail, and the loops stop at the capacities.
    check.item("foundation layers", InputGroup::foundationLayerCount);
    check.atMost(FieldId::foundationLayerCount, data.foundationLayerCount, maxFoundationLayers);
    const int layers = std::min<int>(data.foundationLayerCount, maxFoundationLayers);
    for (int i = 1; i <= layers; ++i) {
        check.item("foundation layer " + std::to_string(i), InputGroup::foundationLayer, i);
        judgeCard(check, judging, DataCard::foundationLayer, i);
    }

    const int materialCount = data.foundationMaterialCount + data.fillMaterialCount;
    check.item("materials", InputGroup::materialCounts);
    if (materialCount > maxMaterials) {
        // The count that the other leaves no room for.
        if (data.fillMaterialCount > maxMaterials) {
            check.atMost(FieldId::fillMaterialCount, data.fillMaterialCount, maxMaterials);
        } else {
            check.fails(FieldId::foundationMaterialCount, data.foundationMaterialCount,
                        "at most " + std::to_string(maxMaterials - data.fillMaterialCount) + " beside the " +
                            std::to_string(data.fillMaterialCount) + " dredged fill materials");
        }
    }
    const int materials = std::min(materialCount, maxMaterials);
    for (int m = 1; m <= materials; ++m) {
        const Material& material = data.materials[m];
        check.item("material " + std::to_string(m), InputGroup::material, m);
        judgeCard(check, judging, DataCard::material, m);
        if (material.rowsInUse() > maxTableRows)
            check.atMost(FieldId::tableRows, material.tableRows, maxTableRows);
        const int rows = std::min(material.rowsInUse(), maxTableRows);
        const std::string rowItem = "material " + std::to_string(m) + " table row ";
        for (int r = 1; r <= rows; ++r) {
            check.item(rowItem + std::to_string(r), InputGroup::material, m, r);
            judgeCard(check, judging, DataCard::tablePoint, m, r);
        }
    }

    // The first dredged fill layer and at least one print time.
    check.item("print times", InputGroup::printTimeCount);
    check.atLeast(FieldId::printRowCount, data.printRowCount, 2);
    check.atMost(FieldId::printRowCount, data.printRowCount, maxScheduleRows);
    check.item("first dredged fill layer", InputGroup::firstFillLayer, 1);
    checkScheduleRow(check, judging, 1);
    const int printRows = std::min<int>(data.printRowCount, maxScheduleRows);
    for (int i = 2; i <= printRows; ++i) {
        check.item("print time " + std::to_string(i - 1), InputGroup::printTime, i);
        checkScheduleRow(check, judging, i);
    }

    judgeByForm(check, judging, DataCard::desiccation, "desiccation");

    for (int month = 1; month <= monthCount; ++month) {
        check.item("month " + std::to_string(month), InputGroup::climate, month);
        judgeCard(check, judging, DataCard::month, month);
    }

    judgeByForm(check, judging, DataCard::last, "desiccation");
}

}  // namespace

void checkProjectData(const ProjectData& data, FileStatus& status, bool relaxed,
                      std::vector<CheckFinding>* findings) {
    checkData(data, status, relaxed, Ratios::asHeld, findings);
}

void checkDataAsWritten(const ProjectData& data, FileStatus& status, std::vector<CheckFinding>* findings) {
    checkData(data, status, false, Ratios::asWritten, findings);
}

std::string describeFinding(const CheckFinding& finding) {
    if (!finding.formMessage.empty()) {
        std::string message = finding.formMessage;
        std::replace(message.begin(), message.end(), '\r', ' ');
        return finding.item + ": " + message;
    }
    std::string text = finding.item + ": " + (finding.field ? fieldWords(*finding.field) : "value") + " is " +
                       finding.shown + ", must be " + finding.rule;
    if (finding.line > 0) {
        text += " (line " + std::to_string(finding.line) + ", card " + std::to_string(finding.card) + ")";
    }
    return text;
}

}  // namespace korvast
