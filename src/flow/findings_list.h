// The list of what keeps the data from being saved; each finding leads to the
// form where its value is entered.
#pragma once

#include <vector>

#include "data/consistency_check.h"
#include "data/project_data.h"
#include "ui/app.h"
#include "ui/form.h"

namespace korvast {

// Where a finding's value is entered: the caption of the menu option that
// leads there, the form, and the material, layer, print time or month it shows
// (0 for none).
struct FindingTarget {
    std::string menuOption;  // empty when no one form holds the value
    const char* form = nullptr;
    int index = 0;
    int row = 0;                     // on that form: the table row or month of the value, 0 for none
    bool keepsRatiosInStep = false;  // as its menu option does before its forms
};

FindingTarget targetOf(const CheckFinding& finding, bool restartWork);

// What the entry forms would refuse in the stored data. The program sets it
// once: the forms lie above this layer.
using FormRefusalLookup = std::vector<CheckFinding> (*)(const ProjectData& data);
void setFormRefusalLookup(FormRefusalLookup lookup);

// Every value to mend before the data can be saved: what a save would refuse,
// then what a form would refuse in a form no finding leads to already (once
// there, the form names the rest itself), so that working down the list
// always ends in data that save.
std::vector<CheckFinding> findingsToMend(const ProjectData& data);

// Shows the list over `menu`, which stays loaded, hidden, to come back to.
void showFindings(ui::App& app, const char* menu);

class FindingsList : public ui::Form {
public:
    explicit FindingsList(ProjectData& data);

private:
    void fill();
    void showHighlighted();
    void openHighlighted();
    void backToMenu();

    ProjectData& data_;
    std::vector<CheckFinding> findings_;  // what is to mend, then the warnings
    std::size_t firstReadWarning_ = 0;    // from here on, the warnings of the file's reading
    ui::Label* summary_;
    ui::ListBox* list_;
    ui::Label* fullText_;
    ui::Label* editedIn_;
    ui::CommandButton* openButton_;
};

}  // namespace korvast
