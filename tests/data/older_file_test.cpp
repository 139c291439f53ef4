/*
 * Tests the conversion of older-format files into ProjectData against a result built by hand.
 * convertedOlderFile starts from the sample project and overwrites what fixtures/older.dat holds
 * differently; the tests convert the fixture, or its text with one spot replaced, and expect an
 * empty string from firstDifference. The converter answers through a FileStatus and, where one is
 * passed, a FileReport whose problem gives the reason. A converted project has no sub-layers yet,
 * so it can't be written as a data file until they are filled in.
 */
#include "data/older_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/file_formats.h"
#include "test_support.h"

namespace korvast {
namespace {

using testing::firstDifference;
using testing::fixturePath;
using testing::readBytes;
using testing::sampleProject;

// What fixtures/older.dat converts to. Its layers share material 11; its first
// fill repeats id 11 and still brings a material of its own; print time 1
// places no fill; print times 2 and 4 reuse materials 12 and 11; print time 3
// brings material 21.
ProjectData convertedOlderFile() {
    ProjectData data = sampleProject();  // the same desiccation and climate values
    data.title = "OLD PROBLEM";
    data.incompressibleFoundation = {.8f, 2.5E-09f, 10, 0, 25, 62.4f, 0};
    data.foundationLayerCount = 3;
    data.foundationLayers[1] = {10, 11, 0};
    data.foundationLayers[2] = {6, 11, 0};
    data.foundationLayers[3] = {4, 12, 0};
    data.foundationMaterialCount = 2;
    data.fillMaterialCount = 2;
    data.materials[1] = {11, 2.7f, .04f, .15f, 2};
    data.propertyTables[1][1] = {1.5f, .1f, 1E-07f};
    data.propertyTables[1][2] = {1.1f, 5, 1E-08f};
    data.materials[2] = {12, 2.6f, .04f, .15f, 1};
    data.propertyTables[2][1] = {1.3f, 1, 2E-08f};
    data.propertyTables[2][2] = {};
    // Place 3 is the first fill place, after the two foundation materials. It shares id 11 with
    // place 1 but has specific gravity 2.65 instead of 2.7 and its own table, so the id alone
    // doesn't tell the two apart.
    data.materials[3] = {11, 2.65f, .04f, .15f, 1};
    data.propertyTables[3][1] = {9, .01f, 3E-06f};
    data.materials[4] = {21, 2.5f, .04f, .15f, 2};
    data.propertyTables[4][1] = {8, .005f, 4E-06f};
    data.propertyTables[4][2] = {4, 2, 5E-08f};
    // Row 1 is the start and row n + 1 is print time n, so four print times take five rows.
    data.printRowCount = 5;
    data.fillSchedule[1] = {0, 3, 40, 6, 1, 9, 11, 0};
    data.fillSchedule[2] = {100, 0, 130, 5, 2, 0, 0, 0};
    data.fillSchedule[3] = {200, 2, 230, 6, 1, 7.5f, 12, 0};
    data.fillSchedule[4] = {300, 1.5f, 330, 7, 3, 8, 21, 0};
    data.fillSchedule[5] = {400, 1, 430, 8, 1, 8.5f, 11, 0};
    // Of the sample's desiccation cards, the older file holds only its own cards' values.
    for (const OlderCard& card : olderCards()) {
        if (card.vorenCard != DataCard::desiccation && card.vorenCard != DataCard::last) continue;
        for (const FieldEntry& entry : dataCardFields(card.vorenCard)) {
            // A value stays only if the card in hand lists it, so two older cards leading to the
            // same one of these VOREN cards would clear each other's values.
            if (std::find(card.fields.begin(), card.fields.end(), entry.id) == card.fields.end())
                setFieldValue(data, {entry.id}, 0);
        }
    }
    return data;
}

std::string olderText() { return readBytes(fixturePath("older.dat")); }

TEST(OlderFileConverter, RearrangesTheOlderFileIntoTheModel) {
    ProjectData data;
    FileStatus status = fileOk;
    convertOlderFile(data, fixturePath("older.dat"), status);
    EXPECT_EQ(status, fileOk);
    EXPECT_EQ(firstDifference(data, convertedOlderFile()), "");
}

// The older format's cards are its own; the values they share with VOREN's
// cards stand there in the same order, so each is taken for what it is.
TEST(OlderFileConverter, ItsCardsHoldValuesOfOneVorenCardInTheirOrder) {
    for (const OlderCard& card : olderCards()) {
        ASSERT_FALSE(card.fields.empty());
        int place = 0;
        for (FieldId id : card.fields) {
            const FieldEntry& entry = fieldEntry(id);
            EXPECT_EQ(entry.dataCard, card.vorenCard) << entry.name;
            // Positions must rise strictly from 1; a gap is fine where the older card leaves a
            // value out, but a repeated or swapped one fails.
            EXPECT_GT(entry.position, place) << entry.name;
            place = entry.position;
        }
    }
}

// With 2 on card 115, three values stand before the number of print times on card 116; with 1,
// that number stands alone. Both must give the same project.
TEST(OlderFileConverter, OptionValueOneHasNoSkippedValues) {
    ProjectData data;
    FileStatus status = fileOk;
    convertOlderText(
        data, testing::replacedOnce(olderText(), " 115  2 \r\n 116  0  0  0  4 ", " 115  1 \r\n 116  4 "),
        status);
    EXPECT_EQ(status, fileOk);
    EXPECT_EQ(firstDifference(data, convertedOlderFile()), "");
}

TEST(OlderFileConverter, TheResultPassesOnlyOnceSubLayersAreGiven) {
    ProjectData data;
    FileStatus status = fileOk;
    convertOlderFile(data, fixturePath("older.dat"), status);
    ASSERT_EQ(status, fileOk);
    FileReport report;
    renderFile(FileKind::data, data, status, &report);
    EXPECT_EQ(status, fileUnusable);
    // Three foundation layers, the fill of row 1 and those of rows 3 to 5 make 7 findings; row 2
    // places no fill and brings none.
    EXPECT_EQ(report.findings.size(), 3u + 1u + 3u) << "every layer that is written lacks its sub-layers";

    for (int i = 1; i <= 3; ++i) data.foundationLayers[i].subLayers = 2;
    for (int i : {1, 3, 4, 5}) data.fillSchedule[i].subLayers = 2;
    status = fileOk;
    const std::string text = renderFile(FileKind::data, data, status);
    EXPECT_EQ(status, fileOk);
    ProjectData read;
    readText(FileKind::data, read, text, status);
    EXPECT_EQ(status, fileOk);
    EXPECT_EQ(firstDifference(read, data), "");
}

TEST(OlderFileConverter, RefusesRestartDataAndUnusableFiles) {
    std::string tooManyMaterials = " 100 'MANY'  1  1\n 101  1  0\n 102  31\n";
    // The ids all differ, since a repeated id within the foundation would bring no new material.
    for (int i = 1; i <= 31; ++i) {
        tooManyMaterials += " 1 " + std::to_string(i) + "\n 2  2.7  1  1\n 3  1  1  1\n";
    }
    // The last case puts 13 where 8 stood: it still reads as a number and so gets as far as the
    // check, which here lets missing sub-layers pass.
    const struct {
        const char* name;
        std::string text;
        const char* reason;  // part of the reason the converter gives
    } cases[] = {
        {"restart data of the older program", testing::replacedOnce(olderText(), "'  1  2", "'  2  2"),
         "restart data of the older program"},
        {"truncated", olderText().substr(0, olderText().find(" 123 ")), "ends before"},
        {"text for a number", testing::replacedOnce(olderText(), " 7.5 ", " seven "),
         "text where a number is expected"},
        {"more than 30 materials", tooManyMaterials, "more than 30 materials"},
        {"more than 99 print times",
         testing::replacedOnce(olderText(), " 116  0  0  0  4 ", " 116  0  0  0  100 "),
         "100 print times are more than"},
        {"fails the relaxed check", testing::replacedOnce(olderText(), " 430  8 ", " 430  13 "),
         "fail the check"},
    };
    for (const auto& c : cases) {
        ProjectData data;
        FileStatus status = fileOk;
        FileReport report;
        convertOlderText(data, c.text, status, &report);
        EXPECT_EQ(status, fileUnusable) << c.name;
        EXPECT_NE(report.problem.find(c.reason), std::string::npos) << c.name << ": " << report.problem;
        // Even a refused file must leave a row count within the schedule, so that a loop over the
        // rows can't run past its end.
        EXPECT_LE(data.printRowCount, maxScheduleRows) << c.name;
    }
    ProjectData data;
    FileStatus status = fileOk;
    convertOlderFile(data, "/nonexistent/OLD.DAT", status);
    EXPECT_EQ(status, fileUnusable);
}

}  // namespace
}  // namespace korvast
