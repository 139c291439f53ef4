#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/event.h"
#include "ui/screen.h"

namespace korvast::ui {

class Form;
class Frame;

// Base of every control. Positions are in cells relative to the client area
// of the parent: the form's, or the enclosing frame's; the client area's
// origin is the cell just inside the container's top-left border corner.
// Sizes are given as height (rows) by width (columns).
class Control {
public:
    // Only a Form makes controls (Form::add, Form::addElement).
    class Init {
        friend class Form;
        friend class Control;
        Init() = default;
        Form* form = nullptr;
        Frame* parent = nullptr;
        std::string name;
        int index = -1;
        Rect place;
    };

    explicit Control(const Init& init);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 when not in a control array
    Form& form() const { return *form_; }
    Frame* parent() const { return parent_; }  // nullptr: directly on the form

    int top() const { return place_.top; }
    int left() const { return place_.left; }
    int height() const { return place_.height; }
    int width() const { return place_.width; }
    void setTop(int top) { move(top, place_.left, place_.height, place_.width); }
    void setLeft(int left) { move(place_.top, left, place_.height, place_.width); }
    void setHeight(int height) { move(place_.top, place_.left, height, place_.width); }
    void setWidth(int width) { move(place_.top, place_.left, place_.height, width); }
    void move(int top, int left, int height, int width);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Explicit tab position; controls without one follow the default order.
    std::optional<int> tabIndex() const { return tabIndex_; }
    void setTabIndex(int position) { tabIndex_ = position; }

    // Visible (enabled) here and in every enclosing frame.
    bool shown() const;
    bool usable() const;

    // The cells the control covers on the screen.
    Rect screenRect() const;
    // The cells its drawing may change: screenRect(), unless it draws more.
    virtual Rect paintedArea() const { return screenRect(); }
    // Has the control drawn again at the next frame. Every change of what it
    // shows calls it; a frame draws only such controls and what overlaps them.
    void markDirty();

    void setFocus();
    bool hasFocus() const;
    void onLostFocus(std::function<void()> handler) { lostFocus_ = std::move(handler); }

    // The letter marked with '&' in the caption, lower case; 0 for none.
    virtual char32_t accelerator() const { return 0; }

    // --- used by Form ---
    virtual void draw(Screen& screen) const = 0;
    virtual bool isTabStop() const { return false; }
    // Keys reaching the focused control after the form's own keys.
    virtual bool handleKey(const Event&) { return false; }
    // Keys the focused control takes before the form (an open drop-down).
    virtual bool claimsKey(const Event&) const { return false; }
    // A press (or double click) at a screen cell inside screenRect().
    virtual void handleMouse(const Event&) {}
    // Focus arrives: by keyboard or code (fromClick false) or by a click.
    virtual void focusGained(bool /*fromClick*/) {}
    void raiseLostFocus();

private:
    Form* form_;
    Frame* parent_;
    std::string name_;
    int index_;
    Rect place_;
    std::string caption_;
    bool visible_ = true;
    bool enabled_ = true;
    std::optional<int> tabIndex_;
    std::function<void()> lostFocus_;
};

// Static text, wrapped word by word within its width and height.
class Label : public Control {
public:
    using Control::Control;
    void draw(Screen& screen) const override;

private:
    // The caption wrapped for a width, kept while both stay the same: a
    // repaint then costs no wrapping.
    mutable std::string wrappedCaption_;
    mutable int wrappedWidth_ = -1;
    mutable std::vector<std::u32string> wrappedLines_;
};

// What a key, or one character of a paste, would do to a text box: the
// `replaced` characters of `text` at `at` would give way to `inserted`. A key
// that only moves the caret, or has no effect, replaces and inserts nothing.
struct TextEdit {
    const Event& key;  // a pasted character comes as the character typed
    bool pasted = false;
    std::u32string_view text;  // the text before
    int at = 0;
    int replaced = 0;
    std::u32string_view inserted;

    bool changesText() const {
        return text.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(replaced)) != inserted;
    }
};

// A single line of editable text, laid out by display width (a wide
// character takes two cells, a combining mark moves and is deleted with the
// character it joins). Three rows or more: a one-cell border around the line;
// fewer: the line alone.
class TextBox : public Control {
public:
    // Gets the whole key: a typed "%" and the Left arrow share a code.
    using KeyHandler = std::function<void(const Event& key)>;
    // Judges every key the box takes, and each character of a paste, before it
    // has any effect; false refuses it.
    using Validator = std::function<bool(const TextEdit& edit)>;

