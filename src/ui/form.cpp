/*
 * Holds a form's controls together: it routes keys, pastes and mouse events to them, moves the
 * focus between them, and draws them with the form's border, caption and footer. An event first
 * makes sure the focus is on a usable control, then goes to the form's own keys, the focused
 * control or the control under the mouse. Changes of place, texts or roles gather as damaged
 * rectangles that limit a later repaint. Drawing and mouse hits share one order, containers before
 * their contents, so the control drawn last over a cell is the one a click reaches. attach() must
 * come before app() is used.
 */
#include "ui/form.h"

#include <algorithm>
#include <climits>
#include <set>
#include <tuple>

#include "ui/app.h"
#include "text/text.h"

namespace korvast::ui {

Form::Form() = default;

Form::Form(std::string caption, int top, int left, int height, int width)
    : caption_(std::move(caption)), place_{top, left, height, width} {}

Form::~Form() = default;

App& Form::app() const {
    if (app_ == nullptr) throw std::logic_error("form not loaded by an App");
    return *app_;
}

// Keeps a pointer to the App, not a share in it, so the App has to outlive every later call of
// app().
void Form::attach(App& app, std::string name) {
    app_ = &app;
    name_ = std::move(name);
}

void Form::setCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    damageAll();
}

void Form::move(int top, int left, int height, int width) {
    const Rect place{top, left, height, width};
    if (place == place_) return;
    damageAll();  // where it was
    place_ = place;
    damageAll();
}

void Form::setWindowState(WindowState state) {
    if (state == windowState_) return;
    // bounds() answers from windowState_, so the cells covered before and those covered after need
    // a call each. place_ is left alone, which is what brings the old rectangle back when the form
    // stops being maximized.
    damageAll();
    windowState_ = state;
    damageAll();
}

// Appends the keys and joins their non-empty hints into the footer, three blanks apart: hints "A",
// "" and "B" on an empty footer give "A   B". When two entries name the same key, the one added
// first wins, because handleEvent() stops at the first match.
void Form::addKeys(std::vector<FormKey> keys) {
    std::string footer = footer_;
    for (FormKey& added : keys) {
        // The hint must be read before the entry is moved into keys_ on the next line.
        if (!added.hint.empty()) footer += (footer.empty() ? "" : "   ") + added.hint;
        keys_.push_back(std::move(added));
    }
    if (footer == footer_) return;
    footer_ = std::move(footer);
    damageAll();
}

// Null is allowed and leaves the form without a default button; pressDefaultButton() then does
// nothing.
void Form::setDefaultButton(CommandButton* button) {
    if (button == defaultButton_) return;
    if (defaultButton_ != nullptr) defaultButton_->markDirty();
    defaultButton_ = button;
    if (button != nullptr) button->markDirty();
}

void Form::setRoles(Role background, Role caption) {
    backgroundRole_ = background;
    captionRole_ = caption;
    damageAll();
}

namespace {

// More separate areas than this are drawn as the one rectangle around them.
constexpr std::size_t kMaxDamageAreas = 16;

}  // namespace

// Adds an area to repaint, keeping the list short: one inside a known area adds nothing, and one
// that covers a known area takes its place. With 16 separate areas listed, a 17th collapses them
// all into the single rectangle around them, which may repaint cells that did not change but never
// misses one that did. A hidden form records nothing.
void Form::damage(const Rect& area) {
    if (!visible_ || area.empty()) return;
    for (Rect& known : damage_) {
        if (known.holds(area)) return;
        if (area.holds(known)) {
            known = area;
            return;
        }
    }
    if (damage_.size() < kMaxDamageAreas) {
        damage_.push_back(area);
        return;
    }
    Rect all = area;
    for (const Rect& known : damage_) all = all.unite(known);
    damage_.assign(1, all);
}

Rect Form::bounds() const {
    if (windowState_ == WindowState::maximized) return Rect{0, 0, Screen::rows, Screen::columns};
    return place_;
}

Point Form::clientOrigin() const {
    const Rect b = bounds();
    return Point{b.top + 1, b.left + 1};
}

Control* Form::find(std::string_view name, int index) const {
    const auto found = byName_.find(ControlKey{name, index});
    return found == byName_.end() ? nullptr : found->second;
}

// The members of a control array in index order, whatever order they were added in; gaps in the
// indexes are fine. A control of the same name outside an array has index -1 and is left out.
std::vector<Control*> Form::elements(std::string_view name) const {
    std::vector<Control*> found;
    for (const auto& control : controls_) {
        if (control->index() >= 0 && control->name() == name) found.push_back(control.get());
    }
    std::sort(found.begin(), found.end(),
              [](const Control* a, const Control* b) { return a->index() < b->index(); });
    return found;
}

