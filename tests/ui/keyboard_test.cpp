/*
 * Drives forms by key events and checks where the focus goes, which handlers run and which option
 * is selected. The Keyboard fixture opens one form whose handlers append to vectors in the
 * fixture, and its tests dispatch events straight to the app, then compare those vectors and the
 * focused control's name. The later tests build their own app on a headless backend, register a
 * form factory and show the form; where they need keys, they queue them before calling run().
 * Controls are compared as text, through nameOf() and names(), so that a failed order can be read
 * in the test output.
 */
#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace korvast::ui {
namespace {

// A negative index marks a control that is not an array element and gives the bare name. An
// element gets its index added, as in "Option1(2)". Null gives "none", so a form without focus can
// still be compared.
std::string nameOf(const Control* control) {
    if (control == nullptr) return "none";
    return control->index() < 0 ? control->name()
                                : control->name() + "(" + std::to_string(control->index()) + ")";
}

std::vector<std::string> names(const std::vector<Control*>& controls) {
    std::vector<std::string> out;
    for (const Control* c : controls) out.push_back(nameOf(c));
    return out;
}

// Options in a frame at the top, two boxes on one row (added right one
// first), a list, and two buttons below.
class Keyboard : public testing::FormTest, public ::testing::Test {
protected:
    void SetUp() override {
        // The form pointer is set only when open() returns, so the setup lambda has to work
        // through f. The handlers capture this and write to the fixture's vectors.
        form = &open([this](Form& f) {
            auto& frame = f.add<Frame>("Frame1", 0, 2, 4, 40);
            for (int i = 0; i < 3; ++i) {
                // The parent frame is the last argument. Option i sits at row i within it, and its
                // handler keeps its own copy of i to report which element was clicked.
                auto& option = f.addElement<OptionButton>("Option1", i, i, 1, 1, 30, &frame);
                option.setCaption(i == 0 ? "&First" : i == 1 ? "&Second" : "Third");
                option.onClick([this, i] { clicks.push_back("Option1(" + std::to_string(i) + ")"); });
            }
            f.add<TextBox>("Text2", 5, 30, 1, 10);
            auto& text1 = f.add<TextBox>("Text1", 5, 2, 1, 10);
            // Recording what reaches this box lets the tests prove that Tab, Enter and Escape are
            // taken before the control sees them.
            text1.onKeyDown([this](const Event& key) { keyDowns.push_back(key.code); });
            text1.onKeyUp([this](const Event& key) { keyUps.push_back(key.code); });
            f.add<ListBox>("List1", 7, 2, 3, 20);
            auto& go = f.add<CommandButton>("Command1", 11, 2, 3, 12);
            go.setCaption("&Continue");
            go.onClick([this] { clicks.push_back("Command1"); });
            auto& cancel = f.add<CommandButton>("Command2", 11, 20, 3, 12);
            // The mark is before a capital in the middle of the word, so the Alt+letter test
            // covers both a mark that is not the first letter and a difference in case.
            cancel.setCaption("Cance&L");
            cancel.onClick([this] { clicks.push_back("Command2"); });
            f.setDefaultButton(&go);
            f.setCancelButton(&cancel);
        });
    }

    // Goes past the backend's queue: the event is handled before the call returns, so a test can
    // check the result at once.
    void press(const Event& e) { app.dispatch(e); }
    std::string focus() const { return nameOf(form->focused()); }

