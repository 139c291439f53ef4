// The hubs of data-file work and of restart work, each drawn from its table of options.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/project_data.h"
#include "ui/app.h"
#include "ui/form.h"

namespace korvast {

// What choosing an option leads to: a form the menu is left for, the file
// dialog opened over the menu in one of its modes, or, with neither, a shell.
struct MenuTarget {
    const char* form = nullptr;
    std::int16_t fileDialogMode = 0;
};
constexpr MenuTarget toForm(const char* form) { return {form}; }
constexpr MenuTarget toFileDialog(std::int16_t mode) { return {nullptr, mode}; }
constexpr MenuTarget toShell() { return {}; }

// Whether the option's forms show the ratios C-alpha/Cc and Cr/Cc, which are brought in step first.
enum class ShowsRatios : bool { no, yes };

struct MenuOption {
    const char* caption;
    MenuTarget target;
    // Says why the option cannot be taken yet and answers false; nullptr when it always can.
    bool (*guard)(ui::App& app, const ProjectData& data) = nullptr;
    ShowsRatios showsRatios = ShowsRatios::no;
    const char* secondLine = nullptr;  // the end of a caption too long for one row
};

// The loaded menu's caption names the data's file anew (after a save under another name).
void nameTheFileInMenuCaption(ui::App& app, const char* menu, const ProjectData& data);

// The caption as one line, as the findings list names the option.
std::string fullCaption(const MenuOption& option);

namespace mainMenuOption {
extern const MenuOption problemDescription, executionData, materials, foundationLayers,
    incompressibleFoundation, firstFill, printTimes, desiccation, climate, placementArea, saveData,
    saveDataAndExit, restart, shell;
}
namespace restartMenuOption {
extern const MenuOption newFillMaterials, printTimes, saveRestart, saveRestartAndExit;
}

// The options in the order the menus list them.
inline const std::array<const MenuOption*, 14> mainMenuOptions = {&mainMenuOption::problemDescription,
                                                                  &mainMenuOption::executionData,
                                                                  &mainMenuOption::materials,
                                                                  &mainMenuOption::foundationLayers,
                                                                  &mainMenuOption::incompressibleFoundation,
                                                                  &mainMenuOption::firstFill,
                                                                  &mainMenuOption::printTimes,
                                                                  &mainMenuOption::desiccation,
                                                                  &mainMenuOption::climate,
                                                                  &mainMenuOption::placementArea,
                                                                  &mainMenuOption::saveData,
                                                                  &mainMenuOption::saveDataAndExit,
                                                                  &mainMenuOption::restart,
                                                                  &mainMenuOption::shell};
inline const std::array<const MenuOption*, 7> restartMenuOptions = {&mainMenuOption::problemDescription,
                                                                    &restartMenuOption::newFillMaterials,
                                                                    &restartMenuOption::printTimes,
                                                                    &restartMenuOption::saveRestart,
                                                                    &restartMenuOption::saveRestartAndExit,
                                                                    &mainMenuOption::restart,
                                                                    &mainMenuOption::shell};

class MainMenu : public ui::Form {
public:
    explicit MainMenu(ProjectData& data);

private:
    ProjectData& data_;
};

class RestartMenu : public ui::Form {
public:
    explicit RestartMenu(ProjectData& data);
};

}  // namespace korvast