void Form::runLoad() {
    if (load_) {
        // Runs a copy, so that a handler which replaces load_ does not destroy the function while
        // it is executing.
        auto handler = load_;
        handler();
    }
}

void Form::setFocus(Control& control) { moveFocus(&control, false); }

// Refuses a null, already focused, unusable or non-tab-stop target, and then no focus handler
// runs; a click on a label thus leaves the focus where it was. focused_ changes before LostFocus
// is raised, so that handler already finds the new control focused.
void Form::moveFocus(Control* to, bool fromClick) {
    if (to == nullptr || to == focused_ || !to->isTabStop() || !to->usable()) return;
    Control* previous = focused_;
    focused_ = to;
    if (previous != nullptr) previous->markDirty();
    to->markDirty();
    if (previous != nullptr) previous->raiseLostFocus();
    to->focusGained(fromClick);
}

// Lists the stops in the order Tab visits them: explicit tab positions first, then other controls,
// then command buttons, each kind by row and column. A text box on row 10 therefore comes before a
// command button on row 2 when neither has a tab position.
std::vector<Control*> Form::tabOrder() const {
    struct Stop {
        Control* control;
        int explicitIndex;  // INT_MAX when none
        int kind;           // 0 explicit, 1 data control, 2 command button
        int row;
        int col;
    };
    std::vector<Stop> stops;
    std::set<const Control*> groupsSeen;
    for (const auto& owned : controls_) {
        Control* control = owned.get();
        if (!control->isTabStop() || !control->usable()) continue;
        Stop stop{control, control->tabIndex().value_or(INT_MAX), 0, control->screenRect().top,
                  control->screenRect().left};
        if (auto* option = dynamic_cast<OptionButton*>(control)) {
            const auto group = option->group();
            // An option group is a single stop. Its first member in screen order identifies it, so
            // the remaining members met later in the loop are skipped.
            if (!groupsSeen.insert(group.front()).second) continue;
            Control* entry = nullptr;
            for (OptionButton* member : group) {
                if (!member->usable()) continue;
                if (entry == nullptr) {
                    entry = member;
                    stop.row = member->screenRect().top;
                    stop.col = member->screenRect().left;
                }
                // Tab enters the group at its selected member, or at the first usable one if none
                // is selected. The row and column stay those of the first usable member, so
                // choosing another option does not shift the group in the tab order.
                if (member->value()) entry = member;
                stop.explicitIndex = std::min(stop.explicitIndex, member->tabIndex().value_or(INT_MAX));
            }
            stop.control = entry;
        }
        const bool isButton = dynamic_cast<CommandButton*>(control) != nullptr;
        stop.kind = stop.explicitIndex != INT_MAX ? 0 : isButton ? 2 : 1;
        stops.push_back(stop);
    }
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
        return std::tie(a.kind, a.explicitIndex, a.row, a.col) <
               std::tie(b.kind, b.explicitIndex, b.row, b.col);
    });
    std::vector<Control*> order;
    order.reserve(stops.size());
    for (const Stop& stop : stops) order.push_back(stop.control);
    return order;
}

// Repairs the focus when the focused control has been hidden or disabled, or when there is none
// yet, by taking the first tab stop. With no stop left the focus becomes null, so the other
// methods must allow for that.
void Form::ensureFocus() {
    if (focused_ != nullptr && focused_->usable()) return;
    const auto order = tabOrder();
    if (order.empty()) {
        if (focused_ != nullptr) focused_->markDirty();
        focused_ = nullptr;
        return;
    }
    moveFocus(order.front(), false);
}

void Form::moveFocusByTab(bool backwards) {
    const auto order = tabOrder();
    if (order.empty()) return;
    const int count = static_cast<int>(order.size());
    int at = -1;
    auto* focusedOption = dynamic_cast<OptionButton*>(focused_);
    for (int i = 0; i < count; ++i) {
        Control* stop = order[static_cast<std::size_t>(i)];
        auto* stopOption = dynamic_cast<OptionButton*>(stop);
        const bool sameGroup = focusedOption != nullptr && stopOption != nullptr &&
                               focusedOption->group().front() == stopOption->group().front();
        // The order lists one member per group, while the focus may be on another, so any member
        // of the same group counts as the current place.
        if (stop == focused_ || sameGroup) {
            at = i;
            break;
        }
    }
    int next;
    // With the focus outside the order, Tab starts at the first stop and Shift+Tab at the last.
    // Otherwise it wraps round; adding count - 1 steps back without a negative remainder: of 4
    // stops, from 0 backwards is (0 + 3) % 4 = 3.
    if (at < 0)
        next = backwards ? count - 1 : 0;
    else
        next = (at + (backwards ? count - 1 : 1)) % count;
    Control* target = order[static_cast<std::size_t>(next)];
    if (target == focused_)
        target->focusGained(false);  // the only stop: entered again, as Tab enters it
    else
        moveFocus(target, false);
}

