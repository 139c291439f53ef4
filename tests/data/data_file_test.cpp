/*
 * Tests how project data become the text of a data file and come back, and how files are opened,
 * replaced and refused on disk. The text tests mostly start from sampleProject or the bytes of
 * sample.vrk, change a value or a stretch of text, and compare the results. The disk tests work
 * mainly in a scratch directory and count its entries, so that a temporary file left behind shows
 * up. Reading and writing apply the same consistency check; the unsaved-work routines do without
 * it, because half-finished data must survive a round trip.
 */
#include "data/file_formats.h"
#include "data/older_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "data/file_save.h"
#include "test_support.h"

namespace korvast {
namespace {

using testing::firstDifference;
using testing::fixturePath;
using testing::readBytes;
using testing::sampleProject;
using testing::ScratchDirectory;
using testing::writeBytes;

// The sample file's bytes with the first occurrence of one text replaced.
std::string sampleWith(const std::string& from, const std::string& to) {
    // The blanks in a search text pick the place: " 101  1 " finds a card number with its value,
    // where a bare 1 would already match in the title line.
    return testing::replacedOnce(readBytes(fixturePath("sample.vrk")), from, to);
}

TEST(DataFileRoundTrip, PrintTimesWithAndWithoutFillStayInStep) {
    ProjectData written = sampleProject();
    // Row 1 is the first fill layer and rows 2 to 4 are print times. Row 3 has a thickness of 2.5
    // and is written with 8 values, row 4 a thickness of 0 and only 5. A reader that misjudged the
    // thickness would take the next card's number for a value.
    written.printRowCount = 4;
    written.fillSchedule[3] = {500, 2.5f, 520, 8, 1, 7.25f, 2, 3};  // places fill: 8 values
    written.fillSchedule[4] = {600, 0, 620, 9, 3, 0, 0, 0};         // none: 5 values
    written.incompressibleFoundation.secondaryStartPressure = 0.5f;
    written.secondaryCompression = 1;
    written.materials[1].alphaRatio = 0.0625f;  // kept: secondary compression is simulated
    FileStatus status = fileOk;
    const std::string text = renderFile(FileKind::data, written, status);
    ASSERT_EQ(status, fileOk);
    EXPECT_NE(text.find(" 114  500  2.5  520  8  1  7.25  2  3 \r\n 115  600  0  620  9  3 \r\n"),
              std::string::npos)
        << text;

    ProjectData read;
    readText(FileKind::data, read, text, status);
    EXPECT_EQ(status, fileOk);
    EXPECT_EQ(firstDifference(read, written), "");
}

TEST(DataFileWriter, WithoutSecondaryCompressionEveryMaterialTakesTheDefaultRatios) {
    ProjectData data = sampleProject();
    // Without secondary compression the file holds .04 and .15 whatever the data say, so the text
    // must equal the sample's although two ratios differ here.
    data.materials[1].alphaRatio = 0.3f;
    data.materials[2].recompressionRatio = 0.7f;
    FileStatus status = fileOk;
    const std::string text = renderFile(FileKind::data, data, status);
    EXPECT_EQ(status, fileOk);
    EXPECT_EQ(text, readBytes(fixturePath("sample.vrk")));
    EXPECT_EQ(data.materials[1].alphaRatio, 0.3f) << "writing leaves the data as they are";
    EXPECT_EQ(data.materials[2].recompressionRatio, 0.7f);

    // Writing leaves the data alone; holdWhatTheFileHolds changes them. It sets the kind digit to
    // 1 and the ratios to the defaults, so the data in memory match what a later reading would
    // give.
    data.fileKind = 0;
    holdWhatTheFileHolds(FileKind::data, data);  // what a save then keeps
    EXPECT_EQ(firstDifference(data, sampleProject()), "");
}

TEST(DataFileWriter, TheCheckJudgesTheRatiosTheFileHolds) {
    ProjectData data = sampleProject();
    data.materials[2].alphaRatio = 0;  // written as .04 without secondary compression
    FileStatus status = fileOk;
    // A ratio of 0 breaks a rule, but the file holds .04 in its place, so the check passes: it
    // judges the values to be written and not those in memory.
    EXPECT_EQ(renderFile(FileKind::data, data, status), readBytes(fixturePath("sample.vrk")));
    EXPECT_EQ(status, fileOk);

    data.secondaryCompression = 1;  // now written as it stands
    FileReport report;
    EXPECT_EQ(renderFile(FileKind::data, data, status, &report), "");
    EXPECT_EQ(status, fileUnusable);
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_EQ(report.findings[0].field, FieldId::alphaRatio);
    EXPECT_EQ(report.findings[0].number, 2);
}

TEST(DataFileReader, AcceptsOtherSeparatorsLineEndsAndSplitLines) {
    std::string text = readBytes(fixturePath("sample.vrk"));
    std::string relaxed;
    for (char c : text) {
        if (c != '\r') relaxed += c;
    }
    relaxed.pop_back();  // no final line end
    // Commas and tabs between items; only the order of the values counts, so one
    // group may run over two lines and two groups may share one.
    relaxed.replace(relaxed.find(" 105  1  2.7  .04  .15  2 "), 26, "105,1,2.7\n\t.04,, .15 2");
    // The line end between cards 106 and 107 goes, so one line holds both groups. The carriage
    // returns are already gone, hence the bare line feed in the search text.
    const std::string twoLines = " 106  1.2  .01  3.5E-08 \n 107";
    relaxed.replace(relaxed.find(twoLines), twoLines.size(), " 106  1.2  .01  3.5E-08  107");
    ProjectData data;
    FileStatus status = fileOk;
    readText(FileKind::data, data, relaxed, status);
    EXPECT_EQ(status, fileOk);
    EXPECT_EQ(firstDifference(data, sampleProject()), "");
}

// Every line after the title joined into one: the values, card numbers included, in the same order.
std::string onOneLine(const std::string& text) {
    // The title keeps its own line. Later line ends are dropped with nothing put in their place,
    // so neighbouring values stay apart only through the blanks at the edges of the lines.
    const std::size_t titleEnd = text.find('\n') + 1;
    std::string joined = text.substr(0, titleEnd);
    for (std::size_t i = titleEnd; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') joined += text[i];
    }
    return joined;
}

// The table of readers below needs function pointers of one type. readText takes the kind as its
// first argument, so each instance fixes a kind and drops that argument; convertOlderText has the
// fitting parameters already.
template <FileKind kind>
void readTextAs(ProjectData& data, std::string_view text, FileStatus& status, FileReport* report) {
    readText(kind, data, text, status, report);
}

TEST(EveryReader, ReadsTheValuesWhateverTheLineStructure) {
    using Reader = void (*)(ProjectData&, std::string_view, FileStatus&, FileReport*);
    const struct {
        const char* fixture;
        Reader read;
    } readers[] = {{"sample.vrk", readTextAs<FileKind::data>},
                   {"sample_restart.vrk", readTextAs<FileKind::restart>},
                   {"older.dat", convertOlderText}};
    for (const auto& reader : readers) {
        const std::string text = readBytes(fixturePath(reader.fixture));
        ProjectData asWritten;
        ProjectData joined;
        FileStatus statusAsWritten = fileOk;
        FileStatus statusJoined = fileOk;
        reader.read(asWritten, text, statusAsWritten, nullptr);
        reader.read(joined, onOneLine(text), statusJoined, nullptr);
        EXPECT_EQ(statusAsWritten, fileOk) << reader.fixture;
        EXPECT_EQ(statusJoined, fileOk) << reader.fixture;
        EXPECT_EQ(firstDifference(joined, asWritten), "") << reader.fixture;
        EXPECT_GT(joined.printRowCount + joined.newFillLayerCount, 1)
            << reader.fixture << " was read to its end";
    }
}

TEST(DataFileReader, IntegerFieldsRoundHalfToEven) {
    // A half goes to the even neighbour: 30.5 gives 30 and 31.5 gives 32, where rounding half up
    // would give 31 for the first. 2.95E+01 is 29.5 and gives 30, so the exponent is applied
    // before rounding.
    const struct {
        const char* periods;
        int expected;
    } cases[] = {{"30.5", 30}, {"31.5", 32}, {"29.4", 29}, {"2.95E+01", 30}};
    for (const auto& c : cases) {
        ProjectData data;
        FileStatus status = fileOk;
        readText(FileKind::data, data,
                 sampleWith(" 114  4.5  2.2  30  1 ", std::string(" 114  4.5  2.2  ") + c.periods + "  1 "),
                 status);
        EXPECT_EQ(status, fileOk) << c.periods;
        EXPECT_EQ(data.periodsPerMonth, c.expected) << c.periods;
    }
}

struct UnreadableCase {
    const char* name;
    std::string text;
    const char* problem;  // part of the reason given
};

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.problem; }

class DataFileReaderRefuses : public ::testing::TestWithParam<UnreadableCase> {};

// The findings stay empty when reading itself breaks off, because the check comes after the last
// value. That separates these cases from data that can be read whole and then fail a rule.
TEST_P(DataFileReaderRefuses, WithStatusTwo) {
    ProjectData data;
    FileStatus status = fileOk;
    FileReport report;
    readText(FileKind::data, data, GetParam().text, status, &report);
    EXPECT_EQ(status, fileUnusable);
    EXPECT_NE(report.problem.find(GetParam().problem), std::string::npos) << report.problem;
    EXPECT_TRUE(report.findings.empty()) << "refused while reading, not by the check";
}

std::string sampleCutAfter(const std::string& marker) {
    std::string text = readBytes(fixturePath("sample.vrk"));
    return text.substr(0, text.find(marker) + marker.size());
}

// The limits are passed by one: 101 layers, 31 foundation materials, 61 table rows, 101 schedule
// rows. With 20 foundation materials the fill materials have 30 - 20 = 10 places left, so 11 are
// too many and the reason names 10. When both digits of the title line are 0 the reason is the
// file kind, which shows that this digit is judged before the continuation digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileReaderRefuses,
    ::testing::Values(
        UnreadableCase{"Empty", "", "empty"},
        UnreadableCase{"TitleLineOnly", sampleCutAfter("  1  2\r\n"), "ends before"},
        UnreadableCase{"CutInATable", sampleCutAfter(" 109  8  .005 "), "ends before"},
        UnreadableCase{"CutBeforeTheLastValue", sampleCutAfter(" 127  1  .9 "), "ends before"},
        UnreadableCase{"TextForANumber", sampleWith(" 2.7 ", " 2,7x "), "text where a number"},
        UnreadableCase{"CardNumberNotANumber", sampleWith(" 110 ", " card "), "card number"},
        UnreadableCase{"NoTitleApostrophes", sampleWith("'SAMPLE PROBLEM'", "SAMPLE PROBLEM"), "apostrophes"},
        UnreadableCase{"NoContinuationDigit", sampleWith("'  1  2", "'  1  0"), "continuation"},
        UnreadableCase{"NoFileKindDigit", sampleWith("'  1  2", "'  0  0"), "file kind"},
        UnreadableCase{"IntegerOutOfRange", sampleWith(" 101  1 ", " 101  32768 "), "16-bit"},
        UnreadableCase{"SingleOutOfRange", sampleWith(" 62.4 ", " 3.5E+38 "), "single"},
        UnreadableCase{"TooManyFoundationLayers", sampleWith(" 103  1  1  1 ", " 103  101  1  1 "),
                       "more than the 100"},
        UnreadableCase{"TooManyMaterials", sampleWith(" 103  1  1  1 ", " 103  1  20  11 "),
                       "more than the 10"},
        UnreadableCase{"TooManyFoundationMaterials", sampleWith(" 103  1  1  1 ", " 103  1  31  0 "),
                       "more than the 30"},
        UnreadableCase{"TooManyTableRows",
                       sampleWith(" 105  1  2.7  .04  .15  2 ", " 105  1  2.7  .04  .15  61 "),
                       "more than 60 rows"},
        UnreadableCase{"TooManyPrintTimes", sampleWith(" 111  2 ", " 111  101 "), "more than the 100"}),
    [](const auto& info) { return info.param.name; });

