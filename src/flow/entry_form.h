// What every entry form shares: numeric text boxes, numbers in boxes, and the
// Continue, Main Menu and Undo patterns with their two message boxes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/field_catalogue.h"
#include "data/project_data.h"
#include "data/whole_number.h"
#include "flow/field_help.h"
#include "flow/key_filter.h"
#include "flow/messages.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace korvast {

// The number a box's text reads as (0 for an empty box).
double boxValue(const ui::TextBox& box);
// Puts a number in the general format into a box.
void showNumber(ui::TextBox& box, double value);

enum class NumberFormat { general, fixed2, scientific3 };
std::string formatNumber(double value, NumberFormat format);

// A rule of the number in a box with the words F1 says of it after
// "Accepted: ", written together so that the two cannot part. Words that
// begin with a separator (";", ",", " ") go on from those of the box's rules
// before them; other words say all that the box accepts.
struct Accepts {
    std::function<bool(double value)> passes;
    const char* words;  // without the closing full stop
};

inline bool isPositive(double value) { return value > 0; }
inline bool isAtLeastZero(double value) { return value >= 0; }

inline const Accepts aboveZero{isPositive, "greater than 0"};
inline const Accepts zeroOrMore{isAtLeastZero, "0 or more"};
inline const Accepts positiveWhole{isPositiveWhole, "a whole number greater than 0"};

// A check of the number in one box.
struct BoxCheck {
    Accepts accepts;
    const char* message;  // lines joined by '\r'
    // On Main Menu its message takes the place of any failure found before.
    bool replacesEarlier = false;
    // Its place among the form's checks where they do not follow the boxes
    // (checks run by this number, then in the order the boxes were bound).
    int order = 0;
};

// One text box bound to one field of the project data. The field is reached
// through a function because which field it is may depend on currentIndex.
struct BoxBinding {
    ui::TextBox* box = nullptr;
    // The field, and its table row or month (0 for none): how a finding about
    // a stored value leads to its box.
    FieldId field{};
    int row = 0;
    FieldKind kind = FieldKind::single;  // as the catalogue has it
    NumberFormat format = NumberFormat::general;
    std::function<double()> stored;
    std::function<void(double)> store;
    // How messages name the field; empty for the caption of the label beside the box.
    std::string label;
    HelpWords help;
    std::vector<BoxCheck> checks;
    // The value the form last put into the box, so that a box the user has not
    // edited since keeps it instead of the rounded one its format shows.
    bool filled = false;
    double filledValue = 0;
};

// What F1 says a box accepts: the words of its checks and the form's note,
// or the form's own words for a box without checks.
std::string acceptedWords(const BoxBinding& binding);
// Throws std::logic_error unless the box has its accepted words from one place.
void requireAcceptedWords(const BoxBinding& binding);

// A box bound to a value of the data: the field `id` at the table row or month
// `row`, in the layer, material or fillSchedule row that `index` gives when the
// value is read or stored; of the kind the catalogue gives the field.
BoxBinding bindField(ui::TextBox& box, ProjectData& data, FieldId id, std::function<int()> index, int row = 0,
                     NumberFormat format = NumberFormat::general);

// A group of option buttons that stores the number (1, 2, ...) of the one selected.
struct OptionBinding {
    std::vector<ui::OptionButton*> buttons;
    FieldId field{};  // as in BoxBinding
    HelpWords help;
    std::function<double()> stored;
    std::function<void(double)> store;
};

// The failures of a form's checks. Continue stops at the first failure; some
// forms' Main Menu runs every check and keeps the message of the last failure.
class FieldChecks {
public:
    enum class Keep { first, last };
    explicit FieldChecks(Keep keep = Keep::first) : keep_(keep) {}

    // Records `message` about the control `about` when the check fails; one
    // that replaces earlier failures takes their place whichever is kept.
    FieldChecks& require(bool passes, std::string_view message, ui::Control* about,
                         bool replacesEarlier = false);
    bool failed() const { return failed_; }
    const std::string& message() const { return message_; }
    // The control the kept message is about: where the correction goes.
    ui::Control* about() const { return about_; }

private:
    Keep keep_;
    bool failed_ = false;
    std::string message_;
    ui::Control* about_ = nullptr;
};

