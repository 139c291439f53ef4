/*
 * Builds the sample projects that the data tests start from, compares two projects field by field,
 * and handles fixture and scratch files. The builders set only what differs from a default
 * ProjectData and fill arrays from index 1, as the model does. firstDifference turns a comparison
 * into a name that a failed expectation can print, using differs for each value except the title.
 * ScratchDirectory gives a test a directory of its own and removes it at the end of its scope.
 */
#include "test_support.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace korvast::testing {

namespace {

// Both indexes count from 1, and m is the material's slot, not its id. The row is replaced whole.
void setTableRow(ProjectData& data, int m, int r, float voidRatio, float stress, float permeability) {
    data.propertyTables[m][r] = {voidRatio, stress, permeability};
}

}  // namespace

// A complete project with one foundation layer, two materials and two schedule rows.
// convertedOlderFile in the older file tests builds on these values, so changing the desiccation
// or climate numbers here changes what is expected there.
ProjectData sampleProject() {
    ProjectData data;
    data.title = "SAMPLE PROBLEM";
    data.fileKind = 1;
    data.continuationOption = 2;
    data.executionOption = 1;
    data.incompressibleFoundation = {.8f, 2.5E-09f, 10, 0, 25, 62.4f, 0};
    data.foundationLayerCount = 1;
    data.foundationMaterialCount = 1;
    data.fillMaterialCount = 1;
    data.foundationLayers[1] = {20, 1, 5};
    // Foundation materials come first, so the fill material follows in slot 2. Layers and schedule
    // rows refer to a material by its id, the first value here.
    data.materials[1] = {1, 2.7f, .04f, .15f, 2};
    setTableRow(data, 1, 1, 1.2f, .01f, 3.5E-08f);
    setTableRow(data, 1, 2, .9f, 10, 1.2E-09f);
    data.materials[2] = {2, 2.65f, .04f, .15f, 2};
    setTableRow(data, 2, 1, 8, .005f, .000002f);
    setTableRow(data, 2, 2, 3, 5, 4.5E-08f);
    data.printRowCount = 2;
    data.fillSchedule[1] = {0, 5, 30, 6, 1, 8, 2, 5};
    // A thickness of 0 in the second column means that no fill is placed, so void ratio, material
    // and sub-layers stay 0.
    data.fillSchedule[2] = {365, 0, 400, 7, 2, 0, 0, 0};
    data.desiccationLimit = 4.5f;
    data.shrinkageLimit = 2.2f;
    data.periodsPerMonth = 30;
    data.drainageEfficiency = 1;
    const float evaporation[] = {1.5f, 1.8f, 2.9f, 4.1f, 5.3f, 6.6f, 7.2f, 6.8f, 5.1f, 3.6f, 2.2f, 1.6f};
    const float rainfall[] = {3.2f, 3.4f, 4.6f, 4.5f, 4.4f, 3.9f, 3.8f, 3.5f, 3.3f, 2.9f, 3.6f, 3.8f};
    for (int month = 1; month <= monthCount; ++month) {
        // The local arrays count from 0 and the model from 1, hence month - 1; January's 1.5 goes
        // to element 1.
        data.monthlyClimate.evaporation[month] = evaporation[month - 1];
        data.monthlyClimate.rainfall[month] = rainfall[month - 1];
    }
    data.evaporationEfficiency = 1;
    data.saturationAtDesiccationLimit = .9f;
    data.secondStageDepth = 1.5f;
    return data;
}

