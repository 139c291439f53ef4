// Frames drawn only where controls changed must look exactly as frames drawn
// anew: every frame presented while keys go through the program's forms is
// compared with a whole rendering of the same moment.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/project_data.h"
#include "flow/file_dialog.h"
#include "flow/form_names.h"
#include "flow/program_fixture.h"
#include "program.h"
#include "ui/app.h"
#include "ui/backend.h"
#include "ui/ui_test_support.h"

namespace korvast {
namespace {

namespace fs = std::filesystem;
using namespace ui::key;

class IncrementalRepaintTest : public ::testing::Test {
protected:
    IncrementalRepaintTest() {
        terminal.app = &app;
        registerProgramForms(app, data, files.routines());
        directory_ = fs::temp_directory_path() / ("korvast-repaint-" + std::to_string(::getpid()));
        fs::remove_all(directory_);
        fs::create_directories(directory_ / "sub");
        for (const char* name : {"sample.vrk", "other.vrk", "notes.txt"}) std::ofstream(directory_ / name) << "x";
        previous_ = fs::current_path();
        fs::current_path(directory_);
    }
    ~IncrementalRepaintTest() override {
        fs::current_path(previous_);
        fs::remove_all(directory_);
    }

    void keys(std::initializer_list<int> codes, bool shift = false) {
        for (int code : codes) terminal.pushKey(code, shift);
    }
    void type(std::string_view text) { terminal.pushText(text); }
    void alt(char32_t letter) { terminal.push(ui::Event::altKey(letter)); }

    // Shows the form, runs the queued keys and checks every frame.
    void drive(const char* form) {
        app.show(form);
        const int before = terminal.frames;
        app.run();
        app.redraw();
        EXPECT_GT(terminal.frames - before, 4) << "too few frames to compare";
        for (const std::string& mismatch : terminal.mismatches) ADD_FAILURE() << mismatch;
        terminal.mismatches.clear();
    }

    ui::testing::FrameCheckingBackend terminal;
    ui::App app{terminal};
    ProjectData data;
    ScriptedFiles files;

private:
    fs::path directory_;
    fs::path previous_;
};

TEST_F(IncrementalRepaintTest, PropertyTable) {
    data.foundationMaterialCount = 1;
    data.fillMaterialCount = 1;
    data.materials[1].materialId = 1;
    data.materials[1].tableRows = 20;
    for (int r = 1; r <= 20; ++r) data.propertyTables[1][r] = TableRow{3.0f - 0.1f * r, 0.5f * r, 1e-7f / r};
    data.currentIndex = 1;
    type("2.5");
    keys({tab, tab});
    type("x7");  // a letter is refused
    keys({backspace, home, right});
    keys({end, left}, true);  // a selection
    type("9");
    keys({down, down, right, up});
    keys({tab}, true);
    type("-1");
    keys({f1});  // the field's help over the table
    keys({escape});
    alt(U'c');  // a negative value: the error box, over the table
    keys({enter});
    alt(U'u');
    keys({pageDown, tab, tab});
    drive(formName::propertyTablePage1);
}

TEST_F(IncrementalRepaintTest, FirstFillWithItsOptionButtons) {
    data.fillMaterialCount = 1;
    data.currentIndex = 1;
    type("4.5");
    keys({tab});
    type("3");
    keys({tab, tab, tab, down, down, right, up});
    keys({tab}, true);
    type("12");
    keys({tab, tab, tab});
    type(" ");
    alt(U'u');  // Undo puts the options back from code
    alt(U'c');
    keys({enter});
    drive(formName::firstFill);
}

TEST_F(IncrementalRepaintTest, MenusAndTheirQuestions) {
    keys({down, down, down, up, tab, tab, tab});
    keys({tab}, true);
    keys({end, home, down});
    keys({escape});  // the quit question
    type("n");
    keys({down, down});
    drive(formName::mainMenu);
    keys({down, up, down, tab});
    drive(formName::start);
}

TEST_F(IncrementalRepaintTest, FileDialog) {
    ui::Form& dialog = showFileDialog(app, dialogMode::openData);
    const ui::Rect files = dialog.control<ui::FileList>("File1").screenRect();
    type("sam");
    keys({backspace, tab, down, down, up, tab, down, end, home, tab});
    type(" ");  // the drive list's drop-down, over the lists
    keys({down, escape});
    type(" ");
    terminal.pushClick(files.top, files.left);  // closes the drop-down
    terminal.push(ui::Event::wheel(files.top, files.left, false));
    terminal.pushClick(files.top + 1, files.left);
    keys({tab}, true);
    type("x:y");
    keys({tab, tab, tab, tab});
    drive(formName::fileDialog);
}

}  // namespace
}  // namespace korvast
