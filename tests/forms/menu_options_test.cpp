#include <gtest/gtest.h>

#include <string>

#include "forms_fixture.h"

namespace korvast {
namespace {

// The main menu's options 4 to 7 open the forms of the foundation, the first
// dredged fill layer and the print times once their materials are defined.
struct MenuCase {
    int option;
    int foundationMaterials;
    int fillMaterials;
    int undefinedMaterial;  // place whose identification number is 0, 0 for none
    const char* opened;
    const char* message;  // first line of the message when the menu stays
};

class MenuOptionCases : public FormCaseTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuOptionCases, OpenTheFormOrReport) {
    const MenuCase& c = GetParam();
    defineMaterials(c.foundationMaterials, c.fillMaterials);
    if (c.undefinedMaterial != 0) data.materials[c.undefinedMaterial].materialId = 0;
    show(formName::mainMenu);
    app.form(formName::mainMenu)->element<ui::OptionButton>("Option1", c.option).setValue(true);
    terminal.pushKey(ui::key::enter);
    if (c.message != nullptr) terminal.pushKey(ui::key::enter);  // OK
    run();
    EXPECT_EQ(app.activeFormName(), c.opened);
    if (c.message != nullptr) {
        EXPECT_NE(terminal.screenWith(c.message), "") << c.message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mainmenu, MenuOptionCases,
    ::testing::Values(
        MenuCase{3, 2, 1, 0, formName::foundationLayerCount, nullptr},
        // Only the foundation materials are looked at.
        MenuCase{3, 1, 1, 2, formName::foundationLayerCount, nullptr},
        MenuCase{3, 0, 1, 0, formName::mainMenu, "The Different Types of Compressible Foundation"},
        MenuCase{3, 2, 1, 1, formName::mainMenu, "The Different Types of Materials for then Compressible"},
        // The incompressible foundation needs no materials.
        MenuCase{4, 0, 0, 0, formName::incompressibleFoundation, nullptr},
        MenuCase{5, 1, 2, 1, formName::firstFill, nullptr},
        MenuCase{5, 1, 0, 0, formName::mainMenu, "The Different Types of Dredged Fill Layers"},
        MenuCase{5, 1, 2, 3, formName::mainMenu, "The Different Types of Materials for the Dredged Fill"},
        MenuCase{6, 0, 1, 0, formName::printTimeCount, nullptr},
        MenuCase{6, 1, 0, 0, formName::mainMenu, "The Different Types of Dredged Fill Layers"},
        MenuCase{6, 1, 2, 2, formName::mainMenu, "The Different Types of Materials for the Dredged Fill"}));

}  // namespace
}  // namespace korvast
