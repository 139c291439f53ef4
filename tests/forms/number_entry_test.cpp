// What a numeric box does with a key or a paste it would change: it says so,
// and nothing typed or pasted is dropped, joined or stored as 0 without a word.
#include <gtest/gtest.h>

#include <string>

#include "forms_fixture.h"

namespace korvast {
namespace {

// The tests work on the form of the incompressible foundation, where box(2) is the permeability
// and box(6) the unit weight of water.
class NumberEntry : public FormTest {
protected:
    // Both values are set before show, so the form opens with them. The paste test needs Text6 to
    // start as "62.4", four characters long.
    NumberEntry() {
        data.incompressibleFoundation.voidRatio = 0.8f;
        data.incompressibleFoundation.waterUnitWeight = 62.4f;
        show(formName::incompressibleFoundation);
    }
    ui::TextBox& box(int n) {
        return app.form(formName::incompressibleFoundation)->control<ui::TextBox>("Text" + std::to_string(n));
    }
    // Replaces whatever the caller has selected in the box, or inserts at the caret. Pass message
    // as true when a refusal is expected: its answer has to be queued before run.
    void pasteInto(ui::TextBox& into, std::u32string_view text, bool message = false) {
        into.setFocus();
        terminal.push(ui::Event::paste(std::u32string(text)));
        if (message) acknowledge();
        run();
    }
};

TEST_F(NumberEntry, ARefusedKeyIsNamedOnTheBottomLineUntilTheNextKey) {
    struct Refused {
        char32_t key;
        const char* notice;
    };
    const Refused refused[] = {
        {U',', "\",\" refused: the decimal point is \".\""},
        {U'+', "\"+\" refused: a number box takes digits, \".\", \"-\", \"e\" and \"E\""},
        {U'x', "\"x\" refused: a number box takes digits, \".\", \"-\", \"e\" and \"E\""},
    };
    // Each round types "2", the refused key and then "5". The text "25" shows that the refused key
    // left nothing behind, and the empty status line that the next accepted key takes the notice
    // away.
    for (const Refused& each : refused) {
        box(2).setText("");
        typeInto(box(2), "2");
        terminal.push(ui::Event::character(each.key));
        run();
        EXPECT_EQ(box(2).text(), "2");
        EXPECT_EQ(app.statusLine(), each.notice);
        EXPECT_NE(screenText().find(each.notice), std::string::npos) << screenText();
        terminal.pushText("5");
        run();
        EXPECT_EQ(box(2).text(), "25");
        EXPECT_EQ(app.statusLine(), "");
    }
    // Keys that only move say nothing.
    terminal.pushKey(ui::key::home);
    terminal.pushKey(ui::key::left);
    run();
    EXPECT_EQ(app.statusLine(), "");
}

TEST_F(NumberEntry, WithDecimalCommasACommaTypedOrPastedIsThePoint) {
    // A named object lives to the end of the test; a temporary would be destroyed at once, before
    // the first key is typed.
    const DecimalCommaInBoxes comma;
    typeInto(box(1), "2,65");
    EXPECT_EQ(box(1).text(), "2.65");
    EXPECT_EQ(app.statusLine(), "");
    typeInto(box(2), "8,6E-05");
    EXPECT_EQ(box(2).text(), "8.6E-05");
    // Without the selection the pasted number would be joined to the "62.4" already there.
    box(6).selectAll();
    pasteInto(box(6), U"9,81\n");
    EXPECT_EQ(box(6).text(), "9.81");
    EXPECT_EQ(boxTitled(pasteTitle), "");
}

TEST_F(NumberEntry, APasteTheBoxWouldChangeIsRefusedWhole) {
    struct Paste {
        const char32_t* text;
        const char* quoted;
        const char* why;
    };
    // Control characters are quoted as \x and two hex digits, so the tab in the first paste reads
    // \x09 followed by the 2.
    const Paste refused[] = {
        {U"1\t2", "\"1\\x092\"", "a box takes one number, not cells or lines."},
        {U"1\n2\n", "\"1\\x0a2\\x0a\"", "a box takes one number, not cells or lines."},
        {U"2,65", "\"2,65\"", "the decimal point is \".\"."},
        {U"9.81 kN", "\"9.81 kN\"", "\" \" is no part of a number."},
        {U"\x1b[31m1", "\"\\x1b[31m1\"", "it holds a control character."},
    };
    for (const Paste& paste : refused) {
        // A refusal leaves the old text in place, so every round starts from "62.4" again.
        box(6).selectAll();
        pasteInto(box(6), paste.text, true);
        EXPECT_EQ(box(6).text(), "62.4") << paste.quoted;
        const std::string message = boxTitled(pasteTitle);
        EXPECT_NE(message.find("Nothing was pasted"), std::string::npos) << message;
        EXPECT_NE(message.find(std::string(paste.quoted) + " as it is:"), std::string::npos) << message;
        EXPECT_NE(message.find(paste.why), std::string::npos) << message;
        EXPECT_EQ(message.find('\x1b'), std::string::npos);
    }
    // Beyond the box's length.
    box(6).setMaxLength(6);
    // The caret stands after the four characters of "62.4"; three more make seven, one over the
    // limit. The paste is not cut to fit.
    box(6).setSelection(4, 0);
    pasteInto(box(6), U"123", true);
    EXPECT_EQ(box(6).text(), "62.4");
    EXPECT_NE(boxTitled(pasteTitle).find("the box holds at most 6 characters."), std::string::npos)
        << boxTitled(pasteTitle);

    // What the box takes as it is goes in as before, over the selection, a line break at its end aside.
    terminal.screens.clear();
    box(6).selectAll();
    pasteInto(box(6), U"9.81\r\n");
    EXPECT_EQ(box(6).text(), "9.81");
    box(6).setSelection(4, 0);
    pasteInto(box(6), U"5");
    EXPECT_EQ(box(6).text(), "9.815");
    // The screens kept from the refusals were cleared above; otherwise their message would still
    // be found here.
    EXPECT_EQ(boxTitled(pasteTitle), "");
}

// 1e-50 lies below the smallest single and would round to 0, while 1.5E-45 rounds to that smallest
// value and stays above 0.
TEST_F(NumberEntry, ANumberASingleWouldHoldAs0IsRefused) {
    typeInto(box(2), "1e-50");
    pressContinue();
    acknowledge();
    run();
    EXPECT_EQ(app.activeFormName(), formName::incompressibleFoundation);
    const std::string message = boxTitled(errorTitle);
    EXPECT_NE(message.find("Permeability: \"1e-50\""), std::string::npos) << message;
    EXPECT_NE(message.find("is too small for a single: the smallest is 1.401298E-45."), std::string::npos)
        << message;
    EXPECT_EQ(data.incompressibleFoundation.permeability, 0);
    // The smallest a single holds is kept.
    typeInto(box(2), "1.5E-45");
    typeInto(box(3), "10");
    typeInto(box(4), "1");
    typeInto(box(5), "1");
    // Drops the screens that still show the first error, so the check below sees only the second
    // Continue.
    terminal.screens.clear();
    pressContinue();
    run();
    EXPECT_EQ(boxTitled(errorTitle), "");
    EXPECT_GT(data.incompressibleFoundation.permeability, 0);
}

}  // namespace
}  // namespace korvast
