#include "data/reference_databases.h"

#include <cmath>

#include "data/file_number.h"
#include "data/value_reader.h"

namespace korvast {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string quoted(std::string_view item) {
    constexpr std::size_t shown = 24;
    std::string text(1, '\'');
    text.append(item.substr(0, shown));
    if (item.size() > shown) text += "...";
    return text + '\'';
}

// A number as the data files write it, without the blanks around it.
std::string numberText(float value) {
    std::string text = formatFileNumber(value);
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? text : text.substr(first, last - first + 1);
}

// Reads a database by lines and items. The lines that hold a fixed group of
// numbers (a point, a month) must hold exactly those, separated by blanks,
// so that every file read here is read the same way as item by item.
class DatabaseCursor {
public:
    explicit DatabaseCursor(std::string_view text) : text_(text) {}

    int line() const { return line_; }
    const std::string& problem() const { return problem_; }

    bool fail(std::string reason) {
        problem_ = std::move(reason);
        // At the end, after the last line's end, no line follows: a file cut
        // short is reported at its last line.
        if (position_ == text_.size() && line_ > 1 && isLineEnd(text_.back())) --line_;
        return false;
    }

    // Skips blanks and line ends; true when something follows.
    bool moreFollows() {
        skip(true);
        return position_ < text_.size();
    }

    // A number item anywhere after blanks and line ends; a comma after it is
    // its separator, as a blank is.
    bool number(float& value, const char* what) {
        skip(true);
        std::string_view item;
        if (!take(item, true, what)) return false;
        if (!toNumber(item, value, what)) return false;
        skip(false);
        if (position_ < text_.size() && text_[position_] == ',') ++position_;
        return true;
    }

    // A word ending at a comma or the line end.
    bool word(std::string& value, const char* what) {
        skip(true);
        if (position_ == text_.size()) return endedBefore(what);
        const std::size_t start = position_;
        while (position_ < text_.size() && text_[position_] != ',' && !isLineEnd(text_[position_]))
            ++position_;
        std::string_view item = text_.substr(start, position_ - start);
        while (!item.empty() && isBlank(item.back())) item.remove_suffix(1);
        if (position_ < text_.size() && text_[position_] == ',') ++position_;
        if (item.empty()) return fail("the " + std::string(what) + " is missing");
        if (item.find_first_of(" \t") != std::string_view::npos)
            return fail("the " + std::string(what) + " " + quoted(item) + " is more than one word");
        value = std::string(item);
        return true;
    }

    // A line of `count` numbers separated by blanks and nothing else.
    bool numberLine(float* values, int count, const char* what) {
        skip(true);
        for (int i = 0; i < count; ++i) {
            skip(false);
            if (position_ == text_.size()) return endedBefore(what);
            if (isLineEnd(text_[position_]))
                return fail("the " + std::string(what) + " holds fewer than " + std::to_string(count) +
                            " numbers");
            std::string_view item;
            take(item, false, what);
            if (!toNumber(item, values[i], what)) return false;
        }
        return lineEnds(what);
    }

    // Nothing but blanks up to the line end, which is passed.
    bool lineEnds(const char* what) {
        skip(false);
        if (position_ < text_.size() && !isLineEnd(text_[position_]))
            return fail("the " + std::string(what) +
                        " holds more than it should: " + quoted(restOfLineText()));
        passLineEnd();
        return true;
    }

    // The whole next line as text.
    bool textLine(std::string& value, const char* what) {
        if (position_ == text_.size()) return endedBefore(what);
        value = std::string(restOfLineText());
        passLineEnd();
        return true;
    }

private:
    bool endedBefore(const char* what) { return fail("the file ends before the " + std::string(what)); }

    // An item up to a blank, a line end or (where commas separate) a comma.
    bool take(std::string_view& item, bool commaSeparates, const char* what) {
        if (position_ == text_.size()) return endedBefore(what);
        const std::size_t start = position_;
        while (position_ < text_.size() && !isBlank(text_[position_]) && !isLineEnd(text_[position_])) {
            if (text_[position_] == ',' && commaSeparates) break;
            ++position_;
        }
        item = text_.substr(start, position_ - start);
        if (item.empty()) return fail("an empty item where the " + std::string(what) + " belongs");
        return true;
    }

    bool toNumber(std::string_view item, float& value, const char* what) {
        if (parseNumberItem(item, value)) return true;
        if (item.find(',') != std::string_view::npos)
            return fail("a comma in the " + std::string(what) + ", where only blanks may separate numbers");
        return fail("the " + std::string(what) + " holds " + quoted(item) + " where a number belongs");
    }

    std::string_view restOfLineText() const {
        std::size_t end = position_;
        while (end < text_.size() && !isLineEnd(text_[end])) ++end;
        return text_.substr(position_, end - position_);
    }

