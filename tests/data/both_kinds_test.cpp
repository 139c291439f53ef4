// What the data file and the restart data file routines do alike, one table
// over the two kinds: the sample written and read, the other kind met, a
// write that fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "data/file_formats.h"
#include "test_support.h"

namespace korvast {
namespace {

using testing::firstDifference;
using testing::fixturePath;
using testing::readBytes;
using testing::ScratchDirectory;

struct KindCase {
    const char* name;
    FileKind kind;
    const char* fixture;
    // A function pointer, so each test that calls it gets fresh data and can change them without
    // reaching the next test.
    ProjectData (*sample)();
    int kindDigit;
    // A file of the other kind, and what its title line holds.
    const char* otherFixture;
    const char* otherTitle;
    int otherKindDigit;
};

// GoogleTest finds this through the argument's namespace and prints the short name when a case
// fails, where it would otherwise print raw bytes.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class BothKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(BothKinds, WriteTheSampleByteForByte) {
    const KindCase& c = GetParam();
    ScratchDirectory directory;
    ProjectData data = c.sample();
    data.fileKind = 0;  // the writer gives the kind's digit
    FileStatus status = fileOk;
    writeFile(c.kind, data, directory.file("SAMPLE.VRK"), status);
    EXPECT_EQ(status, fileOk);
    EXPECT_EQ(readBytes(directory.file("SAMPLE.VRK")), readBytes(fixturePath(c.fixture)));
    EXPECT_EQ(directory.entryCount(), 1) << "no temporary file stays behind";
    EXPECT_EQ(data.fileKind, 0) << "writing leaves the data as they are";
    // fileKind is still 0 here. This call brings the data in line with the saved file: 1 for a
    // data file, 2 for a restart file.
    holdWhatTheFileHolds(c.kind, data);  // what a save then keeps
    EXPECT_EQ(data.fileKind, c.kindDigit);
}

TEST_P(BothKinds, ReadTheSampleToItsValuesByTheReaderAndAsUnsavedWork) {
    const KindCase& c = GetParam();
    ProjectData data;
    FileStatus status = fileOk;
    readFile(c.kind, data, fixturePath(c.fixture), status);
    EXPECT_EQ(status, fileOk);
    EXPECT_EQ(firstDifference(data, c.sample()), "");

    // A second empty object, so that values left by readFile cannot hide something readUnsavedText
    // fails to set.
    ProjectData unsaved;
    readUnsavedText(c.kind, unsaved, readBytes(fixturePath(c.fixture)), status);
    EXPECT_EQ(status, fileOk);
    EXPECT_EQ(firstDifference(unsaved, c.sample()), "");
}

TEST_P(BothKinds, TakeOnlyTheTitleAndKindOfAFileOfTheOtherKind) {
    const KindCase& c = GetParam();
    // The data start as the full sample of their own kind, so a value beyond title and kind digit
    // that leaks in from the other file shows as a difference.
    ProjectData data = c.sample();
    ProjectData expected = data;
    FileStatus status = fileOk;
    readFile(c.kind, data, fixturePath(c.otherFixture), status);
    EXPECT_EQ(status, fileOtherKind);
    expected.title = c.otherTitle;
    expected.fileKind = static_cast<std::int16_t>(c.otherKindDigit);
    EXPECT_EQ(firstDifference(data, expected), "");

    // Set back to fileOk so that the second fileOtherKind must come from readUnsavedText and is
    // not left over.
    status = fileOk;
    readUnsavedText(c.kind, data, readBytes(fixturePath(c.otherFixture)), status);
    EXPECT_EQ(status, fileOtherKind);
}

TEST_P(BothKinds, AWriteErrorIsStatusThreeAndLeavesNoFile) {
    const KindCase& c = GetParam();
    ScratchDirectory directory;
    const ProjectData data = c.sample();
    FileStatus status = fileOk;
    FileReport report;
    // The directory named missing does not exist, so no file can be created at this path, although
    // the data themselves pass the check.
    writeFile(c.kind, data, directory.file("missing/SAMPLE.VRK"), status, &report);
    EXPECT_EQ(status, fileWriteError);
    EXPECT_NE(report.problem.find("cannot be written"), std::string::npos) << report.problem;
    EXPECT_EQ(directory.entryCount(), 0);

    // A directory in the file's place: the rename fails, the directory stays.
    std::filesystem::create_directory(directory.path() / "TAKEN.VRK");
    status = fileOk;
    writeFile(c.kind, data, directory.file("TAKEN.VRK"), status);
    EXPECT_EQ(status, fileWriteError);
    EXPECT_TRUE(std::filesystem::is_directory(directory.path() / "TAKEN.VRK"));
    EXPECT_EQ(directory.entryCount(), 1);
}

// The two cases mirror each other: the fixture of one is the otherFixture of the other, and the
// digits 1 and 2 change places.
INSTANTIATE_TEST_SUITE_P(
    Files, BothKinds,
    ::testing::Values(KindCase{"data", FileKind::data, "sample.vrk", testing::sampleProject, 1,
                               "sample_restart.vrk", "SAMPLE RESTART", 2},
                      KindCase{"restart", FileKind::restart, "sample_restart.vrk", testing::sampleRestart, 2,
                               "sample.vrk", "SAMPLE PROBLEM", 1}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvast
