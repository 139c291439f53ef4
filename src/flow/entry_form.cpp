/*
 * Moves values between the project data and an entry form's controls, and checks them before they
 * are stored. Bindings tie each box or option group to a field; load and undo fill the controls
 * from them, and store writes back. A box left unedited stands for the exact value it was filled
 * with, not for the text shown, so storing does not round it. Continue and Main Menu run the
 * checks, then beforeStoring, then store, look for a doubtful value and move on, in that order.
 */
#include "flow/entry_form.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "data/plausibility.h"
#include "flow/findings_list.h"
#include "flow/navigation.h"
#include "text/number_text.h"
#include "text/text.h"

namespace korvast {

namespace {

// The box holds what the form put there, untouched since, and stands for the stored value.
bool holdsFilledValue(const BoxBinding& binding) { return binding.filled && !binding.box->edited(); }

// A label's caption as a field's name: up to its first colon.
std::string nameFromCaption(std::string_view caption) {
    // With no colon, find gives npos and substr keeps the whole caption.
    caption = caption.substr(0, caption.find(':'));
    while (!caption.empty() && caption.back() == ' ') caption.remove_suffix(1);
    while (!caption.empty() && caption.front() == ' ') caption.remove_prefix(1);
    return std::string(caption);
}

// Stores a value as its field keeps it: a count rounded to a whole number.
void storeField(ProjectData& data, FieldAt at, double value) {
    setFieldValue(data, at, fieldEntry(at.id).kind == FieldKind::count ? storeCount(value) : value);
}

// The bottom line's words of a doubtful value, within the line's 79 columns:
// the shorter pointer to F2 where the full one would not fit, and the
// message cut at a word where even that would not (F2 has it whole).
std::string doubtNotice(const std::string& message) {
    constexpr std::size_t width = ui::Screen::columns - 1;
    const std::string notice = "Warning: " + message + "; F2 lists warnings";
    if (notice.size() <= width) return notice;
    const std::string pointer = "; see F2";
    std::string words = "Warning: " + message;
    if (words.size() + pointer.size() > width) {
        // Leaves room for the dots and the pointer: with a width of 79 that is 79 - 8 - 3 = 68
        // characters, and the cut at a space only shortens it.
        words.resize(width - pointer.size() - 3);
        // A space is there to be found, since the text starts with "Warning: ".
        words.resize(words.rfind(' '));
        words += "...";
    }
    return words + pointer;
}

}  // namespace

// Reads the text alone. For a bound box EntryForm::value is the one to use, as it knows the exact
// value behind an unedited text.
double boxValue(const ui::TextBox& box) { return readNumber(box.text()); }

void showNumber(ui::TextBox& box, double value) { box.setText(formatGeneral(value)); }

std::string formatNumber(double value, NumberFormat format) {
    switch (format) {
        case NumberFormat::fixed2: return formatFixed2(value);
        case NumberFormat::scientific3: return formatScientific3(value);
        case NumberFormat::general: break;
    }
    return formatGeneral(value);
}

// The index is asked for at each read and store, not once here, so one binding follows whichever
// element the form is showing. The box and the data are held by address and must outlive the
// binding.
BoxBinding bindField(ui::TextBox& box, ProjectData& data, FieldId id, std::function<int()> index, int row,
                     NumberFormat format) {
    BoxBinding binding;
    binding.box = &box;
    binding.field = id;
    binding.row = row;
    binding.kind = fieldEntry(id).kind;
    binding.format = format;
    binding.stored = [&data, id, index, row] { return fieldValue(data, {id, index(), row}); };
    binding.store = [&data, id, index, row](double v) { storeField(data, {id, index(), row}, v); };
    return binding;
}

std::string controlName(Text control) { return "Text" + std::to_string(static_cast<int>(control)); }
std::string controlName(Option control) { return "Option" + std::to_string(static_cast<int>(control)); }
std::string controlName(Command control) { return "Command" + std::to_string(static_cast<int>(control)); }

// Keeps a single message out of several failures. If A, B and C fail in turn, Keep::first reports
// A and Keep::last reports C; with Keep::first and B set to replace earlier ones, B is reported.
// Once failed, a later passing check does not clear it. The control kept is the one that goes with
// the message.
FieldChecks& FieldChecks::require(bool passes, std::string_view message, ui::Control* about,
                                  bool replacesEarlier) {
    if (passes) return *this;
    if (!failed_ || keep_ == Keep::last || replacesEarlier) {
        message_ = message;
        about_ = about;
    }
    failed_ = true;
    return *this;
}

bool checksPassOrReport(ui::App& app, const FieldChecks& checks) {
    if (!checks.failed()) return true;
    app.messageBox(checks.message(), ui::MessageButtons::ok, errorTitle);
    return false;
}

// Asks only when a check has failed. Any answer other than Yes keeps the user on the form.
LeaveDecision decideLeaving(ui::App& app, const FieldChecks& checks) {
    if (!checks.failed()) return LeaveDecision::store;
    std::string question = checks.message() + "\r" + exitAnywayQuestion;
    // Yes gives up the form's edits: an Enter pressed once too often must not.
    return app.messageBox(question, ui::MessageButtons::yesNo, errorTitle, ui::MessageResult::no) ==
                   ui::MessageResult::yes
               ? LeaveDecision::leaveWithoutStoring
               : LeaveDecision::stay;
}

// Words that start with a semicolon, comma or space continue those before them; others start
// afresh. So "above 0" and ", at most 10" give "above 0, at most 10.", while "from 1 to 5" after
// them would replace both. Reading the first character needs words that are not empty, which
// requireAcceptedWords makes sure of when the box is bound.
std::string acceptedWords(const BoxBinding& binding) {
    if (binding.checks.empty()) return binding.help.accepted;
    std::string words;
    for (const BoxCheck& check : binding.checks) {
        const std::string_view said = check.accepts.words;
        if (said.front() == ';' || said.front() == ',' || said.front() == ' ')
            words += said;
        else
            words = said;
    }
    if (binding.help.acceptedNote != nullptr) words += binding.help.acceptedNote;
    return words + ".";
}

// The help must have one source. A box with checks takes its words from them and may add a note; a
// box without checks needs words from the form and may not have a note. Anything else throws while
// the form is being built, rather than when F1 is pressed.
void requireAcceptedWords(const BoxBinding& binding) {
    const auto missing = [](const char* words) { return words == nullptr || *words == '\0'; };
    const bool fromChecks = !binding.checks.empty();
    bool wellSaid = fromChecks ? binding.help.accepted == nullptr
                               : !missing(binding.help.accepted) && binding.help.acceptedNote == nullptr;
    for (const BoxCheck& check : binding.checks) wellSaid = wellSaid && !missing(check.accepts.words);
    if (!wellSaid)
        throw std::logic_error(std::string("the accepted words of ") + fieldEntry(binding.field).name +
                               " come from its checks, or from the form where it has none");
}

// ---------------------------------------------------------------- EntryForm

EntryForm::EntryForm(ProjectData& projectData, std::string caption, int top, int left, int height, int width)
    : Form(caption, top, left, height, width), data(projectData), fixedCaption_(std::move(caption)) {
    // Filling waits for the load event because no box is bound yet while this constructor runs.
    onLoad([this] { load(); });
    addKeys({{ui::key::f1, [this](const ui::Event&) { showFieldHelp(); }, "F1 Help"}});
}

void EntryForm::showFieldHelp() {
    const ui::Control* field = focused();
    const std::optional<std::string> help = field != nullptr ? fieldHelp(*field) : std::nullopt;
    app().messageBox(help ? *help : noFieldHelpMessage, ui::MessageButtons::ok, "HELP");
}

// Looks through boxes, then option groups, then the other shown fields. The element is taken from
// fieldIndex at the time of asking, so the help fits what the form shows now. No match gives
// nullopt, and showFieldHelp then says there is no help.
std::optional<std::string> EntryForm::fieldHelp(const ui::Control& control) const {
    for (const BoxBinding& binding : boxes_)
        if (binding.box == &control)
            return fieldHelpText(binding.help, acceptedWords(binding), {binding.field, fieldIndex(), binding.row},
                                 data);
    for (const OptionBinding& binding : options_)
        for (const ui::OptionButton* button : binding.buttons)
            if (button == &control) return fieldHelpText(binding.help, {binding.field, fieldIndex()}, data);
    for (const ShownField& shown : otherFields_)
        if (shown.control == &control) return fieldHelpText(shown.help, {shown.field, fieldIndex()}, data);
    return std::nullopt;
}

ui::Label& EntryForm::label(std::string name, int top, int left, int height, int width, std::string caption,
                            ui::Frame* frame) {
    auto& made = add<ui::Label>(std::move(name), top, left, height, width, frame);
    made.setCaption(std::move(caption));
    return made;
}

void EntryForm::declareRows(const RowsLayout& layout, std::vector<FieldRow> rows) {
    for (FieldRow& row : rows) {
        auto& made = add<ui::TextBox>(controlName(row.control), row.top, layout.boxLeft, 3, layout.boxWidth);
        // Numeric boxes also get a paste guard, because a paste could lose characters to the
        // filter and leave a different number. Boxes with another key rule get the validator
        // alone.
        if (row.keyRule == numericKeyFilter) {
            makeNumericBox(made, data, [this](const std::string& notice) { app().setStatusLine(notice); });
            made.onPaste(
                [this, &made](std::u32string_view pasted) { return refuseChangedPaste(made, pasted); });
        } else {
            made.setValidator(keyRuleValidator(data, row.keyRule));
        }
        // Counted over the whole form rather than this call, so a second call goes on with fresh
        // element numbers. The caption counter works the same way.
        const int rowNumber = static_cast<int>(rowBoxes_.size());
        if (row.letter != nullptr && !row.captions.empty())
            addElement<ui::Label>("Letter", rowNumber, row.captions.front().top, layout.letterLeft, 1, 3)
                .setCaption(row.letter);
        for (const Caption& caption : row.captions) {
            const int number = static_cast<int>(captions_++);
            addElement<ui::Label>("Caption", number, caption.top, layout.captionLeft, caption.height,
                                  caption.width)
                .setCaption(caption.text);
        }
        rowBoxes_.emplace_back(row.control, &made);
        // The element index stays a call back into the form, so it is not fixed at the time the
        // rows are declared.
        BoxBinding binding = bindField(
            made, data, row.field, [this] { return fieldIndex(); }, 0, row.format);
        binding.help = row.help;
        binding.checks = std::move(row.checks);
        // Must run after the checks have been moved into the binding, since it judges the words
        // they bring.
        requireAcceptedWords(binding);
        boxes_.push_back(std::move(binding));
    }
}

// Finds only boxes made by declareRows; one added in another way throws, like a control that was
// never declared.
ui::TextBox& EntryForm::box(Text control) const {
    for (const auto& [declared, made] : rowBoxes_)
        if (declared == control) return *made;
    throw std::out_of_range("no row of " + controlName(control));
}

// Collects the checks of all bound boxes and sorts them by their order number, which decides the
// message the user sees. If box A has a check of order 2 and box B has checks of orders 1 and 2,
// they run as B1, A2, B2: equal orders keep the order of binding.
std::vector<EntryForm::FormCheck> EntryForm::checks() {
    struct Placed {
        int order;
        FormCheck check;
    };
    std::vector<Placed> placed;
    for (const BoxBinding& binding : boxes_) {
        // The number is read here and copied into the check, so the list judges the values at the
        // time of this call. Call again after an edit.
        const double number = value(*binding.box);
        for (const BoxCheck& check : binding.checks)
            placed.push_back({check.order,
                              {binding.box, [passes = check.accepts.passes, number] { return passes(number); },
                               check.message, check.replacesEarlier}});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.order < b.order; });
    std::vector<FormCheck> made;
    for (Placed& each : placed) made.push_back(std::move(each.check));
    return made;
}

