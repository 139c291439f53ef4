// korvast: prepares VOREN input data files through a chain of entry forms.
#include <clocale>
#include <cstdio>
#include <exception>
#include <memory>

#include "data/project_data.h"
#include "flow/form_names.h"
#include "program.h"
#include "ui/app.h"
#include "ui/ncurses_backend.h"

int main() {
    std::setlocale(LC_ALL, "");
    try {
        korvast::ui::NcursesBackend terminal;
        korvast::ui::App app(terminal);
        auto data = std::make_unique<korvast::ProjectData>();
        korvast::Recovery recovery(app, *data);  // keeps unsaved work across a hang-up
        korvast::registerProgramForms(app, *data, korvast::FileRoutines::standard(), &recovery);
        app.show(korvast::formName::start);
        app.run();
        if (app.terminationSignal() != 0) return 128 + app.terminationSignal();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvast: %s\n", error.what());
        return 1;
    }
}
