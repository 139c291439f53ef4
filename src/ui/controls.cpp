/*
 * Implements the behaviour and painting of the form's controls: wrapped labels, a single-line text
 * box, push and option buttons, frames and scrolling lists. Keys, clicks and pastes change a
 * control's own state, and markDirty reports the touched area to the form; the painting itself is
 * left to the draw methods, which read that state and write to a Screen. Text edits, option
 * choices and list selections settle their state before the change or click handler is raised, so
 * a handler finds the control finished and may alter it again. Positions are kept relative to the
 * parent and turned into screen cells on demand, and being shown or usable likewise depends on the
 * whole chain of parents. The form owns the focus and the default button, so controls ask it for
 * both.
 */
#include "ui/controls.h"

#include <algorithm>
#include <tuple>

#include "ui/form.h"
#include "text/text.h"

namespace korvast::ui {

namespace {

// Calls a copy, so a handler that replaces itself stays alive while it runs.
template <class Handler, class... Args>
void raise(const Handler& handler, const Args&... args) {
    if (handler) {
        Handler copy = handler;
        copy(args...);
    }
}

// Cuts text to the part that fitting allows for width cells. A width of zero or less gives an
// empty string, so callers may subtract borders or prefixes from a narrow control without checking
// the result first.
std::u32string fitted(std::u32string_view text, int width) {
    if (width <= 0) return {};
    return std::u32string(text.substr(0, fitting(text, width)));
}

// Draws a caption whose accelerator letter gets its own role.
void putMarked(Screen& screen, int row, int col, const MarkedCaption& caption, int width, Role role,
               Role acceleratorRole) {
    const std::u32string shown = fitted(caption.text, width);
    screen.put(row, col, shown, role);
    // The accelerator is an index into the caption, so it is compared with the text after the cut:
    // a letter that was cut off, or a negative index for none, is not drawn.
    if (caption.accelerator >= 0 && caption.accelerator < static_cast<int>(shown.size())) {
        screen.set(row, col + caption.accelerator, shown[static_cast<std::size_t>(caption.accelerator)],
                   acceleratorRole);
    }
}

// Orders by row first and then by column, so a control at row 3, column 10 comes before one at row
// 4, column 2.
bool screenOrder(const Control* a, const Control* b) {
    const Rect ra = a->screenRect();
    const Rect rb = b->screenRect();
    return std::tie(ra.top, ra.left) < std::tie(rb.top, rb.left);
}

}  // namespace

// ---------------------------------------------------------------- Control

Control::Control(const Init& init)
    : form_(init.form), parent_(init.parent), name_(init.name), index_(init.index), place_(init.place) {}

bool Control::shown() const { return visible_ && (parent_ == nullptr || parent_->shown()); }

// A control inside a disabled or hidden frame is unusable even though its own flags are unchanged,
// so it recovers its former state once the frame is enabled or shown again.
bool Control::usable() const { return shown() && enabled_ && (parent_ == nullptr || parent_->usable()); }

// place_ is relative to the parent's client area, or to the form's without a parent. A frame at
// screen row 5, column 10 has its client origin at 6, 11; a child placed at top 1, left 2
// therefore lands at row 7, column 13. Parents are resolved recursively, so moving a frame carries
// its contents along.
Rect Control::screenRect() const {
    const Point origin = parent_ != nullptr ? parent_->clientOrigin() : form_->clientOrigin();
    return Rect{origin.row + place_.top, origin.col + place_.left, place_.height, place_.width};
}

// A form out of sight keeps no damage: it is drawn whole when it shows.
void Control::markDirty() {
    if (form_->visible()) form_->damage(paintedArea());
}

void Control::move(int top, int left, int height, int width) {
    const Rect place{top, left, height, width};
    if (place == place_) return;
    markDirty();  // where it was
    place_ = place;
    markDirty();
}

void Control::setCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    markDirty();
}

// The area is damaged on hiding as well as on showing, because whatever lies beneath a hidden
// control has to be painted again. markDirty tests only the form's visibility, so a control that
// has just been hidden still reports its area.
void Control::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    markDirty();
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    markDirty();
}

void Control::setFocus() { form_->setFocus(*this); }

bool Control::hasFocus() const { return form_->focused() == this; }

void Control::raiseLostFocus() { raise(lostFocus_); }

// ---------------------------------------------------------------- Label

