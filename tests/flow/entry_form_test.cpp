/*
 * Drives small entry forms through queued terminal input and checks what reaches the boxes, the
 * message boxes and the project data. A test shows a form, queues its keys and then calls run(),
 * which works them off; the keys that answer a message box are queued beforehand because the box
 * reads the same input. Afterwards the test looks at the box texts, at the recorded screens
 * through boxTitled() and at the stored fields. The forms hold the same project data as the
 * fixture, so a value stored by Continue is visible to the test at once. The tests of accepted
 * words and field capacities call plain functions and need no screen.
 */
#include "flow/entry_form.h"
#include "flow/navigation.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "program_fixture.h"
#include "text/number_text.h"

namespace korvast {
namespace {

using ui::key::enter;
using ui::key::escape;

// A small entry form declared on the shared pattern: a single shown in "0.00",
// a count, and two checks; Main Menu keeps the last failure.
class TwoFieldForm : public EntryForm {
public:
    // With data fresh from the fixture both fields are 0, so both rows fail their check. The tests
    // rely on this to tell the first failure from the last.
    explicit TwoFieldForm(ProjectData& data) : EntryForm(data, "TEST", 2, 2, 12, 60) {
        // The two-decimal format is what makes a stored 0.456 show as "0.46", so the box text and
        // the stored value can differ. The "\r" splits the message over two lines, so tests search
        // for its halves separately.
        declareRows({.letterLeft = 0, .captionLeft = 0, .boxLeft = 2, .boxWidth = 12},
                    {{Text::Text1,
                      FieldId::desiccationLimit,
                      1,
                      nullptr,
                      {},
                      {{aboveZero, "first\rmust be Greater than Zero."}},
                      {.about = "limit"},
                      NumberFormat::fixed2}});
        // The caption "Count:" is also the name a refusal gives the field, as in Count: "1.2.3"
        // for a text that is not one number.
        declareRows({.letterLeft = 0, .captionLeft = 14, .boxLeft = 20, .boxWidth = 12},
                    {{Text::Text2,
                      FieldId::fillMaterialCount,
                      1,
                      nullptr,
                      {{2, 1, 6, "Count:"}},
                      {{{[](double count) { return count >= 1; }, "1 or more"}, "second\rmust be One or More."}},
                      {.about = "count"}}});
        // The tests reach these buttons by key: Enter for Continue, Escape for Main Menu and Alt+U
        // for Undo.
        buttons(6, {{Command::Command1, EntryButton::continueButton, 2},
                    {Command::Command2, EntryButton::mainMenu, 20, 14},
                    {Command::Command3, EntryButton::undo, 40}});
        // After a Continue that passes every check the main menu is the active form. While a check
        // fails, "Test" stays active.
        continueTo(formName::mainMenu);
    }

private:
    // With both boxes at zero, Main Menu therefore reports "second" where Continue reports
    // "first".
    FieldChecks::Keep mainMenuKeeps() const override { return FieldChecks::Keep::last; }
};

// Rows whose checks run in an order of their own: the second row's check
// first, then the first row's two in the order they are declared.
class OrderedChecksForm : public EntryForm {
public:
    explicit OrderedChecksForm(ProjectData& data) : EntryForm(data, "ORDER", 2, 2, 12, 60) {
        // The last number of each check is its place in the order. Periods has 1 and both
        // shrinkage checks have 2, so the second row is checked first and the tie within the first
        // row is settled by declaration.
        declareRows({.letterLeft = 1, .captionLeft = 4, .boxLeft = 30, .boxWidth = 12},
                    {{Text::Text1,
                      FieldId::shrinkageLimit,
                      0,
                      "A.",
                      {{1, 1, 20, "Shrinkage:"}},
                      {{aboveZero, "shrinkage above zero", false, 2},
                       {zeroOrMore, "shrinkage not negative", false, 2}},
                      {.about = "limit"}},
                     {Text::Text2,
                      FieldId::periodsPerMonth,
                      3,
                      "B.",
                      {{4, 1, 20, "Periods:"}},
                      {{aboveZero, "periods above zero", false, 1}},
                      {.about = "periods"}}});
        // No form is named for Continue to lead to, as the tests of this form end at a failed
        // check, a help box or a focus change.
        buttons(7, {{Command::Command1, EntryButton::continueButton, 2},
                    {Command::Command2, EntryButton::mainMenu, 20, 14}});
    }
};

// Makes the two forms available by name; show() then builds them on the fixture's own data.
class EntryFormTest : public ProgramTest {
protected:
    EntryFormTest() {
        app.registerForm("Test", [this] { return std::make_unique<TwoFieldForm>(data); });
        app.registerForm("Order", [this] { return std::make_unique<OrderedChecksForm>(data); });
    }
    // Looks the form up at each call, so a test can unload the form and show it again without
    // holding a reference to a box of the earlier instance.
    ui::TextBox& box(int n) { return app.form("Test")->control<ui::TextBox>("Text" + std::to_string(n)); }
};

// The keys are judged one at a time: "a" and "+" are dropped while "-" and "." are taken. "1-.5"
// can therefore stand in a box although it is not a number, which is why Continue has to check the
// whole text again.
TEST_F(EntryFormTest, ARefusedKeyLeavesTheTextAsItWas) {
    show("Test");
    terminal.pushText("1a");
    run();
    EXPECT_EQ(box(1).text(), "1");
    EXPECT_EQ(data.keyFilterStatus, "1");
    terminal.pushText("-.5+");
    run();
    EXPECT_EQ(box(1).text(), "1-.5");
}

// A zero loads as an empty box so that the user need not delete it, while Undo writes it out in
// the format of the row: "0.00" with two decimals, "0" for the count.
TEST_F(EntryFormTest, LoadLeavesZerosEmptyAndUndoWritesThem) {
    show("Test");
    EXPECT_EQ(box(1).text(), "");
    EXPECT_EQ(box(2).text(), "");
    terminal.push(ui::Event::altKey(U'u'));
    run();
    EXPECT_EQ(box(1).text(), "0.00");
    EXPECT_EQ(box(2).text(), "0");

    // Each box on its own: a stored count shows while the zero stays empty.
    app.unload("Test");
    // Set between the unload and the next show, because the boxes are filled from the data when
    // the form is loaded.
    data.fillMaterialCount = 6;
    show("Test");
    EXPECT_EQ(box(1).text(), "");
    EXPECT_EQ(box(2).text(), "6");
}

TEST_F(EntryFormTest, ContinueNamesOnlyTheFirstFailingField) {
    show("Test");
    // The first Enter is Continue, the second closes the message it raises.
    terminal.pushKey(enter);
    terminal.pushKey(enter);  // OK
    run();
    // This local hides the fixture's box() helper for the rest of the test.
    std::string box = boxTitled("ERROR!!");
    EXPECT_NE(box.find("ERROR!!"), std::string::npos);
    EXPECT_NE(box.find("first"), std::string::npos);
    EXPECT_NE(box.find("must be Greater than Zero."), std::string::npos);
    // The count is 0 as well and would fail, so the absence of "second" shows that Continue stops
    // at the first failure.
    EXPECT_EQ(box.find("second"), std::string::npos);
}

TEST_F(EntryFormTest, ChecksRunByTheirOrderThenByTheRows) {
    show("Order");
    auto& form = *app.form("Order");
    // -1 fails both checks of the first row, and the empty second box reads as 0 and fails its
    // own. Three failures compete, and the one with order 1 has to win.
    form.control<ui::TextBox>("Text1").setText("-1");
    terminal.pushKey(enter);
    terminal.pushKey(enter);  // OK
    run();
    EXPECT_NE(boxTitled("ERROR!!").find("periods above zero"), std::string::npos);
    // The focus goes to the box that failed, not to the first box of the form.
    EXPECT_TRUE(form.control<ui::TextBox>("Text2").hasFocus());

    // Of the first row's two failures, the one declared first.
    form.control<ui::TextBox>("Text2").setText("2");
    terminal.pushKey(enter);
    terminal.pushKey(enter);  // OK
    run();
    const std::string box = boxTitled("ERROR!!");
    EXPECT_NE(box.find("shrinkage above zero"), std::string::npos) << box;
    EXPECT_EQ(box.find("shrinkage not negative"), std::string::npos) << box;
}

// The help box joins two sources: the words and the accepted range come from the row, the unit and
// the card from the field the row is bound to.
TEST_F(EntryFormTest, F1OnARowGivesItsWordsWithTheUnitAndCardOfItsField) {
    show("Order");
    auto& form = *app.form("Order");
    form.setFocus(form.control<ui::TextBox>("Text2"));
    terminal.pushKey(ui::key::f1);
    terminal.pushKey(enter);
    run();
    const std::string help = boxTitled(" HELP ");
    EXPECT_NE(help.find("periods"), std::string::npos) << help;
    EXPECT_NE(help.find("Unit: a time"), std::string::npos) << help;
    EXPECT_NE(help.find("Accepted: greater than 0."), std::string::npos) << help;
    EXPECT_NE(help.find("Data file: the desiccation card"), std::string::npos) << help;
    // A button is bound to no field, so F1 there gives the general message instead.
    form.setFocus(form.control<ui::CommandButton>("Command1"));
    terminal.pushKey(ui::key::f1);
    terminal.pushKey(enter);
    run();
    EXPECT_NE(boxTitled(" HELP ").find(noFieldHelpMessage), std::string::npos);
}

// What F1 says a box accepts comes from its checks: words that begin with a
// separator go on from those before, others say it all; the form's note follows.
TEST(AcceptedWords, ComeFromTheChecksOfTheBox) {
    // The three share one predicate, so only their words can make a difference to the result.
    const Accepts said{isPositive, "one"};
    const Accepts goesOn{isPositive, "; two"};
    const Accepts saysAll{isPositive, "three"};
    // "one" followed by "; two" gives "one; two." because the second text begins with a separator.
    // Adding "three", which begins with none, drops what was gathered and leaves "three."
    const struct {
        const char* name;
        std::vector<BoxCheck> checks;
        HelpWords help;
        const char* accepted;
    } cases[] = {
        {"one check", {{aboveZero, "m"}}, {.about = "a"}, "greater than 0."},
        {"its note follows", {{zeroOrMore, "m"}}, {.about = "a", .acceptedNote = ", or so"}, "0 or more, or so."},
        {"going on", {{said, "m"}, {goesOn, "m"}}, {.about = "a"}, "one; two."},
        {"saying it all", {{said, "m"}, {goesOn, "m"}, {saysAll, "m"}}, {.about = "a"}, "three."},
        {"a comma and a space go on",
         {{positiveWhole, "m"}, {{isPositive, ", even"}, "m"}, {{isPositive, " or odd"}, "m"}},
         {.about = "a"},
         "a whole number greater than 0, even or odd."},
        {"no check: the form's words", {}, {.about = "a", .accepted = "anything."}, "anything."},
    };
    for (const auto& c : cases) {
        // Only the checks and the help are filled in, as the accepted words depend on these two
        // alone in the cases here.
        BoxBinding binding;
        binding.checks = c.checks;
        binding.help = c.help;
        EXPECT_EQ(acceptedWords(binding), c.accepted) << c.name;
    }
}

// Words written both beside the checks and in the form's help could part: a form
// that tries is refused when it is built.
TEST(AcceptedWords, HaveOnePlace) {
    // Exactly one source may give the words: the checks, or the form's help when there are no
    // checks. A note needs checks to follow, and a check whose words are null or empty is refused
    // too.
    const struct {
        const char* name;
        std::vector<BoxCheck> checks;
        HelpWords help;
        bool refused;
    } cases[] = {
        {"from the checks", {{aboveZero, "m"}}, {.about = "a"}, false},
        {"from the form, without checks", {}, {.about = "a", .accepted = "any."}, false},
        {"in both places", {{aboveZero, "m"}, {zeroOrMore, "m"}}, {.about = "a", .accepted = "any."}, true},
        {"in neither", {}, {.about = "a"}, true},
        {"a note with no checks to follow",
         {},
         {.about = "a", .accepted = "any.", .acceptedNote = ", or so"},
         true},
        {"a check without words", {{{isPositive, nullptr}, "m"}}, {.about = "a"}, true},
        {"a check with empty words", {{{isPositive, ""}, "m"}}, {.about = "a"}, true},
    };
    for (const auto& c : cases) {
        BoxBinding binding;
        binding.checks = c.checks;
        binding.help = c.help;
        // A refusal is a std::logic_error, since it reports a wrongly declared form rather than
        // wrong input.
        if (c.refused)
            EXPECT_THROW(requireAcceptedWords(binding), std::logic_error) << c.name;
        else
            EXPECT_NO_THROW(requireAcceptedWords(binding)) << c.name;
    }
}

TEST_F(EntryFormTest, AFindingLeadsToTheBoxOfItsRow) {
    show("Order");
    // The cast to a reference throws std::bad_cast if the registered form is not an EntryForm,
    // which ends the test instead of using a null pointer.
    auto& form = dynamic_cast<EntryForm&>(*app.form("Order"));
    EXPECT_TRUE(form.focusOnField(FieldId::periodsPerMonth, 0));
    EXPECT_TRUE(form.control<ui::TextBox>("Text2").hasFocus());
    // This field belongs to the other form, so no row matches and the call returns false.
    EXPECT_FALSE(form.focusOnField(FieldId::desiccationLimit, 0));
}

// 2.5 becomes 2 and 3.5 becomes 4. Both values are needed: rounding half up would also give 4 for
// 3.5, and cutting off the fraction would also give 2 for 2.5.
TEST_F(EntryFormTest, ContinueStoresWithCountsRoundedHalfToEven) {
    show("Test");
    terminal.pushText("4.5");
    terminal.pushKey(ui::key::tab);
    terminal.pushText("2.5");
    terminal.pushKey(enter);
    run();
    EXPECT_FLOAT_EQ(data.desiccationLimit, 4.5f);
    EXPECT_EQ(data.fillMaterialCount, 2);
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    // One successful Continue counts as one edit, although it stored two fields.
    EXPECT_EQ(data.editCount, 1u);

    show("Test");
    box(2).setText("3.5");
    terminal.pushKey(enter);
    run();
    EXPECT_EQ(data.fillMaterialCount, 4);
    EXPECT_EQ(data.editCount, 2u);
}

// Reading the box back would turn 0.456 into 0.46. A box the user has not changed must therefore
// leave the stored value alone, and neither a refused key nor passing through with Tab is a
// change.
TEST_F(EntryFormTest, AnUneditedFormattedBoxKeepsTheStoredValue) {
    data.desiccationLimit = 0.456f;
    data.fillMaterialCount = 2;
    show("Test");
    EXPECT_EQ(box(1).text(), "0.46");
    terminal.pushText("a");  // refused: the box is as the form filled it
    terminal.pushKey(ui::key::tab);
    terminal.pushKey(ui::key::tab);  // through the box and out again, without a change
    terminal.pushKey(enter);
    run();
    EXPECT_FLOAT_EQ(data.desiccationLimit, 0.456f);

    // Undo fills the box again, and an untouched box again keeps the stored value.
    data.desiccationLimit = 0.004f;
    show("Test");
    terminal.pushText("7");
    terminal.push(ui::Event::altKey(U'u'));
    terminal.pushKey(enter);
    run();
    EXPECT_FLOAT_EQ(data.desiccationLimit, 0.004f);
}

// What the user types is what is stored, even the very text the box showed.
TEST_F(EntryFormTest, AnEditedBoxReadsAsItsText) {
    // With no keys the shown text is typed over the selection. Otherwise the keys are sent first,
    // and then a digit is typed and removed.
    struct Case {
        const char* what;
        std::vector<ui::Event> keys;
        float stored;
    };
    const Case cases[] = {
        {"the shown text typed over it", {}, 0.46f},
        {"a digit typed and taken back", {ui::Event::keyCode(ui::key::end)}, 0.46f},
    };
    for (const Case& c : cases) {
        data.desiccationLimit = 0.456f;
        data.fillMaterialCount = 2;
        show("Test");
        ASSERT_EQ(box(1).text(), "0.46");
        if (c.keys.empty()) {
            terminal.pushText("0.46");
        } else {
            for (const ui::Event& key : c.keys) terminal.push(key);
            // End has dropped the selection, so "1" is appended to give "0.461" and Backspace
            // brings back "0.46". The text is as before, yet the box counts as edited and 0.46 is
            // stored.
            terminal.pushText("1");
            terminal.pushKey(ui::key::backspace);
        }
        terminal.pushKey(enter);
        run();
        EXPECT_EQ(app.activeFormName(), formName::mainMenu) << c.what;
        EXPECT_FLOAT_EQ(data.desiccationLimit, c.stored) << c.what;
    }
    // A positive value shown as "0.00", retyped as shown, is 0 and fails the check.
    data.desiccationLimit = 0.004f;
    show("Test");
    ASSERT_EQ(box(1).text(), "0.00");
    terminal.pushText("0.00");
    // The first Enter is refused by the check, so the old 0.004 has to survive.
    terminal.pushKey(enter);
    terminal.pushKey(enter);  // OK
    run();
    EXPECT_NE(boxTitled("ERROR!!").find("must be Greater than Zero."), std::string::npos);
    EXPECT_FLOAT_EQ(data.desiccationLimit, 0.004f);
}

class TextsThatAreNotOneNumber : public EntryFormTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TextsThatAreNotOneNumber, AreRefusedWithTheTextQuotedAndTheFieldNamed) {
    // Both stored values pass their checks, so only the typed text can be refused, and 7 and 3
    // show later that nothing was written.
    data.desiccationLimit = 7;
    data.fillMaterialCount = 3;
    show("Test");
    terminal.pushKey(ui::key::tab);
    // Replaces the shown "3", which is selected when Tab enters the box.
    terminal.pushText(GetParam());
    terminal.pushKey(enter);
    terminal.pushKey(enter);  // OK
    run();
    const std::string message = std::string("Count: \"") + GetParam() + "\"";
    EXPECT_NE(boxTitled("ERROR!!").find(message), std::string::npos) << boxTitled("ERROR!!");
    EXPECT_NE(boxTitled("ERROR!!").find("is not a Number, Please correct it."), std::string::npos);
    EXPECT_EQ(app.activeFormName(), "Test");
    EXPECT_EQ(box(2).text(), GetParam());
    // Main Menu asks, and Yes leaves with nothing stored.
    terminal.pushKey(escape);
    terminal.push(ui::Event::character(U'y'));
    run();
    // Main Menu runs the same check and puts the same message above its question.
    EXPECT_NE(boxTitled(exitAnywayQuestion).find(message), std::string::npos);
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_FLOAT_EQ(data.desiccationLimit, 7);
    EXPECT_EQ(data.fillMaterialCount, 3);
}

// The keys of the box let each of these through, as the test finds the text whole in the box. Only
// the check of the complete text can refuse them.
INSTANTIATE_TEST_SUITE_P(Texts, TextsThatAreNotOneNumber,
                         ::testing::Values("3.5-08", "1.2.3", "--5", "-", ".", "1e", "3.5E", "4-", "2e-"));

// Main Menu of this form keeps the last failure of its own checks, yet the unreadable text wins
// over both "first" and "second".
TEST_F(EntryFormTest, ATextThatIsNotOneNumberComesBeforeTheFormsOwnChecks) {
    show("Test");
    terminal.pushText("-");  // a lone minus sign would read as 0 and fail "first"
    terminal.pushKey(escape);
    terminal.pushKey(escape);  // No
    run();
    const std::string box = boxTitled(exitAnywayQuestion);
    EXPECT_NE(box.find("\"-\""), std::string::npos) << box;
    EXPECT_EQ(box.find("first"), std::string::npos) << box;
    EXPECT_EQ(box.find("second"), std::string::npos) << box;
}

TEST_F(EntryFormTest, AnEmptyBoxReadsAsZeroAndALongTextIsQuotedInPart) {
    data.desiccationLimit = 7;
    show("Test");
    // Backspace deletes the selected "7" and leaves the box empty.
    terminal.pushKey(ui::key::backspace);
    terminal.pushKey(enter);
    terminal.pushKey(enter);  // OK
    run();
    EXPECT_NE(boxTitled("ERROR!!").find("first"), std::string::npos);  // 0 fails the form's own check
    EXPECT_EQ(boxTitled("ERROR!!").find("is not a Number"), std::string::npos);

    // The text has 32 characters. The message quotes the first 24, all of them "1", and puts "..."
    // for the rest.
    const std::string longText = std::string(30, '1') + "-2";
    terminal.pushText(longText);
    terminal.pushKey(enter);
    terminal.pushKey(enter);  // OK
    run();
    EXPECT_NE(boxTitled("ERROR!!").find("\"" + std::string(24, '1') + "...\""), std::string::npos)
        << boxTitled("ERROR!!");
}

// One text for each box; in each case one of them is beyond its field and the other is a harmless
// "1".
struct TooLarge {
    std::string limit;
    std::string count;
};

class ValuesBeyondTheirFields : public EntryFormTest, public ::testing::WithParamInterface<TooLarge> {};

// Nothing may be stored even when only the second box is too large. The stored limit of 7 would
// show a first box written too early.
TEST_P(ValuesBeyondTheirFields, AreRefusedBeforeAnythingIsStored) {
    data.desiccationLimit = 7;
    data.fillMaterialCount = 3;
    show("Test");
    box(1).setText(GetParam().limit);
    box(2).setText(GetParam().count);
    terminal.pushKey(enter);
    terminal.pushKey(enter);  // OK
    run();
    EXPECT_NE(boxTitled("ERROR!!").find("This Number is too Large to be Kept"), std::string::npos);
    EXPECT_EQ(app.activeFormName(), "Test");
    EXPECT_FLOAT_EQ(data.desiccationLimit, 7);
    EXPECT_EQ(data.fillMaterialCount, 3);
    // Main Menu asks, and Yes leaves with nothing stored.
    terminal.pushKey(escape);
    terminal.push(ui::Event::character(U'y'));
    run();
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_FLOAT_EQ(data.desiccationLimit, 7);
    EXPECT_EQ(data.fillMaterialCount, 3);
}

// The counts lie one step outside a 16-bit integer. The 39-digit limit is just above the largest
// float, and 400 nines exceed even a double. -32769 would also fail "1 or more", so the capacity
// is checked before the form's own checks.
INSTANTIATE_TEST_SUITE_P(Fields, ValuesBeyondTheirFields,
                         ::testing::Values(TooLarge{"1", "32768"}, TooLarge{"1", "-32769"},
                                           TooLarge{"340282400000000000000000000000000000000", "1"},
                                           TooLarge{std::string(400, '9'), "1"}));

TEST(FieldCapacity, EachKindHoldsWhatItsFileFieldCan) {
    // A count is judged after rounding: 32767.4 becomes 32767 and fits, 32767.6 becomes 32768 and
    // does not.
    EXPECT_TRUE(fieldCanHold(FieldKind::count, 32767.4));
    EXPECT_FALSE(fieldCanHold(FieldKind::count, 32767.6));
    EXPECT_TRUE(fieldCanHold(FieldKind::count, -32768));
    EXPECT_TRUE(fieldCanHold(FieldKind::identification, 9999999));
    EXPECT_FALSE(fieldCanHold(FieldKind::identification, 10000000));
    EXPECT_TRUE(fieldCanHold(FieldKind::single, 3.4e38));
    EXPECT_FALSE(fieldCanHold(FieldKind::single, 3.5e38));
    EXPECT_FALSE(fieldCanHold(FieldKind::single, std::numeric_limits<double>::infinity()));
}

// Both boxes are empty and fail. The first Escape is Main Menu, the second answers its question
// with No.
TEST_F(EntryFormTest, MainMenuKeepsTheLastFailureAndAsks) {
    show("Test");
    terminal.pushKey(escape);
    terminal.pushKey(escape);  // No
    run();
    std::string box = boxTitled("ERROR!!");
    EXPECT_NE(box.find("second"), std::string::npos);
    EXPECT_NE(box.find("Data is incorrect, 'Exit' anyway?."), std::string::npos);
    EXPECT_EQ(box.find("first"), std::string::npos);
}

TEST_F(EntryFormTest, MainMenuNoStaysYesLeavesWithoutStoring) {
    data.desiccationLimit = 7;
    show("Test");
    // 9 is a valid limit, but the count is still 0. That failure is what makes Main Menu ask.
    terminal.pushText("9");  // replaces the selected "7"
    terminal.pushKey(escape);
    terminal.push(ui::Event::character(U'n'));
    run();
    EXPECT_EQ(app.activeFormName(), "Test");
    EXPECT_EQ(box(1).text(), "9");

    terminal.pushKey(escape);
    terminal.push(ui::Event::character(U'y'));
    run();
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_FLOAT_EQ(data.desiccationLimit, 7);
}

// Yes would throw the edits away: Enter pressed once too often answers No.
TEST_F(EntryFormTest, EnterAloneKeepsTheFormAndItsEdits) {
    show("Test");
    terminal.pushText("9");
    terminal.pushKey(escape);
    terminal.pushKey(enter);
    run();
    EXPECT_NE(boxTitled("ERROR!!").find(exitAnywayQuestion), std::string::npos);
    EXPECT_EQ(app.activeFormName(), "Test");
    EXPECT_EQ(box(1).text(), "9");
}

// Both boxes are valid here, so Main Menu stores them without a question; only the menu it returns
// to depends on restartMode.
TEST_F(EntryFormTest, MainMenuReturnsToTheRestartMenuInRestartWork) {
    data.restartMode = 1;
    show("Test");
    terminal.pushText("1");
    terminal.pushKey(ui::key::tab);
    terminal.pushText("3");
    terminal.pushKey(escape);
    run();
    EXPECT_EQ(app.activeFormName(), formName::restartMenu);
    EXPECT_EQ(data.fillMaterialCount, 3);
}

}  // namespace
}  // namespace korvast