ui::OptionButton& EntryForm::option(Option group, int index, int top, int left, int width,
                                    std::string caption, ui::Frame* frame) {
    auto& made = addElement<ui::OptionButton>(controlName(group), index, top, left, 1, width, frame);
    made.setCaption(std::move(caption));
    return made;
}

// The handlers look up their target when clicked, so next_ and database_ may be set after the
// button is made.
ui::CommandButton& EntryForm::button(EntryButton kind, Command control, int top, int left, int width) {
    auto& made = add<ui::CommandButton>(controlName(control), top, left, 3, width);
    switch (kind) {
        case EntryButton::continueButton:
            made.setCaption("&Continue");
            made.onClick([this] { continuePressed(); });
            setDefaultButton(&made);
            break;
        case EntryButton::mainMenu:
            made.setCaption("&Main Menu");
            made.onClick([this] { mainMenuPressed(); });
            setCancelButton(&made);
            break;
        case EntryButton::undo:
            made.setCaption("&Undo");
            made.onClick([this] { undo(); });
            break;
        case EntryButton::database:
            made.setCaption("&Database");
            // The form's values come back through Load; what was typed is given up.
            made.onClick([this] { leaveFor(database_); });
            break;
    }
    return made;
}

void EntryForm::buttons(int top, std::initializer_list<ButtonAt> row) {
    for (const ButtonAt& at : row) button(at.kind, at.control, top, at.left, at.width);
}

