// Findings: where a value came from, what a save would refuse, and what a
// refused file looks like to the other readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "data/field_catalogue.h"
#include "data/file_formats.h"
#include "data/file_kind.h"
#include "data/save_findings.h"
#include "test_support.h"

namespace korvast {
namespace {

using testing::fixturePath;
using testing::readBytes;

// The sample with one piece of text replaced.
std::string spoiledSample(const std::string& from, const std::string& to) {
    // The patterns passed in carry the blanks around their numbers, so that they match a whole run
    // of values and not part of a longer one.
    return testing::replacedOnce(readBytes(fixturePath("sample.vrk")), from, to);
}

// Each case spoils a single value, so the first finding must be about that value, and its line and
// card can be compared with known places.
TEST(ValueOrigins, AFindingNamesTheLineAndCardItsValueCameFrom) {
    const struct {
        const char* from;
        const char* to;
        FieldId field;
        int line;
        long card;
    } cases[] = {
        {" 108  2  2.65 ", " 108  2  0 ", FieldId::specificGravity, 9, 108},
        {" 120  6.6  3.9 ", " 120  6.6  -1 ", FieldId::rainfall, 21, 120},
        {" 114  4.5  2.2  30 ", " 114  4.5  2.2  0 ", FieldId::periodsPerMonth, 15, 114},
        {" 112  5  30  6 ", " 112  5  30  13 ", FieldId::desiccationStartMonth, 13, 112},
        // A value on a line of its own still belongs to the card of its group.
        {" 127  1  .9  1.5 ", " 127  1  .9\r\n0 ", FieldId::secondStageDepth, 29, 127},
    };
    for (const auto& c : cases) {
        // Fresh data, status and report for each case, so no finding or place is carried over from
        // the one before.
        ProjectData data;
        FileStatus status = fileOk;
        FileReport report;
        readText(FileKind::data, data, spoiledSample(c.from, c.to), status, &report);
        EXPECT_EQ(status, fileUnusable) << fieldName(c.field);
        // Has to be fatal, since front() on an empty list is undefined.
        ASSERT_FALSE(report.findings.empty()) << fieldName(c.field) << ": " << report.problem;
        const CheckFinding& finding = report.findings.front();
        EXPECT_EQ(finding.field, c.field);
        EXPECT_EQ(finding.line, c.line) << fieldName(c.field);
        EXPECT_EQ(finding.card, c.card) << fieldName(c.field);
        EXPECT_NE(describeFinding(finding).find("(line " + std::to_string(c.line) + ", card " +
                                                std::to_string(c.card) + ")"),
                  std::string::npos)
            << describeFinding(finding);
    }
}

// Values spoiled together, read in an order other than the data hold them: each
// finding names its own place, in the reading and in a later check of a copy.
TEST(ValueOrigins, ManyFindingsOfOneReadingEachNameTheirOwnPlace) {
    std::string text = readBytes(fixturePath("sample.vrk"));
    // Only the first entry spells out std::pair; the type of the list is deduced from it and the
    // other braces follow.
    for (const auto& [from, to] : {std::pair{" 108  2  2.65 ", " 108  2  0 "},
                                   {" 109  8 ", " 109  -8 "},
                                   {" 114  4.5  2.2  30 ", " 114  4.5  2.2  0 "},
                                   {" 120  6.6  3.9 ", " 120  6.6  -1 "},
                                   {" 127  1  .9  1.5 ", " 127  1  .9  0 "}}) {
        text.replace(text.find(from), std::string(from).size(), to);
    }
    const struct {
        FieldId field;
        int line;
        long card;
    } places[] = {{FieldId::specificGravity, 9, 108},
                  {FieldId::pointVoidRatio, 10, 109},
                  {FieldId::periodsPerMonth, 15, 114},
                  {FieldId::rainfall, 21, 120},
                  {FieldId::secondStageDepth, 28, 127}};
    ProjectData data;
    FileStatus status = fileOk;
    FileReport report;
    readText(FileKind::data, data, text, status, &report);
    // The places must travel with the data when they are copied, as the second list of findings is
    // made from this copy alone.
    const ProjectData copy = data;
    for (const std::vector<CheckFinding>& findings : {report.findings, findingsBeforeSave(copy)}) {
        // Equal counts together with a match for every field below mean that there are no extra
        // findings.
        ASSERT_EQ(findings.size(), std::size(places));
        for (const auto& place : places) {
            // Looked up by field, so the test doesn't depend on the order in which findings are
            // listed.
            const auto finding = std::find_if(findings.begin(), findings.end(),
                                              [&](const CheckFinding& f) { return f.field == place.field; });
            ASSERT_NE(finding, findings.end()) << fieldName(place.field);
            EXPECT_EQ(finding->line, place.line) << fieldName(place.field);
            EXPECT_EQ(finding->card, place.card) << fieldName(place.field);
        }
    }
}

TEST(ValueOrigins, AValueChangedSinceReadingNoLongerNamesTheFile) {
    ProjectData data;
    FileStatus status = fileOk;
    FileReport report;
    readText(FileKind::data, data, spoiledSample(" 108  2  2.65 ", " 108  2  0 "), status, &report);
    ASSERT_EQ(report.findings.size(), 1u);
    data.materials[2].specificGravity = -3;  // as a form would store it
    const std::vector<CheckFinding> findings = findingsBeforeSave(data);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].line, 0);
    EXPECT_EQ(describeFinding(findings[0]),
              "material 2: specific gravity of solids is -3, must be greater than 0");