void Label::draw(Screen& screen) const {
    const Rect r = screenRect();
    const Role role = usable() ? Role::label : Role::disabled;
    screen.fill(r, U' ', role);
    // Wrapping is done again only when the width or the caption differs from the last draw. Both
    // must be compared, since either one alone can change where the lines break.
    if (wrappedWidth_ != r.width || wrappedCaption_ != caption()) {
        wrappedCaption_ = caption();
        wrappedWidth_ = r.width;
        wrappedLines_ = wrapWords(fromUtf8(wrappedCaption_), r.width);
    }
    const auto& lines = wrappedLines_;
    // Lines beyond the label's height are left out.
    for (int i = 0; i < r.height && i < static_cast<int>(lines.size()); ++i) {
        screen.put(r.top + i, r.left, lines[static_cast<std::size_t>(i)], role);
    }
}

// ---------------------------------------------------------------- TextBox

std::string TextBox::text() const {
    // What setText gave and no edit has changed since comes back byte for
    // byte, bytes that are not UTF-8 included.
    if (text_ == givenText_) return given_;
    // The comparison is by content, so an edit that is later undone by hand also brings back the
    // original bytes; any other text is encoded afresh.
    return toUtf8(text_);
}

// From a height of three the box has a border and the text sits inside it: a box at row 4, column
// 10, 3 high and 20 wide has its field at row 5, column 11, 18 wide. A lower box uses its first
// row in full. Scrolling, mouse hits and drawing all rely on this one rectangle.
Rect TextBox::fieldRect() const {
    const Rect r = screenRect();
    if (r.height >= 3) return Rect{r.top + 1, r.left + 1, 1, r.width - 2};
    return Rect{r.top, r.left, 1, r.width};
}

void TextBox::raiseChange() { raise(change_); }

// Replaces the text from code, without asking the validator or applying maxLength_. A selection
// collapses to the caret, which stays where it was unless the new text is shorter. The change
// handler runs only when the decoded text differs.
void TextBox::setText(std::string_view utf8) {
    std::u32string next = fromUtf8(utf8);
    // Stored before the early return, so that text() gives back the latest bytes even when they
    // decode to the characters already in the box.
    given_ = utf8;
    givenText_ = next;
    if (next == text_) return;
    // The size has to be read here, before next is moved into text_.
    caret_ = anchor_ = std::min(caret_, static_cast<int>(next.size()));
    edited_ = true;
    text_ = std::move(next);
    keepCaretVisible();
    markDirty();
    raiseChange();
}

// Out-of-range values are clamped rather than refused: in a text of 5 characters, start 3 with
// length 10 selects the last two, and a negative length only places the caret.
void TextBox::setSelection(int start, int length) {
    const int size = static_cast<int>(text_.size());
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    anchor_ = start;
    caret_ = start + length;
    keepCaretVisible();
    markDirty();
}

void TextBox::selectAll() {
    anchor_ = 0;
    caret_ = static_cast<int>(text_.size());
    keepCaretVisible();
    markDirty();
}

// Positions count code points, but the caret stops only between clusters, so a letter and its
// combining marks are passed in one step.
int TextBox::nextStop(int at) const {
    return static_cast<int>(nextCluster(text_, static_cast<std::size_t>(at)));
}

int TextBox::previousStop(int at) const {
    return static_cast<int>(previousCluster(text_, static_cast<std::size_t>(at)));
}

// Chooses scroll_, the index of the first character shown, so that the caret has a cell inside the
// field. With width 5, "abcdefgh" and the caret at 8, scroll_ goes from 0 to 4: "efgh" takes four
// cells and the caret the fifth. If the text then shrinks to "abcde" with the caret at 5, scroll_
// goes back to 1 and shows "bcde" plus the caret.
void TextBox::keepCaretVisible() {
    const int width = std::max(1, fieldRect().width);
    const int size = static_cast<int>(text_.size());
    // The text may have become shorter since the last call, and substr throws for a start beyond
    // the end.
    scroll_ = std::clamp(scroll_, 0, size);
    if (joinsPrevious(text_, static_cast<std::size_t>(scroll_)))
        scroll_ = previousStop(scroll_);  // never start inside a character
    // Scroll back while the rest of the text and the caret's cell after it fit.
    int restWidth = displayWidth(std::u32string_view(text_).substr(static_cast<std::size_t>(scroll_)));
    while (scroll_ > 0) {
        const int back = previousStop(scroll_);
        const int backWidth = displayWidth(std::u32string_view(text_).substr(
            static_cast<std::size_t>(back), static_cast<std::size_t>(scroll_ - back)));
        if (restWidth + backWidth + 1 > width) break;
        restWidth += backWidth;
        scroll_ = back;
    }
    // Returning here also keeps caret_ - scroll_ below from being negative, which the cast to an
    // unsigned size would turn into a huge length.
    if (caret_ < scroll_) {
        scroll_ = caret_;
        return;
    }
    // The caret needs a cell of its own after the characters before it.
    int before = displayWidth(std::u32string_view(text_).substr(static_cast<std::size_t>(scroll_),
                                                                static_cast<std::size_t>(caret_ - scroll_)));
    // The test against caret_ ends the loop even when a single character is wider than the field.
    while (before + 1 > width && scroll_ < caret_) {
        const int on = nextStop(scroll_);
        before -= displayWidth(std::u32string_view(text_).substr(static_cast<std::size_t>(scroll_),
                                                                 static_cast<std::size_t>(on - scroll_)));
        scroll_ = on;
    }
}