// For boxes the form made itself. The words are checked before a binding is taken in, so a bad one
// throws before it is added.
void EntryForm::bind(std::vector<BoxBinding> boxes) {
    for (BoxBinding& binding : boxes) {
        requireAcceptedWords(binding);
        boxes_.push_back(std::move(binding));
    }
}

// A button's place in the list is its meaning: the first stands for 1, the second for 2.
// Reordering the list changes what is stored. Give at least one button, since focusOnField takes
// the first.
void EntryForm::bindOptions(std::vector<ui::OptionButton*> buttons, FieldId field, HelpWords help) {
    OptionBinding binding;
    binding.buttons = std::move(buttons);
    binding.field = field;
    binding.help = help;
    binding.stored = [this, field] { return fieldValue(data, {field, fieldIndex()}); };
    binding.store = [this, field](double v) { storeField(data, {field, fieldIndex()}, v); };
    options_.push_back(std::move(binding));
}

// The exact value is kept beside the formatted text, and value and store use it until the box is
// edited.
void EntryForm::fill(BoxBinding& binding, NumberFormat format) {
    binding.filledValue = binding.stored();
    binding.filled = true;
    binding.box->setText(formatNumber(binding.filledValue, format));
    // Comes after setText, so that the text put in here does not count as the user's edit.
    binding.box->clearEdited();
}

