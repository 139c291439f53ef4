// The entry forms through the whole program: a full property-table page
// loaded and drawn, a key typed into one of its cells with the repaint, a
// 60-row paste into it with the repaint, the
// whole page repainted to compare the two, and the findings list's run
// of every form's checks over full-capacity data.
#include <benchmark/benchmark.h>

#include "data/project_data.h"
#include "flow/findings_list.h"
#include "flow/form_names.h"
#include "full_capacity.h"
#include "program.h"
#include "ui/app.h"
#include "ui/backend.h"

namespace korvast {
namespace {

ProjectData& fullTable(ProjectData& data) {
    data.foundationMaterialCount = 1;
    data.fillMaterialCount = 1;
    data.materials[1].materialId = 1;
    data.materials[1].tableRows = 30;
    for (int r = 1; r <= 30; ++r)
        data.propertyTables[1][r] = TableRow{3.0f - 0.07f * r, 0.25f * r, 2.5e-7f / r};
    data.currentIndex = 1;
    return data;
}

void BM_PropertyPageLoadAndFirstDraw(benchmark::State& state) {
    ui::HeadlessBackend backend;
    ui::App app(backend);
    auto data = std::make_unique<ProjectData>();
    registerProgramForms(app, fullTable(*data));
    for (auto _ : state) {
        app.show(formName::propertyTablePage1);
        app.redraw();
        app.unload(formName::propertyTablePage1);
    }
}
BENCHMARK(BM_PropertyPageLoadAndFirstDraw);

// The program's forms with the full first table page shown, a cell focused.
struct ShownTable {
    ui::HeadlessBackend backend;
    ui::App app{backend};
    std::unique_ptr<ProjectData> data = std::make_unique<ProjectData>();
    ShownTable() {
        registerProgramForms(app, fullTable(*data));
        app.show(formName::propertyTablePage1).element<ui::TextBox>("Text2", 7).setFocus();
        app.redraw();
    }
};

void BM_PropertyPageKeyAndRepaint(benchmark::State& state) {
    ShownTable table;
    ui::App& app = table.app;
    app.dispatch(ui::Event::keyCode(ui::key::end));
    // A digit, then Backspace, so the cell keeps its length.
    const ui::Event digit = ui::Event::character(U'7');
    const ui::Event erase = ui::Event::keyCode(ui::key::backspace);
    for (auto _ : state) {
        app.dispatch(digit);
        app.redraw();
        app.dispatch(erase);
        app.redraw();
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_PropertyPageKeyAndRepaint);

// 60 rows of a lab sheet pasted at point 1, with the repaint: 30 fill the page
// and 30 wait for page 2. Two sheets take turns, so every paste changes every cell.
void BM_PropertyPageSixtyRowPasteAndRepaint(benchmark::State& state) {
    ShownTable table;
    ui::App& app = table.app;
    app.form(formName::propertyTablePage1)->element<ui::TextBox>("Text1", 0).setFocus();
    std::u32string sheets[2];
    for (int s = 0; s < 2; ++s) {
        std::string text = "Void ratio\tEffective stress\tPermeability\r\n";
        for (int r = 1; r <= 60; ++r)
            text += std::to_string(3 + s) + "." + std::to_string(r) + "\t" + std::to_string(r * 25) +
                    "\t2.5E-0" + std::to_string(r % 9) + "\r\n";
        sheets[s] = std::u32string(text.begin(), text.end());
    }
    const ui::Event pastes[2] = {ui::Event::paste(sheets[0]), ui::Event::paste(sheets[1])};
    int turn = 0;
    for (auto _ : state) {
        app.dispatch(pastes[turn]);
        app.redraw();
        turn = 1 - turn;
    }
    state.SetItemsProcessed(60 * state.iterations());
}
BENCHMARK(BM_PropertyPageSixtyRowPasteAndRepaint)->Unit(benchmark::kMicrosecond);

// Two whole repaints, as the key benchmark has two keys with their repaints.
void BM_PropertyPageFullRepaint(benchmark::State& state) {
    ShownTable table;
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            table.app.requestFullFrame();
            table.app.redraw();
        }
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_PropertyPageFullRepaint);

// What F2 computes: the save's findings and, for each of the some 400 forms
// that full-capacity data lead to, the form's own checks.
void BM_FindingsToMendAtFullCapacity(benchmark::State& state) {
    ui::HeadlessBackend backend;
    ui::App app(backend);
    auto data = std::make_unique<ProjectData>(fullCapacity());
    registerProgramForms(app, *data);
    for (auto _ : state) benchmark::DoNotOptimize(findingsToMend(*data));
}
BENCHMARK(BM_FindingsToMendAtFullCapacity)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvast

BENCHMARK_MAIN();
