// After a refusal the next key goes where the user looks: the box the message
// is about has the focus with its text selected, so that typing replaces it.
#include <string>

#include "forms_fixture.h"
#include "text/text.h"

namespace korvast {
namespace {

struct RefusalCase {
    const char* form = nullptr;
    bool restart = false;
    // A value typed before the buttons are pressed (nullptr: none), into the box named.
    const char* typedBox = nullptr;
    int typedIndex = -1;  // element of a control array; -1 for a single box
    const char* typed = nullptr;
    // The box the message is about, after Continue and after Main Menu and No.
    const char* afterContinue = nullptr;  // nullptr: the form has no Continue
    int afterContinueIndex = -1;
    const char* afterMainMenu = nullptr;
    int afterMainMenuIndex = -1;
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
    {.form = formName::materialCounts, .afterContinue = "Text2", .afterMainMenu = "Text2"},
    // A total above 30 is about both counts: the first is named.
    {.form = formName::materialCounts,
     .typedBox = "Text2",
     .typed = "31",
     .afterContinue = "Text1",
     .afterMainMenu = "Text1"},
    // Main Menu keeps the last failure: the specific gravity.
    {.form = formName::materialProperties, .afterContinue = "Text1", .afterMainMenu = "Text2"},
    // The negative effective stress of point 3, not the first cell.
    {.form = formName::propertyTablePage1,
     .typedBox = "Text2",
     .typedIndex = 2,
     .typed = "-1",
     .afterContinue = "Text2",
     .afterContinueIndex = 2,
     .afterMainMenu = "Text2",
     .afterMainMenuIndex = 2},
    // The thickness (Text1) is checked first though the identification number (Text2) comes first on screen.
    {.form = formName::foundationLayer, .afterContinue = "Text1", .afterMainMenu = "Text3"},
    {.form = formName::incompressibleFoundation,
     .typedBox = "Text1",
     .typed = "0.8",
     .afterContinue = "Text2",
     .afterMainMenu = "Text2"},
    {.form = formName::firstFill,
     .typedBox = "Text1",
     .typed = "4",
     .afterContinue = "Text2",
     .afterMainMenu = "Text2"},
    {.form = formName::firstFillMaterial, .afterContinue = "Text2", .afterMainMenu = "Text2"},
    {.form = formName::printTimeCount,
     .typedBox = "Text1",
     .typed = "100",
     .afterContinue = "Text1",
     .afterMainMenu = "Text1"},
    {.form = formName::printTime,
     .typedBox = "Text1",
     .typed = "30",
     .afterContinue = "Text3",
     .afterMainMenu = "Text3"},
    // Main Menu: a material not defined takes the place of the earlier failure.
    {.form = formName::newFillLayer,
     .typedBox = "Text2",
     .typed = "5",
     .afterContinue = "Text3",
     .afterMainMenu = "Text2"},
    {.form = formName::desiccation,
     .typedBox = "Text1",
     .typed = "0.5",
     .afterContinue = "Text2",
     .afterMainMenu = "Text2"},
    // June's rainfall.
    {.form = formName::climate,
     .typedBox = "Text2",
     .typedIndex = 5,
     .typed = "-2",
     .afterContinue = "Text2",
     .afterContinueIndex = 5,
     .afterMainMenu = "Text2",
     .afterMainMenuIndex = 5},
    {.form = formName::placementArea,
     .typedBox = "Text1",
     .typed = "1",
     .afterContinue = nullptr,
     .afterMainMenu = "Text2"},
    {.form = formName::newFillMaterialCount,
     .restart = true,
     .typedBox = "Text1",
     .typed = "31",
     .afterContinue = "Text1",
     .afterMainMenu = "Text1"},
    {.form = formName::newFillLayerCount,
     .restart = true,
     .afterContinue = "Text1",
     .afterMainMenu = "Text1"},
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