// A stored 2 chooses the second button. A value that no button stands for, such as 0, changes none
// of them.
void EntryForm::fillOptions(const OptionBinding& binding) {
    double stored = binding.stored();
    for (std::size_t i = 0; i < binding.buttons.size(); ++i)
        if (stored == static_cast<double>(i + 1)) binding.buttons[i]->setValue(true);
}

// Where the format shows 2.718 as 2.72, an untouched box still gives 2.718; after an edit the text
// counts. A box without a binding is read from its text.
double EntryForm::value(const ui::TextBox& box) const {
    for (const BoxBinding& binding : boxes_)
        if (binding.box == &box && holdsFilledValue(binding)) return binding.filledValue;
    return boxValue(box);
}

// True means the paste was refused and the user told why; false leaves the box to take the text
// itself. BoxGrid::paste passes this answer straight on.
bool EntryForm::refuseChangedPaste(const ui::TextBox& box, std::u32string_view pasted, bool holdsNumber) {
    const std::string reason = changedPasteReason(box, pasted, holdsNumber);
    if (reason.empty()) return false;
    app().messageBox(pasteChangedMessage(escapeUnprintable(toUtf8(pasted)), reason), ui::MessageButtons::ok,
                     pasteTitle);
    return true;
}

// A box with no binding has no field to limit it, so any value is accepted for it.
bool EntryForm::canHold(const ui::TextBox& box, double value) const {
    for (const BoxBinding& binding : boxes_)
        if (binding.box == &box) return fieldCanHold(binding.kind, value);
    return true;
}

void EntryForm::load() {
    setCaption(loadedCaption());
    // Three cases: a form that can tell whether values are stored fills every box, zeros included,
    // or none; a form that cannot tell fills only the boxes whose value is not zero, leaving the
    // others as they are.
    const bool fillAll = storedValuesPresent_ && storedValuesPresent_();
    for (BoxBinding& binding : boxes_)
        if (fillAll || (!storedValuesPresent_ && binding.stored() != 0)) fill(binding);
    for (const OptionBinding& binding : options_) fillOptions(binding);
}

// Unlike load, fills every box, so a stored zero appears as a number. What was typed is lost.
void EntryForm::undo() {
    for (BoxBinding& binding : boxes_) fill(binding);
    for (const OptionBinding& binding : options_) fillOptions(binding);
}

// Does no checking of its own, so callers run the checks first. A group with no button chosen
// leaves its field as it was.
void EntryForm::store() {
    for (const BoxBinding& binding : boxes_) binding.store(value(*binding.box));
    for (const OptionBinding& binding : options_) {
        for (std::size_t i = 0; i < binding.buttons.size(); ++i)
            if (binding.buttons[i]->value()) binding.store(static_cast<double>(i + 1));
    }
}