// The values of sample_restart.vrk: the restart tests expect this project to write those bytes and
// to be read back from them, so the two must be changed together.
ProjectData sampleRestart() {
    ProjectData data;
    data.title = "SAMPLE RESTART";
    data.fileKind = 2;
    data.continuationOption = 1;
    data.newFillLayerCount = 2;
    data.newFillMaterialCount = 1;
    data.materials[1] = {3, 2.65f, .04f, .15f, 2};
    setTableRow(data, 1, 1, 8, .005f, .000002f);
    setTableRow(data, 1, 2, 3, 5, 4.5E-08f);
    // New layers start in row 2, and row 1 keeps its defaults. With newFillLayerCount at 2, rows 2
    // and 3 are used.
    data.fillSchedule[2] = {730, 3, 760, 6, 1, 8, 3, 4};
    data.fillSchedule[3] = {900, 0, 920, 7, 3, 0, 0, 0};
    return data;
}

// A small project without a foundation: its layer and material counts keep their defaults, and so
// do the monthly values. The only material has id 7 in slot 1, so code that mixes up id and slot
// would look in the wrong place. Several values are equal or zero on purpose of size alone, such
// as both limits at 1 and a table row without stress or permeability.
ProjectData minimalValid() {
    ProjectData data;
    data.title = "MINIMAL";
    data.continuationOption = 1;
    data.executionOption = 1;
    data.incompressibleFoundation.waterUnitWeight = 62.4f;
    data.fillMaterialCount = 1;
    data.materials[1] = {7, 2.6f, .04f, .15f, 1};
    setTableRow(data, 1, 1, 5, 0, 0);
    data.printRowCount = 2;
    data.fillSchedule[1] = {0, 4, 10, 1, 1, 6, 7, 3};
    data.fillSchedule[2] = {100, 0, 20, 12, 3, 0, 0, 0};
    data.desiccationLimit = 1;
    data.shrinkageLimit = 1;
    data.periodsPerMonth = 30;
    data.drainageEfficiency = 1;
    data.evaporationEfficiency = 1;
    data.saturationAtDesiccationLimit = 1;
    data.secondStageDepth = 1;
    return data;
}

namespace {

// Sets the name only when the values differ, and returns true so that a chain of || stops at the
// first difference. Both arguments must have the same type, and it should be a plain number, since
// the bytes are compared.
template <typename Value>
bool differs(std::string& difference, const std::string& name, Value a, Value b) {
    // Bit patterns, so that -0 and 0, or two NaNs, are told apart as a file would.
    if (std::memcmp(&a, &b, sizeof a) == 0) return false;
    difference = name;
    return true;
}

}  // namespace

