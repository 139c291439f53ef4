/*
 * Loads a file into memory and reads it as items separated by blanks, tabs, commas and line ends.
 * ValueReader moves forward through the text and keeps the current item and its line; its read
 * methods return false after recording a problem that names the line. The title line has to be
 * read first, because its remainder is taken as text and decides whether the file is of the wanted
 * kind. CardLineNotes watches the same reader and only collects warnings where lines and cards
 * disagree, without stopping the reading.
 */
#include "data/value_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace korvast {

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || isLineEnd(c); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Sign, digits with an optional point, an optional exponent (E or D).
// dExponent receives the place of a D exponent letter, or npos.
bool isNumber(std::string_view item, std::size_t& dExponent) {
    dExponent = std::string_view::npos;
    std::size_t i = 0;
    const std::size_t n = item.size();
    if (i < n && (item[i] == '+' || item[i] == '-')) ++i;
    std::size_t digits = 0;
    for (; i < n && isDigit(item[i]); ++i) ++digits;
    if (i < n && item[i] == '.') {
        for (++i; i < n && isDigit(item[i]); ++i) ++digits;
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, while ".", "+", "nan"
    // and "inf" fail.
    if (digits == 0) return false;
    if (i < n && (item[i] == 'E' || item[i] == 'e' || item[i] == 'D' || item[i] == 'd')) {
        if (item[i] == 'D' || item[i] == 'd') dExponent = i;
        ++i;
        if (i < n && (item[i] == '+' || item[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        for (; i < n && isDigit(item[i]); ++i) ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == n;
}

// Converts a number item, given as isNumber found it; false when the value is
// out of the type's range. from_chars takes no leading '+' and no D exponent.
template <typename Number>
bool convert(std::string_view item, std::size_t dExponent, Number& value) {
    // Declared outside the branch because item may view this buffer until the conversion is done.
    std::string buffer;
    if (dExponent != std::string_view::npos) {
        buffer.assign(item);
        buffer[dExponent] = 'E';
        item = buffer;
    }
    // Reading item[0] relies on isNumber having passed the item, which means it holds at least one
    // digit.
    if (item[0] == '+') item.remove_prefix(1);
    // Only the error code needs testing, since isNumber has already matched the item to its end.
    // When the value is out of range, from_chars leaves value as it was.
    return std::from_chars(item.data(), item.data() + item.size(), value).ec == std::errc{};
}

// An item as it appears in a message: quoted, and cut when it is long.
std::string quoted(std::string_view item) {
    constexpr std::size_t shown = 24;
    std::string text(1, '\'');
    text.append(item.substr(0, shown));
    if (item.size() > shown) text += "...";
    text += '\'';
    return text;
}

// Moves from past the digit it returns, so that a second call finds the next one: "1 0 2" gives 1
// and then 2. Zeros and all other characters are passed over.
const char* findNonZeroDigit(std::string_view text, std::size_t& from) {
    for (; from < text.size(); ++from) {
        if (text[from] >= '1' && text[from] <= '9') return &text[from++];
    }
    return nullptr;
}

}  // namespace

namespace {

// Looks at the open descriptor rather than the name, so the type tested is that of the very file
// read below. When false is returned, text may hold the part read so far.
bool readRegularFile(int fd, std::string& text, FileStatus& status, FileReport* report) {
    struct stat file {};
    if (::fstat(fd, &file) != 0) {
        refuse(status, report, std::string("cannot be read: ") + std::strerror(errno));
        return false;
    }
    if (!S_ISREG(file.st_mode)) {
        refuse(status, report,
               S_ISDIR(file.st_mode)    ? "cannot be read: it is a directory"
               : S_ISFIFO(file.st_mode) ? "cannot be read: it is a pipe, not a regular file"
                                        : "cannot be read: it is a device, not a regular file");
        return false;
    }
    text.clear();
    char chunk[65536];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        // A signal interrupted the call before any byte was read, so it is simply repeated.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            refuse(status, report, std::string("cannot be read: ") + std::strerror(errno));
            return false;
        }
        if (count == 0) return true;
        // Tested on the bytes received and before they are appended, so text does not outgrow the
        // limit even if the file grows during reading.
        if (text.size() + static_cast<std::size_t>(count) > maxFileLength) {
            refuse(status, report, "larger than any file of this kind");
            return false;
        }
        text.append(chunk, static_cast<std::size_t>(count));
    }
}

}  // namespace

bool loadFileText(const std::string& fileName, std::string& text, FileStatus& status, FileReport* report) {
    // Opened without waiting and looked at before reading: a pipe or a
    // terminal would keep the reading waiting for an end that may never come.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        refuse(status, report, std::string("cannot be opened: ") + std::strerror(errno));
        return false;
    }
    // The result is kept so that the descriptor is closed on success and failure alike.
    const bool read = readRegularFile(fd, text, status, report);
    ::close(fd);
    return read;
}

void readNamedFile(TextReader readText, ProjectData& data, const std::string& fileName, FileStatus& status,
                   FileReport* report) {
    std::string text;
    // After a failed load readText is not called, so data stays as it was and status holds the
    // refusal.
    if (loadFileText(fileName, text, status, report)) readText(data, text, status, report);
}

// isNumber has to run first, as it gives convert the place of a D exponent: "1.5D2" becomes 150.
// An empty item, or one with a comma inside, is no number.
bool parseNumberItem(std::string_view item, float& value) {
    std::size_t dExponent = 0;
    return isNumber(item, dExponent) && convert(item, dExponent, value);
}

bool ValueReader::fail(const std::string& reason) {
    problem_ = "line " + std::to_string(line_) + ": " + reason;
    return false;
}

// A run of separators counts as one, so "1,,2" holds two items and not an empty one between them.
// The separator after the item is left unread, which lets itemsLeftOnLine look at the rest of the
// same line.
bool ValueReader::nextItem(std::string_view& item) {
    bool startsLine = position_ == 0;
    while (position_ < text_.size() && isSeparator(text_[position_])) {
        // The position already stands on the next character, so a CR directly before an LF is left
        // uncounted and the LF counts the line.
        const char c = text_[position_++];
        // CR LF, LF and a lone CR each end one line (counted for messages and warnings only).
        if (c == '\n' || (c == '\r' && (position_ == text_.size() || text_[position_] != '\n'))) {
            ++line_;
            startsLine = true;
        }
    }
    // Line ends at the end of the text have been counted by now, so a message about the early end
    // can name the line after the last item.
    if (position_ == text_.size()) return false;
    const std::size_t start = position_;
    while (position_ < text_.size() && !isSeparator(text_[position_])) ++position_;
    item = text_.substr(start, position_ - start);
    item_ = item;
    itemStartsLine_ = startsLine;
    return true;
}

// Counts the changes from separator to item without moving the reader. With " 1.0, 2.0" ahead on
// the line the result is 2.
int ValueReader::itemsLeftOnLine() const {
    int count = 0;
    bool inItem = false;
    for (std::size_t i = position_; i < text_.size() && !isLineEnd(text_[i]); ++i) {
        const bool separator = isSeparator(text_[i]);
        if (!separator && !inItem) ++count;
        inItem = !separator;
    }
    return count;
}

bool ValueReader::itemsLeft(std::string_view& first, int& line, std::size_t& count) const {
    // The search runs on a copy, so this reader keeps its position, line and current item.
    ValueReader rest(*this);
    if (!rest.nextItem(first)) return false;
    line = rest.line_;
    count = 1;
    for (std::string_view ignored; rest.nextItem(ignored);) ++count;
    return true;
}

bool ValueReader::nextValueItem(std::string_view& item) {
    return nextItem(item) || fail("the file ends before all its values were read");
}

namespace {

// A card number as a whole number for messages; 0 when it is none.
long cardNumber(std::string_view item, std::size_t dExponent) {
    double value = 0;
    // The range is tested before the cast because converting a double that long cannot hold is
    // undefined. A fraction is cut off: 12.7 gives 12.
    if (!convert(item, dExponent, value) || !(value >= 0 && value <= 1e9)) return 0;
    return static_cast<long>(value);
}

}  // namespace

// Any number is accepted as a card number, even one out of sequence; CardLineNotes is what
// compares it with the expected one.
bool ValueReader::readCard() {
    std::string_view item;
    if (!nextValueItem(item)) return false;
    std::size_t dExponent = 0;
    if (!isNumber(item, dExponent)) return fail("the card number " + quoted(item) + " is not a number");
    card_ = cardNumber(item, dExponent);
    return true;
}

bool ValueReader::readTitleLine(std::string_view& rest) {
    std::string_view card;
    if (!nextItem(card)) return fail("the file is empty");
    std::size_t dExponent = 0;
    if (!isNumber(card, dExponent)) return fail("the card number " + quoted(card) + " is not a number");
    card_ = cardNumber(card, dExponent);
    // The rest starts right after the card number and stops before the line end, which the next
    // nextItem passes and counts.
    const std::size_t start = position_;
    while (position_ < text_.size() && !isLineEnd(text_[position_])) ++position_;
    rest = text_.substr(start, position_ - start);
    return true;
}

bool ValueReader::readSingle(float& value) {
    std::string_view item;
    if (!nextValueItem(item)) return false;
    std::size_t dExponent = 0;
    if (!isNumber(item, dExponent)) return fail("text where a number is expected: " + quoted(item));
    if (!convert(item, dExponent, value)) return fail(quoted(item) + " does not fit a single");
    // Set only on success, so it stays the line of the last value read even after line_ has moved
    // on.
    valueLine_ = line_;
    return true;
}

bool ValueReader::readInteger(std::int16_t& value) {
    std::string_view item;
    if (!nextValueItem(item)) return false;
    std::size_t dExponent = 0;
    if (!isNumber(item, dExponent)) return fail("text where a number is expected: " + quoted(item));
    // Read as a double first, so that "12.0" and "1.2D1" are accepted as 12.
    double number = 0;
    if (!convert(item, dExponent, number)) return fail(quoted(item) + " does not fit a 16-bit integer");
    const double whole = std::nearbyint(number);  // halves to the even neighbour
    // The rounded number is tested, not the written one: 32767.4 fits as 32767, while 32767.5
    // rounds to 32768 and is refused.
    if (!(whole >= INT16_MIN && whole <= INT16_MAX)) {
        return fail(quoted(item) + " does not fit a 16-bit integer");
    }
    value = static_cast<std::int16_t>(whole);
    valueLine_ = line_;
    return true;
}

// The value is dropped but must still be a number that fits a single, otherwise reading fails
// here.
bool ValueReader::skipValue() {
    float ignored = 0;
    return readSingle(ignored);
}

namespace {

std::string lineAndCard(int line, long card) {
    return "line " + std::to_string(line) + ", card " + std::to_string(card) + ": ";
}

std::string valuesText(int count) {
    return count == 0 ? "no value" : std::to_string(count) + (count == 1 ? " value" : " values");
}

}  // namespace

// To be called right after the card number is read and before its values, since itemsLeftOnLine
// counts from the reader's position. The previous card is closed first, while expected_ and
// values_ still belong to it.
void CardLineNotes::cardRead() {
    closeCard();
    ++expected_;
    // A card number further along a line opens no card, so neither its number nor its count of
    // values is compared.
    open_ = in_.itemStartsLine();
    if (!open_) return;
    openLine_ = in_.itemLine();
    valuesOnLine_ = in_.itemsLeftOnLine();
    values_ = 0;
    double number = 0;
    std::size_t dExponent = 0;
    const std::string_view item = in_.item();
    // Compared as a number, so "101.0" matches card 101. expected_ counts by itself, so one wrong
    // number in the file does not upset the comparison for later cards.
    if (!(isNumber(item, dExponent) && convert(item, dExponent, number) && number == expected_)) {
        warn(lineAndCard(openLine_, expected_) + "the line begins with " + quoted(item) +
             ", not with its card number");
    }
}

void CardLineNotes::closeCard() {
    // The title line holds text, not values.
    if (!open_ || expected_ == 100) return;
    // Cleared before the comparison, so closing the same card again adds no second warning.
    open_ = false;
    if (valuesOnLine_ == values_) return;
    warn(lineAndCard(openLine_, expected_) + "the line holds " + valuesText(valuesOnLine_) + ", the card has " +
         std::to_string(values_));
}

void CardLineNotes::finish(bool allRead) {
    // When reading stopped early, the open card has not received all its values and would give a
    // false warning, so it is not closed and the rest of the text is not examined.
    if (allRead) {
        closeCard();
        std::string_view first;
        int line = 0;
        std::size_t count = 0;
        if (in_.itemsLeft(first, line, count)) {
            std::string text = "line " + std::to_string(line) + ", after card " + std::to_string(expected_) +
                               ": text after the last value: " + quoted(first);
            if (count > 1) text += " and " + std::to_string(count - 1) + " more";
            warn(std::move(text));
        }
    }
    if (dropped_ > 0) {
        // Added directly and not through warn, which would drop it from a full list; the list can
        // thus hold one entry more than maxWarnings.
        warnings_.push_back("and " + std::to_string(dropped_) + (dropped_ == 1 ? " more warning" : " more warnings"));
        dropped_ = 0;
    }
}

void CardLineNotes::warn(std::string text) {
    if (warnings_.size() < maxWarnings) {
        warnings_.push_back(std::move(text));
    } else {
        ++dropped_;
    }
}

namespace {

// The title line's values; false when the line cannot be read.
bool readTitleValues(ValueReader& reader, ProjectData& data, int otherKindDigit,
                     ContinuationOption continuationRule) {
    std::string_view rest;
    if (!reader.readTitleLine(rest)) return false;
    const std::size_t open = rest.find('\'');
    // The second search depends on the first having succeeded, because npos + 1 would wrap to 0
    // and search from the start.
    const std::size_t close = open == std::string_view::npos ? open : rest.find('\'', open + 1);
    if (close == std::string_view::npos)
        return reader.fail("the title line holds no title between apostrophes");
    // Stored before the kind is known, so the title is taken even from a file that turns out to be
    // of the other kind.
    data.title = std::string(rest.substr(open + 1, close - open - 1));
    std::size_t from = close + 1;
    // The search starts after the closing apostrophe, so digits inside the title do not count.
    // After 'Site 7' the text " 1 0 2" gives kind 1 and continuation option 2.
    const char* kind = findNonZeroDigit(rest, from);
    if (!kind) return reader.fail("the title line holds no file kind");
    data.fileKind = static_cast<std::int16_t>(*kind - '0');
    // The other kind's line need not hold a continuation option, and the one in data stays
    // untouched.
    if (data.fileKind == otherKindDigit) return true;
    const char* continuation = findNonZeroDigit(rest, from);
    if (!continuation && continuationRule == ContinuationOption::mayBeMissing) {
        data.continuationOption = 0;
        return true;
    }
    if (!continuation) return reader.fail("the title line holds no continuation option");
    data.continuationOption = static_cast<std::int16_t>(*continuation - '0');
    return true;
}

}  // namespace

bool readTitle(ValueReader& reader, ProjectData& data, const OtherKind& otherKind, FileStatus& status,
               FileReport* report, ContinuationOption continuation) {
    if (!readTitleValues(reader, data, otherKind.digit, continuation)) {
        refuse(status, report, "not a data file of either kind (" + reader.problem() + ")");
        return false;
    }
    // False is returned here as well, so the caller stops reading; status tells this case from a
    // refusal.
    if (data.fileKind == otherKind.digit) {
        status = otherKind.status;
        note(report, otherKind.reason);
        return false;
    }
    return true;
}

bool readCount(ValueReader& reader, std::int16_t& count, int capacity, const char* what) {
    // Read into a local, so count keeps its old value on failure. A value equal to the capacity
    // still passes.
    std::int16_t value = 0;
    if (!reader.readInteger(value)) return false;
    if (value > capacity) {
        return reader.fail(std::to_string(value) + " " + what + " are more than the " +
                           std::to_string(capacity) + " the data can hold");
    }
    count = value;
    return true;
}

bool readRowCount(ValueReader& reader, Material& material) {
    // A scratch material lets rowsInUse interpret the announced number before it is stored, so a
    // table that is too long leaves material unchanged.
    Material announced;
    if (!reader.readSingle(announced.tableRows)) return false;
    if (announced.rowsInUse() > maxTableRows) {
        return reader.fail("a table of more than " + std::to_string(maxTableRows) + " rows");
    }
    material.tableRows = announced.tableRows;
    return true;
}

}  // namespace korvast