// Common end of typing, deleting and pasting. The comparison must come before the move, and the
// handler is raised last because it may call back into the box. Typing a character over an
// identical selected one sets edited_ but raises no change.
void TextBox::edit(std::u32string next, int caret) {
    const bool changed = next != text_;
    edited_ = true;  // even typed over itself: what the user typed is what the box holds
    text_ = std::move(next);
    caret_ = anchor_ = caret;
    keepCaretVisible();
    markDirty();
    if (changed) raiseChange();
}

// The selection lies between anchor_ and caret_: with extend the anchor stays behind and the
// selection stretches, without it both meet and the selection is gone.
void TextBox::moveCaret(int to, bool extend) {
    caret_ = std::clamp(to, 0, static_cast<int>(text_.size()));
    if (!extend) anchor_ = caret_;
    keepCaretVisible();
    markDirty();
}

namespace {

// Refuses the control characters below the blank, DEL, and the range 0x80 to 0x9F.
bool isPrintable(char32_t ch) { return ch >= U' ' && ch != 0x7F && !(ch >= 0x80 && ch < 0xA0); }

}  // namespace

// Works out what a key would do without doing it, so that handleKey can show the edit to the
// validator before apply carries it out. Backspace in "hello" with the caret at 3 and nothing
// selected gives an edit at 2 that replaces 1 and inserts nothing.
TextBox::KeyEffect TextBox::effectOf(const Event& event) const {
    using Kind = KeyEffect::Kind;
    const int start = selStart();
    const int selected = selLength();
    auto editing = [](int at, int replaced, std::u32string inserted) {
        return KeyEffect{Kind::edit, at, replaced, std::move(inserted), 0, false};
    };
    auto moving = [](int caret, bool extend) { return KeyEffect{Kind::move, 0, 0, {}, caret, extend}; };
    if (event.isCharacter()) {
        // Selected characters make room because the new one replaces them: with maxLength_ 5, a
        // full box takes a character while 2 are selected (3 < 5), but not while none are (5 < 5
        // fails).
        const bool room = static_cast<int>(text_.size()) - selected < maxLength_;
        if (isPrintable(event.ch) && room) return editing(start, selected, std::u32string(1, event.ch));
        return {};
    }
    switch (event.code) {
        case key::backspace:
            if (selected > 0) return editing(start, selected, {});
            if (caret_ > 0) {
                const int from = previousStop(caret_);
                return editing(from, caret_ - from, {});
            }
            break;
        case key::del:
            if (selected > 0) return editing(start, selected, {});
            if (caret_ < static_cast<int>(text_.size()))
                return editing(caret_, nextStop(caret_) - caret_, {});
            break;
        case key::left:
            // Without Shift an arrow key first collapses a selection to its edge on that side, and
            // does not step further. With Shift it moves on from the caret.
            if (selected > 0 && !event.shift) return moving(start, false);
            return moving(previousStop(caret_), event.shift);
        case key::right:
            if (selected > 0 && !event.shift) return moving(start + selected, false);
            return moving(nextStop(caret_), event.shift);
        case key::home: return moving(0, event.shift);
        case key::end: return moving(static_cast<int>(text_.size()), event.shift);
        default: break;  // no effect in a single-line box
    }
    return {};
}

// The offsets belong to the text that effectOf read, so the effect has to be applied before text_
// changes. After an edit the caret stands behind the inserted text.
void TextBox::apply(const KeyEffect& effect) {
    switch (effect.kind) {
        case KeyEffect::Kind::edit: {
            std::u32string next = text_;
            next.replace(static_cast<std::size_t>(effect.at), static_cast<std::size_t>(effect.replaced),
                         effect.inserted);
            edit(std::move(next), effect.at + static_cast<int>(effect.inserted.size()));
            break;
        }
        case KeyEffect::Kind::move: moveCaret(effect.caret, effect.extend); break;
        case KeyEffect::Kind::none: break;
    }
}

