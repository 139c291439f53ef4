// Every form a button or a menu can show is part of the program, and every
// option of both menus that leads to an entry form opens it.
#include <fstream>
#include <string>

#include "forms_fixture.h"

namespace korvast {
namespace {

// The names forms hand over by are those of the names header: each is registered.
TEST_F(FormTest, EveryFormNameIsRegistered) {
    std::ifstream header(KORVAST_FORM_NAMES, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(header), {});
    const std::string declaration = "inline constexpr const char* ";
    int names = 0;
    for (std::size_t at = text.find(declaration); at != std::string::npos;
         at = text.find(declaration, at + 1)) {
        const std::size_t open = text.find('"', at);
        const std::size_t close = text.find('"', open + 1);
        ASSERT_NE(close, std::string::npos);
        const std::string name = text.substr(open + 1, close - open - 1);
        ++names;
        EXPECT_TRUE(app.isRegistered(name)) << name;
    }
    // The start form, two menus, the file dialog, the findings list, 19 entry forms and 3 database forms.
    EXPECT_EQ(names, 27);
}

struct MenuOption {
    const char* menu;
    int option;  // places below the first option
    const char* opens;
};

class MenuOptions : public FormTest, public ::testing::WithParamInterface<MenuOption> {};

TEST_P(MenuOptions, OpenTheirForms) {
    const MenuOption& c = GetParam();
    const bool restart = std::string(c.menu) == formName::restartMenu;
    data = restart ? testing::sampleRestart() : testing::sampleProject();
    data.restartMode = restart ? restartWork : dataFileWork;
    data.currentIndex = 1;
    show(c.menu);
    for (int i = 0; i < c.option; ++i) terminal.pushKey(ui::key::down);
    terminal.pushKey(ui::key::enter);
    run();
    EXPECT_EQ(app.activeFormName(), c.opens);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuOptions,
    ::testing::Values(MenuOption{formName::mainMenu, 0, formName::problemDescription},
                      MenuOption{formName::mainMenu, 1, formName::executionData},
                      MenuOption{formName::mainMenu, 2, formName::materialCounts},
                      MenuOption{formName::mainMenu, 3, formName::foundationLayerCount},
                      MenuOption{formName::mainMenu, 4, formName::incompressibleFoundation},
                      MenuOption{formName::mainMenu, 5, formName::firstFill},
                      MenuOption{formName::mainMenu, 6, formName::printTimeCount},
                      MenuOption{formName::mainMenu, 7, formName::desiccation},
                      MenuOption{formName::mainMenu, 8, formName::climate},
                      MenuOption{formName::mainMenu, 9, formName::placementArea},
                      MenuOption{formName::restartMenu, 0, formName::problemDescription},
                      MenuOption{formName::restartMenu, 1, formName::newFillMaterialCount},
                      MenuOption{formName::restartMenu, 2, formName::newFillLayerCount}),
    [](const auto& info) { return std::string(info.param.menu) + std::to_string(info.param.option); });

}  // namespace
}  // namespace korvast
