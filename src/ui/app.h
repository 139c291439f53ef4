#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/backend.h"
#include "ui/form.h"

namespace korvast::ui {

enum class MessageButtons { ok, yesNo };
enum class MessageResult { ok, yes, no };

// Thrown by a modal box (message box, input box) when a headless backend's
// input runs out while the box waits for an answer, so a test that forgot to
// queue the answer fails instead of hanging.
class InputExhausted : public std::runtime_error {
public:
    InputExhausted() : std::runtime_error("input exhausted while a modal box waited") {}
};

// The form manager: one per program, over one backend.
//
// Forms are registered by name with a factory. show() loads a form that is
// not loaded (constructs it, then runs its Load handler), makes it visible
// and puts it on top, where it is the active form that receives the keys.
// unload() removes a form at once (isLoaded() turns false, a later show()
// loads it afresh) but destroys it only when the event being handled is
// done, so a form may unload itself from its own handler. Hiding a form
// keeps it loaded; showing it again does not run Load.
class App {
public:
    using FormFactory = std::function<std::unique_ptr<Form>()>;

    explicit App(Backend& backend);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    void registerForm(std::string name, FormFactory factory);
    bool isRegistered(std::string_view name) const { return factories_.find(name) != factories_.end(); }

    // Throws std::out_of_range for a name never registered.
    Form& show(const std::string& name);
    // The same, handing the form its arguments through `prepare` before it is
    // shown: before Load when the form is loaded now.
    Form& show(const std::string& name, const std::function<void(Form&)>& prepare);
    void unload(const std::string& name);
    void hide(const std::string& name) { setVisible(name, false); }
    // true acts as show() for a loaded form; no effect on a form not loaded.
    void setVisible(const std::string& name, bool visible);

    bool isLoaded(const std::string& name) const;
    Form* form(const std::string& name) const;  // nullptr when not loaded
    template <class F>
    F* form(const std::string& name) const {
        return dynamic_cast<F*>(form(name));
    }
    // The topmost visible form; nullptr when none is visible.
    Form* activeForm() const;
    std::string activeFormName() const;

    // Modal boxes, centred and sized to their text; each runs its own event
    // loop until answered. Lines of text and prompt break at '\r'. In a Yes/No
    // box Enter presses the focused button (at first the one of firstFocus,
    // Yes unless it says no), Escape answers No, Y and N answer directly; an
    // OK box closes on Enter or Escape. While the program is terminating they
    // answer at once (OK, No, empty text).
    MessageResult messageBox(std::string_view text, MessageButtons buttons = MessageButtons::ok,
                             std::string_view title = "", MessageResult firstFocus = MessageResult::yes);
    // The typed text on OK or Enter; empty on Cancel or Escape.
    std::string inputBox(std::string_view prompt, std::string_view title = "",
                         std::string_view initialText = "");

    // Shows a form of the caller's over every other form and hands it the
    // events until `done` turns true (or the program is terminating); the
    // forms beneath stay loaded exactly as they were. Throws InputExhausted as
    // the boxes above do.
    void runModal(Form& form, const bool& done);

    // Handles events until quit() or a termination signal, or until a headless
    // backend's input is exhausted; returns at once once quit() was called.
    // A frame is drawn before each wait for input, not while input waits.
    // afterEvent, when set, runs after each event that run() or a modal box
    // has handled.
    void run();
    void setAfterEvent(std::function<void()> afterEvent) { afterEvent_ = std::move(afterEvent); }
    // Ctrl+C and Ctrl+\ go to this handler instead of the forms, over
    // whatever form or box is shown; one that arrives while the handler runs
    // is dropped. Without a handler they go to the forms like other keys.
    void onInterrupt(std::function<void()> handler) { interrupt_ = std::move(handler); }
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // The signal that ended the program, 0 if none.
    int terminationSignal() const { return terminationSignal_; }

    // Routes one event as run() does (for tests and custom loops).
    void dispatch(const Event& event);

    // A line of news on the bottom row, over the forms, until the next key
    // or click ("Saved sample.vrk, 578 bytes"). Empty for none.
    void setStatusLine(std::string text);
    const std::string& statusLine() const { return statusLine_; }

    Backend& backend() { return backend_; }
    // Renders what changed since the last frame and presents the screen.
    // Only the cells of controls that changed are drawn again (with whatever
    // overlaps them); a form shown, hidden or raised, a modal box opened or
    // closed or a resize render every form anew. (Ctrl+L is the terminal
    // backend's: the screen held here is whole; the terminal's may not be.)
    void redraw();
    // Has the next redraw render every form anew.
    void requestFullFrame() { fullFrame_ = true; }
    // Every form rendered anew from nothing, as the screen should look now;
    // the screen kept between frames must always equal it.
    Screen wholeFrame() const;
    // The screen as last rendered.
    const Screen& screen() const { return screen_; }

private:
    void render();
    void paintForms(Screen& screen) const;  // the forms over the desktop, within the screen's clip
    Rect attentionArea() const;
    static Rect statusArea() { return Rect{Screen::rows - 1, 0, 1, Screen::columns}; }
    void routeToTop(const Event& event);
    void collectUnloaded();
    void raise(Form& form);

    Backend& backend_;
    std::map<std::string, FormFactory, std::less<>> factories_;
    std::map<std::string, std::unique_ptr<Form>, std::less<>> loaded_;
    std::vector<Form*> zOrder_;  // loaded forms, bottom first
    std::vector<Form*> modals_;  // open modal boxes, innermost last
    std::vector<std::unique_ptr<Form>> unloaded_;
    int handlerDepth_ = 0;
    bool quitRequested_ = false;
    int terminationSignal_ = 0;
    std::function<void()> afterEvent_;
    std::function<void()> interrupt_;
    bool interrupting_ = false;
    std::string statusLine_;
    bool statusChanged_ = false;  // the status line to be drawn again
    Screen screen_;
    bool fullFrame_ = true;
};

}  // namespace korvast::ui
