// The readers read a file's values one after another, whatever its lines; what
// departs from the cards is read through and told as a warning with its line
// and card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/file_formats.h"
#include "test_support.h"

namespace korvast {
namespace {

using testing::firstDifference;
using testing::fixturePath;
using testing::readBytes;
using testing::sampleProject;
using testing::sampleRestart;

// The fixture's bytes with the first occurrence of one text replaced.
std::string fixtureWith(const char* fixture, const std::string& from, const std::string& to) {
    return testing::replacedOnce(readBytes(fixturePath(fixture)), from, to);
}

struct Read {
    FileStatus status = fileOk;
    std::unique_ptr<ProjectData> data = std::make_unique<ProjectData>();
};

Read readAs(FileKind kind, const std::string& text) {
    Read read;
    readText(kind, *read.data, text, read.status);
    return read;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(ReadWarnings, EachDepartureFromTheCardsIsToldWithItsLineAndCard) {
    const struct {
        const char* what;
        FileKind kind;
        const char* fixture;
        std::string from, to;
        std::vector<std::string> warnings;
        bool valuesAsWritten;  // the departure leaves every value in its place
    } cases[] = {
        {"as written", FileKind::data, "sample.vrk", " 100 ", " 100 ", {}, true},
        {"restart file as written", FileKind::restart, "sample_restart.vrk", " 100 ", " 100 ", {}, true},
        {"a wrong card number on the title line", FileKind::data, "sample.vrk", " 100 'SAMPLE", " 10 'SAMPLE",
         {"line 1, card 100: the line begins with '10', not with its card number"}, true},
        {"a wrong card number", FileKind::data, "sample.vrk", " 104  20", " 140  20",
         {"line 5, card 104: the line begins with '140', not with its card number"}, true},
        {"a restart file's wrong card number", FileKind::restart, "sample_restart.vrk", " 103  8", " 3  8",
         {"line 4, card 103: the line begins with '3', not with its card number"}, true},
        {"a card split over two lines", FileKind::data, "sample.vrk", " 105  1  2.7  .04", " 105  1  2.7\r\n  .04",
         {"line 6, card 105: the line holds 2 values, the card has 5"}, true},
        {"two cards on one line", FileKind::data, "sample.vrk", " 3.5E-08 \r\n 107", " 3.5E-08  107",
         {"line 7, card 106: the line holds 7 values, the card has 3"}, true},
        // The file then ends before its values: unreadable, the warning kept.
        {"a line of one value fewer", FileKind::data, "sample.vrk", " 116  1.8  3.4 ", " 116  1.8 ",
         {"line 17, card 116: the line holds 1 value, the card has 2"}, false},
        {"values after the last card", FileKind::data, "sample.vrk", " 1.5 \r\n", " 1.5 \r\n 128  7 \r\n",
         {"line 29, after card 127: text after the last value: '128' and 1 more"}, true},
        // Read one place later from there on, as the values come: the card
        // numbers of the lines after it are read as values.
        {"one value too many", FileKind::data, "sample.vrk", " 30  1 \r\n", " 30  1  0 \r\n",
         {"line 15, card 114: the line holds 5 values, the card has 4",
          "line 28, after card 127: text after the last value: '1.5'"},
         false},
    };
    for (const auto& c : cases) {
        const Read read = readAs(c.kind, fixtureWith(c.fixture, c.from, c.to));
        EXPECT_EQ(joined(read.data->readWarnings), joined(c.warnings)) << c.what;
        const ProjectData expected = c.kind == FileKind::data ? sampleProject() : sampleRestart();
        if (c.valuesAsWritten) {
            EXPECT_EQ(read.status, fileOk) << c.what;
            EXPECT_EQ(firstDifference(*read.data, expected), "") << c.what;
        } else {
            EXPECT_NE(firstDifference(*read.data, expected), "") << c.what;
        }
    }
}

TEST(ReadWarnings, AValueTooManyStillReadsOnePlaceLaterAsBefore) {
    const Read read = readAs(FileKind::data, fixtureWith("sample.vrk", " 30  1 \r\n", " 30  1  0 \r\n"));
    // The card number of January's line is January's evaporation, and the data pass the check.
    EXPECT_EQ(read.status, fileOk);
    EXPECT_EQ(read.data->monthlyClimate.evaporation.at(1), 115);
    EXPECT_EQ(read.data->readWarnings.size(), 2u);
}

TEST(ReadWarnings, AFileOnOneLineIsOneWarningAndAnEndlessRunIsCut) {
    // Every card after the title on the line of card 101.
    std::string text = readBytes(fixturePath("sample.vrk"));
    const std::size_t titleEnd = text.find('\n') + 1;
    std::string oneLine = text.substr(0, titleEnd);
    for (std::size_t i = titleEnd; i < text.size(); ++i)
        if (text[i] != '\r' && text[i] != '\n') oneLine += text[i];
    Read read = readAs(FileKind::data, oneLine);
    EXPECT_EQ(read.status, fileOk);
    EXPECT_EQ(joined(read.data->readWarnings), joined({"line 2, card 101: the line holds 106 values, the card has 1"}));

    // Print times enough for far more wrong card numbers than are listed.
    ProjectData many = sampleProject();
    many.printRowCount = maxScheduleRows;
    for (int i = 3; i <= maxScheduleRows; ++i) many.fillSchedule[i] = {float(i * 400), 0, float(i * 400 + 10), 7, 2};
    const std::string written = unsavedText(FileKind::data, many);
    std::string renumbered;
    bool lineStart = false;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (lineStart && written[i] == ' ') {
            const std::size_t end = written.find(' ', i + 1);
            renumbered += " 9";
            i = end - 1;
            lineStart = false;
            continue;
        }
        renumbered += written[i];
        lineStart = written[i] == '\n';
    }
    read = readAs(FileKind::data, renumbered);
    const std::vector<std::string>& warnings = read.data->readWarnings;
    ASSERT_EQ(warnings.size(), 51u);
    EXPECT_EQ(warnings.front(), "line 2, card 101: the line begins with '9', not with its card number");
    const int cards = 27 + (maxScheduleRows - 2);  // the sample's and the print times added
    EXPECT_EQ(warnings.back(), "and " + std::to_string(cards - 50) + " more warnings");
    // A new reading starts without the warnings of the last.
    readText(FileKind::data, *read.data, readBytes(fixturePath("sample.vrk")), read.status);
    EXPECT_TRUE(read.data->readWarnings.empty());
}

}  // namespace
}  // namespace korvast