// Runs a key through the mapping, the keyDown handler, effectOf, the validator, apply and the
// keyUp handler, in that order. Since keyDown comes before effectOf, the effect is based on
// whatever text and selection that handler leaves. keyUp follows even a refused key, and the
// result is true for keys without effect too; only events with Alt or Ctrl, or that are not keys,
// are left to the caller.
bool TextBox::handleKey(const Event& given) {
    if (given.kind != EventKind::key || given.alt || given.ctrl) return false;
    Event event = given;
    if (event.isCharacter()) event.ch = mapped(event.ch);
    // Keeps code in step with a mapped character, so that the handlers and the validator get an
    // event whose two fields agree.
    if (event.ch != given.ch) event.code = static_cast<int>(event.ch);
    raise(keyDown_, event);
    const KeyEffect effect = effectOf(event);
    // A key without an edit is offered as one that replaces nothing at the caret.
    const int at = effect.kind == KeyEffect::Kind::edit ? effect.at : caret_;
    if (!validator_ || validator_(TextEdit{event, false, text_, at, effect.replaced, effect.inserted}))
        apply(effect);
    raise(keyUp_, event);
    return true;
}

namespace {

// Copied lines often end in a break, which would otherwise paste as a trailing blank. The result
// is a view into the caller's text and must not outlive it.
std::u32string_view withoutFinalBreaks(std::u32string_view pasted) {
    while (!pasted.empty() && (pasted.back() == U'\n' || pasted.back() == U'\r')) pasted.remove_suffix(1);
    return pasted;
}

// A paste as a single line: breaks and tabs as blanks, no control characters.
std::u32string pastedLine(std::u32string_view pasted) {
    // For example "a", "\r\n", a tab, "b", "\n" becomes "a", two blanks, "b": the last break is
    // dropped, the pair gives one blank and the tab the other.
    pasted = withoutFinalBreaks(pasted);
    std::u32string line;
    line.reserve(pasted.size());
    for (std::size_t i = 0; i < pasted.size(); ++i) {
        const char32_t ch = pasted[i];
        if (ch == U'\r' && i + 1 < pasted.size() && pasted[i + 1] == U'\n') continue;  // "\r\n" is one break
        if (ch == U'\r' || ch == U'\n' || ch == U'\t')
            line.push_back(U' ');
        else if (isPrintable(ch))
            line.push_back(ch);
    }
    return line;
}

}  // namespace

// Tells whether text could be entered into an empty box one character at a time with none refused.
// The validator sees the growing prefix: for "12a" its third call gets "12" with "a" to be
// inserted at 2. The characters are tested as given, without mapped, and the box is not changed.
bool TextBox::wouldKeepAll(std::u32string_view text) const {
    if (static_cast<int>(text.size()) > maxLength_) return false;
    if (!validator_) return true;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::u32string_view one = text.substr(at, 1);
        if (!validator_(
                TextEdit{Event::character(text[at]), true, text.substr(0, at), static_cast<int>(at), 0, one}))
            return false;
    }
    return true;
}

// Rehearses a paste over the current selection on a copy of the text, and is true only if no
// character would be lost or altered into a blank. It is stricter than paste: a tab or an inner
// line break fails here, where paste would make a blank of it. The paste handler is not consulted.
bool TextBox::wouldTakeWhole(std::u32string_view pasted) const {
    const std::u32string_view line = withoutFinalBreaks(pasted);
    // The selection counts as freed room: 8 characters with 3 selected and 5 pasted make exactly
    // 10.
    if (static_cast<int>(text_.size()) - selLength() + static_cast<int>(line.size()) > maxLength_)
        return false;
    std::u32string next = text_;
    int at = selStart();
    int replaced = selLength();
    for (const char32_t given : line) {
        if (!isPrintable(given)) return false;
        const char32_t ch = mapped(given);
        const std::u32string_view one(&ch, 1);
        if (validator_ && !validator_(TextEdit{Event::character(ch), true, next, at, replaced, one}))
            return false;
        // Erased and inserted apart: GCC 12 warns, wrongly, of replace in Release builds.
        next.erase(static_cast<std::size_t>(at), static_cast<std::size_t>(replaced));
        next.insert(static_cast<std::size_t>(at), 1, ch);
        ++at;
        replaced = 0;
    }
    return true;
}

