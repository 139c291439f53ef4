// korvast: prepares VOREN input data files through a chain of entry forms.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "command_line.h"
#include "data/project_data.h"
#include "flow/file_dialog.h"
#include "flow/form_names.h"
#include "flow/key_filter.h"
#include "flow/navigation.h"
#include "flow/open_file.h"
#include "program.h"
#include "text/text.h"
#include "ui/app.h"
#include "ui/terminal_backend.h"

namespace {

constexpr int exitWrongCall = 2;

// Why the forms cannot run here, or empty when they can.
std::string missingTerminal() {
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        return "needs a terminal: standard input and output must both be one";
    }
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') return "needs a terminal: TERM is not set";
    if (std::strcmp(term, "dumb") == 0) return "needs a terminal that can move the cursor, not TERM=dumb";
    if (!korvast::ui::TerminalBackend::knowsTerminalType(term))
        return "the terminal type '" + korvast::escapeUnprintable(term) +
               "' is not known; try TERM=xterm-256color";
    return {};
}

// In place of the forms while the terminal is smaller than them.
std::string smallTerminalNotice(int columns, int rows) {
    std::string notice = "KORVAST needs a terminal of 80 x 25; this one is ";
    notice += std::to_string(columns);
    notice += " x ";
    notice += std::to_string(rows);
    notice += ".\rEnlarge it to go on, or press q or Ctrl+C to leave.";
    return notice;
}

// `begin` shows what comes first; the forms then run until the program ends.
int runForms(korvast::ProjectData& data, const std::function<void(korvast::ui::App&)>& begin) {
    korvast::ui::TerminalBackend terminal;
    terminal.setSmallTerminalNotice(smallTerminalNotice);
    korvast::ui::App app(terminal);
    korvast::Recovery recovery(app, data);  // keeps unsaved work across a hang-up
    korvast::registerProgramForms(app, data, korvast::FileRoutines::standard(), &recovery);
    // A file named on the command line and opened: whether another program
    // edits it, then its kept copies, as the file dialog and the start form ask.
    bool restored = false;
    if (!data.currentFilePath.empty()) {
        if (!korvast::mayOpenInUse(app, &recovery, data.currentFilePath, data.currentFileName)) return 0;
        restored = korvast::offerRecoveryOf(app, recovery, data.currentFilePath);
        recovery.followCurrentFile();
    }
    if (app.quitRequested()) return app.terminationSignal() != 0 ? 128 + app.terminationSignal() : 0;
    if (restored)
        app.show(korvast::menuFor(data));
    else
        begin(app);
    recovery.tellProblems();  // a lock that could not be made on the file named
    app.run();
    if (app.terminationSignal() != 0) return 128 + app.terminationSignal();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using korvast::CommandLine;
    // The terminal's character set only: numbers and messages stay the same in every locale.
    std::setlocale(LC_CTYPE, "");
    // Where the user's numbers have a decimal comma, a comma typed into a number box is its point.
    korvast::setDecimalCommaInBoxes(korvast::userLocaleWritesDecimalComma());
    const CommandLine line = korvast::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case CommandLine::Action::help: std::fputs(korvast::usageText, stdout); return 0;
        case CommandLine::Action::version: std::printf("korvast (KORVAST) %s\n", KORVAST_VERSION); return 0;
        case CommandLine::Action::wrong:
            std::fprintf(stderr, "korvast: %s\n\n%s", korvast::escapeUnprintable(line.problem).c_str(),
                         korvast::usageText);
            return exitWrongCall;
        case CommandLine::Action::run: break;
    }
    try {
        auto data = std::make_unique<korvast::ProjectData>();
        const char* firstForm = korvast::formName::start;
        korvast::OpenResult opening;
        if (!line.fileName.empty()) {
            // The file is read before the screen is taken, so a refusal reaches the shell;
            // data that fail only the check are offered for correction on the screen instead.
            std::string problem;
            firstForm = korvast::openNamedFile(*data, line.fileName, line.convert,
                                               korvast::FileRoutines::standard(), problem, &opening);
            if (firstForm == nullptr && (!opening.failsOnlyTheCheck || !missingTerminal().empty())) {
                std::fprintf(stderr, "korvast: %s: %s\n",
                             korvast::escapeUnprintable(line.fileName).c_str(), problem.c_str());
                return exitWrongCall;
            }
        }
        if (const std::string missing = missingTerminal(); !missing.empty()) {
            std::fprintf(stderr, "korvast: %s\n", missing.c_str());
            return exitWrongCall;
        }
        return runForms(*data, [&](korvast::ui::App& app) {
            if (firstForm == nullptr) {
                // As the file dialog asks; No leaves the user on the start form.
                const std::int16_t mode = korvast::commandLineMode(line.convert);
                const std::string reason = korvast::openFailureReason(line.fileName, mode, opening, false);
                if (!korvast::offerToCorrect(app, *data, line.fileName, mode, opening, reason))
                    app.show(korvast::formName::start);
                return;
            }
            app.show(firstForm);
            if (line.convert) korvast::sayConverted(app, *data, line.fileName);
            app.setStatusLine(korvast::openedNotice(*data, line.fileName));
        });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvast: %s\n", error.what());
        return 1;
    }
}
