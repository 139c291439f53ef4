/*
 * Checks the readers of the material, climate and desiccation databases, which take a whole text
 * and return records, or a problem with the line where reading failed. Three small texts serve as
 * the base: some tests check their values directly, and the parameterized suites alter them
 * through replaced or cut them short. MaterialLayouts expects altered layouts to give the same
 * records as the plain text, while MalformedDatabases expects no records at all. The expected line
 * numbers count lines in these texts, so adding or removing a line there shifts them.
 */
#include "data/reference_databases.h"

#include <gtest/gtest.h>

#include <string>

namespace korvast {
namespace {

// Two materials: 2 points, then 3.
const std::string materials =
    "1\n"
    "EXAMPLE BAY CLAY\n"
    "1\n"
    "CH\n"
    "1\n"
    "45\n"
    "8.25\n"
    "1\n"
    "2\n"
    "1 8.1 0.01 3.5E-03\n"
    "2 6.4 1.5 2.2E-04\n"
    "2\n"
    "EXAMPLE SILT\n"
    "1\n"
    "ML\n"
    "1\n"
    "-3\n"
    "0\n"
    "1\n"
    "3\n"
    "1 3 .05 1.5E-02\n"
    "2 2.5 10 4E-04\n"
    "3 1.2 9000 6.5E-06\n";

const std::string climate = [] {
    std::string text = "1\nEXAMPLE COAST\n";
    for (int m = 1; m <= 12; ++m)
        text += std::to_string(m) + " " + std::to_string(m) + ".5 " + std::to_string(m * 2) + "\n";
    text += "2\nEXAMPLE DESERT\n";
    for (int m = 1; m <= 12; ++m) text += std::to_string(m) + " 1" + std::to_string(m) + " 0.25\n";
    return text;
}();

const std::string desiccation =
    "1\nEXAMPLE FIRST\n1 52\n1 5.4 2.3 1.6\n"
    "2\nEXAMPLE SECOND\n2 18\n2 2.9 1.4 0.8\n";

TEST(MaterialDatabase, ReadsEveryRecordWithItsPoints) {
    const auto reading = readMaterialDatabase(materials);
    ASSERT_TRUE(reading.ok()) << reading.problem;
    // The count is asserted rather than expected, since the indexing below would run past the
    // vector if a record were missing.
    ASSERT_EQ(reading.records.size(), 2u);
    const MaterialRecord& bay = reading.records[0];
    EXPECT_EQ(bay.site, "EXAMPLE BAY CLAY");
    EXPECT_EQ(bay.classification, "CH");
    EXPECT_FLOAT_EQ(bay.plasticityIndex, 45);
    EXPECT_FLOAT_EQ(bay.initialVoidRatio, 8.25f);
    ASSERT_EQ(bay.points.size(), 2u);
    EXPECT_FLOAT_EQ(bay.points[1].voidRatio, 6.4f);
    EXPECT_FLOAT_EQ(bay.points[1].effectiveStress, 1.5f);
    EXPECT_FLOAT_EQ(bay.points[1].permeability, 2.2e-4f);
    const MaterialRecord& silt = reading.records[1];
    EXPECT_FLOAT_EQ(silt.plasticityIndex, -3);
    EXPECT_FLOAT_EQ(silt.initialVoidRatio, 0);
    ASSERT_EQ(silt.points.size(), 3u);
    EXPECT_FLOAT_EQ(silt.points[2].effectiveStress, 9000);
}

// Point j has a void ratio of j, so the last point kept tells how many were taken. The text is a
// complete record that ends with a line break, and other records can be appended to it.
std::string materialWithPoints(int n) {
    std::string text = "1\nEXAMPLE LONG\n1\nCL\n1\n20\n4.4\n1\n" + std::to_string(n) + "\n";
    for (int j = 1; j <= n; ++j) text += std::to_string(j) + " " + std::to_string(j) + " 1 1E-05\n";
    return text;
}

TEST(MaterialDatabase, KeepsTheFirstSixtyPointsOfALongerRecordAndItsCount) {
    // 60 and 61 lie on either side of the limit. With 75 points the reader keeps 60, the last with
    // void ratio 60, yet pointCount stays 75.
    for (int n : {35, 60, 61, 75}) {
        const auto reading = readMaterialDatabase(materialWithPoints(n) + materials);
        ASSERT_TRUE(reading.ok()) << n << ": " << reading.problem;
        ASSERT_EQ(reading.records.size(), 3u) << n;  // the records after it stay in step
        const MaterialRecord& record = reading.records[0];
        EXPECT_EQ(record.pointCount, n);
        ASSERT_EQ(record.points.size(), static_cast<std::size_t>(std::min(n, 60)));
        EXPECT_FLOAT_EQ(record.points.back().voidRatio, static_cast<float>(std::min(n, 60)));
        EXPECT_EQ(reading.records[1].site, "EXAMPLE BAY CLAY");
    }
}

TEST(ClimateDatabase, ReadsTheTwelveMonthsOfEachSite) {
    const auto reading = readClimateDatabase(climate);
    ASSERT_TRUE(reading.ok()) << reading.problem;
    ASSERT_EQ(reading.records.size(), 2u);
    EXPECT_EQ(reading.records[0].site, "EXAMPLE COAST");
    EXPECT_FLOAT_EQ(reading.records[0].climate.evaporation[3], 3.5f);
    EXPECT_FLOAT_EQ(reading.records[0].climate.rainfall[12], 24);
    EXPECT_FLOAT_EQ(reading.records[1].climate.evaporation[12], 112);
    EXPECT_FLOAT_EQ(reading.records[1].climate.rainfall[1], 0.25f);
    // Months are stored from index 1, so element 0 must keep its zero.
    EXPECT_FLOAT_EQ(reading.records[1].climate.evaporation[0], 0);
}

TEST(DesiccationDatabase, ReadsThePlasticityIndexAndTheThreeParameters) {
    const auto reading = readDesiccationDatabase(desiccation);
    ASSERT_TRUE(reading.ok()) << reading.problem;
    ASSERT_EQ(reading.records.size(), 2u);
    const DesiccationRecord& second = reading.records[1];
    EXPECT_EQ(second.site, "EXAMPLE SECOND");
    EXPECT_FLOAT_EQ(second.plasticityIndex, 18);
    ProjectData data;
    // The three parameters are checked through the project they are applied to, which also pins
    // which number goes to which setting: 2.9, 1.4 and 0.8 in file order.
    applySettings(second.parameters, data);
    EXPECT_FLOAT_EQ(data.desiccationLimit, 2.9f);
    EXPECT_FLOAT_EQ(data.shrinkageLimit, 1.4f);
    EXPECT_FLOAT_EQ(data.secondStageDepth, 0.8f);
}

// Layouts of the same materials that the format allows: each reads as the plain file does.
struct Variant {
    const char* name;
    std::string text;
};

class MaterialLayouts : public ::testing::TestWithParam<Variant> {};

// Compares with exact equality, not EXPECT_FLOAT_EQ: a different spelling of a number, such as
// +1E-2 for 0.01 or 2.2D-04 for 2.2E-04, must give the very same float.
TEST_P(MaterialLayouts, GiveTheSameRecords) {
    const auto plain = readMaterialDatabase(materials);
    const auto variant = readMaterialDatabase(GetParam().text);
    // The failed line and problem are printed because a refused variant would otherwise show only
    // that ok() was false.
    ASSERT_TRUE(variant.ok()) << variant.failedLine << ": " << variant.problem;
    ASSERT_EQ(variant.records.size(), plain.records.size());
    for (std::size_t r = 0; r < plain.records.size(); ++r) {
        const MaterialRecord& a = plain.records[r];
        const MaterialRecord& b = variant.records[r];
        EXPECT_EQ(b.site, a.site);
        EXPECT_EQ(b.classification, a.classification);
        EXPECT_EQ(b.plasticityIndex, a.plasticityIndex);
        EXPECT_EQ(b.initialVoidRatio, a.initialVoidRatio);
        ASSERT_EQ(b.points.size(), a.points.size());
        for (std::size_t j = 0; j < a.points.size(); ++j) {
            EXPECT_EQ(b.points[j].voidRatio, a.points[j].voidRatio);
            EXPECT_EQ(b.points[j].effectiveStress, a.points[j].effectiveStress);
            EXPECT_EQ(b.points[j].permeability, a.points[j].permeability);
        }
    }
}

// Replaces every occurrence and returns the text unchanged when there is none. The search resumes
// after the inserted text: when \n becomes \r\n at position 1, it goes on from 3, whereas resuming
// at 1 would find the same \n without end. The pattern must not be empty, since an empty one
// matches at every position and the loop would not finish.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The name of each variant becomes part of the test name, so it must be unique and made of
// letters, digits or underscores. In SharedLines the site lines and point lines keep lines of
// their own; only the values around the classification are joined.
INSTANTIATE_TEST_SUITE_P(
    Format, MaterialLayouts,
    ::testing::Values(Variant{"CrLf", replaced(materials, "\n", "\r\n")},
                      Variant{"NoLastLineEnd", materials.substr(0, materials.size() - 1)},
                      Variant{"BlankLinesAndTabs",
                              "\n" + replaced(materials, "2\nEXAMPLE SILT", "\n\t2\nEXAMPLE SILT") + "\n\n"},
                      // The numbers around the classification may share lines, with blanks or commas.
                      Variant{"SharedLines", replaced(replaced(materials, "1\nCH\n1\n45\n8.25\n1\n2\n",
                                                               "1 CH,1, 45 ,8.25\n1 2\n"),
                                                      "1\nML\n1\n-3\n0\n1\n3\n", "1\nML\n1 -3 0 1 3\n")},
                      Variant{"ExponentsAndSigns",
                              replaced(replaced(materials, " 0.01 ", " +1E-2 "), " 2.2E-04", " 2.2D-04")}),
    [](const auto& info) { return std::string(info.param.name); });

// A malformed file gives no records and the line where reading failed.
enum class Kind { material, climate, desiccation };

// One broken text, the reader it goes to, and what that reader must report. The line counts from
// 1.
struct Malformed {
    const char* name;
    Kind kind;
    std::string text;
    int line;
    const char* reason;  // part of the problem
};

class MalformedDatabases : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedDatabases, GiveNoRecordsAndTheLine) {
    const Malformed& c = GetParam();
    int line = 0;
    std::string problem;
    std::size_t records = 0;
    // The readers return different record types, so a generic lambda copies out the three things
    // every reading has in common, and the checks below are written once.
    auto take = [&](const auto& reading) {
        line = reading.failedLine;
        problem = reading.problem;
        records = reading.records.size();
    };
    switch (c.kind) {
        case Kind::material: take(readMaterialDatabase(c.text)); break;
        case Kind::climate: take(readClimateDatabase(c.text)); break;
        case Kind::desiccation: take(readDesiccationDatabase(c.text)); break;
    }
    // Records read before the fault are dropped too: in CutShort the first material is complete,
    // and still none may be returned.
    EXPECT_EQ(records, 0u);
    EXPECT_EQ(line, c.line) << problem;
    EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MalformedDatabases,
    ::testing::Values(
        Malformed{"EmptyFile", Kind::material, "", 1, "holds no records"},
        Malformed{"OnlyBlankLines", Kind::climate, "\n  \r\n\n", 3, "holds no records"},
        Malformed{"CutShort", Kind::material, materials.substr(0, materials.find("3 1.2 9000")), 22,
                  "ends before the line of point 3"},
        Malformed{"CutAfterTheSite", Kind::desiccation, "1\nEXAMPLE\n", 2,
                  "ends before the line of the plasticity index"},
        Malformed{"WordForANumber", Kind::material, replaced(materials, "1 3 .05", "1 3 abc"), 21, "'abc'"},
        Malformed{"WordForThePlasticityIndex", Kind::material, replaced(materials, "\n45\n", "\nhigh\n"), 6,
                  "plasticity index holds 'high'"},
        Malformed{"NegativeCount", Kind::material, replaced(materials, "\n1\n3\n1 3", "\n1\n-3\n1 3"), 20,
                  "number of points -3 is not a whole number"},
        Malformed{"FractionalCount", Kind::material, replaced(materials, "\n1\n3\n1 3", "\n1\n2.5\n1 3"), 20,
                  "2.5 is not a whole number"},
        Malformed{"HugeCount", Kind::material, replaced(materials, "\n1\n3\n1 3", "\n1\n40000\n1 3"), 20,
                  "from 0 to 32767"},
        Malformed{"TooManyPointLines", Kind::material, replaced(materials, "\n1\n3\n1 3", "\n1\n2\n1 3"), 23,
                  "record's first line holds more than it should"},
        Malformed{"CommaOnAPointLine", Kind::material, replaced(materials, "2 2.5 10", "2 2.5,10"), 22,
                  "a comma in the line of point 2"},
        Malformed{"FivenumbersOnAPointLine", Kind::material,
                  replaced(materials, "2 2.5 10 4E-04", "2 2.5 10 4E-04 7"), 22, "holds more than it should"},
        Malformed{"ThreeNumbersOnAPointLine", Kind::material,
                  replaced(materials, "2 2.5 10 4E-04", "2 2.5 10"), 22, "fewer than 4 numbers"},
        Malformed{"ClassificationOfTwoWords", Kind::material, replaced(materials, "\nML\n", "\nM L\n"), 15,
                  "more than one word"},
        Malformed{"TextAfterTheFirstNumber", Kind::desiccation,
                  replaced(desiccation, "2\nEXAMPLE SECOND", "2 x\nEXAMPLE SECOND"), 5,
                  "first line holds more"},
        Malformed{"BeyondASingle", Kind::desiccation, replaced(desiccation, "5.4", "1E+50"), 4, "'1E+50'"},
        Malformed{"ElevenMonths", Kind::climate, climate.substr(0, climate.find("12 12.5")), 13,
                  "ends before the line of December"},
        Malformed{"MonthWithTwoNumbers", Kind::climate, replaced(climate, "5 15 0.25", "5 15"), 21,
                  "fewer than 3"},
        Malformed{"DesiccationLineShort", Kind::desiccation,
                  replaced(desiccation, "2 2.9 1.4 0.8", "2 2.9 1.4"), 8,
                  "line of the desiccation parameters holds fewer than 4"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvast
