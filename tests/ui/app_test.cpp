/*
 * Drives the application object with queued events and checks what it does with forms and modal
 * boxes, reading results from its state and from the last screen presented. Events wait in one
 * queue that the main loop and any open box both read, so they must be queued in the order in
 * which they will be needed, and before a call that blocks on them. When the queue runs dry the
 * main loop returns, but a waiting box throws InputExhausted. The number of events left over shows
 * exactly where a loop stopped.
 */
#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace korvast::ui {
namespace {

class FormLifecycle : public testing::FormTest, public ::testing::Test {
protected:
    void SetUp() override {
        // The factory runs later, when the form is shown, so name is captured by value; a
        // reference to the loop variable would dangle by then.
        for (const char* name : {"First", "Second"}) {
            define(name, [this, name](Form& f) {
                f.setCaption(name);
                auto& next = f.add<CommandButton>("Command1", 1, 1, 1, 12);
                next.setCaption("&Next");
                // Enter presses this button, which is how the tests below start a click handler
                // from the keyboard.
                f.setDefaultButton(&next);
                f.onLoad([this, name] { ++loads[name]; });
            });
        }
    }
    // Counts Load runs by form name. Looking up a name not seen before gives 0, which the tests
    // rely on before a first load.
    std::map<std::string, int> loads;
};

TEST_F(FormLifecycle, ShowLoadsOnceAndMakesTheFormActive) {
    app.show("First");
    app.show("First");
    EXPECT_EQ(loads["First"], 1);
    EXPECT_TRUE(app.isLoaded("First"));
    EXPECT_EQ(app.activeFormName(), "First");
    app.show("Second");
    EXPECT_EQ(app.activeFormName(), "Second");
    app.show("First");  // loaded: brought to the top, not reloaded
    EXPECT_EQ(app.activeFormName(), "First");
    EXPECT_EQ(loads["First"], 1);
}

TEST_F(FormLifecycle, ShowHandsTheFormItsArgumentsBeforeLoad) {
    std::vector<int> loadsWhenPrepared;
    // Runs on each show, and on the first one before Load, so the recorded counts are 0 and then
    // 1. The form can already be found by its name at that point.
    auto prepare = [&](Form& form) {
        EXPECT_EQ(&form, app.form("First"));
        loadsWhenPrepared.push_back(loads["First"]);
    };
    app.show("First", prepare);
    app.show("Second");
    app.show("First", prepare);  // loaded: the arguments still reach it, Load does not run again
    EXPECT_EQ(loadsWhenPrepared, (std::vector<int>{0, 1}));
    EXPECT_EQ(loads["First"], 1);
    EXPECT_EQ(app.activeFormName(), "First");
}

TEST_F(FormLifecycle, UnloadThenShowLoadsAfresh) {
    Form* before = &app.show("First");
    before->setCaption("changed");
    // After this the name finds no form, so the pointer taken above must not be used again.
    app.unload("First");
    EXPECT_FALSE(app.isLoaded("First"));
    EXPECT_EQ(app.form("First"), nullptr);
    Form& after = app.show("First");
    EXPECT_EQ(loads["First"], 2);
    EXPECT_EQ(after.caption(), "First");  // a new instance from the factory
}

TEST_F(FormLifecycle, HidingAndShowingAgainKeepsTheFormLoaded) {
    app.show("First");
    app.show("Second");
    app.hide("First");
    EXPECT_FALSE(app.form("First")->visible());
    // Making a hidden form visible also brings it to the top, but does not run Load again.
    app.setVisible("First", true);
    EXPECT_TRUE(app.form("First")->visible());
    EXPECT_EQ(app.activeFormName(), "First");
    EXPECT_EQ(loads["First"], 1);
}

TEST_F(FormLifecycle, HidingTheActiveFormActivatesTheOneBelow) {
    app.show("First");
    app.show("Second");
    app.hide("Second");
    EXPECT_EQ(app.activeFormName(), "First");
    app.hide("First");
    EXPECT_EQ(app.activeForm(), nullptr);
    app.redraw();
    // Both forms have a button reading "Next", so its absence shows that neither is drawn.
    EXPECT_FALSE(backend.screen().find("Next").has_value());
}

TEST_F(FormLifecycle, AFormUnloadsItselfAndShowsTheNextFromItsOwnHandler) {
    Form& first = app.show("First");
    int handlerRanToTheEnd = 0;
    // The handler belongs to the form it unloads. Destroying that form at once would free the
    // running handler and leave first dangling, so destruction has to wait until the event is
    // finished. The counter shows that the last statement was reached.
    first.control<CommandButton>("Command1").onClick([this, &first, &handlerRanToTheEnd] {
        app.unload("First");
        app.show("Second");
        // The form is still alive until the event is done.
        first.setCaption("still here");
        ++handlerRanToTheEnd;
    });
    backend.pushKey(key::enter);
    run();
    EXPECT_EQ(handlerRanToTheEnd, 1);
    EXPECT_FALSE(app.isLoaded("First"));
    EXPECT_EQ(app.activeFormName(), "Second");
    EXPECT_TRUE(backend.screen().find(" Second ").has_value());
}

TEST_F(FormLifecycle, AFormShowsItselfAgainAfterUnloadingAndLoadRunsAgain) {
    // Showing the name again within the same event must build a new form rather than revive the
    // one being unloaded, hence the second Load.
    app.show("First").control<CommandButton>("Command1").onClick([this] {
        app.unload("First");
        app.show("First");
    });
    backend.pushKey(key::enter);
    run();
    EXPECT_EQ(loads["First"], 2);
    EXPECT_EQ(app.activeFormName(), "First");
}

TEST_F(FormLifecycle, ShowingAnUnregisteredFormThrows) {
    EXPECT_THROW(app.show("Nowhere"), std::out_of_range);
}

TEST_F(FormLifecycle, ActiveFormIsDrawnOverTheOthersOnTheDesktop) {
    app.show("First");
    app.show("Second");
    app.redraw();
    const Screen& s = backend.screen();
    EXPECT_TRUE(s.find(" Second ").has_value());
    EXPECT_FALSE(s.find(" First ").has_value());  // same place, covered
    // The forms leave the corner cell uncovered, so the desktop shows there.
    EXPECT_EQ(s.roleAt(0, 0), Role::desktop);
}

TEST_F(FormLifecycle, QuitEndsTheLoopLeavingTheRestOfTheInput) {
    app.show("First").control<CommandButton>("Command1").onClick([this] { app.quit(); });
    backend.pushKey(key::enter);
    // Queues one event for each character. Enter is used up by the click that quits, and these
    // three stay unread.
    backend.pushText("xyz");
    run();
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(backend.pendingEvents(), 3u);
}

TEST_F(FormLifecycle, TerminationSignalEndsTheLoop) {
    app.show("First");
    // The signal number is kept for the caller, and the Enter queued after it is never read.
    backend.push(Event::terminate(15));
    backend.pushKey(key::enter);
    run();
    EXPECT_EQ(app.terminationSignal(), 15);
    EXPECT_EQ(backend.pendingEvents(), 1u);
}

// Ctrl+C and Ctrl+\ reach the interrupt handler, not the focused box, also
// from inside a modal box; one arriving while the handler runs is dropped.
TEST_F(FormLifecycle, InterruptKeysGoToTheInterruptHandler) {
    int interrupts = 0;
    app.onInterrupt([this, &interrupts] {
        ++interrupts;
        // Only the second interrupt asks a question. It comes from the last event queued, so the
        // question reads the two events pushed here: Ctrl+C is dropped because this handler is
        // still running, and n closes the box. The count therefore stays at 2.
        if (interrupts == 2) {
            backend.push(Event::ctrlKey(U'c'));  // while the question of this handler is open
            backend.push(Event::character(U'n'));
            app.messageBox("Quit?", MessageButtons::yesNo);
        }
    });
    define("Box", [](Form& f) { f.add<TextBox>("Text1", 1, 1, 1, 20); });
    app.show("Box");
    backend.push(Event::ctrlKey(U'c'));
    backend.pushText("x");
    backend.push(Event::ctrlKey(U'\\'));
    run();
    EXPECT_EQ(interrupts, 2);
    // Just the plain character was typed; neither control key left anything in the box.
    EXPECT_EQ(app.activeForm()->control<TextBox>("Text1").text(), "x");

    // The third interrupt arrives while the message box is waiting. The handler counts it without
    // opening a box of its own, and Enter then closes the message.
    backend.push(Event::ctrlKey(U'c'));
    backend.pushKey(key::enter);
    app.messageBox("An error", MessageButtons::ok);
    EXPECT_EQ(interrupts, 3);
}

// ---------------------------------------------------------------- modal boxes

class ModalBoxes : public testing::FormTest, public ::testing::Test {};

struct AnswerCase {
    std::vector<Event> keys;
    MessageResult expected;
};

// GoogleTest finds this through the argument's namespace when it prints a parameter, so it must
// stay in the same namespace as AnswerCase.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.keys.size() << " keys"; }

// ModalBoxes already derives from Test, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base.
class YesNoAnswers : public ModalBoxes, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(YesNoAnswers, KeysAnswerTheQuestion) {
    for (const Event& e : GetParam().keys) backend.push(e);
    EXPECT_EQ(app.messageBox("Are you sure you want to quit?.\r(Did you save your data?)",
                             MessageButtons::yesNo, "ERROR!!"),
              GetParam().expected);
    // No key is left over, so the answer came from the last key of the case and not from an
    // earlier one.
    EXPECT_EQ(backend.pendingEvents(), 0u);
}

// Yes has the focus at first, so Enter gives yes, and Tab followed by Enter gives no. Letters work
// in either case and with or without Alt. The q matches no button and is ignored, after which the
// blank presses Yes.
INSTANTIATE_TEST_SUITE_P(
    Keys, YesNoAnswers,
    ::testing::Values(AnswerCase{{Event::keyCode(key::enter)}, MessageResult::yes},
                      AnswerCase{{Event::keyCode(key::escape)}, MessageResult::no},
                      AnswerCase{{Event::character(U'y')}, MessageResult::yes},
                      AnswerCase{{Event::character(U'N')}, MessageResult::no},
                      AnswerCase{{Event::altKey(U'n')}, MessageResult::no},
                      AnswerCase{{Event::keyCode(key::tab), Event::keyCode(key::enter)}, MessageResult::no},
                      AnswerCase{{Event::character(U'q'), Event::character(U' ')}, MessageResult::yes}));

TEST_F(ModalBoxes, OkBoxClosesOnEnterOrEscape) {
    // With a single button, Escape also returns ok, so callers never get a no from this kind of
    // box.
    for (int closing : {key::enter, key::escape}) {
        backend.pushKey(closing);
        EXPECT_EQ(app.messageBox("Incorrect File Name, please try again.\r", MessageButtons::ok, "ERROR!!"),
                  MessageResult::ok);
    }
}

TEST_F(ModalBoxes, TextLinesBreakAtCarriageReturn) {
    backend.pushKey(key::enter);
    (void)app.messageBox("first line\rsecond line", MessageButtons::ok, "ERROR!!");
    // The last screen presented is the box waiting for its answer.
    const Screen& s = backend.screen();
    const auto first = s.find("first line");
    const auto second = s.find("second line");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->row, first->row + 1);
    EXPECT_EQ(second->col, first->col);
    EXPECT_TRUE(s.find(" ERROR!! ").has_value());
    // The title is drawn with a blank on each side; the added 1 steps over the first blank to the
    // E.
    EXPECT_EQ(s.roleAt(s.find(" ERROR!! ")->row, s.find(" ERROR!! ")->col + 1), Role::messageTitle);
    EXPECT_TRUE(s.find("[  OK  ]").has_value());
}

