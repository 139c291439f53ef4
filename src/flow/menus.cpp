/*
 * Builds the two menus from their option tables and carries out the option chosen. buildMenu lays
 * out the option buttons, Continue, Exit and the F2 hint from a MenuLayout. Continue looks up the
 * set button with selectedOption and hands its option to take, which runs the guard, brings the
 * ratios in step if asked, and then opens a form, the file dialog or a shell. Buttons and options
 * are matched by position alone, so both must keep the same order.
 */
#include "flow/menus.h"

#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "data/material_places.h"
#include "flow/entry_form.h"
#include "flow/file_dialog.h"
#include "flow/findings_list.h"
#include "flow/form_names.h"
#include "flow/navigation.h"
#include "flow/shell_screen.h"
#include "text/text.h"
#include "ui/app.h"
#include "views/layer_profile.h"

namespace korvast {

namespace {

// The materials of one kind, `count` places from `first`, each defined: the
// main menu's check before the forms that need them.
bool materialsDefined(ui::App& app, const ProjectData& data, int count, int first, const char* noneMessage,
                      const char* noneTitle, const char* undefinedMessage) {
    if (count == 0) {
        app.messageBox(noneMessage, ui::MessageButtons::ok, noneTitle);
        return false;
    }
    // The search is for 0 in places `first` to first + count - 1, and a result other than 0 blocks
    // the option.
    if (findMaterial(data, 0, first, first + count - 1) != 0) {
        app.messageBox(undefinedMessage, ui::MessageButtons::ok, errorTitle);
        return false;
    }
    return true;
}

bool foundationMaterialsDefined(ui::App& app, const ProjectData& data) {
    return materialsDefined(app, data, data.foundationMaterialCount, 1,
                            "The Different Types of Compressible Foundation\rhas not been Defined.",
                            "Error!!",
                            "The Different Types of Materials for then Compressible \r"
                            "Foundation Layers have not been Properly Defined.");
}

// Fill materials are placed after the foundation ones: with 3 foundation and 2 fill materials,
// places 4 to 5 are checked.
bool fillMaterialsDefined(ui::App& app, const ProjectData& data) {
    return materialsDefined(app, data, data.fillMaterialCount, data.foundationMaterialCount + 1,
                            "The Different Types of Dredged Fill Layers\rhas not been Defined.", errorTitle,
                            "The Different Types of Materials for the Dredged Fill \r"
                            "Layers have not been Properly Defined.");
}

constexpr const char* mainMenuCaption = "MAIN KORVAST MENU: ";
constexpr const char* restartMenuCaption = "MAIN KORVAST RESTART MENU: ";

std::string menuCaption(const char* prefix, const ProjectData& data) {
    // The name may come from the command line, holding anything.
    return prefix + (data.currentFileName.empty() ? std::string("UNTITLED.VRK")
                                                  : escapeUnprintable(data.currentFileName));
}

using MenuOptions = std::span<const MenuOption* const>;

using OptionButtons = std::vector<ui::OptionButton*>;

// Lists the options from `row` down, an option with a second line taking two rows.
OptionButtons addOptions(ui::Form& form, MenuOptions options, int row, int column, int width) {
    // Filled in the order of `options`, so that buttons[i] belongs to options[i], as
    // selectedOption expects.
    OptionButtons buttons;
    std::vector<std::pair<int, const char*>> secondLines;
    // The row moves on once per option and once more for a second line. In the main menu, which
    // starts at row 2, the third option takes rows 4 and 5, the fourth row 6 and the last row 16.
    // That is just above the F2 hint at row 17, so another option there needs the hint and buttons
    // moved down.
    for (std::size_t i = 0; i < options.size(); ++i, ++row) {
        const MenuOption& option = *options[i];
        auto& button =
            form.addElement<ui::OptionButton>("Option1", static_cast<int>(i), row, column, 1, width);
        button.setCaption(option.caption);
        buttons.push_back(&button);
        if (option.secondLine != nullptr) secondLines.emplace_back(++row, option.secondLine);
    }
    // Under the text, past the button's mark.
    for (const auto& [lineRow, text] : secondLines)
        form.add<ui::Label>("Label1", lineRow, column + 4, 1, width - 4).setCaption(text);
    return buttons;
}

// The option whose button is set; nullptr for none.
const MenuOption* selectedOption(const OptionButtons& buttons, MenuOptions options) {
    // `buttons` must hold at least as many entries as `options`, since one index serves both.
    for (std::size_t i = 0; i < options.size(); ++i)
        if (buttons[i]->value()) return options[i];
    return nullptr;
}

// Does nothing without an option. The order matters: the guard comes before the ratios are brought
// in step, so a refused option leaves the data as it was, and the ratios are in step before the
// form that shows them opens.
void take(ui::App& app, ProjectData& data, const char* menu, const MenuOption* option) {
    if (option == nullptr) return;
    // The guard has already told the user why, so the menu simply stays.
    if (option->guard != nullptr && !option->guard(app, data)) return;
    if (option->showsRatios == ShowsRatios::yes) data.keepSecondaryCompressionInStep();
    const MenuTarget& target = option->target;
    // Mode 0 means no file dialog, so a dialog mode must not be 0: such an option, having no form
    // either, would open a shell. The menu is only hidden here, whereas a form is reached through
    // goTo.
    if (target.fileDialogMode != 0) {
        app.hide(menu);
        showFileDialog(app, target.fileDialogMode);
    } else if (target.form != nullptr) {
        goTo(app, menu, target.form);
    } else {
        shellOrExitScreen(app, false);
    }
}

// The key hint above the buttons, and its key: the list of what keeps the data from being saved.
void addFindingsKey(ui::Form& form, int row, int width, const char* menu) {
    constexpr std::string_view hint = "F2: what keeps the data from being saved";
    // The size in bytes serves as the width in columns because the hint is plain ASCII. Its 40
    // characters on a form 70 wide start at column (70 - 2 - 40) / 2 = 14.
    const int length = static_cast<int>(hint.size());
    form.add<ui::Label>("KeyHint", row, (width - 2 - length) / 2, 1, length).setCaption(std::string(hint));
    // Its hint is the label above, not the bottom line.
    form.addKeys({{ui::key::f2, [&form, menu](const ui::Event&) { showFindings(form.app(), menu); }}});
}

// Both menus get the same pair of buttons, with Continue as the default and Exit as the cancel
// button; only the places, the handlers and the name of the Exit button differ.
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

// What tells one menu from the other: its name and caption, its options and where its parts go.
struct MenuLayout {
    // The layout holds pointers and a span, not copies, and the menu's handlers keep it after the
    // constructor returns. The names, captions and option table given here must therefore last as
    // long as the program, as literals and the tables in the header do.
    const char* name;
    const char* captionPrefix;
    MenuOptions options;
    int firstRow, column, optionWidth;
    int buttonRow, continueColumn, exitColumn;
    const char* exitName;
};

// The options, Continue to take the one set, Exit to quit, and F2 for what keeps the data from being saved.
void buildMenu(ui::Form& form, ProjectData& data, const MenuLayout& layout) {
    // The handlers below copy `buttons` and `layout`, since both locals are gone by the time a
    // button is clicked. `form` and `data` are held by reference and must outlive the handlers.
    const OptionButtons buttons =
        addOptions(form, layout.options, layout.firstRow, layout.column, layout.optionWidth);
    addButtons(
        form, layout.buttonRow, layout.continueColumn, layout.exitColumn, layout.exitName,
        [&form, &data, layout, buttons] {
            take(form.app(), data, layout.name, selectedOption(buttons, layout.options));
        },
        [&form, layout] { askToQuit(form.app(), layout.name); });
    addFindingsKey(form, layout.buttonRow - 1, form.width(), layout.name);
    // The caption waits for loading because the data's file name may have changed since the menu
    // was built. Setting the first button gives Continue an option to take from the start; front()
    // needs a table that is not empty.
    form.onLoad([&form, &data, layout, buttons] {
        form.setCaption(menuCaption(layout.captionPrefix, data));
        buttons.front()->setValue(true);
    });
}

}  // namespace

// For a menu that stays loaded while the file's name changes, as its load handler does not then
// renew the caption. A menu that is not loaded is left alone and gets the name when it loads.
void nameTheFileInMenuCaption(ui::App& app, const char* menu, const ProjectData& data) {
    ui::Form* shown = app.form(menu);
    if (shown == nullptr) return;
    // Compared as text through string_view; two plain pointers would be compared by address.
    const bool restart = std::string_view(menu) == formName::restartMenu;
    shown->setCaption(menuCaption(restart ? restartMenuCaption : mainMenuCaption, data));
}

// The materials option, for example, gives "Number and Properties of Compressible Foundation and
// Dredged Fill Materials".
std::string fullCaption(const MenuOption& option) {
    if (option.secondLine == nullptr) return option.caption;
    return std::string(option.caption) + " " + option.secondLine;
}

namespace mainMenuOption {
// The header's extern declarations give these constants external linkage, which constexpr alone
// would not, so the tables in the header can point to them from other sources. The values follow
// the order of MenuOption's fields: caption, target, guard, ratios, second line.
constexpr MenuOption problemDescription{"Problem Description", toForm(formName::problemDescription)};
constexpr MenuOption executionData{"Program Execution Data", toForm(formName::executionData)};
// The nullptr stands for no guard and is written out only to reach the fields after it. This is
// the one option with a second line, and so the one that takes two rows.
constexpr MenuOption materials{"Number and Properties of Compressible Foundation",
                               toForm(formName::materialCounts), nullptr, ShowsRatios::yes,
                               "and Dredged Fill Materials"};
// Needs both steps in take: the foundation materials must be defined, and then the ratios are
// brought in step.
constexpr MenuOption foundationLayers{"Compressible Foundation Layers",
                                      toForm(formName::foundationLayerCount), foundationMaterialsDefined,
                                      ShowsRatios::yes};
constexpr MenuOption incompressibleFoundation{"Incompressible Foundation Material Properties",
                                              toForm(formName::incompressibleFoundation), nullptr,
                                              ShowsRatios::yes};
// This option and the print times below need the fill materials defined, but do not ask for the
// ratios to be brought in step.
constexpr MenuOption firstFill{"Properties of First Dredged Fill Layer", toForm(formName::firstFill),
                               fillMaterialsDefined};
constexpr MenuOption printTimes{"Print Times and New Dredged Fill Layers", toForm(formName::printTimeCount),
                                fillMaterialsDefined};
constexpr MenuOption desiccation{"Desiccation Properties of Dredged Fill", toForm(formName::desiccation)};
constexpr MenuOption climate{"Evaporation and Precipitation Data", toForm(formName::climate)};
constexpr MenuOption placementArea{"Dredged Fill and Placement Area Desiccation Parameters",
                                   toForm(formName::placementArea)};
constexpr MenuOption saveData{"Save Data File and Remain in KORVAST", toFileDialog(dialogMode::saveData)};
constexpr MenuOption saveDataAndExit{"Save Data File and Exit to DOS",
                                     toFileDialog(dialogMode::saveDataAndExit)};
constexpr MenuOption restart{"Restart Interactive Data Program", toForm(formName::start)};
// An empty target, which take recognises by finding neither a dialog mode nor a form.
constexpr MenuOption shell{"Shell to DOS (To return type \"Exit\")", toShell()};
}  // namespace mainMenuOption

namespace restartMenuOption {
constexpr MenuOption newFillMaterials{"Number of New Dredged Fill Materials",
                                      toForm(formName::newFillMaterialCount)};
// Shares its caption with the main menu's option but leads to another form and has no guard.
// Borrowing captions this way in a constant requires the main menu's options to be defined above.
constexpr MenuOption printTimes{mainMenuOption::printTimes.caption, toForm(formName::newFillLayerCount)};
// Same wording as in the main menu, but the dialog opens in the restart mode.
constexpr MenuOption saveRestart{mainMenuOption::saveData.caption, toFileDialog(dialogMode::saveRestart)};
constexpr MenuOption saveRestartAndExit{mainMenuOption::saveDataAndExit.caption,
                                        toFileDialog(dialogMode::saveRestartAndExit)};
}  // namespace restartMenuOption

MainMenu::MainMenu(ProjectData& data) : Form("", 1, 5, 23, 70), data_(data) {
    buildMenu(*this, data_,
              {formName::mainMenu, mainMenuCaption, mainMenuOptions, 2, 5, 60, 18, 13, 42, "CmdExit"});
    // Function key codes follow one another, so f1 + 3 is F4. Unlike F2, this key carries its own
    // hint text and exists in the main menu only.
    addKeys({{ui::key::f1 + 3, [this](const ui::Event&) { showLayerProfile(app(), data_); }, "F4 Profile"}});
}

// The 7 options take rows 1 to 7, the F2 hint row 8 and the buttons start at row 9, so this menu
// too has no row to spare. `data` is not kept as a member; the handlers hold the reference.
RestartMenu::RestartMenu(ProjectData& data) : Form("", 3, 13, 14, 53) {
    buildMenu(
        *this, data,
        {formName::restartMenu, restartMenuCaption, restartMenuOptions, 1, 3, 46, 9, 9, 30, "Command2"});
}

}  // namespace korvast
