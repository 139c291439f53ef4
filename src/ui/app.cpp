/*
 * Keeps the loaded forms of a terminal program in stacking order, feeds them events and paints
 * them into one screen. run() waits for an event, dispatch() hands it to the innermost modal box
 * or else to the topmost visible form, and the next redraw() paints what changed. Message and
 * input boxes are forms that live on the stack of the call that opened them; runModal() runs a
 * nested loop for them, so dispatch() can be entered again from inside a handler. handlerDepth_
 * counts that nesting and holds back the destruction of unloaded forms, while changes of stacking
 * or visibility set fullFrame_.
 */
#include "ui/app.h"

#include <algorithm>

#include "text/text.h"

namespace korvast::ui {

namespace {

constexpr int kMessageTextWidth = 70;
constexpr int kInputPromptWidth = 56;

int longest(const std::vector<std::u32string>& lines) {
    int width = 0;
    for (const auto& line : lines) width = std::max(width, displayWidth(line));
    return width;
}

std::vector<std::u32string> wrapLines(std::string_view text, int width) {
    std::vector<std::u32string> lines;
    for (const auto& line : splitLines(fromUtf8(text))) {
        auto wrapped = wrapWords(line, width);
        // A blank line wraps to nothing; the empty entry keeps it as a row, so "a\r\rb" gives
        // three lines.
        if (wrapped.empty()) wrapped.emplace_back();
        lines.insert(lines.end(), wrapped.begin(), wrapped.end());
    }
    // A text ending in a line break (as some messages do) leaves no empty last line.
    while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

// Clamps the size to the screen first, so the position never turns negative. An odd spare cell
// goes below or to the right: 5 spare rows leave 2 above and 3 below.
void centre(Form& box, int height, int width) {
    width = std::min(width, Screen::columns);
    height = std::min(height, Screen::rows);
    box.move((Screen::rows - height) / 2, (Screen::columns - width) / 2, height, width);
}

// The labels share the name "Line" and differ by index; line i sits on client row 1 + i, which
// leaves row 0 blank.
void addLines(Form& box, const std::vector<std::u32string>& lines, int width) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        box.addElement<Label>("Line", static_cast<int>(i), 1 + static_cast<int>(i), 1, 1, width)
            .setCaption(toUtf8(lines[i]));
    }
}

// Lays itself out once, in the constructor. For n lines of text the client rows are a blank, the n
// lines, a blank, the buttons on row n + 2 and a last blank; with the two border rows that makes n
// + 6.
class MessageBoxForm : public Form {
public:
    MessageBoxForm(std::string_view text, MessageButtons buttons, std::string_view title,
                   MessageResult firstFocus) {
        // Text from a file may hold anything; it reaches the terminal only escaped.
        setCaption(escapeUnprintable(title));
        setRoles(Role::messageBox, Role::messageTitle);
        setPlainLetterAccelerators(true);
        const auto lines = wrapLines(escapeUnprintable(text, true), kMessageTextWidth);
        const bool yesNo = buttons == MessageButtons::yesNo;
        const int buttonWidth = yesNo ? 9 : 8;
        const int buttonsWidth = yesNo ? 2 * buttonWidth + 3 : buttonWidth;
        // Measured on the escaped caption, which can be longer than the title passed in: an ESC
        // byte takes the four cells of "\x1b".
        const int titleWidth = displayWidth(fromUtf8(caption()));
        // A Yes/No box whose longest line is 30 cells, with a short title, gets max(34, 27, 24) =
        // 34. The client is then 32 wide, the labels 30, and the buttons start at columns (32 -
        // 21) / 2 = 5 and 5 + 9 + 3 = 17.
        const int width = std::max({longest(lines) + 4, titleWidth + 6, buttonsWidth + 6, 24});
        const int height = static_cast<int>(lines.size()) + 6;
        centre(*this, height, width);
        // Read back from the form, since centre() may have cut the width to the screen's.
        const int clientWidth = this->width() - 2;
        addLines(*this, lines, clientWidth - 2);
        const int buttonRow = static_cast<int>(lines.size()) + 2;
        const int buttonsLeft = (clientWidth - buttonsWidth) / 2;
        if (yesNo) {
            auto& yes = add<CommandButton>("Yes", buttonRow, buttonsLeft, 1, buttonWidth);
            auto& no = add<CommandButton>("No", buttonRow, buttonsLeft + buttonWidth + 3, 1, buttonWidth);
            yes.setCaption("&Yes");
            no.setCaption("&No");
            yes.onClick([this] { answer(MessageResult::yes); });
            no.onClick([this] { answer(MessageResult::no); });
            setDefaultButton(firstFocus == MessageResult::no ? &no : &yes);
            setCancelButton(&no);
            if (firstFocus == MessageResult::no) setFocus(no);
            // What messageBox() returns when termination ends the loop before a button was
            // pressed.
            result = MessageResult::no;
        } else {
            auto& ok = add<CommandButton>("OK", buttonRow, buttonsLeft, 1, buttonWidth);
            ok.setCaption("&OK");
            ok.onClick([this] { answer(MessageResult::ok); });
            setDefaultButton(&ok);
            setCancelButton(&ok);
            result = MessageResult::ok;
        }
    }

