// vrk export and vrk import of the largest file the data can hold, without
// the file system: the JSON text made and read back.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "full_capacity.h"
#include "json_exchange.h"

namespace {

using namespace korvast;

// As read from its file, which holds the file kind.
std::unique_ptr<ProjectData> fullCapacityRead() {
    auto data = std::make_unique<ProjectData>(fullCapacity());
    data->fileKind = 1;
    return data;
}

void exportFullCapacity(benchmark::State& state) {
    const auto data = fullCapacityRead();
    std::string json;
    std::string problem;
    for (auto _ : state) {
        if (!vrk::exportJson(*data, vrk::FileKind::data, json, problem)) state.SkipWithError(problem.c_str());
        benchmark::DoNotOptimize(json.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
BENCHMARK(exportFullCapacity)->Unit(benchmark::kMicrosecond);

void importFullCapacity(benchmark::State& state) {
    std::string json;
    std::string problem;
    vrk::exportJson(*fullCapacityRead(), vrk::FileKind::data, json, problem);
    auto data = std::make_unique<ProjectData>();
    for (auto _ : state) {
        data->reset();
        vrk::FileKind kind = vrk::FileKind::data;
        if (!vrk::importJson(json, *data, kind, problem)) state.SkipWithError(problem.c_str());
        benchmark::DoNotOptimize(data.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
BENCHMARK(importFullCapacity)->Unit(benchmark::kMicrosecond);

}  // namespace
