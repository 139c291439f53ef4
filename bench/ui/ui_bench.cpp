#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ui/app.h"
#include "ui/backend.h"
#include "ui/ncurses_backend.h"

namespace korvast::ui {
namespace {

// A form like the material table page: maximized, 90 cells and the labels
// around them, so one key repaints a full screen of controls.
std::unique_ptr<Form> tablePage() {
    auto form = std::make_unique<Form>("PROPERTIES OF DREDGED FILL MATERIAL No.1", 0, 0, 25, 80);
    form->setWindowState(WindowState::maximized);
    const int columns[] = {4, 15, 26, 43, 54, 65};
    for (int array = 0; array < 6; ++array) {
        for (int row = 0; row < 15; ++row) {
            form->addElement<TextBox>("Text" + std::to_string(array + 1), row, 3 + row, columns[array], 1, 11)
                .setText("1.234E-05");
        }
    }
    for (int row = 0; row < 15; ++row) {
        form->addElement<Label>("Point", row, 3 + row, 0, 1, 3).setCaption(std::to_string(row + 1));
    }
    const char* captions[] = {"&Continue", "&Main Menu", "&Database", "&Undo"};
    for (int i = 0; i < 4; ++i) {
        form->addElement<CommandButton>("Command", i, 19, 5 + 18 * i, 3, 12).setCaption(captions[i]);
    }
    return form;
}

void BM_KeyInTextBoxAndRepaint_Headless(benchmark::State& state) {
    HeadlessBackend backend;
    App app(backend);
    app.registerForm("Page", tablePage);
    Form& page = app.show("Page");
    page.element<TextBox>("Text1", 7).setFocus();
    app.dispatch(Event::keyCode(key::end));
    // A digit, then Backspace, so the text keeps its length.
    const Event digit = Event::character(U'7');
    const Event erase = Event::keyCode(key::backspace);
    for (auto _ : state) {
        app.dispatch(digit);
        app.redraw();
        app.dispatch(erase);
        app.redraw();
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_KeyInTextBoxAndRepaint_Headless);

// Paints through the terminal backend as an 80x25 xterm and reports how
// many bytes reach the terminal for one typed character.
void BM_TerminalBytesPerTypedCharacter(benchmark::State& state) {
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    // The curses library writes to the file descriptor, so the bytes are
    // counted as the growth of a temporary file.
    FILE* sink = std::tmpfile();
    auto written = [sink] {
        std::fflush(sink);
        struct stat status {};
        fstat(fileno(sink), &status);
        return static_cast<std::size_t>(status.st_size);
    };
    FILE* input = std::fopen("/dev/null", "r");
    std::unique_ptr<NcursesBackend> terminal;
    try {
        NcursesBackend::Options options;
        options.output = sink;
        options.input = input;
        options.terminalType = "xterm-256color";
        options.handleSignals = false;
        terminal = std::make_unique<NcursesBackend>(options);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    HeadlessBackend headless;
    App app(headless);
    app.registerForm("Page", tablePage);
    Form& page = app.show("Page");
    page.element<TextBox>("Text1", 7).setFocus();
    app.dispatch(Event::keyCode(key::end));
    app.redraw();
    terminal->present(app.screen());

    std::size_t typedBytes = 0;
    const Event digit = Event::character(U'7');
    const Event erase = Event::keyCode(key::backspace);
    for (auto _ : state) {
        const std::size_t before = written();
        app.dispatch(digit);
        app.redraw();
        terminal->present(app.screen());
        typedBytes += written() - before;
        app.dispatch(erase);
        app.redraw();
        terminal->present(app.screen());
    }
    state.counters["bytes_per_char"] =
        benchmark::Counter(static_cast<double>(typedBytes), benchmark::Counter::kAvgIterations);
    terminal.reset();
    std::fclose(sink);
    std::fclose(input);
}
BENCHMARK(BM_TerminalBytesPerTypedCharacter);

}  // namespace
}  // namespace korvast::ui

BENCHMARK_MAIN();