// A paste handler that returns true has dealt with the text itself. Otherwise characters the
// validator refuses are skipped and the rest still go in, until the box is full. With maxLength_
// 4, "abcd" with "bc" selected and "xyz" pasted, the result is "axyd" with the caret at 3.
void TextBox::paste(std::u32string_view pasted) {
    if (pasteHandler_ && pasteHandler_(pasted)) return;
    const std::u32string line = pastedLine(pasted);
    // As typing would: the first character accepted takes the selection's
    // place, each of the next goes after the one before.
    std::u32string next = text_;
    int at = selStart();
    int replaced = selLength();
    bool accepted = false;
    for (const char32_t given : line) {
        const char32_t ch = mapped(given);
        if (static_cast<int>(next.size()) - replaced >= maxLength_) break;
        const std::u32string_view one(&ch, 1);
        if (validator_ && !validator_(TextEdit{Event::character(ch), true, next, at, replaced, one}))
            continue;
        // Erased, then inserted: GCC 12 warns, wrongly, about replace in Release builds.
        next.erase(static_cast<std::size_t>(at), static_cast<std::size_t>(replaced));
        next.insert(static_cast<std::size_t>(at), 1, ch);
        ++at;
        // The selection is gone after the first accepted character; leaving the count standing
        // would make the next one erase text behind it.
        replaced = 0;
        accepted = true;
    }
    // The whole paste is a single edit and so raises at most one change. When nothing was
    // accepted, the selection stays as it was.
    if (accepted) edit(std::move(next), at);
}

void TextBox::handleMouse(const Event& event) {
    if (event.kind == EventKind::doubleClick) {
        selectAll();
        return;
    }
    if (event.kind != EventKind::mouseDown) return;
    // The character under the pointer; the right half of a wide one counts as it.
    const int column = event.col - fieldRect().left;
    int at = scroll_;
    int width = 0;
    while (at < static_cast<int>(text_.size())) {
        const int next = nextStop(at);
        const int cells = displayWidth(std::u32string_view(text_).substr(
            static_cast<std::size_t>(at), static_cast<std::size_t>(next - at)));
        // With "a", a character two cells wide and "b", columns 1 and 2 both stop here at index 1,
        // in front of the wide character.
        if (width + cells > column) break;
        width += cells;
        at = next;
    }
    moveCaret(at, false);
}

// Arriving by other means than a click selects everything, so that typing replaces the old text.
// After a click the caret position is left to handleMouse.
void TextBox::focusGained(bool fromClick) {
    if (!fromClick) selectAll();
}

void TextBox::draw(Screen& screen) const {
    const Rect r = screenRect();
    const bool focused = hasFocus();
    const Role role = !usable() ? Role::disabled : focused ? Role::textBoxFocused : Role::textBox;
    if (r.height >= 3) {
        screen.fill(r, U' ', usable() ? Role::frame : Role::disabled);
        screen.box(r, LineStyle::single, usable() ? Role::frame : Role::disabled);
    }
    const Rect field = fieldRect();
    screen.fill(field, U' ', role);
    // Keeps a wide character at the right edge from spilling over the border or a neighbouring
    // control.
    ClipScope inside(screen, field);
    const std::u32string_view all(text_);
    int column = 0;
    int caretColumn = 0;
    // Without the focus the text shows from its start, and a cut is marked.
    int at = focused ? scroll_ : 0;
    while (at < static_cast<int>(text_.size()) && column < field.width) {
        const int next = nextStop(at);
        const std::u32string_view cluster =
            all.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(next - at));
        const bool selected = focused && at >= selStart() && at < selStart() + selLength();
        if (at == caret_) caretColumn = column;
        column += screen.put(field.top, field.left + column, cluster, selected ? Role::selection : role);
        at = next;
        // Checked again after the step because no character starts at the end of the text, where
        // the caret often stands.
        if (at == caret_) caretColumn = column;
    }
    // The second condition catches a last character that was reached but only half fits.
    if (!focused && (at < static_cast<int>(text_.size()) || column > field.width))
        screen.set(field.top, field.right() - 1, U'\u2026', role);
    if (focused)
        screen.setCursor(field.top, field.left + std::min(caretColumn, std::max(0, field.width - 1)));
}

// ---------------------------------------------------------------- ButtonControl

char32_t ButtonControl::accelerator() const { return parseMarkedCaption(caption()).key(); }