TEST_F(ModalBoxes, UnprintableBytesAreShownEscapedAndNeverCutTheText) {
    backend.pushKey(key::enter);
    using namespace std::string_literals;
    // The s suffix builds the string with its full length. A plain literal would end at the zero
    // byte, and the test could not show that the text after it survives. The carriage return still
    // breaks the line, while the other control bytes and the lone 0xff must appear as backslash, x
    // and two hex digits.
    const std::string text = "Incorrect File Name, please try again.\rline 2: 'a\0b\x1b[2Jc\xff' ends"s;
    (void)app.messageBox(text, MessageButtons::ok, "ERR\aOR"s);
    const Screen& s = backend.screen();
    EXPECT_TRUE(s.find("Incorrect File Name, please try again.").has_value());
    EXPECT_TRUE(s.find("line 2: 'a\\x00b\\x1b[2Jc\\xff' ends").has_value()) << s.text();
    EXPECT_TRUE(s.find("ERR\\x07OR").has_value()) << s.text();
}

TEST_F(ModalBoxes, MessageBoxIsCentredAndSizedToItsText) {
    backend.pushKey(key::enter);
    const std::string text =
        "There is Data Incorrect or Missing in the Data File,\rplease go through it again.";
    (void)app.messageBox(text, MessageButtons::ok, "ERROR!!");
    const Screen& s = backend.screen();
    const auto line = s.find("There is Data Incorrect");
    ASSERT_TRUE(line);
    // Frame corners of the box: find them around the text.
    int left = line->col;
    while (left > 0 && s.charAt(line->row, left) != U'\u2551') --left;
    int right = line->col;
    while (right < 79 && s.charAt(line->row, right) != U'\u2551') ++right;
    // Counts both side borders: with 52 characters of text the walls stand at columns 12 and 67,
    // which makes 56.
    const int width = right - left + 1;
    EXPECT_EQ(width, 52 + 4);                     // longest line plus margins and border
    // Compares the free columns on the two sides of an 80-column screen. A difference of one is
    // accepted because an odd number of free columns cannot be halved.
    EXPECT_LE(std::abs(left - (79 - right)), 1);  // centred
    int top = line->row;
    while (top > 0 && s.charAt(top, left) != U'\u2554') --top;
    int bottom = line->row;
    while (bottom < 24 && s.charAt(bottom, left) != U'\u255A') ++bottom;
    EXPECT_LE(std::abs(top - (24 - bottom)), 1);
    EXPECT_EQ(s.roleAt(line->row, line->col), Role::label);
}

