/*
 * Lets the user pick one of five kinds of work and turns the pick into a work mode and the next
 * screen. Loading the form clears the shared data and may hand over at once to a restored copy of
 * unsaved work. Otherwise Continue looks the chosen button's position up in a table of hand-overs,
 * so captions, buttons and table rows have to stay in the same order.
 */
#include "flow/start_form.h"

#include "flow/file_dialog.h"
#include "flow/form_names.h"
#include "flow/navigation.h"
#include "flow/shell_screen.h"
#include "text/text.h"
#include "ui/app.h"

namespace korvast {

namespace {

// The position is the only link to the hand-over table: moving a caption without moving its row
// there would make the button start another kind of work.
const char* const choices[] = {"Create New Data File", "Edit Existing Data File",
                               "Create New Restart Data File", "Edit Existing Restart Data File",
                               "Convert an Existing TEMBRIX Data File"};

}  // namespace

StartForm::StartForm(ProjectData& data, Recovery* recovery)
    : Form("KORVAST", 1, 7, 22, 66), data_(data), recovery_(recovery) {
    add<ui::Label>("Label1", 1, 20, 1, 24).setCaption("INTERACTIVE DATA PROGRAM");
    add<ui::Label>("Label7", 3, 6, 1, 51).setCaption("┌" + repeated("─", 49) + "┐");
    add<ui::Label>("Label9", 4, 6, 4, 2).setCaption("│ │ │ │");
    add<ui::Label>("Label8", 4, 56, 4, 2).setCaption("│ │ │ │");
    add<ui::Label>("Label10", 8, 6, 1, 51).setCaption("└" + repeated("─", 49) + "┘");
    add<ui::Label>("Label6", 4, 8, 1, 3).setCaption("By:");
    add<ui::Label>("Label2", 4, 12, 1, 44).setCaption("The developers of the KORVAST project");
    add<ui::Label>("Label3", 5, 12, 1, 44).setCaption("KORVAST dredged fill data tools");
    add<ui::Label>("Label4", 6, 12, 1, 44).setCaption("The KORVAST project");
    add<ui::Label>("Label5", 7, 12, 1, 44).setCaption("Version 1.0");
    for (int i = 0; i < 5; ++i) {
        auto& choice = addElement<ui::OptionButton>("Option1", i, 10 + i, 10, 1, 42);
        choice.setCaption(choices[i]);
        choices_.push_back(&choice);
    }
    // Second line of the fifth choice's caption, which stands on row 14 just above.
    add<ui::Label>("Label11", 15, 14, 1, 20).setCaption("to VOREN Format");

    auto& continueButton = add<ui::CommandButton>("Command1", 17, 13, 3, 12);
    continueButton.setCaption("&Continue");
    continueButton.onClick([this] { continueWithChoice(); });
    auto& exitButton = add<ui::CommandButton>("Command2", 17, 39, 3, 12);
    exitButton.setCaption("&Exit");
    exitButton.onClick([this] {
        app().unload(formName::start);
        shellOrExitScreen(app(), true);
    });
    setDefaultButton(&continueButton);
    setCancelButton(&exitButton);

    onLoad([this] {
        // The reset has to come before the offer, since a restored copy fills this same data and a
        // later reset would wipe it. The menu is then picked from the data as restored.
        data_.reset();
        choices_.front()->setValue(true);
        if (recovery_ != nullptr && offerRecovery(app(), *recovery_))
            goTo(app(), formName::start, menuFor(data_));
    });
}

void StartForm::continueWithChoice() {
    // The next form: a menu, or the file dialog in a mode.
    struct Handover {
        std::int16_t restartMode;  // -1 keeps the mode of the reset
        const char* menu;
        std::int16_t fileDialogMode;
    };
    // The third button (i = 2), for instance, sets restart work and opens the restart menu; the
    // fifth (i = 4) leaves the mode alone and opens the file dialog for conversion. A row with a
    // menu never uses its dialog mode, so the 0 there is only filler.
    static const Handover handovers[] = {{dataFileWork, formName::mainMenu, 0},
                                         {dataFileWork, nullptr, dialogMode::openData},
                                         {restartWork, formName::restartMenu, 0},
                                         {restartWork, nullptr, dialogMode::openRestart},
                                         {-1, nullptr, dialogMode::convertOlder}};
    // The first button found set decides. With none set the loop runs out and the form simply
    // stays.
    for (int i = 0; i < 5; ++i) {
        if (!choices_[static_cast<std::size_t>(i)]->value()) continue;
        const Handover& h = handovers[i];
        if (h.restartMode >= 0) data_.restartMode = h.restartMode;
        app().unload(formName::start);
        if (h.menu != nullptr) {
            app().show(h.menu);
        } else {
            showFileDialog(app(), h.fileDialogMode);
        }
        return;
    }
}

}  // namespace korvast