// The counter records that the project data has been written to by a form; both ways of storing
// come through here.
void EntryForm::storeAndCount() {
    store();
    ++data.editCount;
}

// A form with no target set stays where it is.
void EntryForm::leaveFor(const char* next) {
    if (next != nullptr) goTo(app(), name().c_str(), next);
}

void EntryForm::proceed() { leaveFor(next_); }

void EntryForm::toMenu(bool) {
    // Has to follow the storing, because the bindings and doubtOfStored depend on which element is
    // current.
    if (resetIndexOnMenu_) data.currentIndex = 1;
    leaveFor(menuFor(data));
}

std::string EntryForm::fieldName(const BoxBinding& binding) const {
    if (!binding.label.empty()) return binding.label;
    // The nearest label to the left of the box's line of text.
    const ui::Rect box = binding.box->screenRect();
    // A box three rows high has its text on the middle one: with its top at 5, the label must
    // cover row 6.
    const int textRow = box.height >= 3 ? box.top + 1 : box.top;
    const ui::Control* nearest = nullptr;
    for (const auto& control : controls()) {
        const ui::Rect place = control->screenRect();
        // Passes over controls that are not labels, labels that miss the text row, and labels that
        // reach into or past the box.
        if (dynamic_cast<const ui::Label*>(control.get()) == nullptr || textRow < place.top ||
            textRow >= place.bottom() || place.right() > box.left)
            continue;
        // Of the labels left, the one that starts furthest to the right is the closest to the box.
        if (nearest == nullptr || place.left > nearest->screenRect().left) nearest = control.get();
    }
    return nearest != nullptr ? nameFromCaption(nearest->caption()) : "This Field";
}

// Checks in three stages: whether each text is one number, whether its field can hold it, and then
// the form's own checks. An unreadable text ends the run at once; a value that does not fit still
// lets the form's checks run, and when leaving for the main menu one of them may take over the
// message.
FieldChecks EntryForm::runChecks(bool forMainMenu) {
    FieldChecks result(forMainMenu ? mainMenuKeeps() : FieldChecks::Keep::first);
    // The form's checks would judge such a text by the number it starts with.
    for (const BoxBinding& binding : boxes_) {
        const std::string text = binding.box->text();
        // An untouched box is skipped, since its text came from the form and the stored value is
        // what counts.
        if (!holdsFilledValue(binding) && !readsAsOneNumber(text)) {
            result.require(false, notANumberMessage(fieldName(binding), text), binding.box);
            return result;
        }
    }
    for (const BoxBinding& binding : boxes_) {
        if (!fieldCanHold(binding.kind, value(*binding.box))) {
            result.require(false, tooLargeMessage, binding.box);
            // One such message is enough; the first box in binding order is named.
            break;
        }
        // A text not zero that a single would hold as 0 must not be stored as 0.
        const std::string text = binding.box->text();
        // For example 1E-50 is not zero, but a single would hold it as 0. Only edited texts are
        // judged, and only for fields kept as singles.
        const std::string refusal = binding.kind == FieldKind::single && !holdsFilledValue(binding)
                                        ? singleRangeRefusal(text)
                                        : std::string();
        if (!refusal.empty()) {
            result.require(false, outOfSingleRangeMessage(fieldName(binding), text, refusal), binding.box);
            break;
        }
    }
    // A check's wish to replace an earlier message counts only on the way to the main menu;
    // Continue keeps the first failure.
    for (const FormCheck& check : checks())
        result.require(check.passes(), check.message, check.about, forMainMenu && check.replacesEarlier);
    return result;
}

// Does nothing for a check that names no control, or one that cannot be used at the moment.
void EntryForm::correct(ui::Control* about) {
    if (about == nullptr || !about->usable()) return;
    setFocus(*about);
    // Focus arriving selects a box's text; a box that had it already is selected too.
    if (auto* box = dynamic_cast<ui::TextBox*>(about)) box->selectAll();
}

// Boxes are tried first, then option groups, then other shown fields, and the first match wins.
// The row matters only for boxes. False means the form shows no usable control for the field, and
// the focus has not moved.
bool EntryForm::focusOnField(FieldId field, int row) {
    ui::Control* found = nullptr;
    for (const BoxBinding& binding : boxes_)
        if (found == nullptr && field == binding.field && binding.row == row) found = binding.box;
    for (const OptionBinding& binding : options_) {
        if (found != nullptr || field != binding.field) continue;
        found = binding.buttons.front();
        // The chosen button is preferred to the first one, so that going to the field does not
        // point at another choice.
        for (ui::OptionButton* button : binding.buttons)
            if (button->value()) found = button;
    }
    for (const ShownField& shown : otherFields_)
        if (found == nullptr && shown.findingsLeadHere && field == shown.field) found = shown.control;
    if (found == nullptr || !found->usable()) return false;
    correct(found);
    return true;
}