TEST_F(ModalBoxes, MouseClickOnAButtonAnswers) {
    // The first box is opened and answered only to learn where No is drawn. The last screen can
    // still be read after the box closes, and a second box with the same text takes the same
    // place, so the click lands on the button.
    backend.pushKey(key::enter);
    (void)app.messageBox("Quit?", MessageButtons::yesNo, "Q");
    const auto no = backend.screen().find("No");
    ASSERT_TRUE(no);
    backend.push(Event::click(no->row, no->col));
    EXPECT_EQ(app.messageBox("Quit?", MessageButtons::yesNo, "Q"), MessageResult::no);
}

TEST_F(ModalBoxes, AQuestionMayHaveNoAsItsDefault) {
    // Enter follows the default, here No. Tab moves on from No to Yes, and the letter y answers
    // yes whichever button has the focus.
    backend.pushKey(key::enter);
    EXPECT_EQ(app.messageBox("Replace it?", MessageButtons::yesNo, "Q", MessageResult::no),
              MessageResult::no);
    backend.pushKey(key::tab);  // on to Yes
    backend.pushKey(key::enter);
    EXPECT_EQ(app.messageBox("Replace it?", MessageButtons::yesNo, "Q", MessageResult::no),
              MessageResult::yes);
    backend.pushText("y");
    EXPECT_EQ(app.messageBox("Replace it?", MessageButtons::yesNo, "Q", MessageResult::no),
              MessageResult::yes);
}

