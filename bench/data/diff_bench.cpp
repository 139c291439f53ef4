// vrk diff's comparison of two full-capacity data files.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/file_formats.h"
#include "diff.h"
#include "full_capacity.h"

namespace {

using namespace korvast;

// The full-capacity data read from their text, with every value's place, as vrk reads a file.
std::unique_ptr<ProjectData> readBack(const ProjectData& written) {
    FileStatus status = fileOk;
    const std::string text = renderFile(FileKind::data, written, status);
    auto data = std::make_unique<ProjectData>();
    readText(FileKind::data, *data, text, status);
    return data;
}

// Every property table point of the second file differs from the first's.
std::unique_ptr<ProjectData> withOtherTables() {
    ProjectData other = fullCapacity();
    for (int m = 1; m <= maxMaterials; ++m)
        for (int r = 1; r <= maxTableRows; ++r) other.propertyTables[m][r].effectiveStress += 1;
    return readBack(other);
}

void compare(benchmark::State& state, const ProjectData& second, bool described) {
    const std::unique_ptr<ProjectData> first = readBack(fullCapacity());
    std::size_t differences = 0;
    for (auto _ : state) {
        const std::vector<vrk::Difference> found = vrk::compareFiles(*first, second);
        if (described) {
            for (const vrk::Difference& difference : found) {
                benchmark::DoNotOptimize(
                    vrk::describeDifference(difference, *first, second, vrk::FileKind::data).size());
            }
        }
        differences = found.size();
    }
    state.counters["differences"] = static_cast<double>(differences);
}

void sameData(benchmark::State& state) { compare(state, *readBack(fullCapacity()), false); }
BENCHMARK(sameData)->Unit(benchmark::kMicrosecond);

void everyTablePointDiffers(benchmark::State& state) { compare(state, *withOtherTables(), true); }
BENCHMARK(everyTablePointDiffers)->Unit(benchmark::kMicrosecond);

// The whole of vrk diff but its output: both texts read, then compared.
void readAndCompare(benchmark::State& state) {
    FileStatus status = fileOk;
    const std::string first = renderFile(FileKind::data, fullCapacity(), status);
    const std::string second = renderFile(FileKind::data, *withOtherTables(), status);
    for (auto _ : state) {
        auto a = std::make_unique<ProjectData>();
        auto b = std::make_unique<ProjectData>();
        readText(FileKind::data, *a, first, status);
        readText(FileKind::data, *b, second, status);
        benchmark::DoNotOptimize(vrk::compareFiles(*a, *b).size());
    }
}
BENCHMARK(readAndCompare)->Unit(benchmark::kMicrosecond);

}  // namespace