    Form* form = nullptr;
    std::vector<std::string> clicks;
    std::vector<int> keyDowns;
    std::vector<int> keyUps;
};

// Three options give one entry, the first, as none is selected. Text1 and Text2 share row 5 and
// are ordered by column, 2 before 30, although Text2 was added first.
TEST_F(Keyboard, DefaultOrderIsDataControlsInScreenOrderThenButtons) {
    EXPECT_EQ(names(form->tabOrder()),
              (std::vector<std::string>{"Option1(0)", "Text1", "Text2", "List1", "Command1", "Command2"}));
    EXPECT_EQ(focus(), "Option1(0)");  // first stop has the focus on opening
}

TEST_F(Keyboard, TabAndShiftTabWalkTheOrderAndWrap) {
    std::vector<std::string> forward;
    // There are six stops, so the sixth Tab wraps back to the option that had the focus at the
    // start.
    for (int i = 0; i < 6; ++i) {
        press(Event::keyCode(key::tab));
        forward.push_back(focus());
    }
    EXPECT_EQ(forward,
              (std::vector<std::string>{"Text1", "Text2", "List1", "Command1", "Command2", "Option1(0)"}));
    // The second argument is Shift. Going back from the first stop wraps to the last one.
    press(Event::keyCode(key::tab, true));
    EXPECT_EQ(focus(), "Command2");
    press(Event::keyCode(key::tab, true));
    EXPECT_EQ(focus(), "Command1");
    EXPECT_TRUE(keyDowns.empty());  // Tab never reached the box's handlers
}

TEST_F(Keyboard, OptionGroupIsOneStopEnteredAtItsSelectedButton) {
    form->element<OptionButton>("Option1", 2).setValue(true);
    // Command2 is the last stop, so the next Tab wraps to the group. It lands on element 2 because
    // that one is selected, not on element 0.
    form->control<CommandButton>("Command2").setFocus();
    press(Event::keyCode(key::tab));
    EXPECT_EQ(focus(), "Option1(2)");
    press(Event::keyCode(key::tab));
    EXPECT_EQ(focus(), "Text1");  // not the other options
    press(Event::keyCode(key::tab, true));
    EXPECT_EQ(focus(), "Option1(2)");
}

TEST_F(Keyboard, DisabledAndHiddenControlsAreSkipped) {
    form->control<TextBox>("Text1").setEnabled(false);
    form->control<ListBox>("List1").setVisible(false);
    // No option is selected, so the group is entered at its first usable element; with 0 disabled
    // that is 1.
    form->element<OptionButton>("Option1", 0).setEnabled(false);
    EXPECT_EQ(names(form->tabOrder()),
              (std::vector<std::string>{"Option1(1)", "Text2", "Command1", "Command2"}));
    form->control<Frame>("Frame1").setEnabled(false);  // disables what it holds
    EXPECT_EQ(names(form->tabOrder()), (std::vector<std::string>{"Text2", "Command1", "Command2"}));
}

TEST_F(Keyboard, FocusLeavesAControlThatBecomesUnusable) {
    form->control<TextBox>("Text1").setFocus();
    form->control<TextBox>("Text1").setVisible(false);
    press(Event::keyCode(key::tab));
    // Pins only that the focus has left the hidden box, not which control receives it.
    EXPECT_NE(focus(), "Text1");
}

// Indexes 0 and 1 put Command2 and Text2 in front, even though one is a button. The controls
// without an index follow in their default order.
TEST_F(Keyboard, ExplicitTabIndexComesFirst) {
    form->control<CommandButton>("Command2").setTabIndex(0);
    form->control<TextBox>("Text2").setTabIndex(1);
    EXPECT_EQ(names(form->tabOrder()),
              (std::vector<std::string>{"Command2", "Text2", "Option1(0)", "Text1", "List1", "Command1"}));
}

TEST_F(Keyboard, EnterPressesTheDefaultButtonUnlessAButtonHasTheFocus) {
    form->control<TextBox>("Text1").setFocus();
    press(Event::keyCode(key::enter));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Command1"}));
    // With the focus on a button, Enter presses that one, so the second click is Command2 rather
    // than the default Command1.
    form->control<CommandButton>("Command2").setFocus();
    press(Event::keyCode(key::enter));
    EXPECT_EQ(clicks.back(), "Command2");
    EXPECT_TRUE(keyDowns.empty());
}

TEST_F(Keyboard, EscapePressesTheCancelButtonWithoutReachingTheTextBox) {
    form->control<TextBox>("Text1").setFocus();
    press(Event::keyCode(key::escape));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Command2"}));
    EXPECT_TRUE(keyDowns.empty());
    // Key up is checked as well as key down: a box that saw just the release would still have
    // noticed the key.
    EXPECT_TRUE(keyUps.empty());
}

TEST_F(Keyboard, DisabledDefaultButtonIsNotPressed) {
    form->control<CommandButton>("Command1").setEnabled(false);
    // The focus is on an option here, so Enter looks for the default button. Finding it disabled,
    // it does not fall back to Command2.
    press(Event::keyCode(key::enter));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Keyboard, SpacePressesTheFocusedButtonAndSelectsTheFocusedOption) {
    form->control<CommandButton>("Command2").setFocus();
    press(Event::character(U' '));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Command2"}));
    form->element<OptionButton>("Option1", 0).setFocus();
    press(Event::character(U' '));
    EXPECT_TRUE(form->element<OptionButton>("Option1", 0).value());
    EXPECT_EQ(clicks.back(), "Option1(0)");
}

TEST_F(Keyboard, AltLetterPressesTheMarkedButtonInAnyCase) {
    form->control<TextBox>("Text1").setFocus();
    press(Event::altKey(U'c'));
    press(Event::altKey(U'l'));
    press(Event::altKey(U'L'));
    // Both l and L press Command2, whose caption marks a capital L. The focus follows to the
    // pressed button, away from the box.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Command1", "Command2", "Command2"}));
    EXPECT_EQ(focus(), "Command2");
    EXPECT_EQ(form->control<TextBox>("Text1").text(), "");  // not typed
}

TEST_F(Keyboard, AltLetterSelectsAMarkedOptionAndUnmarkedLettersDoNothing) {
    press(Event::altKey(U's'));
    EXPECT_TRUE(form->element<OptionButton>("Option1", 1).value());
    EXPECT_EQ(focus(), "Option1(1)");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Option1(1)"}));
    // Only a letter after "&" counts. The first letter of a caption without a mark selects
    // nothing.
    press(Event::altKey(U't'));  // "Third" has no mark
    EXPECT_FALSE(form->element<OptionButton>("Option1", 2).value());
}

TEST_F(Keyboard, AcceleratorOfADisabledButtonDoesNothing) {
    form->control<CommandButton>("Command1").setEnabled(false);
    press(Event::altKey(U'c'));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Keyboard, ArrowsMoveTheSelectionWithinTheGroupRaisingClickAndWrap) {
    auto& first = form->element<OptionButton>("Option1", 0);
    // Setting the value from code raises no Click: the list checked at the end starts with the
    // first arrow key.
    first.setValue(true);
    first.setFocus();
    press(Event::keyCode(key::down));
    EXPECT_EQ(focus(), "Option1(1)");
    EXPECT_TRUE(form->element<OptionButton>("Option1", 1).value());
    EXPECT_FALSE(first.value());
    press(Event::keyCode(key::right));
    press(Event::keyCode(key::down));  // wraps to the first
    EXPECT_EQ(focus(), "Option1(0)");
    press(Event::keyCode(key::up));
    press(Event::keyCode(key::left));
    // From element 0: Down gives 1, Right gives 2, Down wraps to 0, Up wraps back to 2 and Left
    // gives 1. Right acts like Down, and Left like Up.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Option1(1)", "Option1(2)", "Option1(0)", "Option1(2)",
                                                "Option1(1)"}));
}

