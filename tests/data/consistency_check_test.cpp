/*
 * Tests the rules that decide whether project data may be used, and how a broken rule is reported.
 * Most tests start from minimalValid, which passes, change a few values, run checkProjectData and
 * compare the status and the list of findings. The status goes in as well as out, so it has to be
 * fileOk before a run whose result is to count. A table covers single broken rules; the tests
 * after it cover untested values, the relaxed form, the order of findings, and counts that are
 * negative or beyond capacity.
 */
#include "data/consistency_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "data/file_formats.h"
#include "test_support.h"

namespace korvast {
namespace {

using testing::minimalValid;

// The check raises the status on a failure and leaves it alone otherwise, so the caller sets it
// first. Mind the order: relaxed comes before status here and after it in checkProjectData.
std::vector<CheckFinding> findingsOf(const ProjectData& data, bool relaxed, FileStatus& status) {
    std::vector<CheckFinding> findings;
    checkProjectData(data, status, relaxed, &findings);
    return findings;
}

TEST(ConsistencyCheck, TheLeastValidDataPass) {
    FileStatus status = fileOk;
    EXPECT_TRUE(findingsOf(minimalValid(), false, status).empty());
    EXPECT_EQ(status, fileOk);
}

// The data are valid, so the check has nothing to add; a refusal set by an earlier step must come
// through, or it would turn into success.
TEST(ConsistencyCheck, NeverLowersAStatus) {
    FileStatus status = fileOtherKind;
    checkProjectData(minimalValid(), status, false);
    EXPECT_EQ(status, fileOtherKind);
}

// One broken rule: spoil changes valid data in place, item names the layer, material, row or month
// the finding must give, and field the value within it.
struct RuleCase {
    const char* name;
    std::function<void(ProjectData&)> spoil;
    const char* item;
    FieldId field;
};

void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.item << ' ' << fieldName(c.field); }

class ConsistencyRule : public ::testing::TestWithParam<RuleCase> {};

// Each case breaks one rule of otherwise valid data; the check must fail with
// exactly that finding.
TEST_P(ConsistencyRule, FailsWithItsFinding) {
    ProjectData data = minimalValid();
    // A foundation layer and material, a print time with fill, so every loop runs.
    data.foundationLayerCount = 1;
    data.foundationLayers[1] = {10, 1, 4};
    data.foundationMaterialCount = 1;
    // Foundation materials are numbered first, so the fill material moves to place 2 and place 1
    // becomes the foundation's. The copy must come before place 1 gets its new id: material 2
    // keeps id 7, which schedule row 3 names, and layer 1 names id 1.
    data.materials[2] = data.materials[1];
    data.propertyTables[2] = data.propertyTables[1];
    data.materials[1].materialId = 1;
    // Row 1 of the schedule is the first dredged fill layer, so a count of 3 gives print times 1
    // and 2 in rows 2 and 3. Row 3 has a thickness of 1, which puts its void ratio, material and
    // sub-layers under test too.
    data.printRowCount = 3;
    data.fillSchedule[3] = {200, 1, 30, 5, 1, 6, 7, 2};
    FileStatus status = fileOk;
    // Proves the data valid before anything is spoiled; otherwise a finding below could stem from
    // the set-up.
    ASSERT_TRUE(findingsOf(data, false, status).empty());

    GetParam().spoil(data);
    const std::vector<CheckFinding> findings = findingsOf(data, false, status);
    EXPECT_EQ(status, fileUnusable);
    // Exactly one finding also shows that a bad value sets off no follow-on failures in other
    // rules.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].item, GetParam().item);
    EXPECT_EQ(findings[0].field, GetParam().field);
}

// The numbers in the items follow the input and not the arrays: a change to fillSchedule[2] is
// reported as print time 1, one to fillSchedule[3] as print time 2. Months 0 and 13 lie just
// outside the year, and 1.5 or 6.5 stand where a whole number is needed. NAN has its own case
// because ordered comparisons with it are false, so a test for value <= 0 would let it pass.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, ConsistencyRule,
    ::testing::Values(
        RuleCase{"BaseVoidRatio", [](ProjectData& d) { d.incompressibleFoundation.voidRatio = -1; },
                 "incompressible foundation", FieldId::foundationVoidRatio},
        RuleCase{"BasePermeability", [](ProjectData& d) { d.incompressibleFoundation.permeability = -1E-9f; },
                 "incompressible foundation", FieldId::foundationPermeability},
        RuleCase{"BaseDrainagePath",
                 [](ProjectData& d) { d.incompressibleFoundation.drainagePathLength = -2; },
                 "incompressible foundation", FieldId::drainagePathLength},
        RuleCase{"WaterUnitWeight", [](ProjectData& d) { d.incompressibleFoundation.waterUnitWeight = 0; },
                 "incompressible foundation", FieldId::waterUnitWeight},
        RuleCase{"SecondaryStart",
                 [](ProjectData& d) { d.incompressibleFoundation.secondaryStartPressure = -1; },
                 "incompressible foundation", FieldId::secondaryStartPressure},
        RuleCase{"NoFillMaterial",
                 [](ProjectData& d) {
                     // The total stays at 2, so both materials are still looked at and stay valid;
                     // the lack of a fill material is then the one thing wrong.
                     d.fillMaterialCount = 0;
                     d.foundationMaterialCount = 2;
                 },
                 "materials", FieldId::fillMaterialCount},
        RuleCase{"LayerThickness", [](ProjectData& d) { d.foundationLayers[1].thickness = 0; },
                 "foundation layer 1", FieldId::layerThickness},
        RuleCase{"LayerMaterialNotWhole", [](ProjectData& d) { d.foundationLayers[1].materialId = 1.5f; },
                 "foundation layer 1", FieldId::layerMaterialId},
        RuleCase{"LayerSubLayers", [](ProjectData& d) { d.foundationLayers[1].subLayers = 0; },
                 "foundation layer 1", FieldId::layerSubLayers},
        RuleCase{"MaterialIdNotWhole", [](ProjectData& d) { d.materials[2].materialId = 2.5f; }, "material 2",
                 FieldId::materialId},
        RuleCase{"SpecificGravity", [](ProjectData& d) { d.materials[2].specificGravity = 0; }, "material 2",
                 FieldId::specificGravity},
        RuleCase{"AlphaRatio", [](ProjectData& d) { d.materials[1].alphaRatio = 0; }, "material 1",
                 FieldId::alphaRatio},
        RuleCase{"RecompressionRatio", [](ProjectData& d) { d.materials[1].recompressionRatio = -1; },
                 "material 1", FieldId::recompressionRatio},
        RuleCase{"TableRowsZero", [](ProjectData& d) { d.materials[2].tableRows = 0; }, "material 2",
                 FieldId::tableRows},
        RuleCase{"TableVoidRatio", [](ProjectData& d) { d.propertyTables[2][1].voidRatio = -1; },
                 "material 2 table row 1", FieldId::pointVoidRatio},
        RuleCase{"TableStress", [](ProjectData& d) { d.propertyTables[1][1].effectiveStress = -1; },
                 "material 1 table row 1", FieldId::pointEffectiveStress},
        RuleCase{"TablePermeability", [](ProjectData& d) { d.propertyTables[1][1].permeability = -1; },
                 "material 1 table row 1", FieldId::pointPermeability},
        RuleCase{"NoPrintTime", [](ProjectData& d) { d.printRowCount = 1; }, "print times",
                 FieldId::printRowCount},
        RuleCase{"FirstFillThickness", [](ProjectData& d) { d.fillSchedule[1].thickness = 0; },
                 "first dredged fill layer", FieldId::fillThickness},
        RuleCase{"FirstFillPeriods", [](ProjectData& d) { d.fillSchedule[1].desiccationStartPeriods = 0.5f; },
                 "first dredged fill layer", FieldId::desiccationStartPeriods},
        RuleCase{"FirstFillMonthZero", [](ProjectData& d) { d.fillSchedule[1].desiccationStartMonth = 0; },
                 "first dredged fill layer", FieldId::desiccationStartMonth},
        RuleCase{"FirstFillVoidRatio", [](ProjectData& d) { d.fillSchedule[1].initialVoidRatio = -1; },
                 "first dredged fill layer", FieldId::initialVoidRatio},
        RuleCase{"FirstFillMaterial", [](ProjectData& d) { d.fillSchedule[1].materialId = 0; },
                 "first dredged fill layer", FieldId::fillMaterialId},
        RuleCase{"FirstFillSubLayers", [](ProjectData& d) { d.fillSchedule[1].subLayers = 2.5f; },
                 "first dredged fill layer", FieldId::fillSubLayers},
        RuleCase{"PrintTimeNotWhole", [](ProjectData& d) { d.fillSchedule[2].printTime = 100.5f; },
                 "print time 1", FieldId::printTime},
        RuleCase{"PrintTimeThickness", [](ProjectData& d) { d.fillSchedule[2].thickness = -1; },
                 "print time 1", FieldId::fillThickness},
        RuleCase{"PrintTimePeriods", [](ProjectData& d) { d.fillSchedule[3].desiccationStartPeriods = 0; },
                 "print time 2", FieldId::desiccationStartPeriods},
        RuleCase{"PrintTimeMonth13", [](ProjectData& d) { d.fillSchedule[2].desiccationStartMonth = 13; },
                 "print time 1", FieldId::desiccationStartMonth},
        RuleCase{"PrintTimeMonthHalf", [](ProjectData& d) { d.fillSchedule[3].desiccationStartMonth = 6.5f; },
                 "print time 2", FieldId::desiccationStartMonth},
        RuleCase{"NewFillVoidRatio", [](ProjectData& d) { d.fillSchedule[3].initialVoidRatio = -1; },
                 "print time 2", FieldId::initialVoidRatio},
        RuleCase{"NewFillMaterial", [](ProjectData& d) { d.fillSchedule[3].materialId = 7.5f; },
                 "print time 2", FieldId::fillMaterialId},
        RuleCase{"NewFillSubLayers", [](ProjectData& d) { d.fillSchedule[3].subLayers = 0; }, "print time 2",
                 FieldId::fillSubLayers},
        RuleCase{"DesiccationLimit", [](ProjectData& d) { d.desiccationLimit = 0; }, "desiccation",
                 FieldId::desiccationLimit},
        RuleCase{"ShrinkageLimit", [](ProjectData& d) { d.shrinkageLimit = -1; }, "desiccation",
                 FieldId::shrinkageLimit},
        RuleCase{"PeriodsPerMonth", [](ProjectData& d) { d.periodsPerMonth = 0; }, "desiccation",
                 FieldId::periodsPerMonth},
        RuleCase{"DrainageEfficiency", [](ProjectData& d) { d.drainageEfficiency = 0; }, "desiccation",
                 FieldId::drainageEfficiency},
        RuleCase{"Evaporation", [](ProjectData& d) { d.monthlyClimate.evaporation[6] = -0.1f; }, "month 6",
                 FieldId::evaporation},
        RuleCase{"Rainfall", [](ProjectData& d) { d.monthlyClimate.rainfall[12] = -1; }, "month 12",
                 FieldId::rainfall},
        RuleCase{"EvaporationEfficiency", [](ProjectData& d) { d.evaporationEfficiency = 0; }, "desiccation",
                 FieldId::evaporationEfficiency},
        RuleCase{"Saturation", [](ProjectData& d) { d.saturationAtDesiccationLimit = 0; }, "desiccation",
                 FieldId::saturationAtDesiccationLimit},
        RuleCase{"SecondStageDepth", [](ProjectData& d) { d.secondStageDepth = 0; }, "desiccation",
                 FieldId::secondStageDepth},
        RuleCase{"NotANumber", [](ProjectData& d) { d.materials[1].specificGravity = NAN; }, "material 1",
                 FieldId::specificGravity}),
    [](const auto& info) { return info.param.name; });

