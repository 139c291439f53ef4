/*
 * Tests the warnings about values that a file may hold but that are hardly meant, and the
 * recognition of the unit system that the climate bound rests on. Most tests take a project from a
 * file or from sampleProject, change one value, and compare the complete list of warnings in words
 * through described. Examples, fixtures and database records must give an empty list, which guards
 * the bounds against being too narrow; the one-change cases guard them against being too wide. A
 * value that the file check refuses must raise no warning here.
 */
#include "data/plausibility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "data/file_formats.h"
#include "data/older_file.h"
#include "data/reference_databases.h"
#include "data/units.h"
#include "test_support.h"

namespace korvast {
namespace {

using testing::fixturePath;
using testing::sampleProject;

// Comparing the whole list as text checks number, order and wording at once, and a failed
// comparison prints the warnings themselves.
std::vector<std::string> described(const ProjectData& data) {
    std::vector<std::string> lines;
    for (const PlausibilityWarning& warning : plausibilityWarnings(data)) lines.push_back(describeWarning(warning));
    return lines;
}

ProjectData readExample(FileKind kind, const std::string& path) {
    ProjectData data;
    FileStatus status = fileOk;
    readFile(kind, data, path, status);
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so
    // can't stand in a function that returns one.
    EXPECT_EQ(status, fileOk) << path;
    return data;
}

TEST(Plausibility, TheExamplesAndFixturesRaiseNone) {
    const struct {
        FileKind kind;
        std::string path;
    } files[] = {
        {FileKind::data, fixturePath("sample.vrk")},
        {FileKind::restart, fixturePath("sample_restart.vrk")},
        {FileKind::data, KORVAST_EXAMPLES "/sample.vrk"},
        {FileKind::restart, KORVAST_EXAMPLES "/restart.vrk"},
        {FileKind::data, KORVAST_E2E_FIXTURES "/four_materials.vrk"},
        {FileKind::data, KORVAST_E2E_FIXTURES "/sample_second_print_time.vrk"},
    };
    for (const auto& file : files) EXPECT_EQ(described(readExample(file.kind, file.path)), std::vector<std::string>{}) << file.path;
    // The older-format files, as converted.
    for (const std::string& path :
         {fixturePath("older.dat"), std::string(KORVAST_EXAMPLES "/older.dat"), std::string(KORVAST_E2E_FIXTURES "/older.dat")}) {
        ProjectData data;
        FileStatus status = fileOk;
        convertOlderFile(data, path, status);
        EXPECT_EQ(status, fileOk) << path;
        EXPECT_EQ(described(data), std::vector<std::string>{}) << path;
    }
}

// Nor does any record of the reference databases, put into the sample as the
// forms' Database buttons put it.
TEST(Plausibility, TheReferenceDatabasesRaiseNone) {
    const auto materials = readMaterialDatabase(testing::readBytes(KORVAST_DATABASES "/Maproper.dat"));
    const auto climates = readClimateDatabase(testing::readBytes(KORVAST_DATABASES "/EVAPRECI.DAT"));
    const auto desiccations = readDesiccationDatabase(testing::readBytes(KORVAST_DATABASES "/FDESICAT.DAT"));
    ASSERT_TRUE(materials.ok() && climates.ok() && desiccations.ok());
    // An empty database would let its loop below pass without looking at anything.
    EXPECT_FALSE(materials.records.empty() || climates.records.empty() || desiccations.records.empty());
    for (const MaterialRecord& record : materials.records) {
        ProjectData data = sampleProject();
        // The row count has to follow the record: the sample's own count would hide further points
        // of a longer record or leave old rows in use after a shorter one. Points count from 0,
        // table rows from 1.
        data.materials[2].tableRows = static_cast<float>(record.points.size());
        for (std::size_t r = 0; r < record.points.size(); ++r) data.propertyTables[2][r + 1] = record.points[r];
        EXPECT_EQ(described(data), std::vector<std::string>{}) << record.site;
    }
    for (const ClimateRecord& record : climates.records) {
        ProjectData data = sampleProject();
        data.monthlyClimate = record.climate;
        EXPECT_EQ(described(data), std::vector<std::string>{}) << record.site;
    }
    for (const DesiccationRecord& record : desiccations.records) {
        ProjectData data = sampleProject();
        applySettings(record.parameters, data);
        EXPECT_EQ(described(data), std::vector<std::string>{}) << record.site;
    }
}

// The data of a file with one line changed.
ProjectData withOneChange(const std::string& path, const std::string& from, const std::string& to) {
    const std::string text = testing::replacedOnce(testing::readBytes(path), from, to);
    ProjectData data;
    FileStatus status = fileOk;
    readText(FileKind::data, data, text, status);
    // The changed file must still be read without complaint, since a warning is meant for values
    // that pass the check.
    EXPECT_EQ(status, fileOk) << to;
    return data;
}

// Each rule on its own one-change file: the warning names the value, its place and the bounds.
TEST(Plausibility, EachRuleFiresOnItsOwnChange) {
    const std::string sample = fixturePath("sample.vrk");
    const std::string fourMaterials = KORVAST_E2E_FIXTURES "/four_materials.vrk";
    const struct {
        // A reference to one of the two strings above, which outlive the table.
        const std::string& file;
        const char* from;
        const char* to;
        const char* warning;
    } cases[] = {
        {sample, " 108  2  2.65 ", " 108  2  265 ",
         "material 2: specific gravity of solids 265 is outside 2.0 to 3.5 (line 9, card 108)"},
        {sample, " 105  1  2.7 ", " 105  1  1.2 ",
         "material 1: specific gravity of solids 1.2 is outside 2.0 to 3.5 (line 6, card 105)"},
        {sample, " 110  3  5 ", " 110  31  5 ", "material 2 table row 2: void ratio 31 is above 30 (line 11, card 110)"},
        {fourMaterials, " 118  4  1 ", " 118  .25  1 ",
         "material 3 table row 3: void ratio 0.25 is more than ten times off point 2's 6 (line 19, card 118)"},
        {fourMaterials, " 117  6  .05  .0000004 ", " 117  6  .05  .00004 ",
         "material 3 table row 2: permeability 0.00004 is more than 100 times off the line of points 1 and 3 "
         "(line 18, card 117)"},
        {sample, " 102  .8  2.5E-09  10  0  25  62.4  0 ", " 102  .8  2.5E-09  10  0  25  62.4  100 ", ""},
        {sample, " 127  1  .9  1.5 ", " 127  1  1.1  1.5 ",
         "desiccation: saturation at the desiccation limit 1.1 is above 1 (line 28, card 127)"},
        {sample, " 127  1  .9  1.5 ", " 127  1.5  .9  1.5 ",
         "desiccation: maximum evaporation efficiency 1.5 is above 1 (line 28, card 127)"},
        {sample, " 114  4.5  2.2  30  1 ", " 114  4.5  2.2  30  10 ",
         "desiccation: surface drainage efficiency 10 is above 1 (line 15, card 114)"},
        {sample, " 121  7.2  3.8 ", " 121  7.2  46 ",
         "month 7: rainfall 46 is above 33 feet (10 metres) a month (line 22, card 121)"},
        {sample, " 102  .8  2.5E-09  10  0  25  62.4  0 ", " 102  .8  2.5E-09  10  0  25  6.24  0 ",
         "incompressible foundation: unit weight of water 6.24 is neither 62.4 (feet, pounds) nor 9.81 "
         "(metres, kilonewtons) (line 3, card 102)"},
    };
    for (const auto& c : cases) {
        // An empty text stands for no warning at all. The case that sets the last value of card
        // 102 to 100 uses it, to show that this change alone raises nothing.
        const std::vector<std::string> expected =
            *c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{};
        EXPECT_EQ(described(withOneChange(c.file, c.from, c.to)), expected) << c.to;
    }
}

// The ratios are judged only where the file holds them as stored: with secondary compression.
TEST(Plausibility, RatiosWithSecondaryCompression) {
    const struct {
        const char* to;
        const char* warning;
    } cases[] = {
        {" 105  1  2.7  .4  .15 ", "material 1: ratio C-alpha/Cc 0.4 is outside 0.01 to 0.1 (line 6, card 105)"},
        {" 105  1  2.7  .04  .01 ", "material 1: ratio Cr/Cc 0.01 is outside 0.02 to 0.5 (line 6, card 105)"},
    };
    for (const auto& c : cases) {
        // Reading keeps the odd ratio although the sample has no secondary compression, so setting
        // the start pressure in memory is enough to bring the warning out. Each case moves one
        // ratio out of its range, 0.4 above 0.1 or 0.01 below 0.02, and leaves the other usual, so
        // one warning is expected.
        ProjectData data = withOneChange(fixturePath("sample.vrk"), " 105  1  2.7  .04  .15 ", c.to);
        EXPECT_EQ(described(data), std::vector<std::string>{}) << "without secondary compression: " << c.to;
        data.incompressibleFoundation.secondaryStartPressure = 100;
        EXPECT_EQ(described(data), std::vector<std::string>{c.warning}) << c.to;
    }
}

// A value the check refuses is a finding already; no rule doubts it on top.
TEST(Plausibility, AValueTheCheckRefusesIsNotWarnedOfAgain) {
    const struct {
        const char* name;
        std::function<void(ProjectData&)> change;
    } cases[] = {
        {"specific gravity 0", [](ProjectData& d) { d.materials[2].specificGravity = 0; }},
        {"specific gravity -2.65", [](ProjectData& d) { d.materials[2].specificGravity = -2.65f; }},
        {"specific gravity not a number", [](ProjectData& d) { d.materials[2].specificGravity = std::nanf(""); }},
        {"rainfall -46", [](ProjectData& d) { d.monthlyClimate.rainfall[7] = -46; }},
        {"efficiency infinite",
         [](ProjectData& d) { d.drainageEfficiency = std::numeric_limits<float>::infinity(); }},
        {"void ratio -31", [](ProjectData& d) { d.propertyTables[2][2].voidRatio = -31; }},
        // Nor are its neighbours doubted for it.
        {"a neighbour's void ratio infinite",
         [](ProjectData& d) { d.propertyTables[2][1].voidRatio = std::numeric_limits<float>::infinity(); }},
        {"a neighbour's permeability not a number",
         [](ProjectData& d) {
             // A third row gives row 2 a neighbour on both sides, which the permeability rule
             // needs for its line. The new void ratio 2 is close enough to row 2's 3 to raise
             // nothing itself, so only the missing number in row 1 is on trial.
             d.materials[2].tableRows = 3;
             d.propertyTables[2][3] = {2, 50, 1e-8f};
             d.propertyTables[2][1].permeability = std::nanf("");
         }},
    };
    for (const auto& c : cases) {
        ProjectData data = sampleProject();
        c.change(data);
        EXPECT_EQ(described(data), std::vector<std::string>{}) << c.name;
    }
}

TEST(Plausibility, TheClimateBoundIsInTheFilesSystem) {
    ProjectData data = sampleProject();
    data.monthlyClimate.evaporation[1] = 15;
    EXPECT_EQ(described(data), std::vector<std::string>{}) << "15 feet a month";
    // The same 15 is now taken as metres: below the bound of 33 feet, but above that of 10 metres.
    data.incompressibleFoundation.waterUnitWeight = 9.81f;
    // The project was built in memory and not read from a file, so the warning ends without a line
    // and card.
    EXPECT_EQ(described(data), std::vector<std::string>{"month 1: evaporation 15 is above 33 feet (10 metres) a month"});
}

TEST(Plausibility, FieldHelpSaysWhatIsUsual) {
    EXPECT_EQ(usualWords(FieldId::specificGravity), "Usual: 2.5 to 2.9 for mineral soils.");
    // A field without a usual range gives empty words, not a placeholder.
    EXPECT_EQ(usualWords(FieldId::title), "");
    // Looks at the first character, so a rule with an empty reason fails.
    for (const PlausibilityRule& rule : plausibilityRules()) EXPECT_NE(*rule.reason, '\0');
}

// Each system takes a narrow band around its weight, and the cases stand on both sides of the
// edges: 61.8 and 63.0 are still feet, 61.7 and 63.1 are not. The rounded 10.0 is outside the
// metres band, which holds 9.83, and an unset 0 belongs to neither.
TEST(UnitSystem, TheUnitWeightOfWaterTellsTheSystem) {
    const struct {
        float weight;
        UnitSystem system;
    } cases[] = {
        {62.4f, UnitSystem::feet},     {61.8f, UnitSystem::feet},       {63.0f, UnitSystem::feet},
        {61.7f, UnitSystem::unknown},  {63.1f, UnitSystem::unknown},    {9.81f, UnitSystem::metres},
        {9.79f, UnitSystem::metres},   {9.83f, UnitSystem::metres},     {9.78f, UnitSystem::unknown},
        {10.0f, UnitSystem::unknown},  {0, UnitSystem::unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(unitSystemOf(c.weight), c.system) << c.weight;
    // Given a project, the function goes by the unit weight of water stored in it.
    EXPECT_EQ(unitSystemOf(sampleProject()), UnitSystem::feet);
    EXPECT_EQ(unitInWords(UnitKind::stress, UnitSystem::feet), "pounds per square foot");
    EXPECT_EQ(unitSymbol(UnitKind::unitWeight, UnitSystem::metres), "kN/m³");
    // Without a known system or a unit there is nothing to name, and the plain functions return an
    // empty string.
    EXPECT_EQ(unitInWords(UnitKind::length, UnitSystem::unknown), "");
    EXPECT_EQ(unitInWords(UnitKind::none, UnitSystem::metres), "");
    EXPECT_EQ(shownUnitSymbol(UnitKind::stress, UnitSystem::metres), "kN/m²");
    // The shown variants offer both units when the system is unknown, so a field still has a
    // label. Time is in days whatever the system, and a value without a unit stays without one.
    EXPECT_EQ(shownUnitSymbol(UnitKind::stress, UnitSystem::unknown), "psf or kN/m²");
    EXPECT_EQ(shownUnitWords(UnitKind::length, UnitSystem::unknown), "feet or metres");
    EXPECT_EQ(shownUnitSymbol(UnitKind::time, UnitSystem::unknown), "days");
    EXPECT_EQ(shownUnitSymbol(UnitKind::none, UnitSystem::unknown), "");
}

}  // namespace
}  // namespace korvast