TEST_F(Keyboard, ArrowsSkipADisabledOption) {
    form->element<OptionButton>("Option1", 1).setEnabled(false);
    form->element<OptionButton>("Option1", 0).setFocus();
    press(Event::keyCode(key::down));
    EXPECT_EQ(focus(), "Option1(2)");
}

// Selecting a button clears the others of its group alone, so the test selects one button in each
// of four groups, then a second one in three of them, and looks at what was cleared.
TEST(OptionGroups, FrameOrControlArrayOrTheFormFormTheGroup) {
    HeadlessBackend backend;
    App app(backend);
    app.registerForm("F", [] {
        auto f = std::make_unique<Form>("F", 0, 0, 20, 60);
        auto& frame1 = f->add<Frame>("Frame1", 0, 0, 5, 30);
        auto& frame2 = f->add<Frame>("Frame2", 6, 0, 5, 30);
        // The same array name in two frames: two groups.
        f->addElement<OptionButton>("Option1", 0, 0, 1, 1, 20, &frame1);
        f->addElement<OptionButton>("Option1", 1, 1, 1, 1, 20, &frame1);
        f->addElement<OptionButton>("Option2", 0, 0, 1, 1, 20, &frame2);
        f->addElement<OptionButton>("Option2", 1, 1, 1, 1, 20, &frame2);
        // On the form: one group per array; loose buttons form one group.
        f->addElement<OptionButton>("Option3", 0, 12, 1, 1, 20);
        f->addElement<OptionButton>("Option3", 1, 13, 1, 1, 20);
        f->add<OptionButton>("Loose1", 14, 1, 1, 20);
        f->add<OptionButton>("Loose2", 15, 1, 1, 20);
        return f;
    });
    Form& f = app.show("F");
    auto& a0 = f.element<OptionButton>("Option1", 0);
    auto& a1 = f.element<OptionButton>("Option1", 1);
    auto& b0 = f.element<OptionButton>("Option2", 0);
    auto& c0 = f.element<OptionButton>("Option3", 0);
    auto& c1 = f.element<OptionButton>("Option3", 1);
    auto& loose1 = f.control<OptionButton>("Loose1");
    auto& loose2 = f.control<OptionButton>("Loose2");
    a0.setValue(true);
    b0.setValue(true);
    c0.setValue(true);
    loose1.setValue(true);
    // These three replace a0, c0 and loose1 within their own groups. Nothing more is selected in
    // the second frame, so b0 must keep its value.
    a1.setValue(true);
    c1.setValue(true);
    loose2.setValue(true);
    EXPECT_FALSE(a0.value());
    EXPECT_TRUE(b0.value());
    EXPECT_FALSE(c0.value());
    EXPECT_FALSE(loose1.value());
    EXPECT_EQ(a0.group().size(), 2u);
    // The arrays and loose buttons on the form share one parent, yet each of these groups has two
    // members, not four.
    EXPECT_EQ(c0.group().size(), 2u);
    EXPECT_EQ(loose1.group().size(), 2u);
    // Each group is a single stop at its selected button, and the stops run down the screen from
    // row 0 to row 15.
    EXPECT_EQ(names(f.tabOrder()),
              (std::vector<std::string>{"Option1(1)", "Option2(0)", "Option3(1)", "Loose2"}));
}

