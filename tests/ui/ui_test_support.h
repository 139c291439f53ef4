#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/app.h"
#include "ui/backend.h"
#include "ui/form.h"

namespace korvast::ui::testing {

// Compares each presented screen with the app's whole rendering of the
// moment, so frames drawn only where something changed are checked.
class FrameCheckingBackend : public HeadlessBackend {
public:
    void present(const Screen& screen) override {
        HeadlessBackend::present(screen);
        ++frames;
        const Screen whole = app->wholeFrame();
        if (whole == screen) return;
        std::string where = "the caret or attention area";
        for (int r = 0; r < Screen::rows; ++r) {
            for (int c = 0; c < Screen::columns; ++c) {
                if (whole.at(r, c) == screen.at(r, c)) continue;
                where = "row " + std::to_string(r) + " column " + std::to_string(c);
                r = Screen::rows;
                break;
            }
        }
        mismatches.push_back("frame " + std::to_string(frames) + " differs at " + where + "\ndrawn:\n" +
                             screen.text() + "\nwhole:\n" + whole.text());
    }

    App* app = nullptr;
    int frames = 0;
    std::vector<std::string> mismatches;
};

// An App over a headless backend, with forms built from lambdas.
class FormTest {
protected:
    using Build = std::function<void(Form&)>;

    // Registers a form of the given place whose constructor runs build.
    void define(const std::string& name, Build build, Rect place = Rect{2, 5, 16, 60},
                std::string caption = "TEST") {
        app.registerForm(name, [build, place, caption] {
            auto form = std::make_unique<Form>(caption, place.top, place.left, place.height, place.width);
            build(*form);
            return form;
        });
    }

    Form& open(Build build, Rect place = Rect{2, 5, 16, 60}) {
        define("Test", std::move(build), place);
        return app.show("Test");
    }

    // Runs the queued events and repaints.
    void run() { app.run(); }

    template <class T>
    T& get(const std::string& name) {
        return app.activeForm()->control<T>(name);
    }

    HeadlessBackend backend;
    App app{backend};
};

}  // namespace korvast::ui::testing
