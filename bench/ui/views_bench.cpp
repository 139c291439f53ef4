// The views that draw the data: a material's curves opened by F3 over a full
// table page, and the layer profile opened by F4 over the main menu, each
// opened, drawn once and closed again.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/project_data.h"
#include "flow/form_names.h"
#include "program.h"
#include "ui/app.h"
#include "ui/backend.h"

namespace korvast {
namespace {

// Opens the view with `key` over the active form; Escape closes it after its first draw.
void openAndClose(ui::App& app, ui::HeadlessBackend& backend, int key) {
    backend.pushKey(ui::key::escape);
    app.dispatch(ui::Event::keyCode(key));
}

void BM_CurveViewOpenAndDraw(benchmark::State& state) {
    ui::HeadlessBackend backend;
    backend.setShowsUnicode(state.range(0) != 0);
    ui::App app(backend);
    auto data = std::make_unique<ProjectData>();
    data->foundationMaterialCount = 1;
    data->fillMaterialCount = 1;
    data->materials[1].materialId = 1;
    data->materials[1].tableRows = 60;
    for (int r = 1; r <= 60; ++r)  // every tenth point out of order
        data->propertyTables[1][r] =
            TableRow{3.0f - 0.04f * r + (r % 10 == 0 ? 0.2f : 0), 0.25f * r, 2.5e-7f / r};
    data->currentIndex = 1;
    registerProgramForms(app, *data);
    app.show(formName::propertyTablePage1);
    for (auto _ : state) openAndClose(app, backend, ui::key::f1 + 2);
}
BENCHMARK(BM_CurveViewOpenAndDraw)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_LayerProfileOpenAndDraw(benchmark::State& state) {
    ui::HeadlessBackend backend;
    ui::App app(backend);
    auto data = std::make_unique<ProjectData>();
    data->foundationLayerCount = maxFoundationLayers;
    for (int i = 1; i <= maxFoundationLayers; ++i)
        data->foundationLayers[i] = FoundationLayer{i % 7 == 0 ? 0.0f : 0.5f * i, 1, 4};
    data->printRowCount = maxScheduleRows;
    data->fillSchedule[1] = ScheduleRow{0, 5, 30, 6, 1, 8, 2, 5};
    for (int k = 2; k <= maxScheduleRows; ++k)
        data->fillSchedule[k] = ScheduleRow{30.0f * k, k % 3 == 0 ? 2.0f : 0, 40, 6, 1, 7, 2, 4};
    registerProgramForms(app, *data);
    app.show(formName::mainMenu);
    for (auto _ : state) openAndClose(app, backend, ui::key::f1 + 3);
}
BENCHMARK(BM_LayerProfileOpenAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvast

BENCHMARK_MAIN();
