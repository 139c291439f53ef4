// What a form takes before its focused control, its footer line, and forms of
// the caller's run modally over the others.
#include <gtest/gtest.h>

#include <vector>

#include "ui/controls.h"
#include "ui_test_support.h"

namespace korvast::ui {
namespace {

class FormKeys : public testing::FormTest, public ::testing::Test {};

// F1 reaches the first handler, which returns true and so keeps it from the second, whose own F1
// branch does not run. F2 (f1 + 1) is refused by the first and taken by the second. Both return
// false for "ab", which lets it through to the box.
TEST_F(FormKeys, HandlersTakeKeysBeforeTheFocusedControlInTheOrderAdded) {
    std::vector<std::string> taken;
    Form& form = open([&taken](Form& f) {
        f.add<TextBox>("Text1", 1, 1, 1, 20);
        f.addKeyHandler([&taken](const Event& key) {
            if (!key.isKey(key::f1)) return false;
            taken.push_back("first F1");
            return true;
        });
        f.addKeyHandler([&taken](const Event& key) {
            if (!key.isKey(key::f1) && !key.isKey(key::f1 + 1)) return false;
            taken.push_back(key.isKey(key::f1) ? "second F1" : "second F2");
            return true;
        });
    });
    backend.pushKey(key::f1);
    backend.pushKey(key::f1 + 1);
    backend.pushText("ab");  // not taken: typed into the box
    run();
    EXPECT_EQ(taken, (std::vector<std::string>{"first F1", "second F2"}));
    EXPECT_EQ(form.control<TextBox>("Text1").text(), "ab");
}

TEST_F(FormKeys, TheFooterSitsCentredInTheBottomBorder) {
    Form& form = open([](Form& f) { f.setFooter("F1 Help"); }, Rect{2, 5, 6, 30});
    EXPECT_EQ(form.footer(), "F1 Help");
    app.redraw();
    // The border's last row is 2 + 6 - 1 = 7. With a blank on each side the text is 9 wide, so it
    // starts at 5 + (30 - 9) / 2 = 15.
    EXPECT_EQ(app.screen().find(" F1 Help "), (Point{7, 15}));
    EXPECT_EQ(app.screen().charAt(7, 5), glyph::doubleBottomLeft);
}

TEST_F(FormKeys, AModalFormOfTheCallersCoversTheFormsBeneathUntilDone) {
    Form& beneath = open([](Form& f) { f.add<TextBox>("Text1", 1, 1, 1, 20); });
    beneath.control<TextBox>("Text1").setText("kept");
    Form view("VIEW", 5, 10, 8, 40);
    bool done = false;
    int keysSeen = 0;
    // Returning true for each key keeps "xy" out of the box beneath. The count comes to 3: x, y
    // and Escape, which sets the flag that ends runModal.
    view.addKeyHandler([&](const Event& key) {
        ++keysSeen;
        if (key.isKey(key::escape)) done = true;
        return true;
    });
    backend.pushText("xy");
    backend.pushKey(key::escape);
    app.runModal(view, done);
    EXPECT_EQ(keysSeen, 3);
    EXPECT_TRUE(done);
    EXPECT_EQ(beneath.control<TextBox>("Text1").text(), "kept");
    EXPECT_EQ(app.activeForm(), &beneath);
    app.redraw();
    EXPECT_FALSE(app.screen().find("VIEW").has_value());
    // A modal form left waiting when the input runs out reports it.
    bool never = false;
    // The queue is already empty and nothing sets this flag, so the wait can only end by the
    // exception.
    EXPECT_THROW(app.runModal(view, never), InputExhausted);
}

}  // namespace
}  // namespace korvast::ui