// Runs the form's checks on the stored values instead of on what is typed. To do so it calls undo
// first, which overwrites the boxes, so it must not be used while the user has edits to keep.
std::vector<EntryForm::StoredRefusal> EntryForm::refusalsOfStored() {
    undo();
    std::vector<StoredRefusal> refusals;
    auto add = [this, &refusals](const std::string& message, const ui::Control* about) {
        // Each message is listed once: when two boxes hold values too large, only the first is
        // reported, with its field.
        for (const StoredRefusal& refusal : refusals)
            if (refusal.message == message) return;
        StoredRefusal refusal;
        refusal.message = message;
        // Turns the control a check names into a field and row that focusOnField can find again.
        // The field stays unset when the control belongs to no binding.
        for (const BoxBinding& binding : boxes_)
            if (binding.box == about && !refusal.field) {
                refusal.field = binding.field;
                refusal.row = binding.row;
            }
        for (const OptionBinding& binding : options_)
            for (const ui::OptionButton* button : binding.buttons)
                if (button == about && !refusal.field) refusal.field = binding.field;
        for (const ShownField& shown : otherFields_)
            if (shown.findingsLeadHere && shown.control == about && !refusal.field)
                refusal.field = shown.field;
        refusals.push_back(std::move(refusal));
    };
    // There is no test for unreadable text here, because undo has just filled every bound box from
    // the data.
    for (const BoxBinding& binding : boxes_)
        if (!fieldCanHold(binding.kind, value(*binding.box))) add(tooLargeMessage, binding.box);
    for (const FormCheck& check : checks())
        if (!check.passes()) add(check.message, check.about);
    return refusals;
}

// A failed check moves the focus to the box at fault and nothing is stored. beforeStoring can
// still stop the step after the checks have passed.
void EntryForm::continuePressed() {
    const FieldChecks checks = runChecks(false);
    if (!checksPassOrReport(app(), checks)) {
        correct(checks.about());
        return;
    }
    if (!beforeStoring()) return;
    storeAndCount();
    // Worked out before leaving, while currentIndex still names the element just stored, and shown
    // after the move. The form object must still exist after proceed, as app() is called on it.
    const std::string doubt = doubtOfStored();
    proceed();
    if (!doubt.empty()) app().setStatusLine(doubt);
}

// Needs the values stored first, since the warnings are drawn from the project data and not from
// the boxes. Only the first warning that belongs here is returned, and an empty text means there
// is none.
std::string EntryForm::doubtOfStored() const {
    for (const PlausibilityWarning& warning : plausibilityWarnings(data)) {
        // Where F2 would lead for it: this form, showing the same element, with the value's box.
        const FindingTarget target = targetOf(warning.place, data.inRestartWork());
        if (target.form == nullptr || name() != target.form) continue;
        // A target index of 0 or less is tied to no element. With element 2 shown, a warning about
        // element 3 is passed over.
        if (target.index > 0 && target.index != data.currentIndex) continue;
        for (const BoxBinding& binding : boxes_)
            if (binding.field == warning.place.field && binding.row == target.row)
                return doubtNotice(warning.message);
    }
    return {};
}

// Differs from Continue in that failed checks may be overridden: the user can leave, but then
// nothing is stored, editCount stays as it is and no doubt is shown.
void EntryForm::mainMenuPressed() {
    const FieldChecks checks = runChecks(true);
    switch (decideLeaving(app(), checks)) {
        case LeaveDecision::store: {
            if (!beforeStoring()) return;
            storeAndCount();
            // Must come before toMenu, which may set currentIndex back to 1 and so make the
            // warnings match the wrong element.
            const std::string doubt = doubtOfStored();
            toMenu(true);
            if (!doubt.empty()) app().setStatusLine(doubt);
            break;
        }
        case LeaveDecision::leaveWithoutStoring: toMenu(false); break;
        case LeaveDecision::stay: correct(checks.about()); break;
    }
}

}  // namespace korvast