TEST(DataFileReader, AMissingFileIsUnusable) {
    ProjectData data;
    FileStatus status = fileOk;
    FileReport report;
    readFile(FileKind::data, data, "/nonexistent/KORVAST.VRK", status, &report);
    EXPECT_EQ(status, fileUnusable);
    EXPECT_NE(report.problem.find("cannot be opened"), std::string::npos);
}

TEST(DataFileReader, KeepsTheValuesReadBeforeAFailureButNoCountAboveCapacity) {
    ProjectData data;
    FileStatus status = fileOk;
    // The material tables come before card 111, so their values are already in the data when the
    // count of 101 is refused. printRowCount keeps the 0 it had, so a loop over the kept data
    // stays within the arrays.
    readText(FileKind::data, data, sampleWith(" 111  2 ", " 111  101 "), status);
    EXPECT_EQ(status, fileUnusable);
    EXPECT_EQ(data.title, "SAMPLE PROBLEM");
    EXPECT_EQ(data.propertyTables[2][2].permeability, 4.5E-08f);
    EXPECT_EQ(data.printRowCount, 0) << "a count the arrays cannot hold is not stored";
}

TEST(DataFileReader, DataThatFailTheCheckAreReadWholeThenRefused) {
    ProjectData data;
    FileStatus status = fileOk;
    FileReport report;
    // Card 120 is the line of month 6, with evaporation 6.6 and rainfall 3.9; the minus sign makes
    // only the rainfall fail. The number itself can be read, so the reader goes on to the last
    // value before the check refuses the data.
    readText(FileKind::data, data, sampleWith(" 120  6.6  3.9 ", " 120  6.6  -3.9 "), status, &report);
    EXPECT_EQ(status, fileUnusable);
    EXPECT_EQ(data.secondStageDepth, 1.5f) << "the last value was read";
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_EQ(report.findings[0].item, "month 6");
    EXPECT_EQ(report.findings[0].field, FieldId::rainfall);
}

