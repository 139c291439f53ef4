/*
 * Checks how a list box, options, buttons and a label answer keys, clicks, double clicks and the
 * wheel. The fixture opens a form whose list holds more entries than it has rows, and its handlers
 * record list clicks and presses of the default button. Tests turn a control's position into a
 * screen cell with cellOf(), dispatch a mouse event there, and compare the selection, the scroll
 * position, the focus and those records. Selection and scrolling are checked apart, since one can
 * change without the other.
 */
#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace korvast::ui {
namespace {

class ListsAndMouse : public testing::FormTest, public ::testing::Test {
protected:
    void SetUp() override {
        form = &open([this](Form& f) {
            auto& list = f.add<ListBox>("List1", 0, 0, 4, 20);
            // Ten entries in four rows make the list scroll; its last possible top index is 10 - 4
            // = 6.
            for (int i = 0; i < 10; ++i) list.addItem("Site " + std::to_string(i));
            list.onClick([this, &list] { clicks.push_back(list.listIndex()); });
            auto& text = f.add<TextBox>("Text1", 0, 25, 1, 10);
            text.setText("abcdef");
            auto& option = f.addElement<OptionButton>("Option1", 0, 6, 0, 1, 20);
            option.setCaption("First");
            f.addElement<OptionButton>("Option1", 1, 7, 0, 1, 20).setCaption("Second");
            f.add<Label>("Label1", 9, 0, 1, 20).setCaption("Just text");
            auto& go = f.add<CommandButton>("Command1", 11, 0, 3, 12);
            go.onClick([this] { ++defaults; });
            f.setDefaultButton(&go);
        });
        list = &form->control<ListBox>("List1");
    }
    // Mouse events carry screen cells, while controls are placed in form coordinates. The row and
    // column given here count from the control's own top left cell.
    Point cellOf(const Control& c, int row = 0, int col = 0) const {
        const Rect r = c.screenRect();
        return Point{r.top + row, r.left + col};
    }
    void send(const Event& e) { app.dispatch(e); }

