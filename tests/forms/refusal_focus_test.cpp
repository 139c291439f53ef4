// After a refusal the next key goes where the user looks: the box the message
// is about has the focus with its text selected, so that typing replaces it.
#include <string>

#include "forms_fixture.h"
#include "text/text.h"

namespace korvast {
namespace {

struct RefusalCase {
    const char* form;
    bool restart;
    // A value typed before the buttons are pressed (nullptr: none), into the box named.
    const char* typedBox;
    int typedIndex;
    const char* typed;
    // The box the message is about, after Continue and after Main Menu and No.
    const char* afterContinue;  // nullptr: the form has no Continue
    int afterContinueIndex;
    const char* afterMainMenu;
    int afterMainMenuIndex;
};

std::string named(const ui::Control* control) {
    if (control == nullptr) return "(none)";
    return control->index() < 0 ? control->name()
                                : control->name() + "(" + std::to_string(control->index()) + ")";
}

std::string named(const char* name, int index) {
    return index < 0 ? name : std::string(name) + "(" + std::to_string(index) + ")";
}

const RefusalCase refusals[] = {
    // The fill count fails first; Main Menu keeps the first failure too.
    {formName::materialCounts, false, nullptr, -1, nullptr, "Text2", -1, "Text2", -1},
    // A total above 30 is about both counts: the first is named.
    {formName::materialCounts, false, "Text2", -1, "31", "Text1", -1, "Text1", -1},
    // Main Menu keeps the last failure: the specific gravity.
    {formName::materialProperties, false, nullptr, -1, nullptr, "Text1", -1, "Text2", -1},
    // The negative effective stress of point 3, not the first cell.
    {formName::propertyTablePage1, false, "Text2", 2, "-1", "Text2", 2, "Text2", 2},
    // The thickness (Text1) is checked first though the identification number (Text2) comes first on screen.
    {formName::foundationLayer, false, nullptr, -1, nullptr, "Text1", -1, "Text3", -1},
    {formName::incompressibleFoundation, false, "Text1", -1, "0.8", "Text2", -1, "Text2", -1},
    {formName::firstFill, false, "Text1", -1, "4", "Text2", -1, "Text2", -1},
    {formName::firstFillMaterial, false, nullptr, -1, nullptr, "Text2", -1, "Text2", -1},
    {formName::printTimeCount, false, "Text1", -1, "100", "Text1", -1, "Text1", -1},
    {formName::printTime, false, "Text1", -1, "30", "Text3", -1, "Text3", -1},
    // Main Menu: a material not defined takes the place of the earlier failure.
    {formName::newFillLayer, false, "Text2", -1, "5", "Text3", -1, "Text2", -1},
    {formName::desiccation, false, "Text1", -1, "0.5", "Text2", -1, "Text2", -1},
    // June's rainfall.
    {formName::climate, false, "Text2", 5, "-2", "Text2", 5, "Text2", 5},
    {formName::placementArea, false, "Text1", -1, "1", nullptr, -1, "Text2", -1},
    {formName::newFillMaterialCount, true, "Text1", -1, "31", "Text1", -1, "Text1", -1},
    {formName::newFillLayerCount, true, nullptr, -1, nullptr, "Text1", -1, "Text1", -1},
};

class RefusalFocus : public FormTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
    ui::Form& form() { return *app.form(GetParam().form); }
    // The focus on the button row, as after Tab past the boxes: away from any box.
    void focusAButton() {
        form().cancelButton() != nullptr ? form().cancelButton()->setFocus()
                                         : form().defaultButton()->setFocus();
    }

    // The focused control is the expected box, its whole text selected; a
    // digit typed then replaces that text and nothing else.
    void expectFocusOn(const char* name, int index) {
        ui::Control* focused = form().focused();
        ASSERT_EQ(named(focused), named(name, index));
        auto& box = dynamic_cast<ui::TextBox&>(*focused);
        const std::string before = box.text();
        EXPECT_EQ(box.selStart(), 0);
        EXPECT_EQ(box.selLength(), static_cast<int>(fromUtf8(before).size()));
        terminal.pushText("7");
        run();
        EXPECT_EQ(box.text(), "7") << "was " << before;
        box.setText(before);
    }
};

TEST_P(RefusalFocus, TheBoxTheMessageIsAboutTakesTheNextKey) {
    const RefusalCase& c = GetParam();
    data.restartMode = c.restart ? restartWork : dataFileWork;
    data.currentIndex = 1;
    show(c.form);
    if (c.typedBox != nullptr) typeInto(form().element<ui::TextBox>(c.typedBox, c.typedIndex), c.typed);

    if (c.afterContinue != nullptr) {
        focusAButton();
        terminal.push(ui::Event::altKey(U'c'));
        acknowledge();
        run();
        ASSERT_EQ(app.activeFormName(), c.form) << "Continue was not refused";
        expectFocusOn(c.afterContinue, c.afterContinueIndex);
    }

    focusAButton();
    pressMainMenu();
    answer(U'n');
    run();
    ASSERT_EQ(app.activeFormName(), c.form) << "Main Menu did not ask";
    expectFocusOn(c.afterMainMenu, c.afterMainMenuIndex);
}

INSTANTIATE_TEST_SUITE_P(Forms, RefusalFocus, ::testing::ValuesIn(refusals), [](const auto& info) {
    return std::string(info.param.form) + "Case" + std::to_string(info.index);
});

// The correction typed after the message goes to the value refused, not into
// the box that had the focus (Cr/Cc 0.2 became 0.221).
using CorrectionAfterRefusal = FormTest;

TEST_F(CorrectionAfterRefusal, ACorrectionAfterTheMessageGoesToTheValueRefused) {
    data.secondaryCompression = 1;
    data.fillMaterialCount = 1;
    data.currentIndex = 1;
    show(formName::materialProperties);
    terminal.pushText("3");
    terminal.pushKey(ui::key::tab);
    terminal.pushKey(ui::key::tab);  // the specific gravity left empty
    terminal.pushText("0.04");
    terminal.pushKey(ui::key::tab);
    terminal.pushText("0.2");
    pressContinue();
    acknowledge();
    terminal.pushText("2.65");
    pressContinue();
    run();
    EXPECT_EQ(app.activeFormName(), formName::propertyTablePage1);
    EXPECT_FLOAT_EQ(data.materials[1].specificGravity, 2.65f);
    EXPECT_FLOAT_EQ(data.materials[1].recompressionRatio, 0.2f);
}

}  // namespace
}  // namespace korvast