    MessageResult result = MessageResult::ok;
    bool answered = false;

private:
    // Records the answer and leaves the box open; runModal() sees the flag once the event is
    // handled, so the box is not destroyed inside its own click handler.
    void answer(MessageResult given) {
        result = given;
        answered = true;
    }
};

// Laid out like the message box with two more rows, for the text box and the blank below it. At
// the minimum width of 40 the client is 38 wide and the buttons start at columns (38 - 23) / 2 = 7
// and 20.
class InputBoxForm : public Form {
public:
    InputBoxForm(std::string_view prompt, std::string_view title, std::string_view initialText) {
        setCaption(escapeUnprintable(title));
        setRoles(Role::messageBox, Role::messageTitle);
        const auto lines = wrapLines(escapeUnprintable(prompt, true), kInputPromptWidth);
        const int titleWidth = displayWidth(fromUtf8(caption()));
        const int width = std::max({longest(lines) + 4, titleWidth + 6, 40});
        const int lineCount = static_cast<int>(lines.size());
        centre(*this, lineCount + 8, width);
        const int clientWidth = this->width() - 2;
        addLines(*this, lines, clientWidth - 2);
        text_ = &add<TextBox>("Text", lineCount + 2, 1, 1, clientWidth - 2);
        text_->setText(initialText);
        const int buttonRow = lineCount + 4;
        const int buttonWidth = 10;
        const int buttonsLeft = (clientWidth - (2 * buttonWidth + 3)) / 2;
        auto& ok = add<CommandButton>("OK", buttonRow, buttonsLeft, 1, buttonWidth);
        auto& cancel = add<CommandButton>("Cancel", buttonRow, buttonsLeft + buttonWidth + 3, 1, buttonWidth);
        ok.setCaption("OK");
        cancel.setCaption("Cancel");
        ok.onClick([this] {
            result = text_->text();
            answered = true;
        });
        // Cancel gives the same empty string as OK on an empty text box, so the caller cannot tell
        // the two apart.
        cancel.onClick([this] {
            result.clear();
            answered = true;
        });
        setDefaultButton(&ok);
        setCancelButton(&cancel);
    }

    std::string result;
    bool answered = false;

private:
    TextBox* text_;
};

// Counts the handlers running, so forms unloaded inside one are destroyed
// only when the outermost returns.
class HandlerScope {
public:
    // Holds the caller's counter by reference. A handler at depth 1 that opens a modal box has the
    // box's events handled at depth 2; they fall back to 1, not 0, so a form unloaded meanwhile
    // outlives the handler that may still be running in it.
    HandlerScope(int& depth, std::function<void()> atOutermostEnd)
        : depth_(depth), atEnd_(std::move(atOutermostEnd)) {
        ++depth_;
    }
    ~HandlerScope() {
        if (--depth_ == 0) atEnd_();
    }
    // A copy would lower the depth a second time and end the outermost scope early.
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    int& depth_;
    std::function<void()> atEnd_;
};

}  // namespace

App::App(Backend& backend) : backend_(backend) {}

App::~App() = default;

// Registering a name again replaces its factory; a form already loaded under it stays as it is.
void App::registerForm(std::string name, FormFactory factory) {
    factories_[std::move(name)] = std::move(factory);
}

// Erasing before appending keeps a form in zOrder_ once, however often it is shown.
void App::raise(Form& form) {
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &form), zOrder_.end());
    zOrder_.push_back(&form);
}

Form& App::show(const std::string& name) { return show(name, nullptr); }

