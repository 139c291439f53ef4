/*
 * Tests the check that judges project data against its rules and reports a status and a list of
 * findings. Apart from the test on reset data, each test starts from testing::minimalValid(),
 * changes some values where it needs to, and compares what checkProjectData reports. The
 * parameterized cases first build a fuller base, show that it passes, and then break one rule
 * each. The other tests cover values that have no rule, the relaxed form, the order of findings,
 * and counts that are negative or too large. The status is passed in and updated, so its value
 * carries over from one call to the next within a test.
 */
#include "data/consistency_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "test_support.h"

namespace korvast {
namespace {

using testing::minimalValid;

// The status belongs to the caller and is not reset here. Because the check leaves a raised status
// standing, a second call with the same variable still shows the failure of the first, even if the
// data have become valid in between.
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

// The data are valid, so a check that simply stored its own result would overwrite fileOtherKind
// with fileOk. A reader can therefore run the check after it has raised the status itself and not
// lose that earlier result.
TEST(ConsistencyCheck, NeverLowersAStatus) {
    FileStatus status = fileOtherKind;
    checkProjectData(minimalValid(), status, false);
    EXPECT_EQ(status, fileOtherKind);
}

// One way to break valid data. spoil edits the data in place; item and field are the exact texts
// the single finding must carry, with item telling which layer, material, print time or month is
// meant.
struct RuleCase {
    const char* name;
    std::function<void(ProjectData&)> spoil;
    const char* item;
    const char* field;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// RuleCase. Without it a failing case would be listed as the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.item << ' ' << c.field; }

// The fixture holds no state of its own; it ties the test body below to the list of cases, and
// each case runs with a fresh ProjectData.
class ConsistencyRule : public ::testing::TestWithParam<RuleCase> {};

// Each case breaks one rule of otherwise valid data; the check must fail with
// exactly that finding.
TEST_P(ConsistencyRule, FailsWithItsFinding) {
    // Arrays are used from index 1 here, so a count of n means that entries 1 to n are in use and
    // entry 0 stays out of play.
    ProjectData data = minimalValid();
    // A foundation layer and material, a print time with fill, so every loop runs.
    data.foundationLayerCount = 1;
    // The thickness, the material id and the number of sub-layers. Material id 1 is the one given
    // to material 1 below.
    data.foundationLayers[1] = {10, 1, 4};
    data.foundationMaterialCount = 1;
    // Material 1 and its table are copied to place 2 before place 1 gets a new id. The order
    // matters: copying after the id is set would give both materials the id 1, and the fill would
    // no longer have a material with its own id.
    data.materials[2] = data.materials[1];
    data.propertyTables[2] = data.propertyTables[1];
    data.materials[1].materialId = 1;
    // Row 1 is the first dredged fill layer and the print times follow it, so three rows mean two
    // print times: row 2 is reported as "print time 1" and row 3 as "print time 2".
    data.printRowCount = 3;
    // The thickness of 1 makes this row place new fill, which brings its last three values (void
    // ratio, material id and sub-layers) under the check. With a thickness of 0 the three NewFill
    // cases would find nothing.
    data.fillSchedule[3] = {200, 1, 30, 5, 1, 6, 7, 2};
    FileStatus status = fileOk;
    // The base must pass before it is spoiled; otherwise a finding below could come from the setup
    // and not from the case. It also leaves the status at fileOk, so the fileUnusable expected
    // later is due to the spoiled value.
    ASSERT_TRUE(findingsOf(data, false, status).empty());

    GetParam().spoil(data);
    const std::vector<CheckFinding> findings = findingsOf(data, false, status);
    EXPECT_EQ(status, fileUnusable);
    // Exactly one finding shows that breaking one rule does not set off others. The assertion also
    // ends the test on an empty list, before findings[0] is read.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].item, GetParam().item);
    EXPECT_EQ(findings[0].field, GetParam().field);
}

// The name of each case becomes part of its test name, so GoogleTest needs the names to be unique
// and made of letters, digits and underscores. Many cases sit right beside a limit: month 0 and
// month 13 are both refused, while NaN shows that a value which compares false with everything
// still fails.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, ConsistencyRule,
    ::testing::Values(
        RuleCase{"BaseVoidRatio", [](ProjectData& d) { d.incompressibleFoundation.voidRatio = -1; },
                 "incompressible foundation", "voidRatio"},
        RuleCase{"BasePermeability", [](ProjectData& d) { d.incompressibleFoundation.permeability = -1E-9f; },
                 "incompressible foundation", "permeability"},
        RuleCase{"BaseDrainagePath",
                 [](ProjectData& d) { d.incompressibleFoundation.drainagePathLength = -2; },
                 "incompressible foundation", "drainagePathLength"},
        RuleCase{"WaterUnitWeight", [](ProjectData& d) { d.incompressibleFoundation.waterUnitWeight = 0; },
                 "incompressible foundation", "waterUnitWeight"},
        RuleCase{"SecondaryStart",
                 [](ProjectData& d) { d.incompressibleFoundation.secondaryStartPressure = -1; },
                 "incompressible foundation", "secondaryStartPressure"},
        RuleCase{"NoFillMaterial",
                 [](ProjectData& d) {
                     // The two counts move together: the base has one foundation and one fill
                     // material, and 2 + 0 keeps the total at two. Both materials are thus still
                     // in use and valid, and the missing fill material is the one rule broken.
                     d.fillMaterialCount = 0;
                     d.foundationMaterialCount = 2;
                 },
                 "materials", "fillMaterialCount"},
        RuleCase{"LayerThickness", [](ProjectData& d) { d.foundationLayers[1].thickness = 0; },
                 "foundation layer 1", "thickness"},
        RuleCase{"LayerMaterialNotWhole", [](ProjectData& d) { d.foundationLayers[1].materialId = 1.5f; },
                 "foundation layer 1", "materialId"},
        RuleCase{"LayerSubLayers", [](ProjectData& d) { d.foundationLayers[1].subLayers = 0; },
                 "foundation layer 1", "subLayers"},
        RuleCase{"MaterialIdNotWhole", [](ProjectData& d) { d.materials[2].materialId = 2.5f; }, "material 2",
                 "materialId"},
        RuleCase{"SpecificGravity", [](ProjectData& d) { d.materials[2].specificGravity = 0; }, "material 2",
                 "specificGravity"},
        RuleCase{"AlphaRatio", [](ProjectData& d) { d.materials[1].alphaRatio = 0; }, "material 1",
                 "alphaRatio"},
        RuleCase{"RecompressionRatio", [](ProjectData& d) { d.materials[1].recompressionRatio = -1; },
                 "material 1", "recompressionRatio"},
        RuleCase{"TableRowsZero", [](ProjectData& d) { d.materials[2].tableRows = 0; }, "material 2",
                 "tableRows"},
        RuleCase{"TableVoidRatio", [](ProjectData& d) { d.propertyTables[2][1].voidRatio = -1; },
                 "material 2 table row 1", "voidRatio"},
        RuleCase{"TableStress", [](ProjectData& d) { d.propertyTables[1][1].effectiveStress = -1; },
                 "material 1 table row 1", "effectiveStress"},
        RuleCase{"TablePermeability", [](ProjectData& d) { d.propertyTables[1][1].permeability = -1; },
                 "material 1 table row 1", "permeability"},
        RuleCase{"NoPrintTime", [](ProjectData& d) { d.printRowCount = 1; }, "print times", "printRowCount"},
        RuleCase{"FirstFillThickness", [](ProjectData& d) { d.fillSchedule[1].thickness = 0; },
                 "first dredged fill layer", "thickness"},
        RuleCase{"FirstFillPeriods", [](ProjectData& d) { d.fillSchedule[1].desiccationStartPeriods = 0.5f; },
                 "first dredged fill layer", "desiccationStartPeriods"},
        RuleCase{"FirstFillMonthZero", [](ProjectData& d) { d.fillSchedule[1].desiccationStartMonth = 0; },
                 "first dredged fill layer", "desiccationStartMonth"},
        RuleCase{"FirstFillVoidRatio", [](ProjectData& d) { d.fillSchedule[1].initialVoidRatio = -1; },
                 "first dredged fill layer", "initialVoidRatio"},
        RuleCase{"FirstFillMaterial", [](ProjectData& d) { d.fillSchedule[1].materialId = 0; },
                 "first dredged fill layer", "materialId"},
        RuleCase{"FirstFillSubLayers", [](ProjectData& d) { d.fillSchedule[1].subLayers = 2.5f; },
                 "first dredged fill layer", "subLayers"},
        RuleCase{"PrintTimeNotWhole", [](ProjectData& d) { d.fillSchedule[2].printTime = 100.5f; },
                 "print time 1", "printTime"},
        RuleCase{"PrintTimeThickness", [](ProjectData& d) { d.fillSchedule[2].thickness = -1; },
                 "print time 1", "thickness"},
        RuleCase{"PrintTimePeriods", [](ProjectData& d) { d.fillSchedule[3].desiccationStartPeriods = 0; },
                 "print time 2", "desiccationStartPeriods"},
        RuleCase{"PrintTimeMonth13", [](ProjectData& d) { d.fillSchedule[2].desiccationStartMonth = 13; },
                 "print time 1", "desiccationStartMonth"},
        RuleCase{"PrintTimeMonthHalf", [](ProjectData& d) { d.fillSchedule[3].desiccationStartMonth = 6.5f; },
                 "print time 2", "desiccationStartMonth"},
        RuleCase{"NewFillVoidRatio", [](ProjectData& d) { d.fillSchedule[3].initialVoidRatio = -1; },
                 "print time 2", "initialVoidRatio"},
        RuleCase{"NewFillMaterial", [](ProjectData& d) { d.fillSchedule[3].materialId = 7.5f; },
                 "print time 2", "materialId"},
        RuleCase{"NewFillSubLayers", [](ProjectData& d) { d.fillSchedule[3].subLayers = 0; }, "print time 2",
                 "subLayers"},
        RuleCase{"DesiccationLimit", [](ProjectData& d) { d.desiccationLimit = 0; }, "desiccation",
                 "desiccationLimit"},
        RuleCase{"ShrinkageLimit", [](ProjectData& d) { d.shrinkageLimit = -1; }, "desiccation",
                 "shrinkageLimit"},
        RuleCase{"PeriodsPerMonth", [](ProjectData& d) { d.periodsPerMonth = 0; }, "desiccation",
                 "periodsPerMonth"},
        RuleCase{"DrainageEfficiency", [](ProjectData& d) { d.drainageEfficiency = 0; }, "desiccation",
                 "drainageEfficiency"},
        RuleCase{"Evaporation", [](ProjectData& d) { d.monthlyClimate.evaporation[6] = -0.1f; }, "month 6",
                 "evaporation"},
        RuleCase{"Rainfall", [](ProjectData& d) { d.monthlyClimate.rainfall[12] = -1; }, "month 12",
                 "rainfall"},
        RuleCase{"EvaporationEfficiency", [](ProjectData& d) { d.evaporationEfficiency = 0; }, "desiccation",
                 "evaporationEfficiency"},
        RuleCase{"Saturation", [](ProjectData& d) { d.saturationAtDesiccationLimit = 0; }, "desiccation",
                 "saturationAtDesiccationLimit"},
        RuleCase{"SecondStageDepth", [](ProjectData& d) { d.secondStageDepth = 0; }, "desiccation",
                 "secondStageDepth"},
        RuleCase{"NotANumber", [](ProjectData& d) { d.materials[1].specificGravity = NAN; }, "material 1",
                 "specificGravity"}),
    [](const auto& info) { return info.param.name; });

// The counterpart of the rule cases: it pins down where the check must stay silent. A new rule on
// one of these values would make this test fail, and could also make files that open today
// unreadable.
TEST(ConsistencyCheck, UntestedValuesMayHoldAnything) {
    ProjectData data = minimalValid();
    // Zero passes here while -1 fails in the BaseVoidRatio case, so the limit is "not below zero".
    // The same holds for the permeability on the next line.
    data.incompressibleFoundation.voidRatio = 0;  // the form refuses it; the check does not
    data.incompressibleFoundation.permeability = 0;
    data.incompressibleFoundation.topElevation = -50;
    // Row 1 describes the first fill layer and is not a print time, so its print option and print
    // time may be negative, unlike the print times from row 2 on, which have rules of their own.
    data.fillSchedule[1].printOption = -3;
    data.fillSchedule[1].printTime = -1;
    data.fillSchedule[2] = {100, 0, 20, 12, 9, -1, -2.5f, 0};  // no fill: columns 6 to 8 untested
    data.materials[1].tableRows = 0.5f;                        // not tested for being whole; no row in use
    // The same -1 fails in the TableVoidRatio case, where the row is in use. Here the table has
    // 0.5 rows, so row 1 lies beyond its end and is not looked at.
    data.propertyTables[1][1].voidRatio = -1;
    data.title.clear();
    FileStatus status = fileOk;
    EXPECT_TRUE(findingsOf(data, false, status).empty());
    EXPECT_EQ(status, fileOk);
}

// The data hold a sub-layer count of 0 in three places: a foundation layer, the first fill layer
// and a print time that places fill. The relaxed form must pass all three, the full form must
// report all three and nothing else.
TEST(ConsistencyCheck, TheRelaxedFormSkipsOnlyTheSubLayerCounts) {
    ProjectData data = minimalValid();
    data.foundationLayerCount = 1;
    data.foundationLayers[1] = {10, 1, 0};
    data.fillSchedule[1].subLayers = 0;
    data.printRowCount = 3;
    data.fillSchedule[3] = {200, 1, 30, 5, 1, 6, 7, 0};
    FileStatus status = fileOk;
    EXPECT_TRUE(findingsOf(data, true, status).empty());
    EXPECT_EQ(status, fileOk);

    // The status is still fileOk from the relaxed call, so the fileUnusable expected next is the
    // result of the full check alone.
    const std::vector<CheckFinding> full = findingsOf(data, false, status);
    EXPECT_EQ(status, fileUnusable);
    ASSERT_EQ(full.size(), 3u);
    for (const CheckFinding& finding : full) EXPECT_EQ(finding.field, "subLayers");

    // A thickness of 0 is valid for a print time; the row then places no fill. That leaves month 0
    // in the first fill layer as the one finding, which proves that the relaxed form does not skip
    // that row altogether.
    data.fillSchedule[3].thickness = 0;  // the relaxed form still tests the rest
    data.fillSchedule[1].desiccationStartMonth = 0;
    // The full check above left fileUnusable behind, and the check does not lower a status.
    // Without this reset the expectation below would hold whatever the relaxed check did.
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
    // Findings come in the order of the rules, from the options to the desiccation data. With all
    // counts at 0 no layer, material or table is visited, so the missing print times follow
    // directly after the missing fill material.
    EXPECT_EQ(findings.front().field, "continuationOption");
    EXPECT_EQ(findings[1].field, "executionOption");
    EXPECT_EQ(findings[2].field, "waterUnitWeight");
    EXPECT_EQ(findings[3].field, "fillMaterialCount");
    EXPECT_EQ(findings[4].field, "printRowCount");
    EXPECT_EQ(findings.back().field, "secondStageDepth");
    // The description is put together from the item, a wording for the field, the value found and
    // the rule that it breaks, so a change to one of these texts shows up here.
    EXPECT_EQ(describeFinding(findings[3]),
              "materials: number of dredged fill materials is 0, must be greater than 0");
}

TEST(ConsistencyCheck, NegativeCountsRunNoLoopAndCountsAboveCapacityFailSafely) {
    ProjectData data = minimalValid();
    // A negative count is not a failure: a loop from 1 to -4 has nothing to visit. For materials
    // the sum of both counts decides, here -1 + 2 = 1.
    data.foundationLayerCount = -4;
    data.foundationMaterialCount = -1;
    data.fillMaterialCount = 2;  // materials 1 to 1
    FileStatus status = fileOk;
    EXPECT_TRUE(findingsOf(data, false, status).empty());

    // Starting again from valid data drops the negative counts. Each of the next four counts is
    // larger than its array, so the check has to report it and must not loop up to it; tableRows
    // is a float, hence a value as large as 1E9.
    data = minimalValid();
    data.foundationLayerCount = 500;
    data.fillMaterialCount = 31;
    data.materials[1].tableRows = 1E9f;
    data.printRowCount = 32767;
    std::vector<CheckFinding> findings = findingsOf(data, true, status);
    EXPECT_EQ(status, fileUnusable);
    // Looks for a finding whose rule begins with "at most"; rfind with position 0 tests the start
    // of the text and nothing further on. This tells a capacity failure from another failure of
    // the same field, and further findings may stand in the list.
    const auto has = [&](const std::string& item, const std::string& field) {
        for (const CheckFinding& f : findings) {
            if (f.item == item && f.field == field && f.rule.rfind("at most", 0) == 0) return true;
        }
        return false;
    };
    EXPECT_TRUE(has("foundation layers", "foundationLayerCount"));
    EXPECT_TRUE(has("materials", "foundationMaterialCount + fillMaterialCount"));
    EXPECT_TRUE(has("material 1", "tableRows"));
    EXPECT_TRUE(has("print times", "printRowCount"));
}

}  // namespace
}  // namespace korvast
