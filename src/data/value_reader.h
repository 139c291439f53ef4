// Reads data, restart data and older-format files: a title line, then number items.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "data/consistency_check.h"
#include "data/project_data.h"

namespace korvast {

// Hands a reason to a caller that asked for one.
inline void note(FileReport* report, std::string reason) {
    if (report) report->problem = std::move(reason);
}

// The data cannot be used: status 2 and the reason.
inline void refuse(FileStatus& status, FileReport* report, std::string reason) {
    status = fileUnusable;
    note(report, std::move(reason));
}

// Reads a whole file into text. Files larger than maxFileLength are refused:
// a file at full capacity is far below it, and the limit keeps a runaway file
// from being read without end.
inline constexpr std::size_t maxFileLength = 16 * 1024 * 1024;
// A file that cannot be read, and a name that is not a regular file (a pipe,
// a device, a directory: refused at once, never waited on), make status 2,
// with the reason noted.
bool loadFileText(const std::string& fileName, std::string& text, FileStatus& status, FileReport* report);

// Loads fileName as loadFileText does, then reads its text with readText.
using TextReader = void (*)(ProjectData&, std::string_view, FileStatus&, FileReport*);
void readNamedFile(TextReader readText, ProjectData& data, const std::string& fileName, FileStatus& status,
                   FileReport* report);

// The value of one number item (sign, digits, point, exponent E or D), as the
// readers take it; false for any other text or a value beyond a single's range.
bool parseNumberItem(std::string_view item, float& value);

// Items are separated by blanks, tabs, commas and line ends. After the title
// line only the order of the values counts: each group of values begins with
// its card number, which the readers read and discard wherever it stands.
class ValueReader {
public:
    // The places of the values of an earlier file are dropped. Room for the
    // new ones is made at once (a value takes two characters at least), so
    // that a large file is not copied from room to room.
    ValueReader(std::string_view text, ProjectData& data) : text_(text), data_(data) {
        data_.forgetOrigins();
        data_.valueOrigins.reserve(std::min(text.size() / 2, maxNotedValues));
    }

    // The card number of the first line, then the rest of that line as text.
    bool readTitleLine(std::string_view& rest);

    // A card number: a number item, discarded.
    bool readCard();
    bool readSingle(float& value);
    bool readInteger(std::int16_t& value);  // a non-whole number rounds half to even
    bool skipValue();
    // Records that the value read last, with the line and card it came from,
    // is now `at`, holding `value`.
    void noteOrigin(FieldAt at, double value) { data_.noteOrigin(at, ValueOrigin{valueLine_, card_, value}); }

    // Records why reading stopped, with the line it stopped on; returns false.
    bool fail(const std::string& reason);
    const std::string& problem() const { return problem_; }

    // The item read last: its text, its line, and whether it is the first of that line.
    std::string_view item() const { return item_; }
    int itemLine() const { return line_; }
    bool itemStartsLine() const { return itemStartsLine_; }
    // How many items the line of the item read last holds after it.
    int itemsLeftOnLine() const;
    // After the last value: the first item left, its line and how many are left; false when none is.
    bool itemsLeft(std::string_view& first, int& line, std::size_t& count) const;

private:
    // No file holds more values than the data have places for.
    static constexpr std::size_t maxNotedValues = sizeof(ProjectData) / 2;

    bool nextItem(std::string_view& item);
    bool nextValueItem(std::string_view& item);

    std::string_view text_;
    ProjectData& data_;
    std::size_t position_ = 0;
    int line_ = 1;
    std::string_view item_;
    bool itemStartsLine_ = true;
    int valueLine_ = 0;  // the line of the value read last
    long card_ = 0;      // the card number read last
    std::string problem_;
};

// Where a file's lines depart from its cards, noted as warnings while the
// values are read through all the same. A card line is the line on which a
// card's number is read: when that number begins its line, the line is to
// carry the card expected there (100, 101, ... in the order of the cards) and
// exactly the values of that card. A card number read from within a line
// follows from the line before holding more or fewer values, already noted.
class CardLineNotes {
public:
    static constexpr std::size_t maxWarnings = 50;

    CardLineNotes(const ValueReader& in, std::vector<std::string>& warnings) : in_(in), warnings_(warnings) {}

    void cardRead();  // after each card number, the title line's first
    void valueRead() { ++values_; }
    // After the reading: the last card's line and, when every value was
    // read, any text after the last one.
    void finish(bool allRead);

private:
    void closeCard();
    void warn(std::string text);

    const ValueReader& in_;
    std::vector<std::string>& warnings_;
    long expected_ = 99;  // the card read last
    bool open_ = false;   // whether that card's number began its line
    int openLine_ = 0;
    int valuesOnLine_ = 0;
    int values_ = 0;  // of the card read last
    std::size_t dropped_ = 0;
};

inline std::vector<CheckFinding>* findingsOf(FileReport* report) {
    return report ? &report->findings : nullptr;
}

// How a reader meets a file of the other kind: the file-kind digit that marks
// it, the status it then gives, and the reason noted.
struct OtherKind {
    int digit;
    FileStatus status;
    const char* reason;
};

// Whether a title line must hold the continuation option: unsaved work may
// not have chosen it yet.
enum class ContinuationOption { required, mayBeMissing };

// Title line of all three formats: `title` from between the first two
// apostrophes, `fileKind` from the first non-zero digit after them and, unless
// that digit marks the other kind, `continuationOption` from the next one.
// False, with status set, when the values after it are not to be read.
bool readTitle(ValueReader& reader, ProjectData& data, const OtherKind& otherKind, FileStatus& status,
               FileReport* report, ContinuationOption continuation = ContinuationOption::required);

// A count read from a file, refused when it exceeds what the arrays hold.
bool readCount(ValueReader& reader, std::int16_t& count, int capacity, const char* what);

// A material's `tableRows`, refused when more rows are in use than a table holds.
bool readRowCount(ValueReader& reader, Material& material);

}  // namespace korvast