    // Characters a box holds unless told otherwise: far beyond any line.
    static constexpr int defaultMaxLength = 4096;

    using Control::Control;

    // UTF-8; the very bytes setText was given while the text is unchanged.
    std::string text() const;
    // Raises Change when the text differs; the caret stays where it was
    // (within the new text). Neither the validator nor the length limit
    // binds it: they judge the user's typing and pasting.
    void setText(std::string_view utf8);

    // Whether the text changed since clearEdited(): set by every edit of the
    // user (typing, deleting, pasting) and by setText with another text. A
    // key the validator refuses edits nothing.
    bool edited() const { return edited_; }
    void clearEdited() { edited_ = false; }
    // Puts text in as the user's own edit (a paste spread over several boxes):
    // edited even where the text was the same.
    void enterText(std::string_view utf8) {
        setText(utf8);
        edited_ = true;
    }

    // Selection in characters; selLength 0 is a plain caret at selStart.
    int selStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    int selLength() const { return caret_ < anchor_ ? anchor_ - caret_ : caret_ - anchor_; }
    int caret() const { return caret_; }
    void setSelection(int start, int length);
    void selectAll();

    // The most characters typing and pasting may leave in the box; a typed
    // character beyond it has no effect, and a paste is cut there.
    void setMaxLength(int characters) { maxLength_ = characters < 0 ? 0 : characters; }
    int maxLength() const { return maxLength_; }

    // Key-down comes before the validator and the key's effect, key-up after both.
    void onKeyDown(KeyHandler handler) { keyDown_ = std::move(handler); }
    void onKeyUp(KeyHandler handler) { keyUp_ = std::move(handler); }
    void onChange(std::function<void()> handler) { change_ = std::move(handler); }
    // A refused key leaves text, caret, selection and the edited flag as they were.
    void setValidator(Validator validator) { validator_ = std::move(validator); }
    // A character typed or pasted is taken as the one this gives, before the
    // validator and the key handlers see it (a decimal comma as the point).
    void setCharacterMap(std::function<char32_t(char32_t)> map) { characterMap_ = std::move(map); }

    // Takes pasted text as the user pastes it: line breaks and tabs become
    // blanks (trailing line breaks are dropped), other control characters
    // are left out, and what remains replaces the selection as one insertion
    // with one Change. Each character is offered to the validator as if it
    // were typed, after those accepted before it, so that a paste leaves
    // what typing it would; those refused, and those beyond the length
    // limit, are left out.
    void paste(std::u32string_view pasted);
    // Sees a paste before the box does; true when it took the text, which
    // then leaves the box as it is.
    void onPaste(std::function<bool(std::u32string_view pasted)> handler) {
        pasteHandler_ = std::move(handler);
    }
    // Whether typing `text` into the box emptied first would keep every
    // character: the validator accepts each and the length limit holds them.
    bool wouldKeepAll(std::u32string_view text) const;
    // Whether paste() would put `pasted` in as it is, over the selection:
    // no tab, line break or other control character within it (line breaks
    // at its end aside), every character accepted, none cut at the length limit.
    bool wouldTakeWhole(std::u32string_view pasted) const;

    // First character shown (horizontal scroll).
    int scrollOffset() const { return scroll_; }

    void draw(Screen& screen) const override;
    bool isTabStop() const override { return true; }
    bool handleKey(const Event& event) override;
    void handleMouse(const Event& event) override;
    void focusGained(bool fromClick) override;

private:
    // What a key would do: an edit of the text, a move of the caret, or nothing.
    struct KeyEffect {
        enum class Kind { none, edit, move } kind = Kind::none;
        int at = 0;  // edit: the characters replaced, and what replaces them
        int replaced = 0;
        std::u32string inserted;
        int caret = 0;  // move
        bool extend = false;
    };

    Rect fieldRect() const;  // the editable line on screen
    KeyEffect effectOf(const Event& event) const;
    void apply(const KeyEffect& effect);
    void edit(std::u32string text, int caret);
    void moveCaret(int to, bool extend);
    void keepCaretVisible();
    void raiseChange();
    int nextStop(int at) const;      // the caret position one character on
    int previousStop(int at) const;  // and one character back