void Form::pressDefaultButton() {
    if (defaultButton_ != nullptr) defaultButton_->press();
}

// Acts on the first usable match in the order of controls_ and returns whether there was one. The
// letter is lowered because accelerator() gives lower case.
bool Form::pressAccelerator(char32_t letter) {
    letter = toLowerAscii(letter);
    for (const auto& owned : controls_) {
        Control* control = owned.get();
        if (!control->usable() || control->accelerator() == 0 || control->accelerator() != letter) continue;
        if (auto* button = dynamic_cast<CommandButton*>(control)) {
            // Focus moves first, so the LostFocus handler of the control being left runs before
            // the click. press() checks usability again, in case that handler disabled the button.
            moveFocus(button, false);
            button->press();
            return true;
        }
        if (auto* option = dynamic_cast<OptionButton*>(control)) {
            moveFocus(option, false);
            option->choose();
            return true;
        }
    }
    return false;
}

// Returns true when the key is used up, which keeps it from the focused control. Tab, Enter,
// Escape and Alt with a character are used up even when nothing answers them.
bool Form::handleFormKey(const Event& event) {
    if (event.isKey(key::tab)) {
        moveFocusByTab(event.shift);
        return true;
    }
    if (event.isKey(key::enter)) {
        auto* button = dynamic_cast<CommandButton*>(focused_);
        if (button != nullptr && button->usable())
            button->press();
        else
            pressDefaultButton();
        return true;
    }
    if (event.isKey(key::escape)) {
        if (cancelButton_ != nullptr) cancelButton_->press();
        return true;
    }
    if (event.alt && event.isCharacter()) {
        pressAccelerator(event.ch);
        return true;
    }
    if (plainLetterAccelerators_ && event.isCharacter() && !event.ctrl &&
        dynamic_cast<TextBox*>(focused_) == nullptr) {
        // An unmatched letter gives false and so still reaches the focused control, such as a
        // list. Text boxes are excepted above because there the letter is typing.
        return pressAccelerator(event.ch);
    }
    return false;
}

std::vector<const Control*> Form::drawOrder() const {
    std::vector<const Control*> order;
    order.reserve(controls_.size());
    // Containers come before what they hold.
    auto addWithChildren = [this, &order](const Control* control, auto& self) -> void {
        order.push_back(control);
        if (dynamic_cast<const Frame*>(control) == nullptr) return;
        for (const auto& child : controls_) {
            if (child->parent() == control) self(child.get(), self);
        }
    };
    for (const auto& control : controls_) {
        if (control->parent() == nullptr) addWithChildren(control.get(), addWithChildren);
    }
    return order;
}

Control* Form::controlAt(int row, int col) const {
    const auto order = drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Control* control = *it;
        // Tests shown(), not usable(): a disabled control still covers what lies beneath it, and
        // handleEvent() then drops the event instead of passing it through.
        if (control->shown() && control->screenRect().contains(row, col))
            return const_cast<Control*>(control);
    }
    return nullptr;
}

