#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/app.h"
#include "ui/backend.h"
#include "ui/form.h"

namespace korvast::ui::testing {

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