    // Reading another file forgets the first one's places.
    readText(FileKind::data, data, readBytes(fixturePath("sample.vrk")), status = fileOk, &report);
    EXPECT_TRUE(data.valueOrigins.size() > 0);
    data.materials[2].specificGravity = 0;
    EXPECT_EQ(findingsBeforeSave(data).at(0).line, 0);
}

// Four values are changed but two findings are expected: the zero secondary compression and the
// zero ratio are not refused.
TEST(SaveFindings, ListWhatASaveWouldRefuseWithoutChangingTheData) {
    ProjectData data = testing::sampleProject();
    data.secondaryCompression = 0;
    data.materials[1].alphaRatio = 0;  // a save puts the default ratios in first
    data.executionOption = 0;
    data.fillSchedule[2].desiccationStartMonth = 13;
    // Kept to prove that the check leaves its argument alone: a default ratio written into data
    // itself would show up as a difference from this copy.
    const ProjectData before = data;
    const std::vector<CheckFinding> findings = findingsBeforeSave(data);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].group, InputGroup::executionData);
    EXPECT_EQ(
        describeFinding(findings[0]),
        "execution data: execution option is not chosen, must be 1, 2 or 3: VOREN cannot run without it");
    EXPECT_EQ(findings[1].group, InputGroup::printTime);
    // The number matches the index of the schedule entry spoiled above.
    EXPECT_EQ(findings[1].number, 2);
    EXPECT_EQ(findings[1].field, FieldId::desiccationStartMonth);
    EXPECT_EQ(testing::firstDifference(data, before), "");
    EXPECT_EQ(data.fileKind, before.fileKind);
}

TEST(SaveFindings, InRestartWorkAreTheRestartWritersRefusals) {
    ProjectData data = testing::sampleRestart();
    data.restartMode = restartWork;
    // The restart sample is clean to begin with, so the single finding further down can only come
    // from the options cleared next.
    EXPECT_TRUE(findingsBeforeSave(data).empty());
    data.continuationOption = 0;
    // The same zero is a finding in the test before this one, where the data are not in restart
    // work.
    data.executionOption = 0;  // not part of a restart data file
    const std::vector<CheckFinding> findings = findingsBeforeSave(data);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].group, InputGroup::problemDescription);
    EXPECT_EQ(findings[0].field, FieldId::continuationOption);

    FileStatus status = fileOk;
    FileReport report;
    // The writer must agree with the check made beforehand: it returns no text at all, marks the
    // status unusable and reports the same number of findings.
    EXPECT_TRUE(renderFile(FileKind::restart, data, status, &report).empty());
    EXPECT_EQ(status, fileUnusable);
    EXPECT_EQ(report.findings.size(), 1u);
}

TEST(ApparentKind, TellsWhichReaderReadsAFileThrough) {
    EXPECT_EQ(apparentKindOfFile(fixturePath("sample.vrk")), ApparentKind::dataFile);
    EXPECT_EQ(apparentKindOfFile(fixturePath("sample_restart.vrk")), ApparentKind::restartFile);
    EXPECT_EQ(apparentKindOfFile(fixturePath("older.dat")), ApparentKind::olderFile);
    // A file that can't be opened gives an answer like any other and must not throw.
    EXPECT_EQ(apparentKindOfFile(fixturePath("missing.vrk")), ApparentKind::unknown);
    // Data that fail the check still read through.
    EXPECT_EQ(apparentKind(spoiledSample(" 108  2  2.65 ", " 108  2  0 ")), ApparentKind::dataFile);
    // A plausible first card is not enough: the second holds a word after its number, and the text
    // as a whole is then of no known kind.
    EXPECT_EQ(apparentKind(" 100 'X'  1  2\r\n 101  one \r\n"), ApparentKind::unknown);
    EXPECT_EQ(apparentKind("no title line"), ApparentKind::unknown);
}

}  // namespace
}  // namespace korvast
