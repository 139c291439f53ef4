/*
 * Builds the form that takes an evaporation and a rainfall figure for each month, as a grid of
 * twelve rows and two columns. The constructor sets captions and buttons, then collects one
 * binding per box and hands them all over in a single bind call. Both columns refuse a value below
 * zero. Undo goes back over the same bindings, and continuing leads to the placement area form.
 */
#include "forms/climate.h"

#include "flow/form_names.h"

namespace korvast {

namespace {

// Index 0 is January, while months count from 1 in the climate data, hence the m - 1 at each
// look-up.
const char* const monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

GridLayout climateLayout() {
    GridLayout layout;
    layout.columns = {{controlName(Text::Text1), 25}, {controlName(Text::Text2), 55}};
    layout.columnsPerBlock = 2;  // Tab runs across each month, evaporation first
    layout.rows = monthCount;
    layout.top = 3;
    layout.width = 12;
    return layout;
}

constexpr HelpWords evaporationHelp{.about = "Class A pan evaporation potential of the month.",
                                    .unitNote = "The same unit as the rainfall."};
constexpr HelpWords rainfallHelp{.about = "Rainfall expected in the month.",
                                 .unitNote = "The same unit as the evaporation."};

// One figure other than zero in either column is enough, so a climate of zeros throughout reads
// the same as none entered. Element 0 of the arrays is not looked at.
bool anyStored(const MonthlyClimate& climate) {
    for (int m = 1; m <= monthCount; ++m)
        if (climate.evaporation[m] != 0 || climate.rainfall[m] != 0) return true;
    return false;
}

}  // namespace

ClimateForm::ClimateForm(ProjectData& data)
    : EntryForm(data, "ANNUAL EVAPORATION AND PRECIPITATION DATA", 1, 3, 21, 74),
      grid_(*this, data, climateLayout()) {
    label("Label1", 1, 15, 1, 34, "Class A Pan Evaporation Potential");
    label("Label2", 1, 52, 1, 18, "Rainfall Expected");
    // January's caption falls on row 3, the grid's top row, and December's on row 14, so a change
    // to layout.top must be made here too.
    for (int m = 1; m <= monthCount; ++m)
        addElement<ui::Label>("Month", m - 1, 2 + m, 2, 1, 10).setCaption(monthNames[m - 1]);
    buttons(16, {{Command::Command1, EntryButton::continueButton, 4},
                 {Command::Command2, EntryButton::mainMenu, 20, 13},
                 {Command::Command4, EntryButton::database, 38},
                 {Command::Command3, EntryButton::undo, 55}});
    std::vector<BoxBinding> cells;
    for (int m = 1; m <= monthCount; ++m) {
        // Captures m by value, so that each binding keeps its own month after the loop has moved
        // on.
        auto month = [m] { return m; };
        cells.push_back(bindField(cell(m, 0), data, FieldId::evaporation, month, m, NumberFormat::fixed2));
        cells.back().label = std::string("Evaporation of ") + monthNames[m - 1];
        cells.back().help = evaporationHelp;
        cells.back().checks = {
            {zeroOrMore, "The Class A Pan Evaporation Potencial can't be a\rlower than Zero."}};
        cells.push_back(bindField(cell(m, 1), data, FieldId::rainfall, month, m, NumberFormat::fixed2));
        cells.back().label = std::string("Rainfall of ") + monthNames[m - 1];
        cells.back().help = rainfallHelp;
        cells.back().checks = {{zeroOrMore, "The Rainfall Expected can't be a\rlower than Zero."}};
    }
    bind(std::move(cells));
    fillWhen([&data] { return anyStored(data.monthlyClimate); });
    continueTo(formName::placementArea);
    databaseIs(formName::climateDatabase);
}

// Undo shows the stored values in the general format, zeros included.
void ClimateForm::undo() {
    for (BoxBinding& binding : boxBindings()) fill(binding, NumberFormat::general);
}

// The climate belongs to data-file work only.
void ClimateForm::toMenu(bool) { leaveFor(formName::mainMenu); }

}  // namespace korvast