// Saving: the check decides before anything reaches the disk.

TEST(DataFileWriter, AFailedCheckLeavesAnExistingFileUntouched) {
    ScratchDirectory directory;
    const std::string name = directory.file("KEEP.VRK");
    writeBytes(name, "the good old file");
    ProjectData data = sampleProject();
    data.fillSchedule[1].desiccationStartMonth = 13;
    FileStatus status = fileOk;
    FileReport report;
    writeFile(FileKind::data, data, name, status, &report);
    EXPECT_EQ(status, fileUnusable);
    EXPECT_EQ(readBytes(name), "the good old file");
    EXPECT_EQ(directory.entryCount(), 1);
    ASSERT_FALSE(report.findings.empty());
    EXPECT_EQ(report.findings[0].item, "first dredged fill layer");
    EXPECT_EQ(data.fileKind, 1) << "the writer's changes to the data stay";
}

TEST(DataFileWriter, NegativeCountsWriteNoRows) {
    ProjectData data = testing::minimalValid();
    data.foundationLayerCount = -32768;
    data.foundationMaterialCount = -1;
    data.fillMaterialCount = 2;  // material 1 only
    FileStatus status = fileOk;
    const std::string text = renderFile(FileKind::data, data, status);
    EXPECT_EQ(status, fileOk);
    // No layer card stands between the counts and the material: card 103 is followed at once by
    // card 104 with material 1, since -1 + 2 = 1. A minus sign takes the place of the second blank
    // that a positive number has before it.
    EXPECT_NE(text.find(" 103 -32768 -1  2 \r\n 104  7  2.6  .04  .15  1 \r\n"), std::string::npos) << text;
}

