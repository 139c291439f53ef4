// vrk report of a full-capacity file (30 materials of 60 points, 100 layers,
// 99 print times): the page from the data, and the whole command's work from
// the file on disk. Both must stay well under 100 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "data/file_formats.h"
#include "full_capacity.h"
#include "report.h"

namespace {

using namespace korvast;

vrk::LoadedFile fullCapacityLoaded() {
    vrk::LoadedFile file;
    *file.data = fullCapacity();
    return file;
}

void reportFromData(benchmark::State& state) {
    const vrk::LoadedFile file = fullCapacityLoaded();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string page = vrk::renderReport(file, "FULL.VRK");
        bytes = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(reportFromData)->Unit(benchmark::kMillisecond);

void reportFromFile(benchmark::State& state) {
    const std::string fileName =
        (std::filesystem::temp_directory_path() / ("vrk-bench-" + std::to_string(::getpid()) + ".vrk")).string();
    ProjectData data = fullCapacity();
    FileStatus status = fileOk;
    writeFile(FileKind::data, data, fileName, status);
    if (status != fileOk) state.SkipWithError("the full-capacity file could not be written");
    for (auto _ : state) {
        const vrk::LoadedFile file = vrk::loadEitherKind(fileName);
        const std::string page = vrk::renderReport(file, fileName);
        benchmark::DoNotOptimize(page.data());
    }
    std::remove(fileName.c_str());
}
BENCHMARK(reportFromFile)->Unit(benchmark::kMillisecond);

}  // namespace
