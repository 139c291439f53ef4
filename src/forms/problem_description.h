// The first forms of the sequence: the problem description with its options,
// and the program execution option.
#pragma once

#include "flow/entry_form.h"

namespace korvast {

class ProblemDescriptionForm : public EntryForm {
public:
    explicit ProblemDescriptionForm(ProjectData& data);

private:
    void load() override;
    void undo() override;
    void store() override;
    void proceed() override;
    void selectOptions(bool simulateSecondaryCompression);

    ui::Label& descriptionLabel_;
    ui::TextBox& title_;
    ui::Frame& secondaryFrame_;
    ui::OptionButton& doNotSimulate_;
    ui::OptionButton& simulate_;
    ui::Frame& continuationFrame_;
    ui::OptionButton& doNotSave_;
    ui::OptionButton& save_;
};

class ExecutionDataForm : public EntryForm {
public:
    explicit ExecutionDataForm(ProjectData& data);

private:
    void undo() override;

    ui::Frame& frame_;
    ui::OptionButton& complete_;
    ui::OptionButton& currentOnly_;
    ui::OptionButton& terminate_;
};

}  // namespace korvast