Form& App::show(const std::string& name, const std::function<void(Form&)>& prepare) {
    // Load runs as a handler; what it unloads waits for the next event's end.
    HandlerScope scope(handlerDepth_, [] {});
    Form* shownForm = form(name);
    const bool loadedNow = shownForm == nullptr;
    // back() is reached only for a loaded form, so zOrder_ is not empty here. Showing the form
    // that is already visible and on top needs no full frame.
    if (loadedNow || !shownForm->visible() || zOrder_.back() != shownForm) fullFrame_ = true;
    if (loadedNow) {
        const auto factory = factories_.find(name);
        if (factory == factories_.end()) throw std::out_of_range("no form registered as " + name);
        std::unique_ptr<Form> made = factory->second();
        made->attach(*this, name);
        shownForm = made.get();
        // Entered in loaded_ and zOrder_ before prepare and Load run, so that code called from
        // them finds the form by name and a nested show() does not build a second one.
        loaded_[name] = std::move(made);
        zOrder_.push_back(shownForm);
        if (prepare) prepare(*shownForm);
        shownForm->runLoad();
        // The depth is at least 1 here, so unload() only moved the form to unloaded_. The
        // reference returned is good until the next collectUnloaded().
        if (!isLoaded(name)) return *shownForm;  // Load unloaded it
    } else if (prepare) {
        prepare(*shownForm);
    }
    shownForm->setVisibleFlag(true);
    // Raised after Load, because Load may have shown another form above this one.
    raise(*shownForm);
    shownForm->ensureFocus();
    // A text box focused when its form opens has its whole text selected,
    // whatever Load put into it after giving it the focus.
    if (auto* box = dynamic_cast<TextBox*>(shownForm->focused()); box != nullptr && loadedNow)
        box->selectAll();
    return *shownForm;
}

// Takes the form out of the lookup and the stacking order at once, but parks its ownership in
// unloaded_ while a handler runs. Visibility is read before it is cleared, as a hidden form leaves
// nothing to repaint. An unknown name has no effect.
void App::unload(const std::string& name) {
    const auto found = loaded_.find(name);
    if (found == loaded_.end()) return;
    Form* gone = found->second.get();
    if (gone->visible()) fullFrame_ = true;
    gone->setVisibleFlag(false);
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), gone), zOrder_.end());
    unloaded_.push_back(std::move(found->second));
    loaded_.erase(found);
    if (handlerDepth_ == 0) collectUnloaded();
}

void App::collectUnloaded() { unloaded_.clear(); }

void App::setVisible(const std::string& name, bool visible) {
    Form* target = form(name);
    if (target == nullptr) return;
    if (visible) {
        show(name);
    } else {
        // The form keeps its place in zOrder_; activeForm() passes over it, so the next visible
        // form below becomes active.
        if (target->visible()) fullFrame_ = true;
        target->setVisibleFlag(false);
    }
}

bool App::isLoaded(const std::string& name) const { return loaded_.count(name) != 0; }

Form* App::form(const std::string& name) const {
    const auto found = loaded_.find(name);
    return found == loaded_.end() ? nullptr : found->second.get();
}

Form* App::activeForm() const {
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        if ((*it)->visible()) return *it;
    }
    return nullptr;
}

std::string App::activeFormName() const {
    const Form* active = activeForm();
    return active == nullptr ? std::string() : active->name();
}

void App::paintForms(Screen& screen) const {
    for (Form* form : zOrder_) {
        if (!form->visible()) continue;
        // Hidden before each form is drawn, so a cursor set by a form beneath does not remain when
        // the one above shows none.
        screen.hideCursor();
        form->draw(screen);
    }
    // Painted between the forms and the modal boxes: it covers the bottom row of a form, and a box
    // reaching that row covers it.
    if (!statusLine_.empty()) {
        screen.fill(statusArea(), U' ', Role::messageBox);
        screen.put(Screen::rows - 1, 1, statusLine_, Role::messageBox);
    }
    for (Form* box : modals_) {
        screen.hideCursor();
        box->draw(screen);
    }
}

// A terminal short of rows shows the part of the screen that matters now.
Rect App::attentionArea() const {
    // A modal box is shown whole, a form by its focused control.
    if (!modals_.empty()) return modals_.back()->bounds();
    if (const Form* active = activeForm(); active != nullptr && active->focused() != nullptr)
        return active->focused()->screenRect();
    return Rect{};
}

Screen App::wholeFrame() const {
    Screen frame;
    paintForms(frame);
    frame.setAttention(attentionArea());
    return frame;
}