    std::u32string text_;
    std::string given_;         // the bytes setText was last given
    std::u32string givenText_;  // and the text they read as
    int caret_ = 0;             // the end of the selection that moves
    int anchor_ = 0;            // the end that stays
    int scroll_ = 0;
    int maxLength_ = defaultMaxLength;
    bool edited_ = false;
    KeyHandler keyDown_;
    KeyHandler keyUp_;
    std::function<void()> change_;
    std::function<bool(std::u32string_view)> pasteHandler_;
    Validator validator_;
    std::function<char32_t(char32_t)> characterMap_;
    char32_t mapped(char32_t ch) const { return characterMap_ ? characterMap_(ch) : ch; }
};

// A push button; its caption marks the accelerator with '&'.
// A button: a tab stop with an accelerator in its caption, acted on by a
// press of the mouse (single or double) as by its keys.
class ButtonControl : public Control {
public:
    using Control::Control;

    void onClick(std::function<void()> handler) { click_ = std::move(handler); }

    char32_t accelerator() const override;
    bool isTabStop() const override { return true; }
    void handleMouse(const Event& event) override;

protected:
    // What the user's press does.
    virtual void act() = 0;
    void raiseClick() const;

private:
    std::function<void()> click_;
};

class CommandButton : public ButtonControl {
public:
    using ButtonControl::ButtonControl;

    // Presses the button as the user does: only when it is usable.
    void press();
    bool isDefault() const;

    void draw(Screen& screen) const override;
    bool handleKey(const Event& event) override;

private:
    void act() override { press(); }
};

// One choice of a group. The group is the enclosing frame; for buttons placed
// directly on the form, the control array (same name) or, for those outside
// any array, all of them together. Drawn as "( ) " or "(•) " and the caption.
class OptionButton : public ButtonControl {
public:
    using ButtonControl::ButtonControl;

    bool value() const { return value_; }
    // Setting true clears the rest of the group. Raises no Click.
    void setValue(bool selected);
    // Selects the button as the user does (raises Click) when usable.
    void choose();

    // The other members of the group and this one, in screen order.
    std::vector<OptionButton*> group() const;

    void draw(Screen& screen) const override;
    bool handleKey(const Event& event) override;

private:
    void act() override { choose(); }

    bool value_ = false;
};

// A box with a caption in its top line that holds other controls.
class Frame : public Control {
public:
    using Control::Control;
    // Screen cell of the client area's origin.
    Point clientOrigin() const;
    void draw(Screen& screen) const override;
};

// Shared by the list box and the file and directory lists: entries, a
// selected (highlighted) index, scrolling, keys and mouse.
class ListControl : public Control {
public:
    using Control::Control;

    int listCount() const { return static_cast<int>(entries_.size()); }
    const std::vector<std::string>& items() const { return entries_; }
    std::string item(int index) const;
    int listIndex() const { return listIndex_; }  // -1 for none
    // Raises no Click; -1 clears the selection. Out of range is ignored.
    void setListIndex(int index);
    int topIndex() const { return topIndex_; }

    void onClick(std::function<void()> handler) { click_ = std::move(handler); }
    // Without a double-click handler a double click acts as a click followed
    // by the form's default button.
    void onDoubleClick(std::function<void()> handler) { doubleClick_ = std::move(handler); }

    void draw(Screen& screen) const override;
    bool isTabStop() const override { return true; }
    bool handleKey(const Event& event) override;
    void handleMouse(const Event& event) override;

protected:
    void setEntries(std::vector<std::string> entries);
    std::vector<std::string>& entries() { return entries_; }
    // Selects as the user does: moves, scrolls and raises Click.
    void selectByUser(int index, bool evenIfSame);
    void raiseClick();
    virtual void doubleClicked();
    virtual std::u32string displayText(int index) const;
    void keepSelectionVisible();

private:
    int visibleRows() const { return height() < 1 ? 0 : height(); }
    bool hasScrollBar() const { return listCount() > visibleRows(); }

    std::vector<std::string> entries_;
    int listIndex_ = -1;
    int topIndex_ = 0;
    std::function<void()> click_;
    std::function<void()> doubleClick_;
};

class ListBox : public ListControl {
public:
    using ListControl::ListControl;
    void addItem(std::string item);
    void clear();
};

}  // namespace korvast::ui
