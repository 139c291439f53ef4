// A value a plausibility rule doubts is stored as any other, and the bottom
// line of the next screen says so until the next key.
#include "forms_fixture.h"

namespace korvast {
namespace {

class DoubtfulValues : public FormTest {
protected:
    DoubtfulValues() {
        data = testing::sampleProject();
        data.currentIndex = 2;
    }
    std::string bottomLine() {
        const std::string screen = screenText();
        const std::size_t lastRow = screen.rfind('\n', screen.size() - 2);
        return screen.substr(lastRow + 1);
    }
};

TEST_F(DoubtfulValues, TheNextScreenSaysSoWithoutABoxAndStoresTheValue) {
    const struct {
        const char* form;
        const char* control;
        int index;
        const char* typed;
        bool mainMenu;
        const char* next;
        std::function<float(const ProjectData&)> stored;
        const char* notice;
    } cases[] = {
        // The full words would take 80 columns, one more than the line has.
        {formName::materialProperties, "Text2", -1, "265", false, formName::propertyTablePage1,
         [](const ProjectData& d) { return d.materials[2].specificGravity; },
         "Warning: specific gravity of solids 265 is outside 2.0 to 3.5; see F2"},
        {formName::propertyTablePage1, "Text1", 1, "31",
         true, formName::mainMenu, [](const ProjectData& d) { return d.propertyTables[2][2].voidRatio; },
         "Warning: void ratio 31 is above 30; F2 lists warnings"},
        {formName::climate, "Text2", 6, "46", false,
         formName::placementArea, [](const ProjectData& d) { return d.monthlyClimate.rainfall[7]; },
         "Warning: rainfall 46 is above 33 feet (10 metres) a month; F2 lists warnings"},
        {formName::placementArea, "Text4", -1, "10", true,
         formName::mainMenu, [](const ProjectData& d) { return d.drainageEfficiency; },
         "Warning: surface drainage efficiency 10 is above 1; F2 lists warnings"},
        // Too long for the line even so: cut at a word, F2 has it whole.
        {formName::incompressibleFoundation, "Text6", -1, "6.24", false, formName::firstFill,
         [](const ProjectData& d) { return d.incompressibleFoundation.waterUnitWeight; },
         "Warning: unit weight of water 6.24 is neither 62.4 (feet, pounds)...; see F2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        for (const char* form : entryForms) app.unload(form);
        app.unload(formName::mainMenu);
        data = testing::sampleProject();
        data.currentIndex = 2;
        show(c.form);
        typeInto(box(c.form, c.control, c.index), c.typed);
        if (c.mainMenu) {
            pressMainMenu();
        } else {
            pressContinue();
        }
        run();
        EXPECT_EQ(app.activeFormName(), c.next);
        EXPECT_EQ(c.stored(data), std::stof(c.typed));
        EXPECT_EQ(app.statusLine(), c.notice);
        EXPECT_LE(std::string(c.notice).size(), 79u);
        EXPECT_EQ(bottomLine().find(c.notice), 1u) << bottomLine();
        EXPECT_EQ(terminal.screenWith(errorTitle), "") << "no box";
        terminal.pushKey(ui::key::tab);
        run();
        EXPECT_EQ(app.statusLine(), "") << "the next key takes it away";
    }
}

// Only a value the form itself stored is told: another element's, or a value
// the form holds that no rule doubts, leaves the line empty.
TEST_F(DoubtfulValues, OnlyTheValuesThatFormStoredAreTold) {
    data.materials[2].specificGravity = 265;
    data.currentIndex = 1;
    show(formName::materialProperties);
    typeInto(box(formName::materialProperties, "Text2"), "2.71");
    pressContinue();
    run();
    EXPECT_EQ(app.activeFormName(), formName::propertyTablePage1);
    EXPECT_EQ(app.statusLine(), "");

    for (const char* form : entryForms) app.unload(form);
    data.currentIndex = 2;
    show(formName::materialProperties);
    pressContinue();  // stores 265 again, as it stands
    run();
    EXPECT_EQ(app.statusLine(), "Warning: specific gravity of solids 265 is outside 2.0 to 3.5; see F2");
}

}  // namespace
}  // namespace korvast