// A double click acts as well, so the second of two quick clicks is not lost.
void ButtonControl::handleMouse(const Event& event) {
    if (event.kind == EventKind::mouseDown || event.kind == EventKind::doubleClick) act();
}

void ButtonControl::raiseClick() const { raise(click_); }

// ---------------------------------------------------------------- CommandButton

void CommandButton::press() {
    if (usable()) raiseClick();
}

bool CommandButton::isDefault() const { return form().defaultButton() == this; }

// Only a plain blank presses the button from here; other keys, Enter included, are returned to the
// caller as not handled.
bool CommandButton::handleKey(const Event& event) {
    if (event.isCharacter() && event.ch == U' ' && !event.alt && !event.ctrl) {
        press();
        return true;
    }
    return false;
}

void CommandButton::draw(Screen& screen) const {
    const Rect r = screenRect();
    const bool focused = hasFocus();
    const bool isUsable = usable();
    // Disabled outranks focused, and focused outranks default.
    const Role role = !isUsable     ? Role::disabled
                      : focused     ? Role::buttonFocused
                      : isDefault() ? Role::buttonDefault
                                    : Role::button;
    const Role acceleratorRole = !isUsable ? Role::disabled
                                 : focused ? Role::acceleratorFocused
                                           : Role::accelerator;
    const MarkedCaption marked = parseMarkedCaption(caption());
    screen.fill(r, U' ', role);
    int inner = r.width;
    int row = r.top;
    int left = r.left;
    if (r.height >= 3) {
        screen.box(r, isDefault() ? LineStyle::doubled : LineStyle::single, role);
        inner = r.width - 2;
        row = r.top + r.height / 2;
        left = r.left + 1;
    } else if (r.width >= 4) {
        screen.set(r.top, r.left, U'[', role);
        screen.set(r.top, r.right() - 1, U']', role);
        inner = r.width - 2;
        left = r.left + 1;
    }
    // The minimum keeps the centring offset from going negative for a long caption. A bracketed
    // button 12 wide has 10 inner cells, so "OK" starts (10 - 2) / 2 = 4 cells after the bracket.
    const int shown = std::min(inner, static_cast<int>(marked.text.size()));
    putMarked(screen, row, left + (inner - shown) / 2, marked, inner, role, acceleratorRole);
}

// ---------------------------------------------------------------- OptionButton

std::vector<OptionButton*> OptionButton::group() const {
    std::vector<OptionButton*> members;
    for (const auto& owned : form().controls()) {
        auto* other = dynamic_cast<OptionButton*>(owned.get());
        if (other == nullptr || other->parent() != parent()) continue;
        // Inside a container all its option buttons belong together. Directly on the form, buttons
        // with an index group by name, and those without one form a single group.
        const bool sameGroup =
            parent() != nullptr ||
            (index() >= 0 ? other->index() >= 0 && other->name() == name() : other->index() < 0);
        if (sameGroup) members.push_back(other);
    }
    // Arrow keys step through the group in this order, which follows the screen and not the order
    // of creation.
    std::stable_sort(members.begin(), members.end(), screenOrder);
    return members;
}

// Clears the other members before setting this one, so that at most one stays selected, and does
// so even if this one was selected already. No click is raised here; choose adds that for the
// user's actions. Passing false can leave the group with no selection.
void OptionButton::setValue(bool selected) {
    if (selected) {
        for (OptionButton* other : group()) {
            if (other == this || !other->value_) continue;
            other->value_ = false;
            other->markDirty();
        }
    }
    if (selected == value_) return;
    value_ = selected;
    markDirty();
}

void OptionButton::choose() {
    if (!usable()) return;
    setValue(true);
    raiseClick();
}

bool OptionButton::handleKey(const Event& event) {
    if (event.kind != EventKind::key || event.alt || event.ctrl) return false;
    if (event.isCharacter()) {
        if (event.ch != U' ') return false;
        choose();
        return true;
    }
    int step = 0;
    if (event.code == key::up || event.code == key::left) step = -1;
    if (event.code == key::down || event.code == key::right) step = 1;
    if (step == 0) return false;
    std::vector<OptionButton*> members;
    // Disabled and hidden members are passed over by the arrow keys.
    for (OptionButton* member : group()) {
        if (member->usable()) members.push_back(member);
    }
    const auto here = std::find(members.begin(), members.end(), this);
    if (here == members.end()) return true;
    const int count = static_cast<int>(members.size());
    const int at = static_cast<int>(here - members.begin());
    // Adding count keeps the remainder from being negative: of 3 members, a step back from 0 gives
    // (0 - 1 + 3) % 3 = 2, the last one.
    OptionButton* target = members[static_cast<std::size_t>((at + step + count) % count)];
    form().moveFocus(target, false);
    target->choose();
    return true;
}