TEST(DataFileWriter, EmptyDataFailAndLeaveNoFile) {
    ScratchDirectory directory;
    ProjectData data;
    FileStatus status = fileOk;
    writeFile(FileKind::data, data, directory.file("NEW.VRK"), status);
    EXPECT_EQ(status, fileUnusable);
    EXPECT_EQ(directory.entryCount(), 0);
}

// Every refusal names the value behind it and the group of input where it is entered.
TEST(DataFileWriter, RefusesDataItCouldNotReadBackOrVorenCouldNotUse) {
    // Each case breaks the sample in one way and gives the input group where a user would put it
    // right. The title stands between apostrophes on a line of its own, so an apostrophe or a line
    // end within it would end it early.
    const struct {
        const char* name;
        void (*spoil)(ProjectData&);
        InputGroup group;
        FieldId field;
    } cases[] = {
        {"continuation option not chosen", [](ProjectData& d) { d.continuationOption = 0; },
         InputGroup::problemDescription, FieldId::continuationOption},
        {"apostrophe in the title", [](ProjectData& d) { d.title = "IT'S"; }, InputGroup::problemDescription,
         FieldId::title},
        {"line end in the title", [](ProjectData& d) { d.title = "TWO\r\nLINES"; },
         InputGroup::problemDescription, FieldId::title},
        {"value not finite", [](ProjectData& d) { d.incompressibleFoundation.topElevation = NAN; },
         InputGroup::incompressibleFoundation, FieldId::topElevation},
        {"infinite thickness", [](ProjectData& d) { d.fillSchedule[1].thickness = INFINITY; },
         InputGroup::firstFillLayer, FieldId::fillThickness},
        {"continuation option of two digits", [](ProjectData& d) { d.continuationOption = 12; },
         InputGroup::problemDescription, FieldId::continuationOption},
        {"negative continuation option", [](ProjectData& d) { d.continuationOption = -1; },
         InputGroup::problemDescription, FieldId::continuationOption},
        {"execution option never chosen", [](ProjectData& d) { d.executionOption = 0; },
         InputGroup::executionData, FieldId::executionOption},
        {"more dredged fill materials than the reader takes",
         [](ProjectData& d) {
             // -5 + 33 = 28 fits within the 30 materials, so the total raises no objection and the
             // fill count has to be refused by itself. Copying material 2 into each place keeps
             // the materials valid, so the count is the single finding.
             d.foundationMaterialCount = -5;
             d.fillMaterialCount = 33;
             for (int m = 1; m <= maxMaterials; ++m) d.materials[m] = d.materials[2];
         },
         InputGroup::materialCounts, FieldId::fillMaterialCount},
    };
    for (const auto& c : cases) {
        ScratchDirectory directory;
        ProjectData data = sampleProject();
        c.spoil(data);
        FileStatus status = fileOk;
        FileReport report;
        writeFile(FileKind::data, data, directory.file("X.VRK"), status, &report);
        EXPECT_EQ(status, fileUnusable) << c.name;
        EXPECT_EQ(directory.entryCount(), 0) << c.name;
        ASSERT_EQ(report.findings.size(), 1u) << c.name << ": " << report.problem;
        EXPECT_EQ(report.findings[0].group, c.group) << c.name;
        EXPECT_EQ(report.findings[0].field, c.field) << c.name;
        EXPECT_FALSE(report.problem.empty()) << c.name;
        // One rule set: what the writer refuses, the check that the reader runs refuses too.
        status = fileOk;
        checkProjectData(data, status, false);
        EXPECT_EQ(status, fileUnusable) << c.name;
    }
}