// A value that fails its own rule leads to the form its catalogue entry names,
// the schedule's row 1 being the first dredged fill layer's; so two forms can
// share a card whatever places their values take.
TEST(ConsistencyCheck, AFindingLeadsToTheFormTheCatalogueNames) {
    const ProjectData valid = minimalValid();
    int judged = 0;
    for (const FieldAt at : fileFields(FileKind::data, valid)) {
        const FieldEntry& entry = fieldEntry(at.id);
        if (entry.rule.rule == ValueRule::none) continue;
        SCOPED_TRACE(entry.name);
        ProjectData data = valid;
        // NAN lies in no range and is no whole number, so one value serves for the different rules
        // and no field needs a bad value of its own.
        setFieldValue(data, at, NAN);
        FileStatus status = fileOk;
        const std::vector<CheckFinding> findings = findingsOf(data, false, status);
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_EQ(findings[0].field, at.id);
        // Schedule rows share one card type, but row 1 is entered with the first fill layer. For
        // index 1 the expected group is therefore firstFillLayer; for index 2, which is print time
        // 1, it is the catalogue's own form.
        const bool firstFill = entry.dataCard == DataCard::printTime && at.index == 1;
        EXPECT_EQ(findings[0].group, firstFill ? InputGroup::firstFillLayer : entry.form);
        EXPECT_EQ(findings[0].number, at.index);
        ++judged;
    }
    // Guards against a loop that passes over nearly all fields and so succeeds without testing
    // anything.
    EXPECT_GT(judged, 25);
}

