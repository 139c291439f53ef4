#pragma once

#include <functional>
#include <unordered_map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"
#include "ui/file_controls.h"

namespace korvast::ui {

class App;

enum class WindowState { normal, maximized };

// A key a form takes before its focused control (a function key, Escape, the
// arrows of a view), what it does, and its hint on the bottom line: empty for
// a key without one there (one the form names on its face, or one of a pair
// whose hint names both).
struct FormKey {
    int key;  // as in namespace key; the action reads Shift and the like from the event
    std::function<void(const Event& key)> action;
    std::string hint{};
};

// A window with a double-line border and its caption centred in the top
// border. Top, Left, Height and Width are screen cells and include the
// border; controls are placed relative to the client area, whose origin is
// (Top + 1, Left + 1). A maximized form covers the whole screen.
//
// Program forms derive from Form, build their controls in the constructor
// and fill them in the Load handler.
class Form {
public:
    Form();
    Form(std::string caption, int top, int left, int height, int width);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The name the form was registered under; empty until loaded by an App.
    const std::string& name() const { return name_; }
    // The App that loaded the form; throws std::logic_error before that.
    App& app() const;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    int top() const { return place_.top; }
    int left() const { return place_.left; }
    int height() const { return place_.height; }
    int width() const { return place_.width; }
    void move(int top, int left, int height, int width);
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState state);
    // The cells the form covers (the whole screen when maximized).
    Rect bounds() const;
    Point clientOrigin() const;

    bool visible() const { return visible_; }

    void onLoad(std::function<void()> handler) { load_ = std::move(handler); }

    // The form's keys, taken before its focused control: one table, tried in
    // the order added, whose hints make the bottom line.
    void addKeys(std::vector<FormKey> keys);
    const std::vector<FormKey>& keys() const { return keys_; }
    // The keys' hints parted by three spaces, centred in the bottom border line.
    const std::string& footer() const { return footer_; }

    // Adds a control (index -1) or element `index` of a control array; both
    // work at any time, also from the Load handler. A name (with index) must be
    // unique on the form: adding it twice throws std::invalid_argument.
    template <class T>
    T& add(std::string name, int top, int left, int height, int width, Frame* parent = nullptr) {
        return emplace<T>(std::move(name), -1, Rect{top, left, height, width}, parent);
    }
    template <class T>
    T& addElement(std::string name, int index, int top, int left, int height, int width,
                  Frame* parent = nullptr) {
        return emplace<T>(std::move(name), index, Rect{top, left, height, width}, parent);
    }
    // A new element with the size, frame, enabled flag and caption of the
    // array's element 0 (which must exist) at the given place.
    template <class T>
    T& addElement(std::string name, int index, int top, int left) {
        T& first = element<T>(name, 0);
        T& made = emplace<T>(std::move(name), index, Rect{top, left, first.height(), first.width()},
                             first.parent());
        made.setEnabled(first.enabled());
        made.setCaption(first.caption());
        return made;
    }