// A file that opens can be saved unchanged: the reader's check refuses what the writer would.
TEST(DataFileReader, AnExecutionOptionThatReadsAsNoChoiceFailsTheCheck) {
    // Options are rounded to whole numbers before the check sees them: .1 and -0.5 both become 0,
    // the value of no choice, while 4 and -1 lie outside 1 to 3.
    for (const char* option : {"0", ".1", "-0.5", "4", "-1"}) {
        ProjectData data;
        FileStatus status = fileOk;
        FileReport report;
        readText(FileKind::data, data, sampleWith(" 101  1 ", std::string(" 101  ") + option + " "), status,
                 &report);
        EXPECT_EQ(status, fileUnusable) << option;
        ASSERT_EQ(report.findings.size(), 1u) << option;
        EXPECT_EQ(report.findings[0].field, FieldId::executionOption) << option;
        EXPECT_EQ(report.findings[0].line, 2) << option;
        EXPECT_EQ(report.findings[0].card, 101) << option;
    }
    // 2.6 rounds to 3 and is accepted. Writing the data back must succeed too, or a user could
    // open a file and then be unable to save it.
    for (const char* option : {"1", "2", "3", "2.6"}) {
        ProjectData data;
        FileStatus status = fileOk;
        readText(FileKind::data, data, sampleWith(" 101  1 ", std::string(" 101  ") + option + " "), status);
        EXPECT_EQ(status, fileOk) << option;
        renderFile(FileKind::data, data, status);
        EXPECT_EQ(status, fileOk) << option << ": what opens, saves";
    }
}

TEST(DataFileWriter, ReplacesAnExistingFileWhenTheDataPass) {
    ScratchDirectory directory;
    const std::string name = directory.file("OLD.VRK");
    writeBytes(name, "older contents, longer than nothing at all ...");
    ProjectData data = sampleProject();
    FileStatus status = fileOk;
    writeFile(FileKind::data, data, name, status);
    EXPECT_EQ(status, fileOk);
    EXPECT_EQ(readBytes(name), readBytes(fixturePath("sample.vrk")));
    EXPECT_EQ(directory.entryCount(), 1);
}

TEST(DataFileWriter, AReplacedFileKeepsItsPermissions) {
    namespace fs = std::filesystem;
    ScratchDirectory directory;
    const std::string name = directory.file("SHARED.VRK");
    writeBytes(name, "old");
    // These bits are 0664. A file newly created under the common umask of 022 gives the group no
    // write permission, so the bits must be taken over from the old file if the group is to keep
    // its access.
    const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::group_write | fs::perms::others_read;
    fs::permissions(name, shared);
    ProjectData data = sampleProject();
    FileStatus status = fileOk;
    writeFile(FileKind::data, data, name, status);
    ASSERT_EQ(status, fileOk);
    EXPECT_EQ(fs::status(name).permissions(), shared);
}