TEST(FormFocus, LoadMaySetTheFocusAndABoxFocusedOnOpeningHasItsTextSelected) {
    HeadlessBackend backend;
    App app(backend);
    app.registerForm("F", [] {
        auto f = std::make_unique<Form>("F", 0, 0, 20, 60);
        f->add<TextBox>("Text1", 1, 1, 1, 10);
        f->add<TextBox>("Text2", 3, 1, 1, 10);
        // The load handler needs a plain pointer because f is handed over on return. The form
        // itself stays at the same address when its unique_ptr moves.
        Form* self = f.get();
        f->onLoad([self] {
            self->control<TextBox>("Text2").setText("123");
            self->control<TextBox>("Text2").setFocus();
        });
        return f;
    });
    Form& f = app.show("F");
    EXPECT_EQ(f.focused(), &f.control<TextBox>("Text2"));
    // All three characters of "123" are selected although the text was set by the load handler and
    // not typed.
    EXPECT_EQ(f.control<TextBox>("Text2").selLength(), 3);
    // Typing replaces the selection, so the result is "9" and not "1239". The key has to be queued
    // before run() starts.
    backend.pushText("9");
    app.run();
    EXPECT_EQ(f.control<TextBox>("Text2").text(), "9");
}

TEST(FormFocus, ElementsCreatedAtLoadFollowTheirExplicitTabOrder) {
    HeadlessBackend backend;
    App app(backend);
    app.registerForm("Grid", [] {
        auto f = std::make_unique<Form>("Grid", 0, 0, 25, 80);
        f->addElement<TextBox>("Text1", 0, 4, 4, 1, 11);
        f->addElement<TextBox>("Text2", 0, 4, 15, 1, 11);
        Form* self = f.get();
        f->onLoad([self] {
            for (int i = 1; i < 3; ++i) {
                // No size is passed: it comes from element 0, which therefore has to exist before
                // the load handler runs.
                self->addElement<TextBox>("Text1", i, 4 + i, 4);
                self->addElement<TextBox>("Text2", i, 4 + i, 15);
            }
            // Across each row, then down.
            for (int i = 0; i < 3; ++i) {
                // Row i gets the indexes 2i and 2i + 1, so row 1 holds 2 and 3 and the order goes
                // left to right before moving down.
                self->element<TextBox>("Text1", i).setTabIndex(2 * i);
                self->element<TextBox>("Text2", i).setTabIndex(2 * i + 1);
            }
        });
        return f;
    });
    Form& f = app.show("Grid");
    EXPECT_EQ(names(f.tabOrder()), (std::vector<std::string>{"Text1(0)", "Text2(0)", "Text1(1)", "Text2(1)",
                                                             "Text1(2)", "Text2(2)"}));
    EXPECT_EQ(f.element<TextBox>("Text1", 2).width(), 11);  // size taken from element 0
    // Element 2 was placed at row 4 + 2 = 6, column 4. On a form at 0, 0 that is screen cell 7, 5,
    // one further each way.
    EXPECT_EQ(f.element<TextBox>("Text1", 2).screenRect(), (Rect{7, 5, 1, 11}));
    // An index in use cannot be added again. Looking up a missing index, or an existing element as
    // another control type, fails with the same exception.
    EXPECT_THROW(f.addElement<TextBox>("Text1", 2, 9, 4), std::invalid_argument);
    EXPECT_THROW(f.element<TextBox>("Text1", 5), std::out_of_range);
    EXPECT_THROW(f.element<ListBox>("Text1", 0), std::out_of_range);
}

TEST(FormFocus, LostFocusIsRaisedWhenTheFocusMovesAway) {
    HeadlessBackend backend;
    App app(backend);
    int lost = 0;
    app.registerForm("F", [&lost] {
        auto f = std::make_unique<Form>("F", 0, 0, 20, 60);
        f->add<ListBox>("List1", 1, 1, 3, 10).onLostFocus([&lost] { ++lost; });
        f->add<CommandButton>("Command1", 6, 1, 1, 10);
        return f;
    });
    app.show("F");
    backend.pushKey(key::tab);
    backend.pushKey(key::tab);
    app.run();
    // The first Tab leaves the list for the button and the second returns to it, so the focus is
    // lost once, not twice.
    EXPECT_EQ(lost, 1);
}

}  // namespace
}  // namespace korvast::ui