TEST(ConsistencyCheck, UntestedValuesMayHoldAnything) {
    ProjectData data = minimalValid();
    data.incompressibleFoundation.voidRatio = 0;  // the form refuses it; the check does not
    data.incompressibleFoundation.permeability = 0;
    data.incompressibleFoundation.topElevation = -50;
    data.fillSchedule[1].printOption = -3;
    data.fillSchedule[1].printTime = -1;
    data.fillSchedule[2] = {100, 0, 20, 12, 9, -1, -2.5f, 0};  // no fill: columns 6 to 8 untested
    data.materials[1].tableRows = 0.5f;                        // not tested for being whole; no row in use
    // Row 1 lies beyond the half row in use, so this -1 is not looked at; in a table that uses the
    // row it is a failure, as the TableVoidRatio case shows.
    data.propertyTables[1][1].voidRatio = -1;
    data.title.clear();
    FileStatus status = fileOk;
    EXPECT_TRUE(findingsOf(data, false, status).empty());
    EXPECT_EQ(status, fileOk);
}

TEST(ConsistencyCheck, TheRelaxedFormSkipsOnlyTheSubLayerCounts) {
    // Three sub-layer counts of 0 are planted: in foundation layer 1, in the first fill layer and
    // in schedule row 3, which has fill. The relaxed form finds none of them, the full form all
    // three.
    ProjectData data = minimalValid();
    data.foundationLayerCount = 1;
    data.foundationLayers[1] = {10, 1, 0};
    data.fillSchedule[1].subLayers = 0;
    data.printRowCount = 3;
    data.fillSchedule[3] = {200, 1, 30, 5, 1, 6, 7, 0};
    FileStatus status = fileOk;
    EXPECT_TRUE(findingsOf(data, true, status).empty());
    EXPECT_EQ(status, fileOk);

    const std::vector<CheckFinding> full = findingsOf(data, false, status);
    EXPECT_EQ(status, fileUnusable);
    ASSERT_EQ(full.size(), 3u);
    for (const CheckFinding& finding : full)
        EXPECT_TRUE(finding.field == FieldId::layerSubLayers || finding.field == FieldId::fillSubLayers);

    data.fillSchedule[3].thickness = 0;  // the relaxed form still tests the rest
    // With no fill in row 3 its columns 6 to 8 drop out, so month 0 is the one failure left for
    // the relaxed form.
    data.fillSchedule[1].desiccationStartMonth = 0;
    // The full check left fileUnusable and no later check lowers a status; without the reset the
    // last expectation would prove nothing.
    status = fileOk;
    EXPECT_EQ(findingsOf(data, true, status).size(), 1u);
    EXPECT_EQ(status, fileUnusable);
}