// Continue: shows the failure in an OK box titled "ERROR!!"; true when all passed.
bool checksPassOrReport(ui::App& app, const FieldChecks& checks);

enum class LeaveDecision { store, leaveWithoutStoring, stay };
// Main Menu: store when all passed; otherwise ask whether to leave anyway.
LeaveDecision decideLeaving(ui::App& app, const FieldChecks& checks);

enum class EntryButton { continueButton, mainMenu, undo, database };

// The entry forms' controls, under the names they were designed with.
enum class Text { Text1 = 1, Text2, Text3, Text4, Text5, Text6, Text7 };
enum class Option { Option1 = 1, Option2 };
enum class Command { Command1 = 1, Command2, Command3, Command4 };
std::string controlName(Text control);
std::string controlName(Option control);
std::string controlName(Command control);

// A label beside a row's box.
struct Caption {
    int top;
    int height;
    int width;
    const char* text;
};

// One row of an entry form: a box (3 cells high) bound to a field of the
// data, the letter and captions to its left, its checks and its F1 help.
struct FieldRow {
    Text control;
    FieldId field;
    int top;             // of the box
    const char* letter;  // "A." beside the first caption, or nullptr
    std::vector<Caption> captions;
    std::vector<BoxCheck> checks;
    HelpWords help;
    NumberFormat format = NumberFormat::general;
    KeyRule keyRule = numericKeyFilter;  // judges each key and pasted character
};

// The columns of a form's rows.
struct RowsLayout {
    int letterLeft;
    int captionLeft;
    int boxLeft;
    int boxWidth;
};

// A button of the row of buttons at the foot of a form.
struct ButtonAt {
    Command control;
    EntryButton kind;
    int left;
    int width = 12;
};

// An entry form: one table of rows, each a box bound to a field with its
// checks and help, from which the base derives the binding, the checks, F1
// and the findings' way to a box. The base writes Load, Undo, Continue and
// Main Menu once; a form overrides a step only where it departs from them.
class EntryForm : public ui::Form {
public:
    EntryForm(ProjectData& data, std::string caption, int top, int left, int height, int width);

    // Puts the focus on the control of a stored value, its text selected: the
    // field in the table row or month given (0 for none). False when the form
    // shows no such control.
    bool focusOnField(FieldId field, int row);
    // A check that the stored values fail: its message, and the field and row
    // of the control it is about, none for none.
    struct StoredRefusal {
        std::string message;
        std::optional<FieldId> field;
        int row = 0;
    };
    // The F1 help of a data control of the form; none for another control.
    std::optional<std::string> fieldHelp(const ui::Control& control) const;
    // Every check that the stored values fail, each message once, the boxes
    // filled with them as Undo fills them: what Continue would refuse.
    std::vector<StoredRefusal> refusalsOfStored();
    // Whether the field of the box can hold the value (a box bound to no field can).
    bool canHold(const ui::TextBox& box, double value) const;
    // A paste into one numeric box that the box would change (a tab dropped,
    // cells joined, a character refused, the text cut) is refused with a
    // message quoting it, and the box keeps what it had: true then.
    bool refuseChangedPaste(const ui::TextBox& box, std::u32string_view pasted, bool holdsNumber = true);

protected:
    // --- declaring the form ---
    ui::Label& label(std::string name, int top, int left, int height, int width, std::string caption,
                     ui::Frame* frame = nullptr);
    // Makes the rows' boxes and labels and binds each box to its field.
    void declareRows(const RowsLayout& layout, std::vector<FieldRow> rows);
    // The box of a declared row.
    ui::TextBox& box(Text control) const;
    ui::OptionButton& option(Option group, int index, int top, int left, int width, std::string caption,
                             ui::Frame* frame);
    // Continue is the default button and Main Menu the cancel button.
    ui::CommandButton& button(EntryButton kind, Command control, int top, int left, int width = 12);
    void buttons(int top, std::initializer_list<ButtonAt> row);
    // Bindings made outside the rows (tables of boxes).
    void bind(std::vector<BoxBinding> boxes);
    // A group of option buttons bound to a field, stored as 1, 2, ...
    void bindOptions(std::vector<ui::OptionButton*> buttons, FieldId field, HelpWords help);
    // A control that shows a field outside the bindings (a text, a choice the form stores itself).
    void showsField(ui::Control& control, FieldId field, HelpWords help) {
        otherFields_.push_back({field, &control, help, true});
    }
    // One that only explains a field on F1.
    void explainsField(ui::Control& control, FieldId field, HelpWords help) {
        otherFields_.push_back({field, &control, help, false});
    }
    // Load fills every box when this holds, zeros included, and none otherwise;
    // without it each box is filled unless its stored value is 0.
    void fillWhen(std::function<bool()> storedValuesPresent) {
        storedValuesPresent_ = std::move(storedValuesPresent);
    }
    // Leaving for the menu sets currentIndex back to 1 (the forms of a loop).
    void resetIndexOnMenu() { resetIndexOnMenu_ = true; }
    // The next form after Continue, and the database form of the Database button.
    void continueTo(const char* next) { next_ = next; }
    void databaseIs(const char* database) { database_ = database; }

