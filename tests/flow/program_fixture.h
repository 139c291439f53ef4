// Runs the program's forms headless, with file routines that tests script.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/project_data.h"
#include "flow/file_dialog.h"
#include "flow/form_names.h"
#include "program.h"
#include "ui/app.h"
#include "ui/backend.h"

namespace korvast {

// File routines that record their calls and report the status a test chose.
struct ScriptedFiles {
    struct Call {
        std::string routine;
        std::string fileName;
    };
    std::vector<Call> calls;
    std::map<std::string, FileStatus> statuses;  // by routine; missing means 0
    std::map<std::string, FileReport> reports;   // by routine; missing means none
    std::map<std::string, std::string> written;  // by routine: what it puts in the file; missing: nothing

    FileRoutines routines() {
        auto make = [this](std::string routine) {
            return [this, routine](ProjectData&, const std::string& fileName, FileStatus& status,
                                   FileReport& report) {
                calls.push_back({routine, fileName});
                auto found = statuses.find(routine);
                if (found != statuses.end()) status = found->second;
                auto reported = reports.find(routine);
                if (reported != reports.end()) report = reported->second;
                auto text = written.find(routine);
                if (text != written.end()) std::ofstream(fileName, std::ios::binary) << text->second;
            };
        };
        return FileRoutines{make("readData"), make("writeData"), make("readRestart"), make("writeRestart"),
                            make("convertOlder")};
    }
};

// Keeps every screen presented, so a test can look at a message box after
// it has been answered.
class RecordingBackend : public ui::HeadlessBackend {
public:
    void present(const ui::Screen& screen) override {
        HeadlessBackend::present(screen);
        screens.push_back(screen.text());
    }
    void wakeAfter(int ms) override { wakeUps.push_back(ms); }
    // The last screen presented that shows the text; empty when none did.
    std::string screenWith(std::string_view text) const {
        for (auto it = screens.rbegin(); it != screens.rend(); ++it)
            if (it->find(text) != std::string::npos) return *it;
        return {};
    }
    std::vector<std::string> screens;
    std::vector<int> wakeUps;  // each wake-up asked for, in milliseconds
};

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() { registerProgramForms(app, data, files.routines()); }

    // Shows a form and renders it.
    void show(const char* name) {
        app.show(name);
        app.redraw();
    }

    // Handles every queued event.
    void run() {
        app.run();
        app.redraw();
    }

    // The last screen that showed a message box with this title.
    std::string boxTitled(std::string_view title) { return terminal.screenWith(title); }

    std::string screenText() {
        app.redraw();
        return app.screen().text();
    }

    RecordingBackend terminal;
    ui::App app{terminal};
    ProjectData data;
    ScriptedFiles files;
};

}  // namespace korvast
