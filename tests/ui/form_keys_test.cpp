// What a form takes before its focused control, its footer line, and forms of
// the caller's run modally over the others.
#include <gtest/gtest.h>

#include <vector>

#include "ui/controls.h"
#include "ui_test_support.h"

namespace korvast::ui {
namespace {

class FormKeys : public testing::FormTest, public ::testing::Test {};

TEST_F(FormKeys, TheTableTakesKeysBeforeTheFocusedControlInTheOrderAdded) {
    std::vector<std::string> taken;
    Form& form = open([&taken](Form& f) {
        f.add<TextBox>("Text1", 1, 1, 1, 20);
        f.addKeys({{key::f1, [&taken](const Event&) { taken.push_back("first F1"); }},
                   {key::f1, [&taken](const Event&) { taken.push_back("second F1"); }}});
        f.addKeys({{key::f2, [&taken](const Event& key) { taken.push_back(key.shift ? "Shift+F2" : "F2"); }}});
    });
    backend.pushKey(key::f1);
    backend.pushKey(key::f2, true);
    backend.pushText("ab");  // not taken: typed into the box
    backend.pushKey(key::left);
    backend.pushText("c");
    run();
    EXPECT_EQ(taken, (std::vector<std::string>{"first F1", "Shift+F2"}));
    EXPECT_EQ(form.control<TextBox>("Text1").text(), "acb");
    EXPECT_EQ(form.keys().size(), 3u);
}

// The bottom line is made from the table: the keys' hints in order, a key
// without a hint leaving none.
TEST_F(FormKeys, TheHintsOfTheKeysSitCentredInTheBottomBorder) {
    const auto nothing = [](const Event&) {};
    Form& form = open([&](Form& f) { f.addKeys({{key::f1, nothing, "F1 Help"}, {key::f2, nothing}}); },
                      Rect{2, 5, 6, 30});
    EXPECT_EQ(form.footer(), "F1 Help");
    app.redraw();
    EXPECT_EQ(app.screen().find(" F1 Help "), (Point{7, 15}));
    EXPECT_EQ(app.screen().charAt(7, 5), glyph::doubleBottomLeft);
    form.addKeys({{key::f1 + 2, nothing, "F3 Curves"}});
    EXPECT_EQ(form.footer(), "F1 Help   F3 Curves");
    app.redraw();
    EXPECT_EQ(app.screen().find(" F1 Help   F3 Curves "), (Point{7, 9}));
}

TEST_F(FormKeys, AModalFormOfTheCallersCoversTheFormsBeneathUntilDone) {
    Form& beneath = open([](Form& f) { f.add<TextBox>("Text1", 1, 1, 1, 20); });
    beneath.control<TextBox>("Text1").setText("kept");
    Form view("VIEW", 5, 10, 8, 40);
    auto& typedInView = view.add<TextBox>("Text1", 1, 1, 1, 20);
    bool done = false;
    view.addKeys({{key::escape, [&](const Event&) { done = true; }}});
    backend.pushText("xy");
    backend.pushKey(key::escape);
    app.runModal(view, done);
    EXPECT_EQ(typedInView.text(), "xy");
    EXPECT_TRUE(done);
    EXPECT_EQ(beneath.control<TextBox>("Text1").text(), "kept");
    EXPECT_EQ(app.activeForm(), &beneath);
    app.redraw();
    EXPECT_FALSE(app.screen().find("VIEW").has_value());
    // A modal form left waiting when the input runs out reports it.
    bool never = false;
    EXPECT_THROW(app.runModal(view, never), InputExhausted);
}

}  // namespace
}  // namespace korvast::ui
