// A frame draws only the controls that changed, and still looks exactly as a
// frame drawn anew.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/file_controls.h"
#include "ui_test_support.h"

namespace korvast::ui {
namespace {

// A label that counts how often it is drawn.
class CountingLabel : public Label {
public:
    using Label::Label;
    void draw(Screen& screen) const override {
        ++draws;
        Label::draw(screen);
    }
    // Mutable because draw is const; the tests compare differences in this count, not fixed
    // totals.
    mutable int draws = 0;
};

class RepaintTest : public testing::FormTest, public ::testing::Test {
protected:
    // A form beneath and one over it, holding one control of each kind.
    void build() {
        define(
            "Under", [](Form& f) { f.add<Label>("Back", 1, 1, 1, 30).setCaption("the form beneath"); },
            Rect{0, 0, 25, 80}, "UNDER");
        define("Test", [](Form& f) {
            f.add<TextBox>("Name", 0, 1, 1, 20).setText("first text");
            f.add<TextBox>("Boxed", 1, 1, 3, 20).setText("boxed");
            f.add<CountingLabel>("Still", 5, 1, 1, 20).setCaption("never changes");
            f.add<CountingLabel>("Note", 6, 1, 1, 30).setCaption("a note");
            auto& frame = f.add<Frame>("Choice", 7, 1, 4, 30);
            frame.setCaption("Kind");
            f.addElement<OptionButton>("Kind", 0, 0, 1, 1, 12, &frame).setCaption("&Sand");
            f.addElement<OptionButton>("Kind", 1, 1, 1, 1, 12, &frame).setCaption("C&lay");
            // Six items in a list four rows high leave something to scroll for the index and wheel
            // cases.
            auto& list = f.add<ListBox>("Items", 0, 30, 4, 20);
            for (const char* item : {"one", "two", "three", "four", "five", "six"}) list.addItem(item);
            f.add<DriveList>("Drive", 4, 30, 1, 15).setPlaces({"/", "/a", "/b", "/c", "/d", "/e"});
            auto& ok = f.add<CommandButton>("Ok", 12, 1, 1, 10);
            ok.setCaption("&OK");
            f.add<CommandButton>("Cancel", 12, 14, 1, 10).setCaption("Cancel");
            f.setDefaultButton(&ok);
        });
        // Under is shown first so that Test lies over it. The redraw then puts both on the screen
        // before a test takes its counts or makes its first change.
        app.show("Under");
        form = &app.show("Test");
        app.redraw();
    }
    // An index of -1 asks for a control that stands alone; the option buttons share the name Kind
    // and need 0 or 1. build() must have run, since form is null until then.
    template <class T>
    T& the(const std::string& name, int index = -1) {
        return form->element<T>(name, index);
    }