void OptionButton::draw(Screen& screen) const {
    const Rect r = screenRect();
    const bool isUsable = usable();
    const bool focused = hasFocus();
    const Role role = isUsable ? Role::option : Role::disabled;
    const Role captionRole = !isUsable ? Role::disabled : focused ? Role::optionFocused : Role::option;
    const Role acceleratorRole = !isUsable ? Role::disabled
                                 : focused ? Role::optionFocused
                                           : Role::optionAccelerator;
    screen.fill(r, U' ', role);
    screen.put(r.top, r.left, std::u32string{U'(', value_ ? glyph::bullet : U' ', U')', U' '}, role);
    const MarkedCaption marked = parseMarkedCaption(caption());
    // The mark and its blank take the first four cells, so the caption starts at the fifth.
    putMarked(screen, r.top, r.left + 4, marked, r.width - 4, captionRole, acceleratorRole);
}

// ---------------------------------------------------------------- Frame

Point Frame::clientOrigin() const {
    const Rect r = screenRect();
    return Point{r.top + 1, r.left + 1};
}

void Frame::draw(Screen& screen) const {
    const Rect r = screenRect();
    const Role role = usable() ? Role::frame : Role::disabled;
    // This blanks the whole interior, so controls inside the frame have to be drawn after it.
    screen.fill(r, U' ', role);
    screen.box(r, LineStyle::single, role);
    if (!caption().empty() && r.width > 4) {
        screen.put(r.top, r.left + 1, fitted(blankPadded(caption()), r.width - 2), role);
    }
}

// ---------------------------------------------------------------- ListControl

std::string ListControl::item(int index) const {
    if (index < 0 || index >= listCount()) return {};
    return entries_[static_cast<std::size_t>(index)];
}

// An index of -1 clears the selection, and other values out of range are ignored. Unlike
// selectByUser, this raises no click.
void ListControl::setListIndex(int index) {
    if (index < -1 || index >= listCount()) return;
    listIndex_ = index;
    keepSelectionVisible();
    markDirty();
}

void ListControl::setEntries(std::vector<std::string> entries) {
    entries_ = std::move(entries);
    listIndex_ = -1;
    topIndex_ = 0;
    markDirty();
}

// Scrolls by the least that brings the selection into view: with 5 rows, entry 7 selected and the
// top at 0, the top becomes 7 - 5 + 1 = 3. The final clamp avoids empty rows below the last entry
// while there are enough entries to fill the list.
void ListControl::keepSelectionVisible() {
    const int rows = std::max(1, visibleRows());
    if (listIndex_ >= 0) {
        if (listIndex_ < topIndex_) topIndex_ = listIndex_;
        if (listIndex_ >= topIndex_ + rows) topIndex_ = listIndex_ - rows + 1;
    }
    topIndex_ = std::clamp(topIndex_, 0, std::max(0, listCount() - rows));
}

void ListControl::raiseClick() { raise(click_); }

// Callers may overshoot, since the index is clamped: Up on the first entry stays there and, being
// the same entry, raises no click. An empty list has to return first, as the clamp would get an
// upper limit below its lower one.
void ListControl::selectByUser(int index, bool evenIfSame) {
    if (listCount() == 0) return;
    index = std::clamp(index, 0, listCount() - 1);
    if (index == listIndex_ && !evenIfSame) return;
    listIndex_ = index;
    keepSelectionVisible();
    markDirty();
    raiseClick();
}

void ListControl::doubleClicked() {
    if (doubleClick_)
        raise(doubleClick_);
    else if (form().visible())  // the click may have left the form
        form().pressDefaultButton();
}

std::u32string ListControl::displayText(int index) const { return fromUtf8(item(index)); }