TEST_F(ModalBoxes, TheLoopRunsItsHookAfterEachEvent) {
    std::vector<std::size_t> pendingAtHook;
    // Two characters are queued, so the hook sees 1 still waiting after the first and 0 after the
    // second. This proves that it runs once per event and after the event has been taken.
    app.setAfterEvent([&] { pendingAtHook.push_back(backend.pendingEvents()); });
    backend.pushText("ab");
    app.run();
    EXPECT_EQ(pendingAtHook, (std::vector<std::size_t>{1, 0}));
}

TEST_F(ModalBoxes, InputBoxReturnsTheTypedTextOrEmptyOnCancel) {
    backend.pushText("12");
    backend.pushKey(key::enter);
    EXPECT_EQ(
        app.inputBox("Please Enter the Material No. 1 that you want to erase.", "ENTER MATERIAL TO ERASE"),
        "12");
    // Escape discards the 12 already typed, so the result is empty rather than the partial entry.
    backend.pushText("12");
    backend.pushKey(key::escape);
    EXPECT_EQ(app.inputBox("prompt", "title"), "");
    backend.pushText("9");
    backend.pushKey(key::enter);
    EXPECT_EQ(app.inputBox("prompt", "title", "old"), "9");  // initial text selected, replaced
}

TEST_F(ModalBoxes, InputBoxWrapsALongPrompt) {
    backend.pushKey(key::enter);
    // Longer than the 80 columns of the screen. Finding both its start and its last words shows
    // that the text was wrapped and not cut off.
    const std::string prompt =
        "Please Enter the Compressible Foundation Material Identification Number for the Material No. 1 that "
        "you "
        "want to erase.";
    (void)app.inputBox(prompt, "ENTER MATERIAL TO ERASE");
    const Screen& s = backend.screen();
    EXPECT_TRUE(s.find("Please Enter the Compressible Foundation Material").has_value());
    EXPECT_TRUE(s.find("want to erase.").has_value());
    EXPECT_TRUE(s.find(" ENTER MATERIAL TO ERASE ").has_value());
}