    Form* form = nullptr;
};

TEST_F(RepaintTest, AControlThatDidNotChangeIsNotDrawnAgain) {
    build();
    auto& still = the<CountingLabel>("Still");
    auto& note = the<CountingLabel>("Note");
    // Serves as the starting count for both labels, which have been drawn equally often so far. If
    // it is 1, Still must end at 1 and Note at 2, for its one new caption.
    const int stillDraws = still.draws;
    backend.pushText("abc");
    backend.pushKey(key::tab);
    backend.pushKey(key::down);
    run();
    app.redraw();
    note.setCaption("another note");
    app.redraw();
    EXPECT_EQ(still.draws, stillDraws);
    EXPECT_EQ(note.draws, stillDraws + 1);
    // The counts are checked before this line asks for a whole frame, so that frame cannot disturb
    // them.
    EXPECT_TRUE(app.screen() == app.wholeFrame());

    // What may have changed the whole screen draws everything again.
    const std::vector<std::function<void()>> wholeFrames{
        [&] { app.requestFullFrame(); },
        [&] { app.dispatch(Event::resize(25, 80)); },
        [&] { app.show("Under"); },
        [&] { app.show("Test"); },
    };
    // Each case must add exactly one draw, so a change that marks the screen twice still costs one
    // frame. The starting count is read anew on each pass because the pass before has raised it.
    // Showing Under is expected to draw the label on Test as well.
    for (std::size_t i = 0; i < wholeFrames.size(); ++i) {
        const int before = still.draws;
        wholeFrames[i]();
        app.redraw();
        EXPECT_EQ(still.draws, before + 1) << "case " << i;
    }
}

TEST_F(RepaintTest, EveryChangeFromCodeLooksAsAWholeFrame) {
    build();
    // The changes run in this order on the same forms, and many build on the one before: the frame
    // is hidden and then shown, the drop-down is opened, moved in, given fewer places and closed.
    // With the focus in Name, Home, Right and Shift+End select all of "first text" but its first
    // letter, x leaves "fx", and Backspace leaves "f". A new entry changes the state for those
    // after it.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"caret moved", [&] { the<TextBox>("Name").setSelection(3, 0); }},
        {"Home", [&] { app.dispatch(Event::keyCode(key::home)); }},
        {"Right", [&] { app.dispatch(Event::keyCode(key::right)); }},
        {"Shift+End", [&] { app.dispatch(Event::keyCode(key::end, true)); }},
        {"typed over the selection", [&] { app.dispatch(Event::character(U'x')); }},
        {"Backspace", [&] { app.dispatch(Event::keyCode(key::backspace)); }},
        {"selection", [&] { the<TextBox>("Name").setSelection(1, 4); }},
        {"text", [&] { the<TextBox>("Name").setText("second"); }},
        {"focus", [&] { the<TextBox>("Boxed").setFocus(); }},
        {"text of the focused box", [&] { the<TextBox>("Boxed").setText("a longer text than the box"); }},
        {"label caption", [&] { the<Label>("Note").setCaption("changed"); }},
        {"frame caption", [&] { the<Frame>("Choice").setCaption("Material"); }},
        {"option value", [&] { the<OptionButton>("Kind", 1).setValue(true); }},
        {"other option value", [&] { the<OptionButton>("Kind", 0).setValue(true); }},
        {"list index", [&] { the<ListBox>("Items").setListIndex(5); }},
        {"list scrolled by the wheel", [&] {
             // The position is worked out when the change runs, so the wheel event lands on the
             // list wherever the form then stands.
             const Rect list = the<ListBox>("Items").screenRect();
             app.dispatch(Event::wheel(list.top, list.left, true));
         }},
        {"list item", [&] { the<ListBox>("Items").addItem("seven"); }},
        {"default button", [&] { form->setDefaultButton(&the<CommandButton>("Cancel")); }},
        {"disabled", [&] { the<CommandButton>("Ok").setEnabled(false); }},
        {"hidden", [&] { the<Label>("Note").setVisible(false); }},
        {"frame hidden", [&] { the<Frame>("Choice").setVisible(false); }},
        {"frame shown", [&] { the<Frame>("Choice").setVisible(true); }},
        {"drive focused", [&] { the<DriveList>("Drive").setFocus(); }},
        {"drop-down opened", [&] { the<DriveList>("Drive").open(); }},
        {"drop-down moved down", [&] { app.dispatch(Event::keyCode(key::down)); }},
        {"fewer places while open", [&] { the<DriveList>("Drive").setPlaces({"/", "/a"}); }},
        {"drop-down closed", [&] { the<DriveList>("Drive").close(); }},
        {"drive chosen by key", [&] { app.dispatch(Event::keyCode(key::down)); }},
        {"control moved", [&] { the<ListBox>("Items").move(5, 35, 3, 15); }},
        {"form caption", [&] { form->setCaption("RENAMED"); }},
        {"form footer", [&] { form->addKeys({{key::f1, [](const Event&) {}, "F1 Help"}}); }},
        {"form moved", [&] { form->move(4, 10, 15, 58); }},
        {"maximized", [&] { form->setWindowState(WindowState::maximized); }},
        {"restored", [&] { form->setWindowState(WindowState::normal); }},
        {"focus to a button", [&] { the<CommandButton>("Cancel").setFocus(); }},
        {"status line", [&] { app.setStatusLine("Saved sample.vrk, 578 bytes"); }},
        {"status line gone at the next key", [&] { app.dispatch(Event::keyCode(key::left)); }},
    };
    // Each step draws only what the change marked, then compares the result with a frame drawn
    // from nothing. The texts come first because their difference is readable; the full comparison
    // adds what text cannot show. A failure does not stop the loop, and a stale spot may stay on
    // the screen, so the first name reported is the one to look at.
    for (const auto& [name, change] : changes) {
        change();
        app.redraw();
        EXPECT_EQ(app.screen().text(), app.wholeFrame().text()) << name;
        EXPECT_TRUE(app.screen() == app.wholeFrame()) << name << " (roles, caret or attention)";
    }
}

// While a message box is open, the test body is held inside the click handler and cannot compare
// frames itself. The backend does so instead and keeps the mismatches for the end.
TEST(RepaintUnderAModalBox, EveryFrameLooksAsAWholeFrame) {
    testing::FrameCheckingBackend backend;
    App app(backend);
    // The app takes the backend when it is built, so the link back can only be set once both
    // exist.
    backend.app = &app;
    app.registerForm("Test", [] {
        auto form = std::make_unique<Form>("TEST", 2, 5, 16, 60);
        form->add<Label>("Note", 1, 1, 1, 30).setCaption("a note");
        form->add<CommandButton>("Ok", 12, 1, 1, 10).setCaption("&OK");
        return form;
    });
    Form& form = app.show("Test");
    // The first caption changes just before the box opens, so the form beneath has a pending
    // change when the box is drawn over it. The second changes once the box has been answered and
    // must appear with the box gone.
    form.control<CommandButton>("Ok").onClick([&] {
        form.control<Label>("Note").setCaption("behind the box");
        app.messageBox("A question for\rthe user", MessageButtons::yesNo);
        form.control<Label>("Note").setCaption("answered");
    });
    // All input is queued before run(). Alt+O clicks the button marked "&OK", and the keys after
    // it are read by the box while the handler waits; y answers Yes.
    backend.push(Event::altKey(U'o'));
    backend.pushKey(key::tab);
    backend.pushKey(key::tab);
    backend.push(Event::character(U'y'));
    app.run();
    app.redraw();
    // Without a least number of frames, an empty list of mismatches could also mean that nothing
    // was compared.
    EXPECT_GE(backend.frames, 5);
    for (const std::string& mismatch : backend.mismatches) ADD_FAILURE() << mismatch;
}

}  // namespace
}  // namespace korvast::ui