void Form::handleEvent(const Event& event) {
    ensureFocus();
    if (event.kind == EventKind::key) {
        for (const FormKey& taken : keys_) {
            // These keys come before even an open drop-down. isKey() ignores Shift, Ctrl and Alt,
            // so the action gets the whole event to tell them apart.
            if (!event.isKey(taken.key)) continue;
            taken.action(event);
            return;
        }
        if (focused_ != nullptr && focused_->claimsKey(event) && focused_->handleKey(event)) return;
        if (handleFormKey(event)) return;
        if (focused_ != nullptr) focused_->handleKey(event);
        return;
    }
    if (event.kind == EventKind::paste) {
        // Only a text box takes text; elsewhere a paste neither types nor presses anything.
        if (auto* box = dynamic_cast<TextBox*>(focused_); box != nullptr && box->usable())
            box->paste(event.text);
        return;
    }
    if (event.kind == EventKind::mouseUp) return;
    if (event.kind != EventKind::mouseDown && event.kind != EventKind::doubleClick &&
        event.kind != EventKind::wheelUp && event.kind != EventKind::wheelDown) {
        return;
    }
    // The open drop-down lies over other controls and outside its own control's cells, where
    // controlAt() would not find it, so it is asked first. A press elsewhere closes it and then
    // goes on to the control under the mouse.
    if (auto* drive = dynamic_cast<DriveList*>(focused_); drive != nullptr && drive->isOpen()) {
        if (drive->dropDownRect().contains(event.row, event.col)) {
            drive->handleMouse(event);
            return;
        }
        drive->close();
    }
    Control* target = controlAt(event.row, event.col);
    if (target == nullptr || !target->usable()) return;
    const bool wheel = event.kind == EventKind::wheelUp || event.kind == EventKind::wheelDown;
    // The wheel scrolls the list under the mouse without taking the focus from where the user is
    // typing.
    if (!wheel) moveFocus(target, true);
    target->handleMouse(event);
}

// True for the focused control and for each frame around it, so that drawControl() still descends
// through a frame outside the clip to reach the control that places the caret.
bool Form::holdsFocus(const Control& control) const {
    for (const Control* at = focused_; at != nullptr; at = at->parent())
        if (at == &control) return true;
    return false;
}

void Form::drawControl(Screen& screen, const Control& control, const Rect& clip) const {
    if (!control.shown()) return;
    // A control draws only inside its own cells, so one outside the clip
    // changes nothing; the focused one draws anyway, as it places the caret.
    if (control.screenRect().intersect(clip).intersect(screen.clip()).empty() && !holdsFocus(control))
        return;
    {
        ClipScope scope(screen, clip);
        control.draw(screen);
    }
    if (const auto* frame = dynamic_cast<const Frame*>(&control)) {
        const Rect r = frame->screenRect();
        // Children are cut to the inside of the border and to what the outer containers leave. A
        // frame at row 5, column 10, 6 high and 20 wide gives row 6, column 11, 4 by 18.
        const Rect inner = Rect{r.top + 1, r.left + 1, r.height - 2, r.width - 2}.intersect(clip);
        for (const auto& child : controls_) {
            if (child->parent() == frame) drawControl(screen, *child, inner);
        }
    }
}

void Form::draw(Screen& screen) const {
    const Rect outside = screen.clip();
    const Rect b = bounds();
    const Rect client{b.top + 1, b.left + 1, b.height - 2, b.width - 2};
    {
        ClipScope formScope(screen, b);
        // The border and its texts only when the clip reaches them.
        if (!screen.clip().empty() && !client.holds(screen.clip()))
            drawWindow(screen, b);
        else
            screen.fill(b, U' ', backgroundRole_);
        for (const auto& control : controls_) {
            if (control->parent() == nullptr) drawControl(screen, *control, client);
        }
    }
    // Drawn after all controls so that it ends up on top of them.
    if (const auto* drive = dynamic_cast<const DriveList*>(focused_); drive != nullptr && drive->isOpen()) {
        const ClipScope scope(screen, outside);  // the drop-down may reach past the form
        drive->drawDropDown(screen);
    }
}

void Form::drawWindow(Screen& screen, const Rect& b) const {
    screen.fill(b, U' ', backgroundRole_);
    // The plain form background has a border role of its own; with another background the border
    // takes that same role.
    screen.box(b, LineStyle::doubled, backgroundRole_ == Role::form ? Role::formFrame : backgroundRole_);
    if (!caption_.empty() && b.width > 4) {
        std::u32string title = blankPadded(caption_);
        // Cut by display width to leave both corners, then centred: a title of 10 cells on a form
        // 40 wide starts 15 cells in.
        title.resize(fitting(title, b.width - 2));
        screen.put(b.top, b.left + (b.width - displayWidth(title)) / 2, title, captionRole_);
    }
    // On a form one row high the bottom line is also the top one, and the footer would overwrite
    // the caption.
    if (!footer_.empty() && b.width > 4 && b.height > 1) {
        std::u32string hint = blankPadded(footer_);
        if (static_cast<int>(hint.size()) > b.width - 2) hint.resize(static_cast<std::size_t>(b.width - 2));
        screen.put(b.bottom() - 1, b.left + (b.width - static_cast<int>(hint.size())) / 2, hint,
                   captionRole_);
    }
}

}  // namespace korvast::ui