TEST_F(ModalBoxes, ExhaustedInputInAModalBoxThrows) {
    // A box has no answer to return once the queue is empty, so it throws rather than wait for
    // ever. In the second check the letters are typed first, and the exception comes because
    // nothing confirms them.
    EXPECT_THROW(app.messageBox("nobody answers", MessageButtons::yesNo, "?"), InputExhausted);
    backend.pushText("abc");
    EXPECT_THROW(app.inputBox("nobody confirms", "?"), InputExhausted);
}

TEST_F(ModalBoxes, AHandlerAsksAndActsOnTheAnswer) {
    int quits = 0;
    open([this, &quits](Form& f) {
        auto& exit = f.add<CommandButton>("CmdExit", 1, 1, 1, 10);
        exit.setCaption("&Exit");
        // The click handler blocks inside the box, which takes its answer from the same queue as
        // the main loop. That is why the events below alternate between a key for the form and a
        // key for the box.
        exit.onClick([this, &quits] {
            if (app.messageBox("Are you sure?", MessageButtons::yesNo, "ERROR!!") == MessageResult::yes)
                ++quits;
        });
        f.setCancelButton(&exit);
    });
    backend.pushKey(key::escape);  // asks
    backend.pushText("n");         // No: stays
    backend.pushKey(key::escape);  // asks again
    backend.pushKey(key::enter);   // Yes
    run();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(backend.screen().find("Are you sure?").has_value());  // box gone after answering
}

TEST_F(ModalBoxes, TerminationWhileABoxWaitsAnswersNoAndEndsTheLoop) {
    // Starts as yes so that the final no can only have come from the box.
    MessageResult answer = MessageResult::yes;
    open([this, &answer](Form& f) {
        auto& exit = f.add<CommandButton>("CmdExit", 1, 1, 1, 10);
        exit.onClick([this, &answer] { answer = app.messageBox("Quit?", MessageButtons::yesNo, "Q"); });
        f.setDefaultButton(&exit);
    });
    backend.pushKey(key::enter);
    // Arrives while the box is open. It closes the box as a no and then stops the main loop too,
    // which leaves the last Enter unread.
    backend.push(Event::terminate(1));
    backend.pushKey(key::enter);
    run();
    EXPECT_EQ(answer, MessageResult::no);
    EXPECT_EQ(app.terminationSignal(), 1);
    EXPECT_EQ(backend.pendingEvents(), 1u);
}

}  // namespace
}  // namespace korvast::ui

namespace korvast::ui {
namespace {

// What a terminal one row short must keep in view: the focused control, or
// the open message box over everything.
TEST_F(ModalBoxes, TheFocusedControlOrTheOpenBoxIsWhatNeedsAttention) {
    Form& form = open(
        [](Form& f) {
            // The second argument is the row inside the form. The form starts at screen row 0 and
            // its frame takes that row, so rows 0 and 21 appear on the screen as 1 and 22.
            f.add<TextBox>("Top", 0, 1, 1, 10);
            f.add<TextBox>("Bottom", 21, 1, 1, 10);
        },
        Rect{0, 0, 25, 80});
    form.control<TextBox>("Bottom").setFocus();
    // The checks follow a redraw after each change of focus, as they look at the screen that was
    // drawn.
    app.redraw();
    EXPECT_EQ(app.screen().attention(), form.control<TextBox>("Bottom").screenRect());
    EXPECT_EQ(app.screen().attention().top, 22);
    form.control<TextBox>("Top").setFocus();
    app.redraw();
    EXPECT_EQ(app.screen().attention().top, 1);
    // With no answer queued the box stays open when the input runs out.
    EXPECT_THROW(app.messageBox("Saved.", MessageButtons::ok, "NOTE"), InputExhausted);
    const auto title = backend.screen().find(" NOTE ");
    ASSERT_TRUE(title);
    // The area now begins at the row of the box's title and is more than three rows high, so it
    // covers the box as a whole and not just its focused button.
    EXPECT_EQ(backend.screen().attention().top, title->row);
    EXPECT_GT(backend.screen().attention().height, 3);
}

}  // namespace
}  // namespace korvast::ui
