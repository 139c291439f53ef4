// What every entry form shares: guarded text boxes, numbers in boxes, and the
// Continue, Main Menu and Undo patterns with their two message boxes.
#pragma once

#include <string>
#include <string_view>

#include "data/project_data.h"
#include "flow/key_filter.h"
#include "ui/app.h"
#include "ui/controls.h"

namespace korvast {

inline constexpr const char* errorTitle = "ERROR!!";
inline constexpr const char* exitAnywayQuestion = "Data is incorrect, 'Exit' anyway?.";

using KeyRule = void (*)(ProjectData& data, int keyCode, const std::string& textBefore);

// Key-down copies the text and lets the rule decide; key-up puts the copy back
// when the key was refused.
void guardTextBox(ui::TextBox& box, ProjectData& data, KeyRule rule = numericKeyFilter);

// The number a box's text reads as (0 for an empty box).
double boxValue(const ui::TextBox& box);
// Puts a number in the general format into a box.
void showNumber(ui::TextBox& box, double value);
// As Load fills boxes: a stored zero leaves the box empty.
void showNumberUnlessZero(ui::TextBox& box, double value);

// The failures of a form's checks. Continue stops at the first failure; some
// forms' Main Menu runs every check and keeps the message of the last failure.
class FieldChecks {
public:
    enum class Keep { first, last };
    explicit FieldChecks(Keep keep = Keep::first) : keep_(keep) {}

    // Records `message` when the check fails.
    FieldChecks& require(bool passes, std::string_view message);
    bool failed() const { return failed_; }
    const std::string& message() const { return message_; }

private:
    Keep keep_;
    bool failed_ = false;
    std::string message_;
};

// Continue: shows the failure in an OK box titled "ERROR!!"; true when all passed.
bool checksPassOrReport(ui::App& app, const FieldChecks& checks);

enum class LeaveDecision { store, leaveWithoutStoring, stay };
// Main Menu: store when all passed; otherwise ask whether to leave anyway.
LeaveDecision decideLeaving(ui::App& app, const FieldChecks& checks);

}  // namespace korvast