    // Lookup; throws std::out_of_range when there is no such control of type T.
    template <class T>
    T& control(std::string_view name) const {
        return cast<T>(find(name, -1), name, -1);
    }
    template <class T>
    T& element(std::string_view name, int index) const {
        return cast<T>(find(name, index), name, index);
    }
    Control* find(std::string_view name, int index = -1) const;
    // The elements of a control array, by index.
    std::vector<Control*> elements(std::string_view name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // Enter presses the default button (unless a button has the focus),
    // Escape the cancel button; nullptr for none.
    void setDefaultButton(CommandButton* button);
    void setCancelButton(CommandButton* button) { cancelButton_ = button; }
    CommandButton* defaultButton() const { return defaultButton_; }
    CommandButton* cancelButton() const { return cancelButton_; }

    // Focus. Setting it from code selects a text box's whole text, as Tab does.
    Control* focused() const { return focused_; }
    void setFocus(Control& control);

    // The tab stops in order: controls with an explicit tab index first (by
    // that index), then the data controls (text boxes, option groups, lists)
    // in screen order, then the command buttons in screen order. An option
    // group is one stop, at its selected button (else its first usable one).
    // Only usable controls count.
    std::vector<Control*> tabOrder() const;

    // Accepts single letters as accelerators, without Alt, while the focus is
    // not in a text box (message boxes answer Y and N this way).
    void setPlainLetterAccelerators(bool on) { plainLetterAccelerators_ = on; }
    // Roles of the form's background and caption (message boxes differ).
    void setRoles(Role background, Role caption);

    // Screen cells to be drawn again at the next frame; controls add theirs
    // on every change of their look, the form its whole bounds on a change of
    // its own (caption, footer, place, roles). A hidden form keeps none: it
    // is drawn whole when it shows.
    void damage(const Rect& area);
    void damageAll() { damage(bounds()); }
    const std::vector<Rect>& damaged() const { return damage_; }
    void clearDamage() { damage_.clear(); }

    // --- used by App ---
    void handleEvent(const Event& event);
    void draw(Screen& screen) const;
    // Gives the focus to the first tab stop when nothing usable has it.
    void ensureFocus();
    void attach(App& app, std::string name);
    void setVisibleFlag(bool visible) { visible_ = visible; }
    void runLoad();
    // Moves the focus; fromClick tells a click from the keyboard or code.
    void moveFocus(Control* to, bool fromClick);
    void pressDefaultButton();

private:
    template <class T>
    T& emplace(std::string name, int index, Rect place, Frame* parent) {
        if (find(name, index) != nullptr) throw std::invalid_argument("duplicate control " + name);
        Control::Init init;
        init.form = this;
        init.parent = parent;
        init.name = std::move(name);
        init.index = index;
        init.place = place;
        auto made = std::make_unique<T>(init);
        T& result = *made;
        byName_.emplace(ControlKey{result.name(), result.index()}, &result);
        controls_.push_back(std::move(made));
        result.markDirty();
        return result;
    }
    template <class T>
    static T& cast(Control* found, std::string_view name, int index) {
        auto* typed = dynamic_cast<T*>(found);
        if (typed == nullptr) {
            throw std::out_of_range("no such control " + std::string(name) +
                                    (index >= 0 ? "(" + std::to_string(index) + ")" : ""));
        }
        return *typed;
    }

    bool handleFormKey(const Event& event);
    bool pressAccelerator(char32_t letter);
    void moveFocusByTab(bool backwards);
    Control* controlAt(int row, int col) const;
    void drawControl(Screen& screen, const Control& control, const Rect& clip) const;
    void drawWindow(Screen& screen, const Rect& bounds) const;  // background, border, caption, footer
    bool holdsFocus(const Control& control) const;  // the focused control or a frame around it
    std::vector<const Control*> drawOrder() const;

    App* app_ = nullptr;
    std::string name_;
    std::string caption_;
    Rect place_{0, 0, 25, 80};
    WindowState windowState_ = WindowState::normal;
    bool visible_ = false;
    std::function<void()> load_;
    std::vector<FormKey> keys_;
    std::string footer_;
    std::vector<std::unique_ptr<Control>> controls_;
    // Each control by name and index (the names are the controls' own), as
    // forms look controls up often while they build hundreds of them.
    struct ControlKey {
        std::string_view name;
        int index;
        bool operator==(const ControlKey&) const = default;
    };
    struct ControlKeyHash {
        std::size_t operator()(const ControlKey& key) const {
            return std::hash<std::string_view>{}(key.name) * 31 + static_cast<std::size_t>(key.index);
        }
    };
    std::unordered_map<ControlKey, Control*, ControlKeyHash> byName_;
    CommandButton* defaultButton_ = nullptr;
    CommandButton* cancelButton_ = nullptr;
    Control* focused_ = nullptr;
    bool plainLetterAccelerators_ = false;
    Role backgroundRole_ = Role::form;
    Role captionRole_ = Role::formCaption;
    std::vector<Rect> damage_;
};

}  // namespace korvast::ui