bool ListControl::handleKey(const Event& event) {
    if (event.kind != EventKind::key || event.alt || event.ctrl) return false;
    // One row less than is visible, so that an entry of the old page stays in sight after paging.
    const int page = std::max(1, visibleRows() - 1);
    const int at = listIndex_;
    if (event.isCharacter()) {
        if (event.ch == U' ') return false;
        // A letter moves to the next entry that starts with it.
        const char32_t wanted = toLowerAscii(event.ch);
        for (int step = 1; step <= listCount(); ++step) {
            // The search starts after the selection and wraps round to end at the selection
            // itself: with 5 entries and entry 3 selected it tries 4, 0, 1, 2, 3. Without a
            // selection it starts at entry 0.
            const int candidate = (std::max(at, -1) + step) % listCount();
            std::u32string shown = displayText(candidate);
            // Leading blanks do not count. For a text of blanks only, nothing is found, and
            // erasing up to npos empties the string.
            shown.erase(0, shown.find_first_not_of(U' '));
            if (!shown.empty() && toLowerAscii(shown.front()) == wanted) {
                selectByUser(candidate, false);
                break;
            }
        }
        return true;
    }
    switch (event.code) {
        case key::up: selectByUser(at < 0 ? 0 : at - 1, false); return true;
        case key::down: selectByUser(at + 1, false); return true;
        case key::pageUp: selectByUser(at - page, false); return true;
        case key::pageDown: selectByUser(at < 0 ? page - 1 : at + page, false); return true;
        case key::home: selectByUser(0, false); return true;
        case key::end: selectByUser(listCount() - 1, false); return true;
        default: return false;
    }
}

void ListControl::handleMouse(const Event& event) {
    markDirty();  // a scroll moves the entries shown
    const Rect r = screenRect();
    const int rows = std::max(1, visibleRows());
    // The wheel moves the view and leaves the selection alone, which may thus scroll out of sight
    // until keepSelectionVisible runs again.
    if (event.kind == EventKind::wheelUp || event.kind == EventKind::wheelDown) {
        topIndex_ += event.kind == EventKind::wheelUp ? -3 : 3;
        topIndex_ = std::clamp(topIndex_, 0, std::max(0, listCount() - rows));
        return;
    }
    // The ends of the bar scroll by one entry and the cells between by a page. With 10 rows, rows
    // 1 to 4 page up and rows 5 to 8 page down.
    if (hasScrollBar() && event.col == r.right() - 1) {
        if (event.row == r.top)
            topIndex_ -= 1;
        else if (event.row == r.bottom() - 1)
            topIndex_ += 1;
        else
            topIndex_ += event.row - r.top < rows / 2 ? -rows : rows;
        topIndex_ = std::clamp(topIndex_, 0, std::max(0, listCount() - rows));
        return;
    }
    const int index = topIndex_ + (event.row - r.top);
    if (index < 0 || index >= listCount()) return;
    if (event.kind == EventKind::mouseDown) {
        // Clicking the entry already selected raises a click again, whereas the keys stay silent
        // there.
        selectByUser(index, true);
    } else if (event.kind == EventKind::doubleClick) {
        selectByUser(index, true);
        doubleClicked();
    }
}

void ListControl::draw(Screen& screen) const {
    const Rect r = screenRect();
    const bool isUsable = usable();
    const bool focused = hasFocus();
    const Role role = isUsable ? Role::list : Role::disabled;
    screen.fill(r, U' ', role);
    const bool bar = hasScrollBar();
    const int textWidth = bar ? r.width - 1 : r.width;
    for (int row = 0; row < r.height; ++row) {
        const int index = topIndex_ + row;
        if (index >= listCount()) break;
        Role rowRole = role;
        if (index == listIndex_ && isUsable)
            rowRole = focused ? Role::listSelectedFocused : Role::listSelected;
        screen.fill(Rect{r.top + row, r.left, 1, textWidth}, U' ', rowRole);
        screen.put(r.top + row, r.left, fitted(displayText(index), textWidth), rowRole);
    }
    if (bar && r.height > 0) {
        const int rows = r.height;
        const int range = listCount() - rows;
        // Scales the scroll position to the rows of the bar: with 10 rows and 30 entries the range
        // is 20, so a top of 10 puts the thumb at 10 * 9 / 20 = 4 and a top of 20 at row 9, the
        // last. Without anything to scroll it rests at the top, which also avoids a division by
        // zero.
        const int thumb = range > 0 ? topIndex_ * (rows - 1) / range : 0;
        for (int row = 0; row < rows; ++row) {
            screen.set(r.top + row, r.right() - 1, row == thumb ? glyph::block : glyph::shade,
                       Role::scrollBar);
        }
    }
}

// ---------------------------------------------------------------- ListBox

void ListBox::addItem(std::string item) {
    // Appending shifts no index, so the selection and the scroll position stay valid as they are.
    entries().push_back(std::move(item));
    markDirty();
}

void ListBox::clear() { setEntries({}); }

}  // namespace korvast::ui