    // Which layer, material or fillSchedule row the rows' fields belong to (0 for none).
    virtual int fieldIndex() const { return 0; }

    // --- the steps ---
    virtual FieldChecks::Keep mainMenuKeeps() const { return FieldChecks::Keep::first; }
    virtual std::string loadedCaption() const { return fixedCaption_; }
    virtual void load();
    virtual void undo();
    // Runs when the checks passed, before storing; false keeps the form with nothing stored.
    virtual bool beforeStoring() { return true; }
    virtual void store();
    // After Continue has stored.
    virtual void proceed();
    // After Main Menu, with or without storing.
    virtual void toMenu(bool stored);

    // --- for the steps ---
    // The number a box stands for: the stored value while the box holds what
    // the form put there untouched, else the number its text reads as.
    double value(const ui::TextBox& box) const;
    void fill(BoxBinding& binding) { fill(binding, binding.format); }
    // Puts the stored value in another format than the box's own (an Undo that
    // shows the general format where Load shows "0.00").
    void fill(BoxBinding& binding, NumberFormat format);
    void fillOptions(const OptionBinding& binding);
    std::vector<BoxBinding>& boxBindings() { return boxes_; }
    void leaveFor(const char* next);
    void storeAndCount();

    ProjectData& data;

private:
    void continuePressed();
    void mainMenuPressed();
    void showFieldHelp();
    // The bottom line after storing, when a value this form stored is doubtful: the first such; else empty.
    std::string doubtOfStored() const;
    // One check of a form, in the order the form runs them.
    struct FormCheck {
        // The box the message is about (of several, the first), which gets the
        // focus after the message so that the next key corrects it.
        ui::Control* about = nullptr;
        std::function<bool()> passes;
        std::string message;  // lines joined by '\r'
        // On Main Menu its message takes the place of any failure found before.
        bool replacesEarlier = false;
    };
    // The bound boxes' checks, by their order and then as the boxes were bound.
    std::vector<FormCheck> checks();
    // A text that is not one number first, then the values that their fields
    // cannot hold, then the form's checks.
    FieldChecks runChecks(bool forMainMenu);
    std::string fieldName(const BoxBinding& binding) const;
    // After a refusal: the focus on the control refused, its text selected.
    void correct(ui::Control* about);

    std::string fixedCaption_;
    struct ShownField {
        FieldId field;
        ui::Control* control;
        HelpWords help;
        bool findingsLeadHere;
    };
    std::size_t captions_ = 0;
    std::vector<std::pair<Text, ui::TextBox*>> rowBoxes_;
    std::vector<BoxBinding> boxes_;
    std::vector<OptionBinding> options_;
    std::vector<ShownField> otherFields_;
    std::function<bool()> storedValuesPresent_;
    bool resetIndexOnMenu_ = false;
    const char* next_ = nullptr;
    const char* database_ = nullptr;
};

}  // namespace korvast
