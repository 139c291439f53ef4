// Every value a file holds reaches each way vrk shows a file: the export,
// the dump, the report and the comparison of two files. A field that one of
// them leaves out, or lists from a list of its own that lacks it, fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "data/field_catalogue.h"
#include "data/file_formats.h"
#include "diff.h"
#include "dump.h"
#include "json_exchange.h"
#include "report.h"
#include "test_support.h"

namespace vrk {
namespace {

using namespace korvast;

struct KindCase {
    const char* name;
    FileKind kind;
    ProjectData (*sample)();
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class EveryField : public ::testing::TestWithParam<KindCase> {};

// A value no sample holds, and its text as vrk shows it.
constexpr float markerSingle = 4321.5f;
constexpr int markerCount = 4321;
const std::string markerTitle = "MARKER TITLE";

std::string markerText(FieldId id) {
    if (fieldEntry(id).kind == FieldKind::text) return markerTitle;
    if (fieldEntry(id).kind == FieldKind::single) return "4321.5";
    return std::to_string(markerCount);
}

void setMarker(ProjectData& data, FieldAt at) {
    switch (fieldEntry(at.id).kind) {
        case FieldKind::text: data.title = markerTitle; return;
        case FieldKind::single: setFieldValue(data, at, markerSingle); return;
        default: setFieldValue(data, at, markerCount); return;
    }
}

std::string dumped(const ProjectData& data, FileKind kind) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    if (kind == FileKind::data) {
        dumpDataFile(out, data);
    } else {
        dumpRestartFile(out, data);
    }
    std::fclose(out);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

std::string exported(const ProjectData& data, FileKind kind) {
    std::string json;
    std::string problem;
    EXPECT_TRUE(exportJson(data, kind, json, problem)) << problem;
    return json;
}

std::string reported(const ProjectData& data, FileKind kind) {
    LoadedFile file;
    *file.data = data;
    file.kind = kind;
    return renderReport(file, "marked.vrk");
}

// The data as vrk diff reads them back from their file.
std::unique_ptr<ProjectData> readBack(const ProjectData& data, FileKind kind) {
    auto back = std::make_unique<ProjectData>();
    FileStatus status = fileOk;
    FileReport report;
    readUnsavedText(kind, *back, unsavedText(kind, data), status, &report);
    EXPECT_EQ(status, fileOk) << report.problem;
    return back;
}

bool holds(const std::string& output, const std::string& text) { return output.find(text) != std::string::npos; }

std::string shownAt(FieldAt at) {
    return std::string(fieldName(at.id)) + " " + std::to_string(at.index) + "," + std::to_string(at.row);
}

TEST_P(EveryField, ReachesTheExportTheDumpTheReportAndTheComparison) {
    const KindCase& c = GetParam();
    ProjectData sample = c.sample();
    sample.secondaryCompression = 1;  // the data file then holds the materials' own ratios
    const std::vector<FieldAt> fields = fileFields(c.kind, sample);
    ASSERT_GT(fields.size(), 20u);
    const std::string plainDump = dumped(sample, c.kind);
    const std::string plainReport = reported(sample, c.kind);
    ASSERT_FALSE(holds(plainDump, "4321"));
    ASSERT_FALSE(holds(plainReport, "4321"));
    const auto original = readBack(sample, c.kind);

    for (const FieldAt at : fields) {
        SCOPED_TRACE(shownAt(at));
        auto marked = std::make_unique<ProjectData>(sample);
        setMarker(*marked, at);
        const std::string text = markerText(at.id);
        const std::string member = std::string("\"") + fieldName(at.id) + "\": " +
                                   (at.id == FieldId::title ? "\"" + text + "\"" : text);
        EXPECT_TRUE(holds(exported(*marked, c.kind), member)) << "export";
        EXPECT_TRUE(holds(dumped(*marked, c.kind), text)) << "dump";
        EXPECT_TRUE(holds(reported(*marked, c.kind), text)) << "report";

        // Two files of one kind hold the same kind digit.
        if (at.id == FieldId::fileKind) continue;
        // A count read back must stay within what the data hold: one more.
        auto changed = std::make_unique<ProjectData>(sample);
        if (fieldEntry(at.id).kind == FieldKind::count || at.id == FieldId::tableRows) {
            setFieldValue(*changed, at, fieldValue(sample, at) + 1);
        } else {
            setMarker(*changed, at);
        }
        const std::vector<Difference> differences = compareFiles(*original, *readBack(*changed, c.kind));
        const bool named = std::any_of(differences.begin(), differences.end(), [&](const Difference& d) {
            return fieldKey(d.at) == fieldKey(at);
        });
        EXPECT_TRUE(named) << "diff";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryField,
                         ::testing::Values(KindCase{"data", FileKind::data, korvast::testing::sampleProject},
                                           KindCase{"restart", FileKind::restart,
                                                    korvast::testing::sampleRestart}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vrk