    Form* form = nullptr;
    ListBox* list = nullptr;
    std::vector<int> clicks;
    int defaults = 0;
};

TEST_F(ListsAndMouse, ListKeysMoveTheSelectionRaisingClickForEachMove) {
    list->setFocus();
    EXPECT_EQ(list->listIndex(), -1);
    for (int code :
         {key::down, key::down, key::up, key::end, key::pageUp, key::home, key::pageDown, key::up}) {
        send(Event::keyCode(code));
    }
    // The page is the visible rows less one.
    EXPECT_EQ(clicks, (std::vector<int>{0, 1, 0, 9, 6, 0, 3, 2}));
    send(Event::keyCode(key::home));  // no move, no Click
    send(Event::keyCode(key::home));
    EXPECT_EQ(clicks.back(), 0);
    // The first Home moves from 2 to 0 and adds a ninth click to the eight above. The second stays
    // at 0 and adds none.
    EXPECT_EQ(clicks.size(), 9u);
}

TEST_F(ListsAndMouse, SelectingByKeysScrollsTheListToKeepItShown) {
    list->setFocus();
    send(Event::keyCode(key::end));
    EXPECT_EQ(list->topIndex(), 6);
    app.redraw();
    EXPECT_TRUE(backend.screen().find("Site 9").has_value());
    EXPECT_FALSE(backend.screen().find("Site 5").has_value());
}

TEST_F(ListsAndMouse, ALetterMovesToTheNextEntryStartingWithIt) {
    list->clear();
    for (const char* site : {"Vicksburg", "Mobile", "Memphis", "vicinity"}) list->addItem(site);
    list->setFocus();
    send(Event::character(U'm'));
    send(Event::character(U'M'));
    send(Event::character(U'v'));
    send(Event::character(U'v'));
    // The search starts after the current entry, ignores case and wraps: m finds Mobile, M goes on
    // to Memphis, v finds vicinity, and the next v comes round to Vicksburg.
    EXPECT_EQ(clicks, (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(ListsAndMouse, ClickSelectsAListEntryAndFocusesTheList) {
    const Point at = cellOf(*list, 2, 3);
    send(Event::click(at.row, at.col));
    EXPECT_EQ(form->focused(), list);
    EXPECT_EQ(list->listIndex(), 2);
    send(Event::click(at.row, at.col));  // a click always raises Click
    EXPECT_EQ(clicks, (std::vector<int>{2, 2}));
    // With a single entry left, the list's fourth row is blank, and a click there must leave
    // nothing selected.
    const Point belowEntries = cellOf(*list, 3, 3);
    list->clear();
    list->addItem("only");
    send(Event::click(belowEntries.row, belowEntries.col));
    EXPECT_EQ(list->listIndex(), -1);
}

TEST_F(ListsAndMouse, DoubleClickOnAnEntryClicksThenPressesTheDefaultButton) {
    const Point at = cellOf(*list, 1, 0);
    send(Event::click(at.row, at.col));
    send(Event::doubleClick(at.row, at.col));
    EXPECT_EQ(list->listIndex(), 1);
    EXPECT_EQ(defaults, 1);
    int own = 0;
    list->onDoubleClick([&own] { ++own; });
    send(Event::doubleClick(at.row, at.col));
    EXPECT_EQ(own, 1);
    EXPECT_EQ(defaults, 1);  // a handler of its own replaces the default button
}

TEST_F(ListsAndMouse, ADoubleClickWhoseClickLeftTheFormPressesNothingThere) {
    list->onClick([this] { app.unload("Test"); });
    const Point at = cellOf(*list, 1, 0);
    // The handler destroys the form during the dispatch, so the form and list pointers must not be
    // used afterwards. The checks ask only the app and the fixture's counter.
    send(Event::doubleClick(at.row, at.col));  // its click selects, and unloads the form
    EXPECT_FALSE(app.isLoaded("Test"));
    EXPECT_EQ(defaults, 0);
}

TEST_F(ListsAndMouse, WheelAndScrollBarScrollWithoutSelecting) {
    const Point at = cellOf(*list, 1, 1);
    send(Event::wheel(at.row, at.col, false));
    // One wheel step moves three rows.
    EXPECT_EQ(list->topIndex(), 3);
    send(Event::wheel(at.row, at.col, true));
    EXPECT_EQ(list->topIndex(), 0);
    // The list is 20 wide and 4 high, so this is its bottom right cell, the end of the scroll bar.
    // A click there scrolls by a single row.
    const Point barBottom = cellOf(*list, 3, 19);
    send(Event::click(barBottom.row, barBottom.col));
    EXPECT_EQ(list->topIndex(), 1);
    EXPECT_EQ(list->listIndex(), -1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ListsAndMouse, ClickSelectsAnOptionAndPressesAButton) {
    auto& second = form->element<OptionButton>("Option1", 1);
    const Point option = cellOf(second, 0, 6);
    send(Event::click(option.row, option.col));
    EXPECT_TRUE(second.value());
    EXPECT_EQ(form->focused(), &second);
    // Row 1 of the three is the button's middle row.
    const Point button = cellOf(form->control<CommandButton>("Command1"), 1, 5);
    send(Event::click(button.row, button.col));
    EXPECT_EQ(defaults, 1);
}

TEST_F(ListsAndMouse, ClicksOnLabelsDisabledControlsAndOutsideTheFormDoNothing) {
    auto& text = form->control<TextBox>("Text1");
    text.setFocus();
    const Point label = cellOf(form->control<Label>("Label1"), 0, 2);
    send(Event::click(label.row, label.col));
    // A label does not take the focus, so the box keeps it.
    EXPECT_EQ(form->focused(), &text);
    auto& go = form->control<CommandButton>("Command1");
    go.setEnabled(false);
    const Point button = cellOf(go, 1, 5);
    send(Event::click(button.row, button.col));
    send(Event::click(0, 0));  // the desktop
    EXPECT_EQ(defaults, 0);
    EXPECT_EQ(form->focused(), &text);
}

TEST_F(ListsAndMouse, EnterInAListPressesTheDefaultButton) {
    list->setFocus();
    send(Event::keyCode(key::down));
    send(Event::keyCode(key::enter));
    EXPECT_EQ(defaults, 1);
}

}  // namespace
}  // namespace korvast::ui