void App::render() {
    std::vector<Form*> drawn;
    for (const auto& [name, form] : loaded_) drawn.push_back(form.get());
    drawn.insert(drawn.end(), modals_.begin(), modals_.end());
    if (fullFrame_ || !screen_.narrowOnly()) {
        screen_.clear(Role::desktop);
        paintForms(screen_);
    } else {
        // Each changed area is drawn as a whole frame would draw it, clipped to the area.
        std::vector<Rect> areas;
        for (const Form* form : drawn) {
            // Damage of a hidden form is not drawn, yet it is dropped below with the rest; show()
            // asks for a full frame when the form appears again.
            if (form->visible()) areas.insert(areas.end(), form->damaged().begin(), form->damaged().end());
        }
        if (statusChanged_) areas.push_back(statusArea());
        // Two damaged controls and a changed status line make three passes. Each repaints the
        // whole stack from the bottom up within its clip, so overlapping forms come out in the
        // right order.
        for (const Rect& area : areas) {
            screen_.setClip(area);
            screen_.fill(area, U' ', Role::desktop);
            paintForms(screen_);
        }
        screen_.resetClip();
    }
    screen_.setAttention(attentionArea());
    for (Form* form : drawn) form->clearDamage();
    fullFrame_ = false;
    statusChanged_ = false;
}

void App::setStatusLine(std::string text) {
    // Lets dispatch() clear the line on nearly any event without causing a repaint when it is
    // already empty.
    if (text == statusLine_) return;
    statusLine_ = std::move(text);
    statusChanged_ = true;
}

void App::redraw() {
    render();
    backend_.present(screen_);
}

// An open modal box shuts off the forms beneath. A mouse event outside the target is dropped, so a
// click on a lower form does not raise it.
void App::routeToTop(const Event& event) {
    Form* target = modals_.empty() ? activeForm() : modals_.back();
    if (target == nullptr) return;
    if (event.isMouse() && !target->bounds().contains(event.row, event.col)) return;
    target->handleEvent(event);
}

void App::dispatch(const Event& event) {
    switch (event.kind) {
        case EventKind::terminate:
            // Only sets flags; the loops of run() and of any open modal box end when they next
            // test quitRequested_.
            terminationSignal_ = event.code;
            quitRequested_ = true;
            return;
        case EventKind::resize:  // the next redraw fits the new size
            fullFrame_ = true;
            return;
        case EventKind::wakeUp: return;  // for afterEvent alone
        default: break;
    }
    // The release of the click that pressed a button is not a new key.
    if (event.kind != EventKind::mouseUp) setStatusLine({});
    HandlerScope scope(handlerDepth_, [this] { collectUnloaded(); });
    if (event.isInterrupt() && interrupt_) {
        // A second interrupt can get here through the event loop of a modal box that the handler
        // opened.
        if (interrupting_) return;
        interrupting_ = true;
        // Resets the flag on an exception too, such as InputExhausted from a box inside the
        // handler; otherwise later interrupts would be dropped.
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{interrupting_};
        // Called through a copy, as the handler may itself replace interrupt_ with onInterrupt().
        auto handler = interrupt_;
        handler();
        return;
    }
    routeToTop(event);
}

void App::run() {
    while (!quitRequested_) {
        if (!backend_.inputWaiting()) redraw();  // keys that wait come first: one frame for them all
        const std::optional<Event> event = backend_.waitEvent();
        if (!event) break;
        dispatch(*event);
        if (afterEvent_) afterEvent_();
    }
}

// The box is attached without a name and enters neither loaded_ nor zOrder_, so form() and
// unload() do not reach it. The flag is a reference because handlers set it during dispatch(). If
// the program is already terminating, the loop is skipped and the box keeps its preset result.
void App::runModal(Form& box, const bool& answered) {
    box.attach(*this, "");
    box.setVisibleFlag(true);
    modals_.push_back(&box);
    fullFrame_ = true;
    // Takes the box off modals_ on return and on an exception alike, before the caller destroys
    // it. Nested boxes end first, so the last entry is this one.
    struct Pop {
        App& app;
        ~Pop() {
            app.modals_.pop_back();
            app.fullFrame_ = true;
        }
    } pop{*this};
    box.ensureFocus();
    while (!answered && !quitRequested_) {
        if (!backend_.inputWaiting()) redraw();
        const std::optional<Event> event = backend_.waitEvent();
        if (!event) throw InputExhausted();
        dispatch(*event);
        if (afterEvent_) afterEvent_();
    }
}

MessageResult App::messageBox(std::string_view text, MessageButtons buttons, std::string_view title,
                              MessageResult firstFocus) {
    MessageBoxForm box(text, buttons, title, firstFocus);
    runModal(box, box.answered);
    return box.result;
}

std::string App::inputBox(std::string_view prompt, std::string_view title, std::string_view initialText) {
    InputBoxForm box(prompt, title, initialText);
    runModal(box, box.answered);
    return box.answered ? box.result : std::string();
}

}  // namespace korvast::ui
