#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "ui/app.h"
#include "ui/backend.h"
#include "ui/input_decoder.h"
#include "ui/terminal_backend.h"

namespace korvast::ui {
namespace {

// The terminal backend as an 80x25 xterm over the given streams; nullptr, with
// the benchmark marked as failed, when it cannot start.
std::unique_ptr<TerminalBackend> xtermOn(FILE* output, FILE* input, benchmark::State& state) {
    TerminalBackend::Options options;
    options.output = output;
    options.input = input;
    options.terminalType = "xterm-256color";
    options.handleSignals = false;
    try {
        return std::make_unique<TerminalBackend>(options);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
}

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

// The table page shown headless with a box focused.
struct ShownPage {
    HeadlessBackend backend;
    App app{backend};
    ShownPage() {
        app.registerForm("Page", tablePage);
        app.show("Page").element<TextBox>("Text1", 7).setFocus();
        app.redraw();
    }
};

void BM_KeyInTextBoxAndRepaint_Headless(benchmark::State& state) {
    ShownPage page;
    App& app = page.app;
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

// Two whole repaints of the same page, to compare with the two keys above.
void BM_TablePageFullRepaint_Headless(benchmark::State& state) {
    ShownPage page;
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            page.app.requestFullFrame();
            page.app.redraw();
        }
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_TablePageFullRepaint_Headless);

// Paints through the terminal backend as an 80x25 xterm and reports how
// many bytes reach the terminal for one typed character.
void BM_TerminalBytesPerTypedCharacter(benchmark::State& state) {
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    // The backend writes to the file descriptor, so the bytes are
    // counted as the growth of a temporary file.
    FILE* sink = std::tmpfile();
    auto written = [sink] {
        std::fflush(sink);
        struct stat status {};
        fstat(fileno(sink), &status);
        return static_cast<std::size_t>(status.st_size);
    };
    FILE* input = std::fopen("/dev/null", "r");
    std::unique_ptr<TerminalBackend> terminal = xtermOn(sink, input, state);
    if (!terminal) return;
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

// A 100 KB bracketed paste as the terminal sends it, into the focused box of
// the table page: decoded, inserted, repainted once.
std::string pasteBytes() {
    std::string bytes = "\033[200~";
    for (int i = 0; bytes.size() < 100 * 1024; ++i)
        bytes += (i % 64 == 63) ? '\n' : static_cast<char>('0' + i % 10);
    return bytes + "\033[201~";
}

void BM_Paste100KB_Headless(benchmark::State& state) {
    const std::string bytes = pasteBytes();
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessBackend backend;
        App app(backend);
        app.registerForm("Page", tablePage);
        Form& page = app.show("Page");
        TextBox& box = page.element<TextBox>("Text1", 7);
        box.setFocus();
        box.setMaxLength(200 * 1024);  // the whole paste goes in
        KeyDecoder decoder;
        state.ResumeTiming();
        for (const Event& e : decoder.feed(bytes, 0)) app.dispatch(e);
        app.redraw();
        benchmark::DoNotOptimize(box.text().size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()) * state.iterations());
}
BENCHMARK(BM_Paste100KB_Headless)->Unit(benchmark::kMillisecond);

// The same paste into a box whose validator judges every character, as numeric
// boxes' does, up to the box's length limit.
void BM_Paste100KB_GuardedBox(benchmark::State& state) {
    const std::string bytes = pasteBytes();
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessBackend backend;
        App app(backend);
        app.registerForm("Page", tablePage);
        Form& page = app.show("Page");
        TextBox& box = page.element<TextBox>("Text1", 7);
        box.setValidator([](const TextEdit& edit) { return edit.key.ch != U'5'; });
        box.setFocus();
        KeyDecoder decoder;
        state.ResumeTiming();
        for (const Event& e : decoder.feed(bytes, 0)) app.dispatch(e);
        app.redraw();
        benchmark::DoNotOptimize(box.text().size());
    }
}
BENCHMARK(BM_Paste100KB_GuardedBox)->Unit(benchmark::kMillisecond);

// The same paste read from the terminal by the terminal backend.
void BM_Paste100KB_Terminal(benchmark::State& state) {
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    const std::string bytes = pasteBytes();
    FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        state.PauseTiming();
        int keys[2];
        if (pipe(keys) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        FILE* input = fdopen(keys[0], "r");
        std::unique_ptr<TerminalBackend> terminal = xtermOn(sink, input, state);
        if (!terminal) break;
        HeadlessBackend headless;
        App app(headless);
        app.registerForm("Page", tablePage);
        Form& page = app.show("Page");
        TextBox& box = page.element<TextBox>("Text1", 7);
        box.setFocus();
        box.setMaxLength(200 * 1024);
        app.redraw();
        terminal->present(app.screen());
        std::thread writer([&] {
            std::size_t done = 0;
            while (done < bytes.size()) {
                const ssize_t n = write(keys[1], bytes.data() + done, bytes.size() - done);
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
        });
        state.ResumeTiming();
        for (;;) {
            const auto event = terminal->waitEvent();
            if (!event) break;
            app.dispatch(*event);
            if (event->kind == EventKind::paste) break;
        }
        app.redraw();
        terminal->present(app.screen());
        state.PauseTiming();
        writer.join();
        benchmark::DoNotOptimize(box.text().size());
        terminal.reset();
        close(keys[1]);
        std::fclose(input);
        state.ResumeTiming();
    }
    std::fclose(sink);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()) * state.iterations());
}
BENCHMARK(BM_Paste100KB_Terminal)->Unit(benchmark::kMillisecond);

// 100 KB pasted by a terminal without bracketed paste: plain keys, all
// waiting at once, read and answered by the program's own event loop into the
// focused box of the table page (of the default length, so most are refused).
void BM_PlainKeysPaste100KB_Terminal(benchmark::State& state) {
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    std::string bytes;
    for (int i = 0; bytes.size() < 100 * 1024; ++i) bytes += static_cast<char>('0' + i % 10);
    FILE* sink = std::tmpfile();
    std::size_t painted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A file as the input: everything waits from the start, and its end
        // ends the loop as a hang-up would.
        FILE* input = std::tmpfile();
        std::fwrite(bytes.data(), 1, bytes.size(), input);
        std::rewind(input);
        std::rewind(sink);
        if (ftruncate(fileno(sink), 0) != 0) state.SkipWithError("cannot empty the output");
        std::unique_ptr<TerminalBackend> terminal = xtermOn(sink, input, state);
        if (!terminal) break;
        App app(*terminal);
        app.registerForm("Page", tablePage);
        Form& page = app.show("Page");
        TextBox& box = page.element<TextBox>("Text1", 7);
        box.setFocus();
        box.setText("");
        state.ResumeTiming();
        app.run();
        state.PauseTiming();
        if (box.text().size() != static_cast<std::size_t>(TextBox::defaultMaxLength))
            state.SkipWithError("the keys did not all arrive");
        terminal.reset();
        std::fflush(sink);
        struct stat status {};
        fstat(fileno(sink), &status);
        painted += static_cast<std::size_t>(status.st_size);
        std::fclose(input);
        state.ResumeTiming();
    }
    std::fclose(sink);
    state.counters["bytes_painted"] =
        benchmark::Counter(static_cast<double>(painted), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()) * state.iterations());
}
BENCHMARK(BM_PlainKeysPaste100KB_Terminal)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvast::ui

BENCHMARK_MAIN();