TEST(DataFileWriter, ALinkIsFollowedAndStaysALink) {
    namespace fs = std::filesystem;
    ScratchDirectory directory;
    fs::create_directory(directory.path() / "real");
    const std::string real = directory.file("real/SAMPLE.VRK");
    writeBytes(real, "old");
    // Renaming a new file onto the link's own name would put a plain file in its place and leave
    // the real one with its old contents. The link has to be resolved first, so that the file it
    // points to is the one replaced.
    fs::create_symlink(real, directory.path() / "LINK.VRK");
    ProjectData data = sampleProject();
    FileStatus status = fileOk;
    writeFile(FileKind::data, data, directory.file("LINK.VRK"), status);
    ASSERT_EQ(status, fileOk);
    EXPECT_TRUE(fs::is_symlink(directory.path() / "LINK.VRK"));
    EXPECT_EQ(readBytes(real), readBytes(fixturePath("sample.vrk")));
    EXPECT_EQ(directory.entryCount(), 2);
}

// Runs a routine in a process of its own: its exit status, or -1 when it
// had not ended within five seconds (it was waiting, and is killed).
int exitStatusWithin5s(const std::function<int()>& routine) {
    const pid_t child = ::fork();
    // The child leaves through _exit, so it neither goes on with the test as a second process nor
    // runs the exit handlers and flushes the output buffers it copied from the parent.
    if (child == 0) ::_exit(routine());
    for (int waited = 0; waited < 500; ++waited) {
        int status = 0;
        // WNOHANG makes waitpid return 0 while the child still runs, so the loop can count the
        // time in 500 steps of 10 ms. A child ended by a signal gives -2, which keeps a crash
        // apart from waiting.
        if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        ::usleep(10000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return -1;
}

TEST(DataFileRoutines, ANameThatIsNotARegularFileIsRefusedAtOnceWithItsReason) {
    ScratchDirectory directory;
    const std::string lonePipe = directory.file("LONE.VRK");
    const std::string heldPipe = directory.file("HELD.VRK");
    // A plain read-only open blocks on a pipe that has no writer; on a pipe held open without data
    // the open succeeds and the read blocks instead. The two pipes cover both ways of getting
    // stuck.
    ASSERT_EQ(::mkfifo(lonePipe.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(heldPipe.c_str(), 0600), 0);
    // Another program holds both ends open: a reading would wait for its end forever.
    const int holder = ::open(heldPipe.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(holder, 0);
    const struct {
        std::string name;
        const char* reason;
    } cases[] = {
        {lonePipe, "it is a pipe, not a regular file"},
        {heldPipe, "it is a pipe, not a regular file"},
        {"/dev/null", "it is a device, not a regular file"},
        {directory.path().string(), "it is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool writing : {false, true}) {
            // The routine runs in the forked child, where a failed expectation would be lost to
            // the parent. It therefore packs its verdict into the exit status: 0 means refused
            // with the right status and the right reason.
            const int outcome = exitStatusWithin5s([&] {
                ProjectData data = sampleProject();
                FileStatus status = fileOk;
                FileReport report;
                if (writing)
                    writeFile(FileKind::data, data, c.name, status, &report);
                else
                    readFile(FileKind::data, data, c.name, status, &report);
                const bool refused = status == (writing ? fileWriteError : fileUnusable);
                return refused && report.problem.find(c.reason) != std::string::npos ? 0 : 1;
            });
            EXPECT_EQ(outcome, 0) << (writing ? "saving: " : "reading: ")
                                  << (outcome == -1 ? "waited" : "not refused with the reason");
        }
    }
    ::close(holder);
    EXPECT_EQ(directory.entryCount(), 2) << "nothing written beside the pipes";
}

TEST(DataFileWriter, AFileItsUserMayNotWriteIsAWriteError) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
    namespace fs = std::filesystem;
    ScratchDirectory directory;
    const std::string name = directory.file("KEPT.VRK");
    writeBytes(name, "protected");
    // The directory stays writable, so a rename over the file could succeed in spite of the file's
    // own permissions. The writer therefore has to find out whether the file itself may be
    // written.
    fs::permissions(name, fs::perms::owner_read);
    ProjectData data = sampleProject();
    FileStatus status = fileOk;
    writeFile(FileKind::data, data, name, status);
    EXPECT_EQ(status, fileWriteError);
    EXPECT_EQ(readBytes(name), "protected");
    EXPECT_EQ(directory.entryCount(), 1);
}

TEST(DataFileWriter, AFileInPlaceWhoseDirectoryCannotBeFlushedIsSavedWithAWarning) {
    ScratchDirectory directory;
    const std::string name = directory.file("SAMPLE.VRK");
    SaveCalls calls = SaveCalls::system();
    // The lambda captures a copy of the present fsync before the assignment replaces it, so it can
    // still reach the real call. Only descriptors of directories fail; the file's own data are
    // flushed as usual. The comma expression sets errno before -1 is returned, as a failing system
    // call would.
    calls.fsync = [fsync = calls.fsync](int fd) {
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) return errno = EIO, -1;
        return fsync(fd);
    };
    ProjectData data = sampleProject();
    FileStatus status = fileOk;
    FileReport report;
    {
        ScopedSaveCalls scoped(calls);
        writeFile(FileKind::data, data, name, status, &report);
    }
    // When the directory is flushed the file already stands under its name, so a write error would
    // be untrue. The doubt goes into warning, and problem stays empty.
    EXPECT_EQ(status, fileOk);
    EXPECT_TRUE(report.problem.empty()) << report.problem;
    EXPECT_NE(report.warning.find("was written, but may not survive a power failure"), std::string::npos)
        << report.warning;
    EXPECT_EQ(readBytes(name), readBytes(fixturePath("sample.vrk")));
}

TEST(DataFileWriter, AReadOnlyDirectoryIsAWriteError) {
    ProjectData data = sampleProject();
    FileStatus status = fileOk;
    if (geteuid() == 0) {
        // Root may write into any directory but this one.
        writeFile(FileKind::data, data, "/proc/SAMPLE.VRK", status);
        EXPECT_EQ(status, fileWriteError);
        EXPECT_FALSE(std::filesystem::exists("/proc/SAMPLE.VRK"));
        return;
    }
    ScratchDirectory directory;
    // Without write permission no entry can be created in the directory; read and execute stay, so
    // its entries can still be counted.
    std::filesystem::permissions(directory.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    writeFile(FileKind::data, data, directory.file("SAMPLE.VRK"), status);
    EXPECT_EQ(status, fileWriteError);
    EXPECT_EQ(directory.entryCount(), 0);
}

// Unsaved work: written whatever the check says, read back whole.

TEST(UnsavedDataText, IncompleteWorkComesBackAsItWasAndTheDataStayUntouched) {
    ProjectData work;
    work.title = "HALF DONE";
    work.executionOption = 2;  // the continuation option is still 0
    work.foundationLayerCount = 1;
    // Several rules are broken at once, among them a sub-layer count of 0, no continuation option
    // and no fill material, yet the text must be written and read back.
    work.foundationLayers[1] = {12.5f, 3, 0};
    work.foundationMaterialCount = 1;
    work.materials[1] = {3, 2.7f, 0.3f, 0.2f, 1};
    work.propertyTables[1][1] = {1.5f, 0.01f, 2e-8f};
    ProjectData before = work;
    const std::string text = unsavedText(FileKind::data, work);
    EXPECT_EQ(firstDifference(work, before), "");
    EXPECT_EQ(work.fileKind, 0) << "the writer's changes stay in the copy";

    ProjectData back;
    FileStatus status = fileOk;
    FileReport report;
    readUnsavedText(FileKind::data, back, text, status, &report);
    EXPECT_EQ(status, fileOk) << report.problem;
    before.materials[1].alphaRatio = 0.04f;  // without secondary compression, as any save writes
    before.materials[1].recompressionRatio = 0.15f;
    before.fileKind = 1;
    EXPECT_EQ(firstDifference(back, before), "");
    EXPECT_EQ(back.title, "HALF DONE");
    EXPECT_EQ(back.continuationOption, 0);

    ProjectData strict;
    status = fileOk;
    // The same text goes through the strict reader, which refuses it; unsaved work must therefore
    // come back through readUnsavedText.
    readText(FileKind::data, strict, text, status);
    EXPECT_EQ(status, fileUnusable) << "a data file must hold its continuation option";
}

}  // namespace
}  // namespace korvast
