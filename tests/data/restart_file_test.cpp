/*
 * Exercises the restart form of the data files: rendering a ProjectData to card text, reading such
 * text back, and the unsaved text that carries unfinished work. The tests start from the sample
 * data, spoil a count or a value, and compare the outcome with literal card text or, through
 * firstDifference, with an expected ProjectData. The outcome of a call comes back in a FileStatus
 * that the caller sets to fileOk first, and the reason for a refusal in an optional FileReport.
 * The expected values rely on new materials being stored from index 1 and new layers from schedule
 * row 2.
 */
#include "data/file_formats.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace korvast {
namespace {

using testing::firstDifference;
using testing::fixturePath;
using testing::readBytes;
using testing::sampleProject;
using testing::sampleRestart;
using testing::ScratchDirectory;

TEST(RestartFileWriter, WritesTheRatiosAsTheyStand) {
    ProjectData data = sampleRestart();
    data.materials[1].alphaRatio = 0.3f;  // secondaryCompression is 0: still written
    FileStatus status = fileOk;
    // Looks for one whole card, blanks and line end included, so the other cards may change
    // without breaking this test. The sample's .04 must appear as .3.
    EXPECT_NE(renderFile(FileKind::restart, data, status).find(" 102  3  2.65  .3  .15  2 \r\n"),
              std::string::npos);
    EXPECT_EQ(status, fileOk);
}

TEST(RestartFileWriter, NoNewMaterialsGiveTwoLinesAndTheLayers) {
    ProjectData data = sampleRestart();
    // The material stays in data.materials[1]; the count alone decides that its card and its two
    // table cards are left out. The layers then move up from cards 105 and 106 to 102 and 103,
    // since cards are numbered as they are written. The second layer, of thickness 0, takes five
    // values where the first takes eight.
    data.newFillMaterialCount = 0;
    FileStatus status = fileOk;
    EXPECT_EQ(renderFile(FileKind::restart, data, status),
              " 100 'SAMPLE RESTART'  2  1\r\n"
              " 101  2  0 \r\n"
              " 102  730  3  760  6  1  8  3  4 \r\n"
              " 103  900  0  920  7  3 \r\n");
}

TEST(RestartFileWriter, NegativeCountsWriteNoBlocks) {
    ProjectData data = sampleRestart();
    // A count below zero acts like zero for the blocks, yet card 101 still shows the number as it
    // stands.
    data.newFillLayerCount = -3;
    data.newFillMaterialCount = -32768;
    FileStatus status = fileOk;
    EXPECT_EQ(renderFile(FileKind::restart, data, status),
              " 100 'SAMPLE RESTART'  2  1\r\n 101 -3 -32768 \r\n");
    EXPECT_EQ(status, fileOk);
}

TEST(RestartFileReader, TouchesOnlyTheRestartValues) {
    // The target is a filled project, not an empty one, so a reader that clears its target first
    // would lose material 2 and schedule row 1 and fail here.
    ProjectData data = sampleProject();
    ProjectData expected = sampleProject();
    FileStatus status = fileOk;
    readFile(FileKind::restart, data, fixturePath("sample_restart.vrk"), status);
    EXPECT_EQ(status, fileOk);
    const ProjectData restart = sampleRestart();
    expected.title = restart.title;
    expected.fileKind = 2;
    expected.continuationOption = 1;
    expected.newFillLayerCount = 2;
    expected.newFillMaterialCount = 1;
    // The restart's material, identification number 3, takes the place of the project's material
    // number 1, because storage goes by position in the file and not by that number.
    expected.materials[1] = restart.materials[1];
    expected.propertyTables[1] = restart.propertyTables[1];
    expected.fillSchedule[2] = restart.fillSchedule[2];
    expected.fillSchedule[3] = restart.fillSchedule[3];
    EXPECT_EQ(firstDifference(data, expected), "");
}

TEST(FileKindDigit, OtherDigitsAreAcceptedByBothReaders) {
    // Kind 3: neither reader's "other kind"; each reads on by its own layout.
    const std::string restart = " 100 'ODD'  3  1\r\n 101  1  0 \r\n 102  5  0  6  2  1 \r\n";
    ProjectData data;
    FileStatus status = fileOk;
    readText(FileKind::restart, data, restart, status);
    EXPECT_EQ(status, fileOk);
    EXPECT_EQ(data.fileKind, 3);
    // Card 102 gives 5, 0, 6, 2, 1 for the first new layer: the month is the fourth value, and the
    // layer is stored in row 2.
    EXPECT_EQ(data.fillSchedule[2].desiccationStartMonth, 2);

    std::string sample = readBytes(fixturePath("sample.vrk"));
    sample.replace(sample.find("'  1  2"), 7, "'  3  2");
    status = fileOk;
    readText(FileKind::data, data, sample, status);
    EXPECT_EQ(status, fileOk);
    EXPECT_EQ(data.fileKind, 3);
}

TEST(RestartFileReader, RefusesTruncatedMalformedAndOversizedFiles) {
    // The oversized counts stand one past what is accepted: 100 layers, 31 materials, 61 table
    // rows. The truncated text stops inside the material card, with two of its five values still
    // to come.
    const struct {
        const char* name;
        std::string text;
        const char* reason;  // part of the reason the reader gives
    } cases[] = {
        {"truncated", " 100 'R'  2  1\r\n 101  2  1 \r\n 102  3  2.65  .04 ", "ends before"},
        {"text for a number", " 100 'R'  2  1\r\n 101  1  0 \r\n 102  730  three  760  6  1 \r\n",
         "text where a number is expected"},
        {"too many layers", " 100 'R'  2  1\r\n 101  100  0 \r\n",
         "100 new dredged fill layers are more than"},
        {"too many materials", " 100 'R'  2  1\r\n 101  1  31 \r\n",
         "31 new dredged fill materials are more than"},
        {"too many table rows", " 100 'R'  2  1\r\n 101  0  1 \r\n 102  3  2.65  .04  .15  61 \r\n",
         "a table of more than 60 rows"},
    };
    for (const auto& c : cases) {
        ProjectData data;
        FileStatus status = fileOk;
        FileReport report;
        readText(FileKind::restart, data, c.text, status, &report);
        EXPECT_EQ(status, fileUnusable) << c.name;
        EXPECT_NE(report.problem.find(c.reason), std::string::npos) << c.name << ": " << report.problem;
        // A refused file must not leave behind a count larger than the arrays, or a later loop
        // over the count would run past them. New layers start in row 2, hence one fewer than the
        // schedule has rows.
        EXPECT_LE(data.newFillLayerCount, maxScheduleRows - 1) << c.name;
        EXPECT_LE(data.newFillMaterialCount, maxMaterials) << c.name;
    }
    ProjectData data;
    FileStatus status = fileOk;
    readFile(FileKind::restart, data, "/nonexistent/R.VRK", status);
    EXPECT_EQ(status, fileUnusable);
}

TEST(RestartFileWriter, RefusesWhatCouldNotBeReadBackOrHeld) {
    const struct {
        const char* name;
        void (*spoil)(ProjectData&);
    } cases[] = {
        {"continuation option not chosen", [](ProjectData& d) { d.continuationOption = 0; }},
        {"too many new layers", [](ProjectData& d) { d.newFillLayerCount = 100; }},
        {"too many table rows", [](ProjectData& d) { d.materials[1].tableRows = 61; }},
    };
    for (const auto& c : cases) {
        // A new directory for each case, so that an entry count of 0 proves the refused write left
        // neither the file nor a partial one.
        ScratchDirectory directory;
        ProjectData data = sampleRestart();
        c.spoil(data);
        FileStatus status = fileOk;
        writeFile(FileKind::restart, data, directory.file("R.VRK"), status);
        EXPECT_EQ(status, fileUnusable) << c.name;
        EXPECT_EQ(directory.entryCount(), 0) << c.name;
    }
}

TEST(UnsavedRestartText, IncompleteWorkComesBackAsItWas) {
    ProjectData work = sampleRestart();
    // Option 0 is what writeFile refuses; the unsaved text has to carry it through so that
    // unfinished work is not lost.
    work.continuationOption = 0;
    work.materials[1].alphaRatio = 0.3f;
    // The copy is taken before the call to show that making the text leaves the work itself
    // unaltered, and it then serves as the expected result of reading back.
    const ProjectData before = work;
    const std::string text = unsavedText(FileKind::restart, work);
    EXPECT_EQ(firstDifference(work, before), "");
    ProjectData back;
    FileStatus status = fileOk;
    FileReport report;
    readUnsavedText(FileKind::restart, back, text, status, &report);
    EXPECT_EQ(status, fileOk) << report.problem;
    EXPECT_EQ(firstDifference(back, before), "");
    EXPECT_EQ(back.continuationOption, 0);
    // A file of kind 1 is the other kind for this reader, unlike the odd kind 3, and gets a status
    // of its own instead of fileUnusable.
    status = fileOk;
    readUnsavedText(FileKind::restart, back, readBytes(fixturePath("sample.vrk")), status);
    EXPECT_EQ(status, fileOtherKind);
}

}  // namespace
}  // namespace korvast