// Returns an empty string for equal projects, otherwise the name of the first field that differs,
// with its indexes. Arrays are compared over their full length and not up to the counts, so values
// left behind in unused rows are found too. A field added to ProjectData has to be added here, or
// tests will not notice when it differs.
std::string firstDifference(const ProjectData& a, const ProjectData& b) {
    std::string d;
    if (a.title != b.title) return "title";
    if (differs(d, "fileKind", a.fileKind, b.fileKind) ||
        differs(d, "continuationOption", a.continuationOption, b.continuationOption) ||
        differs(d, "executionOption", a.executionOption, b.executionOption) ||
        differs(d, "foundationLayerCount", a.foundationLayerCount, b.foundationLayerCount) ||
        differs(d, "foundationMaterialCount", a.foundationMaterialCount, b.foundationMaterialCount) ||
        differs(d, "fillMaterialCount", a.fillMaterialCount, b.fillMaterialCount) ||
        differs(d, "printRowCount", a.printRowCount, b.printRowCount) ||
        differs(d, "desiccationLimit", a.desiccationLimit, b.desiccationLimit) ||
        differs(d, "shrinkageLimit", a.shrinkageLimit, b.shrinkageLimit) ||
        differs(d, "secondStageDepth", a.secondStageDepth, b.secondStageDepth) ||
        differs(d, "periodsPerMonth", a.periodsPerMonth, b.periodsPerMonth) ||
        differs(d, "drainageEfficiency", a.drainageEfficiency, b.drainageEfficiency) ||
        differs(d, "evaporationEfficiency", a.evaporationEfficiency, b.evaporationEfficiency) ||
        differs(d, "saturationAtDesiccationLimit", a.saturationAtDesiccationLimit,
                b.saturationAtDesiccationLimit) ||
        differs(d, "newFillMaterialCount", a.newFillMaterialCount, b.newFillMaterialCount) ||
        differs(d, "newFillLayerCount", a.newFillLayerCount, b.newFillLayerCount)) {
        return d;
    }
    for (int e = 1; e <= IncompressibleFoundation::elementCount; ++e) {
        if (differs(d, "incompressibleFoundation " + std::to_string(e), a.incompressibleFoundation.element(e),
                    b.incompressibleFoundation.element(e))) {
            return d;
        }
    }
    // Starts at 0 although the data begin at 1, so that a value written one place too low is
    // reported.
    for (int i = 0; i <= maxFoundationLayers; ++i) {
        for (int c = 1; c <= FoundationLayer::columnCount; ++c) {
            if (differs(d, "foundationLayers " + std::to_string(i) + "," + std::to_string(c),
                        a.foundationLayers[i].column(c), b.foundationLayers[i].column(c))) {
                return d;
            }
        }
    }
    for (int m = 0; m <= maxMaterials; ++m) {
        for (int c = 1; c <= Material::columnCount; ++c) {
            if (differs(d, "materials " + std::to_string(m) + "," + std::to_string(c),
                        a.materials[m].column(c), b.materials[m].column(c))) {
                return d;
            }
        }
        for (int r = 0; r <= maxTableRows; ++r) {
            for (int c = 1; c <= TableRow::columnCount; ++c) {
                // The indexes are named as slot, column, row, unlike the order of access:
                // "propertyTables 2,1,3" is column 1 of propertyTables[2][3].
                if (differs(d,
                            "propertyTables " + std::to_string(m) + "," + std::to_string(c) + "," +
                                std::to_string(r),
                            a.propertyTables[m][r].column(c), b.propertyTables[m][r].column(c))) {
                    return d;
                }
            }
        }
    }
    for (int i = 0; i <= maxScheduleRows; ++i) {
        for (int c = 1; c <= ScheduleRow::columnCount; ++c) {
            if (differs(d, "fillSchedule " + std::to_string(i) + "," + std::to_string(c),
                        a.fillSchedule[i].column(c), b.fillSchedule[i].column(c))) {
                return d;
            }
        }
    }
    for (int month = 0; month <= monthCount; ++month) {
        if (differs(d, "evaporation " + std::to_string(month), a.monthlyClimate.evaporation[month],
                    b.monthlyClimate.evaporation[month]) ||
            differs(d, "rainfall " + std::to_string(month), a.monthlyClimate.rainfall[month],
                    b.monthlyClimate.rainfall[month])) {
            return d;
        }
    }
    return {};
}

std::string fixturePath(const std::string& name) { return std::string(KORVAST_FIXTURES) + "/" + name; }

// Binary mode keeps \r\n as two characters on every platform, which byte comparisons and text
// patterns rely on. A missing file throws instead of passing for an empty one.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // One check covers both steps: a stream that failed to open stays in a failed state, and the
    // output above then does nothing.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

ScratchDirectory::ScratchDirectory() {
    static std::atomic<unsigned> made{0};
    std::random_device random;
    // The random number keeps test processes that run at the same time apart, and the counter
    // separates directories within one process. The counter is atomic, so threads cannot receive
    // the same value.
    path_ = std::filesystem::temp_directory_path() /
            ("korvast-data-test-" + std::to_string(random()) + "-" + std::to_string(made++));
    std::filesystem::create_directories(path_);
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // Owner permissions are added back first, since a directory that a test made read-only could
    // not be emptied. Both calls take an error code because an exception leaving a destructor
    // would end the program.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
}

// Counts direct entries only; a subdirectory counts as one, whatever it holds.
int ScratchDirectory::entryCount() const {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_)) ++count;
    return count;
}

}  // namespace korvast::testing