TEST(ConsistencyCheck, ListsEveryFailureInRuleOrder) {
    ProjectData data;  // as after a reset
    FileStatus status = fileOk;
    const std::vector<CheckFinding> findings = findingsOf(data, false, status);
    EXPECT_EQ(status, fileUnusable);
    ASSERT_GE(findings.size(), 4u);
    EXPECT_EQ(findings.front().field, FieldId::continuationOption);
    EXPECT_EQ(findings[1].field, FieldId::executionOption);
    EXPECT_EQ(findings[2].field, FieldId::waterUnitWeight);
    EXPECT_EQ(findings[3].field, FieldId::fillMaterialCount);
    EXPECT_EQ(findings[4].field, FieldId::printRowCount);
    EXPECT_EQ(findings.back().field, FieldId::secondStageDepth);
    EXPECT_EQ(describeFinding(findings[3]),
              "materials: number of dredged fill materials is 0, must be greater than 0");
}

TEST(ConsistencyCheck, NegativeCountsRunNoLoopAndCountsAboveCapacityFailSafely) {
    ProjectData data = minimalValid();
    // A count below zero passes and gives its loop nothing to do. The material total is -1 + 2 =
    // 1, so the one valid material is checked and place 2 is not reached.
    data.foundationLayerCount = -4;
    data.foundationMaterialCount = -1;
    data.fillMaterialCount = 2;  // materials 1 to 1
    FileStatus status = fileOk;
    EXPECT_TRUE(findingsOf(data, false, status).empty());

    data = minimalValid();
    // Each count exceeds its capacity: 500 layers against 100, 31 materials against 30, 1E9 table
    // rows against 60, and 32767, the largest 16-bit integer, for the schedule. The check must
    // report the count without walking that many entries.
    data.foundationLayerCount = 500;
    data.fillMaterialCount = 31;
    data.materials[1].tableRows = 1E9f;
    data.printRowCount = 32767;
    std::vector<CheckFinding> findings = findingsOf(data, true, status);
    EXPECT_EQ(status, fileUnusable);
    // Searches instead of comparing positions, because other findings may stand between these.
    // rfind with start 0 can match only at the beginning, so the rule text has to open with "at
    // most".
    const auto has = [&](const std::string& item, FieldId field) {
        for (const CheckFinding& f : findings) {
            if (f.item == item && f.field == field && f.rule.rfind("at most", 0) == 0) return true;
        }
        return false;
    };
    EXPECT_TRUE(has("foundation layers", FieldId::foundationLayerCount));
    EXPECT_TRUE(has("materials", FieldId::fillMaterialCount));
    EXPECT_TRUE(has("material 1", FieldId::tableRows));
    EXPECT_TRUE(has("print times", FieldId::printRowCount));
}

TEST(ConsistencyCheck, TooManyMaterialsTogetherNameTheFoundationCountWithItsRoom) {
    ProjectData data = minimalValid();
    // 25 + 6 = 31 is one more than the 30 materials there is room for. Neither count is too large
    // by itself, so the message names the foundation count and the room the fill materials leave:
    // 30 - 6 = 24.
    data.foundationMaterialCount = 25;
    data.fillMaterialCount = 6;
    FileStatus status = fileOk;
    const std::vector<CheckFinding> findings = findingsOf(data, true, status);
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(describeFinding(findings.front()),
              "materials: number of compressible foundation materials is 25, must be at most 24 beside the 6 "
              "dredged fill materials");
}

}  // namespace
}  // namespace korvast
