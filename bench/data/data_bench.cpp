/*
 * Times the text side of the data files at three levels: single numbers turned into text, whole
 * files rendered or written, and whole files read back. The number benchmarks run over two sets of
 * values, each with snprintf as the yardstick. The file loops start every pass with a fresh status
 * and check it afterwards, so a failure is reported as an error. Setup comes before each timed
 * loop.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/file_formats.h"
#include "data/file_number.h"
#include "full_capacity.h"

namespace {

using namespace korvast;

// Values as data files hold them: seven significant digits over the magnitudes
// of permeabilities, stresses, void ratios and elevations.
std::vector<float> dataValues() {
    // The fixed seed gives the same 4096 values on every call, so both benchmarks that take them
    // convert the same numbers. A mantissa of 2.5 and a power of -7 give 2.5E-07.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> power(-9, 6);
    std::vector<float> values(4096);
    for (float& value : values) value = static_cast<float>(mantissa(random) * std::pow(10.0, power(random)));
    return values;
}

// Values with few digits, as typed into the forms.
std::vector<float> shortValues() {
    return {100, .04f, -.5f, 62.4f, .0001f,  .0000012f, 2.5E-9f, 123.4568f,
            0,   5,    .9f,  365,   1.2E-9f, 2.65f,     30,      1.5f};
}

void fileNumberText(benchmark::State& state, const std::vector<float>& values) {
    char text[fileNumberMaxLength];
    for (auto _ : state) {
        for (float value : values) {
            // Nothing here reads the buffer, so these two calls keep the compiler from dropping
            // the conversion or its stored characters.
            benchmark::DoNotOptimize(putFileNumber(text, value));
            benchmark::ClobberMemory();
        }
    }
    // Counts numbers, not passes: ten passes over 4096 values are 40960 items, so the rates of the
    // two sets compare though their sizes differ.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

void snprintfBaseline(benchmark::State& state, const std::vector<float>& values) {
    char text[32];
    for (auto _ : state) {
        for (float value : values) {
            benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value)));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

// The argument is evaluated on each call of the benchmark function, ahead of its loop, so drawing
// the values is not measured.
BENCHMARK_CAPTURE(fileNumberText, dataValues, dataValues());
BENCHMARK_CAPTURE(snprintfBaseline, dataValues, dataValues());
BENCHMARK_CAPTURE(fileNumberText, shortValues, shortValues());
BENCHMARK_CAPTURE(snprintfBaseline, shortValues, shortValues());

std::string benchFile() {
    return (std::filesystem::temp_directory_path() / "korvast-data-bench.vrk").string();
}

void renderFullCapacity(benchmark::State& state) {
    ProjectData data = fullCapacity();
    std::size_t bytes = 0;
    for (auto _ : state) {
        FileStatus status = fileOk;
        const std::string text = renderFile(FileKind::data, data, status);
        if (status != fileOk) state.SkipWithError("the full-capacity data fail the check");
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["file bytes"] = static_cast<double>(bytes);
}
BENCHMARK(renderFullCapacity)->Unit(benchmark::kMicrosecond);

void writeFullCapacity(benchmark::State& state) {
    ProjectData data = fullCapacity();
    for (auto _ : state) {
        FileStatus status = fileOk;
        writeFile(FileKind::data, data, benchFile(), status);
        if (status != fileOk) state.SkipWithError("the full-capacity file was not written");
    }
}
BENCHMARK(writeFullCapacity)->Unit(benchmark::kMicrosecond);

// Writes its own file first, so it can be run alone, and removes it after the loop. One data
// object serves all passes, so each read after the first goes over data already filled.
void readAndCheckFullCapacity(benchmark::State& state) {
    ProjectData written = fullCapacity();
    FileStatus status = fileOk;
    writeFile(FileKind::data, written, benchFile(), status);
    if (status != fileOk) state.SkipWithError("the full-capacity file was not written");
    ProjectData data;
    for (auto _ : state) {
        status = fileOk;
        readFile(FileKind::data, data, benchFile(), status);
        if (status != fileOk) state.SkipWithError("the full-capacity file did not read back");
        benchmark::DoNotOptimize(data.materials[maxMaterials].tableRows);
    }
    std::filesystem::remove(benchFile());
}
BENCHMARK(readAndCheckFullCapacity)->Unit(benchmark::kMicrosecond);

// One reading of a data file's text into new data, with its report, as an open does.
void readIntoNewData(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        // Allocating and freeing the data count in the measured time here, unlike in
        // readAndCheckFullCapacity.
        auto data = std::make_unique<ProjectData>();
        FileStatus status = fileOk;
        FileReport report;
        readText(FileKind::data, *data, text, status, &report);
        if (status != fileOk) state.SkipWithError("the file did not read");
        benchmark::DoNotOptimize(data->materials[1].tableRows);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

std::string sampleText() {
    // Binary mode keeps the line ends as the file has them. A file that cannot be opened gives an
    // empty string.
    std::ifstream file(KORVAST_EXAMPLES "/sample.vrk", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string fullCapacityText() {
    ProjectData data = fullCapacity();
    FileStatus status = fileOk;
    return renderFile(FileKind::data, data, status);
}

BENCHMARK_CAPTURE(readIntoNewData, typical, sampleText())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(readIntoNewData, fullCapacity, fullCapacityText())->Unit(benchmark::kMicrosecond);

}  // namespace
