#include "flow/menus.h"

#include <algorithm>
#include <string_view>

#include "data/material_places.h"
#include "flow/entry_form.h"
#include "flow/findings_list.h"
#include "flow/form_names.h"
#include "flow/layer_profile.h"
#include "flow/navigation.h"
#include "flow/shell_screen.h"
#include "ui/app.h"
#include "ui/text.h"

namespace korvast {

namespace {

const char* const mainMenuChoices[] = {"Problem Description",
                                       "Program Execution Data",
                                       "Number and Properties of Compressible Foundation",
                                       "Compressible Foundation Layers",
                                       "Incompressible Foundation Material Properties",
                                       "Properties of First Dredged Fill Layer",
                                       "Print Times and New Dredged Fill Layers",
                                       "Desiccation Properties of Dredged Fill",
                                       "Evaporation and Precipitation Data",
                                       "Dredged Fill and Placement Area Desiccation Parameters",
                                       "Save Data File and Remain in KORVAST",
                                       "Save Data File and Exit to DOS",
                                       "Restart Interactive Data Program",
                                       "Shell to DOS (To return type \"Exit\")"};

const char* const restartMenuChoices[] = {"Problem Description",
                                          "Number of New Dredged Fill Materials",
                                          "Print Times and New Dredged Fill Layers",
                                          "Save Data File and Remain in KORVAST",
                                          "Save Data File and Exit to DOS",
                                          "Restart Interactive Data Program",
                                          "Shell to DOS (To return type \"Exit\")"};

std::string menuCaption(const char* prefix, const ProjectData& data) {
    // The name may come from the command line, holding anything.
    return prefix + (data.currentFileName.empty() ? std::string("UNTITLED.VRK")
                                                  : ui::escapeUnprintable(data.currentFileName));
}

// The first selected element of the option array, -1 for none.
int selectedChoice(const ui::Form& form, int count) {
    for (int i = 0; i < count; ++i)
        if (form.element<ui::OptionButton>("Option1", i).value()) return i;
    return -1;
}

void openSaveDialog(ui::App& app, ProjectData& data, const char* menu, std::int16_t mode) {
    data.fileDialogMode = mode;
    app.hide(menu);
    app.show(formName::fileDialog);
}

// The key hint above the buttons, and its key: the list of what keeps the data from being saved.
void addFindingsKey(ui::Form& form, int row, int width, const char* menu) {
    constexpr std::string_view hint = "F2: what keeps the data from being saved";
    const int length = static_cast<int>(hint.size());
    form.add<ui::Label>("KeyHint", row, (width - 2 - length) / 2, 1, length).setCaption(std::string(hint));
    form.addKeyHandler([&form, menu](const ui::Event& event) {
        if (!event.isKey(ui::key::f2)) return false;
        showFindings(form.app(), menu);
        return true;
    });
}

void addButtons(ui::Form& form, int row, int continueColumn, int exitColumn, const char* exitName,
                std::function<void()> onContinue, std::function<void()> onExit) {
    auto& continueButton = form.add<ui::CommandButton>("Command1", row, continueColumn, 3, 12);
    continueButton.setCaption("&Continue");
    continueButton.onClick(std::move(onContinue));
    auto& exitButton = form.add<ui::CommandButton>(exitName, row, exitColumn, 3, 12);
    exitButton.setCaption("&Exit");
    exitButton.onClick(std::move(onExit));
    form.setDefaultButton(&continueButton);
    form.setCancelButton(&exitButton);
}

}  // namespace

MainMenu::MainMenu(ProjectData& data) : Form("", 1, 5, 23, 70), data_(data) {
    // Option 2 takes two rows; its second line is a label under its text.
    for (int i = 0; i < 14; ++i) {
        int row = i <= 2 ? 2 + i : 3 + i;
        addElement<ui::OptionButton>("Option1", i, row, 5, 1, 60).setCaption(mainMenuChoices[i]);
    }
    add<ui::Label>("Label1", 5, 9, 1, 56).setCaption("and Dredged Fill Materials");
    addButtons(
        *this, 18, 13, 42, "CmdExit", [this] { continueWithChoice(); },
        [this] { askToQuit(app(), formName::mainMenu); });
    addFindingsKey(*this, 17, width(), formName::mainMenu);
    setFooter("F4 Profile");
    addKeyHandler([this](const ui::Event& key) {
        if (!key.isKey(ui::key::f1 + 3)) return false;
        showLayerProfile(app(), data_);
        return true;
    });
    onLoad([this] {
        setCaption(menuCaption("MAIN KORVAST MENU: ", data_));
        element<ui::OptionButton>("Option1", 0).setValue(true);
    });
}

bool MainMenu::foundationMaterialsDefined() {
    if (data_.foundationMaterialCount == 0) {
        app().messageBox("The Different Types of Compressible Foundation\rhas not been Defined.",
                         ui::MessageButtons::ok, "Error!!");
        return false;
    }
    if (findMaterial(data_, 0, 1, data_.foundationMaterialCount) != 0) {
        app().messageBox(
            "The Different Types of Materials for then Compressible \r"
            "Foundation Layers have not been Properly Defined.",
            ui::MessageButtons::ok, errorTitle);
        return false;
    }
    return true;
}

bool MainMenu::fillMaterialsDefined() {
    if (data_.fillMaterialCount == 0) {
        app().messageBox("The Different Types of Dredged Fill Layers\rhas not been Defined.",
                         ui::MessageButtons::ok, errorTitle);
        return false;
    }
    const int last = data_.foundationMaterialCount + data_.fillMaterialCount;
    if (findMaterial(data_, 0, data_.foundationMaterialCount + 1, last) != 0) {
        app().messageBox(
            "The Different Types of Materials for the Dredged Fill \r"
            "Layers have not been Properly Defined.",
            ui::MessageButtons::ok, errorTitle);
        return false;
    }
    return true;
}

void MainMenu::continueWithChoice() {
    ui::App& app = this->app();
    const char* self = formName::mainMenu;
    switch (selectedChoice(*this, 14)) {
        case 0: goTo(app, self, formName::problemDescription); break;
        case 1: goTo(app, self, formName::executionData); break;
        case 2:
            data_.keepSecondaryCompressionInStep();
            goTo(app, self, formName::materialCounts);
            break;
        case 3:
            if (!foundationMaterialsDefined()) return;
            data_.keepSecondaryCompressionInStep();
            goTo(app, self, formName::foundationLayerCount);
            break;
        case 4:
            data_.keepSecondaryCompressionInStep();
            goTo(app, self, formName::incompressibleFoundation);
            break;
        case 5:
            if (fillMaterialsDefined()) goTo(app, self, formName::firstFill);
            break;
        case 6:
            if (fillMaterialsDefined()) goTo(app, self, formName::printTimeCount);
            break;
        case 7: goTo(app, self, formName::desiccation); break;
        case 8: goTo(app, self, formName::climate); break;
        case 9: goTo(app, self, formName::placementArea); break;
        case 10: openSaveDialog(app, data_, self, dialogMode::saveData); break;
        case 11: openSaveDialog(app, data_, self, dialogMode::saveDataAndExit); break;
        case 12: goTo(app, self, formName::start); break;
        case 13: shellOrExitScreen(app, false); break;
        default: break;
    }
}

RestartMenu::RestartMenu(ProjectData& data) : Form("", 3, 13, 14, 53), data_(data) {
    for (int i = 0; i < 7; ++i)
        addElement<ui::OptionButton>("Option1", i, 1 + i, 3, 1, 46).setCaption(restartMenuChoices[i]);
    addButtons(
        *this, 9, 9, 30, "Command2", [this] { continueWithChoice(); },
        [this] { askToQuit(app(), formName::restartMenu); });
    addFindingsKey(*this, 8, width(), formName::restartMenu);
    onLoad([this] {
        setCaption(menuCaption("MAIN KORVAST RESTART MENU: ", data_));
        element<ui::OptionButton>("Option1", 0).setValue(true);
    });
}

void RestartMenu::continueWithChoice() {
    ui::App& app = this->app();
    const char* self = formName::restartMenu;
    switch (selectedChoice(*this, 7)) {
        case 0: goTo(app, self, formName::problemDescription); break;
        case 1: goTo(app, self, formName::newFillMaterialCount); break;
        case 2: goTo(app, self, formName::newFillLayerCount); break;
        case 3: openSaveDialog(app, data_, self, dialogMode::saveRestart); break;
        case 4: openSaveDialog(app, data_, self, dialogMode::saveRestartAndExit); break;
        case 5: goTo(app, self, formName::start); break;
        case 6: shellOrExitScreen(app, false); break;
        default: break;
    }
}

}  // namespace korvast
