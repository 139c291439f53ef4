#include "flow/entry_form.h"

#include "flow/number_text.h"

namespace korvast {

void guardTextBox(ui::TextBox& box, ProjectData& data, KeyRule rule) {
    box.onKeyDown([&box, &data, rule](int code, bool) { rule(data, code, box.text()); });
    box.onKeyUp([&box, &data](int, bool) {
        if (data.keyFilterStatus != keyAccepted) box.setText(data.keyFilterStatus);
    });
}

double boxValue(const ui::TextBox& box) { return readNumber(box.text()); }

void showNumber(ui::TextBox& box, double value) { box.setText(formatGeneral(value)); }

void showNumberUnlessZero(ui::TextBox& box, double value) {
    if (value != 0) showNumber(box, value);
}

FieldChecks& FieldChecks::require(bool passes, std::string_view message) {
    if (passes) return *this;
    if (!failed_ || keep_ == Keep::last) message_ = message;
    failed_ = true;
    return *this;
}

bool checksPassOrReport(ui::App& app, const FieldChecks& checks) {
    if (!checks.failed()) return true;
    app.messageBox(checks.message(), ui::MessageButtons::ok, errorTitle);
    return false;
}

LeaveDecision decideLeaving(ui::App& app, const FieldChecks& checks) {
    if (!checks.failed()) return LeaveDecision::store;
    std::string question = checks.message() + "\r" + exitAnywayQuestion;
    return app.messageBox(question, ui::MessageButtons::yesNo, errorTitle) == ui::MessageResult::yes
               ? LeaveDecision::leaveWithoutStoring
               : LeaveDecision::stay;
}

}  // namespace korvast