    void passLineEnd() {
        while (position_ < text_.size() && !isLineEnd(text_[position_])) ++position_;
        if (position_ == text_.size()) return;
        if (text_[position_] == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n')
            ++position_;
        ++position_;
        ++line_;
    }

    // Blanks, and line ends too when asked.
    void skip(bool lineEnds) {
        while (position_ < text_.size()) {
            const char c = text_[position_];
            if (isBlank(c)) {
                ++position_;
            } else if (lineEnds && isLineEnd(c)) {
                passLineEnd();
            } else {
                break;
            }
        }
    }

    std::string_view text_;
    std::size_t position_ = 0;
    int line_ = 1;
    std::string problem_;
};

// A record's first number, alone on its line, then the site line.
bool readHeading(DatabaseCursor& in, std::string& site) {
    float ignored = 0;
    return in.number(ignored, "record's first number") && in.lineEnds("record's first line") &&
           in.textLine(site, "site");
}

bool readMaterial(DatabaseCursor& in, MaterialRecord& record) {
    float ignored = 0;
    float count = 0;
    if (!readHeading(in, record.site) || !in.number(ignored, "number before the classification") ||
        !in.word(record.classification, "classification") ||
        !in.number(ignored, "number after the classification") ||
        !in.number(record.plasticityIndex, "plasticity index") ||
        !in.number(record.initialVoidRatio, "initial void ratio") ||
        !in.number(ignored, "number before the point count") || !in.number(count, "number of points"))
        return false;
    if (!(count >= 0 && count <= maxRecordPoints && count == std::floor(count)))
        return in.fail("the number of points " + numberText(count) + " is not a whole number from 0 to " +
                       std::to_string(maxRecordPoints));
    if (!in.lineEnds("line of the number of points")) return false;
    record.pointCount = static_cast<int>(count);
    for (int j = 1; j <= record.pointCount; ++j) {
        float values[4] = {};
        if (!in.numberLine(values, 4, ("line of point " + std::to_string(j)).c_str())) return false;
        if (j <= maxTableRows) record.points.push_back(TableRow{values[1], values[2], values[3]});
    }
    return true;
}

const char* const monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

bool readClimate(DatabaseCursor& in, ClimateRecord& record) {
    if (!readHeading(in, record.site)) return false;
    for (int m = 1; m <= monthCount; ++m) {
        float values[3] = {};
        if (!in.numberLine(values, 3, (std::string("line of ") + monthNames[m - 1]).c_str())) return false;
        record.climate.evaporation[m] = values[1];
        record.climate.rainfall[m] = values[2];
    }
    return true;
}

bool readDesiccation(DatabaseCursor& in, DesiccationRecord& record) {
    float index[2] = {};
    float limits[1 + desiccationRecordFieldCount] = {};
    if (!readHeading(in, record.site) || !in.numberLine(index, 2, "line of the plasticity index") ||
        !in.numberLine(limits, 1 + desiccationRecordFieldCount, "line of the desiccation parameters"))
        return false;
    record.plasticityIndex = index[1];
    for (int k = 0; k < desiccationRecordFieldCount; ++k)
        record.parameters[k] = {desiccationRecordFields()[k], limits[k + 1]};
    return true;
}

// Records one after the other to the end of the file; a fault anywhere gives none.
template <class Record, class ReadOne>
DatabaseReading<Record> readRecords(std::string_view text, ReadOne readOne) {
    DatabaseReading<Record> reading;
    DatabaseCursor in(text);
    bool read = true;
    if (!in.moreFollows()) {
        read = in.fail("the file holds no records");
    }
    while (read && in.moreFollows()) {
        if (static_cast<int>(reading.records.size()) == maxDatabaseRecords) {
            read = in.fail("the file holds more than " + std::to_string(maxDatabaseRecords) + " records");
            break;
        }
        Record record;
        read = readOne(in, record);
        if (read) reading.records.push_back(std::move(record));
    }
    if (!read) {
        reading.records.clear();
        reading.failedLine = in.line();
        reading.problem = in.problem();
    }
    return reading;
}

}  // namespace

void applySettings(std::span<const FieldSetting> settings, ProjectData& data) {
    for (const FieldSetting& setting : settings) setFieldValue(data, {setting.id}, setting.value);
}

DatabaseReading<MaterialRecord> readMaterialDatabase(std::string_view text) {
    return readRecords<MaterialRecord>(text, readMaterial);
}

DatabaseReading<ClimateRecord> readClimateDatabase(std::string_view text) {
    return readRecords<ClimateRecord>(text, readClimate);
}

DatabaseReading<DesiccationRecord> readDesiccationDatabase(std::string_view text) {
    return readRecords<DesiccationRecord>(text, readDesiccation);
}

}  // namespace korvast
