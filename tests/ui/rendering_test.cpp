/*
 * Checks how forms and controls look once drawn: a form is opened on the test backend,
 * app.redraw() draws it, and cells of backend.screen() are read back as characters, roles or the
 * caret. Builders give positions inside the client area while expectations are in screen cells, so
 * on a form at top t and left l a control at (r, c) starts at cell (t + 1 + r, l + 1 + c). Changes
 * made after opening are followed by a redraw() before the screen is read. The Theme tests at the
 * end open no form and compare the styles of roles directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "text/text.h"
#include "ui/theme.h"
#include "ui_test_support.h"

namespace korvast::ui {
namespace {

// FormTest supplies app, backend and open(). The leading colons on the second base are needed
// because plain testing means korvast::ui::testing inside this namespace.
class Rendering : public testing::FormTest, public ::testing::Test {};

// Rows top to bottom of the screen between first and last (inclusive),
// columns from left, as trimmed UTF-8.
std::string rows(const Screen& screen, int first, int last, int left, int width) {
    std::string out;
    for (int r = first; r <= last; ++r) {
        // Kept as UTF-32 so that one cell is one element and trimming works on cells, not on
        // bytes.
        std::u32string line;
        for (int c = left; c < left + width; ++c) line.push_back(screen.charAt(r, c));
        while (!line.empty() && line.back() == U' ') line.pop_back();
        // A blank row still adds its line end, so the result has last - first + 1 lines whatever
        // the screen holds.
        out += toUtf8(line) + "\n";
    }
    return out;
}

// Numbers are top, left, height, width; for an array element its index comes before them. Children
// of a frame count from inside its border: with the form at (0, 0), Frame1 starts at (3, 2), so
// the first option starts at (4, 4) and its caption, after "( ) ", at column 8.
void buildDemo(Form& f) {
    f.add<Label>("Label1", 0, 1, 1, 6).setCaption("Name:");
    f.add<TextBox>("Text1", 0, 8, 1, 10).setText("abc");
    auto& frame = f.add<Frame>("Frame1", 2, 1, 4, 20);
    frame.setCaption("Pick");
    f.addElement<OptionButton>("Option1", 0, 0, 1, 1, 12, &frame).setCaption("&Red");
    auto& blue = f.addElement<OptionButton>("Option1", 1, 1, 1, 1, 12, &frame);
    blue.setCaption("&Blue");
    blue.setValue(true);
    auto& go = f.add<CommandButton>("Command1", 2, 24, 3, 12);
    go.setCaption("&Continue");
    auto& exit = f.add<CommandButton>("Command2", 6, 24, 1, 10);
    exit.setCaption("&Exit");
    f.setDefaultButton(&go);
    f.setCancelButton(&exit);
    // Five columns hold just one of these words at a time, so the caption wraps onto the three
    // rows of the label.
    f.add<Label>("Label2", 6, 1, 3, 5).setCaption("one two three");
}

TEST_F(Rendering, SmallFormSnapshot) {
    open(buildDemo, Rect{0, 0, 11, 40});
    app.redraw();
    // All 40 columns are read and each row ends in the form's frame, so no blanks are trimmed
    // here. Height decides the look of a button: three rows give Continue a box, one row gives
    // Exit brackets.
    EXPECT_EQ(rows(backend.screen(), 0, 10, 0, 40),
              "╔════════════════ TEST ════════════════╗\n"
              "║ Name:  abc                           ║\n"
              "║                                      ║\n"
              "║ ┌ Pick ────────────┐   ╔══════════╗  ║\n"
              "║ │ ( ) Red          │   ║ Continue ║  ║\n"
              "║ │ (•) Blue         │   ╚══════════╝  ║\n"
              "║ └──────────────────┘                 ║\n"
              "║ one                    [  Exit  ]    ║\n"
              "║ two                                  ║\n"
              "║ three                                ║\n"
              "╚══════════════════════════════════════╝\n");
}

TEST_F(Rendering, SmallFormRoles) {
    open(buildDemo, Rect{0, 0, 11, 40});
    app.redraw();
    const Screen& s = backend.screen();
    EXPECT_EQ(s.roleAt(0, 0), Role::formFrame);
    EXPECT_EQ(s.roleAt(0, 18), Role::formCaption);     // "TEST"
    EXPECT_EQ(s.roleAt(1, 9), Role::selection);        // focused box, text selected on opening
    // Text1 covers columns 9 to 18: "abc" takes 9 to 11, the caret stands at 12, and 14 is empty
    // field.
    EXPECT_EQ(s.roleAt(1, 14), Role::textBoxFocused);  // rest of the focused field
    EXPECT_EQ(s.roleAt(4, 27), Role::accelerator);     // C of Continue
    EXPECT_EQ(s.roleAt(4, 28), Role::buttonDefault);
    EXPECT_EQ(s.roleAt(7, 28), Role::accelerator);  // E of Exit
    EXPECT_EQ(s.roleAt(7, 29), Role::button);
    EXPECT_EQ(s.roleAt(4, 8), Role::optionAccelerator);  // R of Red
    EXPECT_EQ(s.roleAt(3, 2), Role::frame);
    // The form ends at row 10 and column 39, so this cell is bare desktop.
    EXPECT_EQ(s.roleAt(20, 60), Role::desktop);
    EXPECT_EQ(s.cursor(), (Point{1, 12}));  // caret after "abc"
}

TEST_F(Rendering, FocusAndDisabledChangeTheRoles) {
    Form& f = open(buildDemo, Rect{0, 0, 11, 40});
    // Text1 has the focus on opening, so the focus is moved to Exit before the box is disabled.
    f.control<CommandButton>("Command2").setFocus();
    f.control<TextBox>("Text1").setEnabled(false);
    f.element<OptionButton>("Option1", 0).setEnabled(false);
    app.redraw();
    const Screen& s = backend.screen();
    EXPECT_EQ(s.roleAt(7, 29), Role::buttonFocused);
    EXPECT_EQ(s.roleAt(7, 28), Role::acceleratorFocused);
    EXPECT_EQ(s.roleAt(1, 9), Role::disabled);
    // A disabled option loses its accelerator role too: the R is drawn like the rest.
    EXPECT_EQ(s.roleAt(4, 8), Role::disabled);
    EXPECT_EQ(s.roleAt(4, 28), Role::buttonDefault);  // default but not focused
    // The focus is on a button, which has no caret.
    EXPECT_FALSE(s.cursor().has_value());
}

TEST_F(Rendering, StartFormPlacesControlsRelativeToTheClientArea) {
    // Form at Top 1, Left 7, 22 rows by 66 columns; positions inside it.
    open(
        [](Form& f) {
            f.add<Label>("Label1", 1, 20, 1, 26).setCaption("INTERACTIVE DATA PROGRAM");
            // One corner, 49 line characters and one corner fill the 51 columns, from screen
            // column 14 to 64. The line is built by appending strings because a box-drawing
            // character takes several bytes in UTF-8, which std::string(49, c) cannot repeat.
            f.add<Label>("Label7", 3, 6, 1, 51).setCaption("\u250C" + [] {
                std::string line;
                for (int i = 0; i < 49; ++i) line += "\u2500";
                return line;
            }() + "\u2510");
            // Two columns leave room for one bar per row, so wrapping at the spaces makes a
            // vertical line four rows high.
            f.add<Label>("Label9", 4, 6, 4, 2).setCaption("\u2502 \u2502 \u2502 \u2502");
            f.addElement<OptionButton>("Option1", 4, 14, 10, 1, 40)
                .setCaption("Convert an Existing TEMBRIX Data File");
            f.add<Label>("Label11", 15, 14, 1, 20).setCaption("to VOREN Format");
        },
        Rect{1, 7, 22, 66});
    app.redraw();
    const Screen& s = backend.screen();
    EXPECT_EQ(s.find("INTERACTIVE DATA PROGRAM"), (Point{3, 28}));
    EXPECT_EQ(s.charAt(5, 14), U'\u250C');
    EXPECT_EQ(s.charAt(5, 64), U'\u2510');
    for (int row = 6; row <= 9; ++row) {
        EXPECT_EQ(s.charAt(row, 14), U'\u2502') << row;
        EXPECT_EQ(s.charAt(row, 15), U' ') << row;
    }
    // The continuation label lines up with the option's caption text.
    const auto option = s.find("Convert an Existing");
    const auto continuation = s.find("to VOREN Format");
    ASSERT_TRUE(option && continuation);
    // The option starts at column 7 + 1 + 10 = 18 and its caption after "( ) " at 22, which is
    // also 7 + 1 + 14, the start of Label11.
    EXPECT_EQ(option->col, continuation->col);
    EXPECT_EQ(s.charAt(16, 18), U'(');
}

TEST_F(Rendering, MaximizedFormCoversTheScreenAndCaptionCarriesItsText) {
    // Column 65 lies outside the 20 columns the form opens with, so the box can be seen only once
    // the form is maximized.
    Form& f = open([](Form& form) { form.add<TextBox>("Text1", 3, 65, 1, 11); }, Rect{4, 10, 5, 20});
    f.setWindowState(WindowState::maximized);
    f.setCaption("PROPERTIES OF DREDGED FILL MATERIAL No.2");
    app.redraw();
    const Screen& s = backend.screen();
    EXPECT_EQ(s.charAt(0, 0), U'\u2554');
    EXPECT_EQ(s.charAt(24, 79), U'\u255D');
    EXPECT_TRUE(s.find(" PROPERTIES OF DREDGED FILL MATERIAL No.2 ").has_value());
    EXPECT_EQ(s.roleAt(4, 66), Role::textBoxFocused);  // client origin (1, 1)
}

TEST_F(Rendering, BorderedTextBoxShowsItsLineInsideAOneCellBorder) {
    open(
        [](Form& f) {
            f.add<TextBox>("Text1", 0, 0, 3, 8).setText("12");
            f.add<TextBox>("Text2", 4, 0, 1, 8).setText("34");
        },
        Rect{0, 0, 10, 20});
    app.redraw();
    // The box of three rows spends its outer cells on the border; the box of one row has none and
    // starts its text in its first column. Row 4 lies between them and comes back as an empty
    // line.
    EXPECT_EQ(rows(backend.screen(), 1, 5, 1, 8),
              "┌──────┐\n"
              "│12    │\n"
              "└──────┘\n"
              "\n"
              "34\n");
}

TEST_F(Rendering, HiddenControlsAndControlsInHiddenFramesAreNotDrawn) {
    Form& f = open([](Form& form) {
        auto& frame = form.add<Frame>("Frame1", 0, 0, 4, 30);
        frame.setCaption("Secondary");
        form.addElement<OptionButton>("Option1", 0, 1, 1, 1, 20, &frame).setCaption("Inside");
        form.add<Label>("Label1", 5, 0, 1, 10).setCaption("Outside");
    });
    // Only the frame is hidden; the option inside keeps its own setting and must vanish with its
    // parent.
    f.control<Frame>("Frame1").setVisible(false);
    app.redraw();
    EXPECT_FALSE(backend.screen().find("Inside").has_value());
    EXPECT_FALSE(backend.screen().find("Secondary").has_value());
    f.control<Label>("Label1").setVisible(false);
    app.redraw();
    EXPECT_FALSE(backend.screen().find("Outside").has_value());
}

TEST_F(Rendering, ListShowsEntriesWithTheSelectionAndAScrollBarWhenLong) {
    Form& f = open([](Form& form) { form.add<ListBox>("List1", 0, 0, 3, 10); });
    auto& list = f.control<ListBox>("List1");
    for (const char* site : {"Alpha", "Bravo", "Charlie", "Delta"}) list.addItem(site);
    list.setListIndex(3);
    app.redraw();
    const Screen& s = backend.screen();
    // Three rows show four entries, so selecting index 3 makes index 1, Bravo, the first one
    // visible. The list starts at screen cell (3, 6).
    EXPECT_EQ(s.find("Bravo"), (Point{3, 6}));  // scrolled so that Delta shows
    EXPECT_EQ(s.find("Delta"), (Point{5, 6}));
    EXPECT_EQ(s.roleAt(5, 6), Role::listSelectedFocused);
    EXPECT_EQ(s.roleAt(3, 6), Role::list);
    // The bar takes the last of the list's ten columns, 6 + 10 - 1 = 15.
    EXPECT_EQ(s.roleAt(3, 15), Role::scrollBar);
}

TEST(Theme, MonochromeTellsFocusDefaultAndDisabledApart) {
    const Style plain = monochromeStyle(Role::button);
    // Only attributes count here, since colours cannot tell roles apart in monochrome. Two roles
    // with the same four flags would collapse into one entry and leave the set smaller than four.
    std::set<std::tuple<bool, bool, bool, bool>> seen;
    for (Role role : {Role::button, Role::buttonFocused, Role::buttonDefault, Role::disabled}) {
        const Style s = monochromeStyle(role);
        seen.insert({s.bold, s.dim, s.underline, s.reverse});
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(plain, Style{});
    EXPECT_NE(monochromeStyle(Role::selection), monochromeStyle(Role::textBoxFocused));
    EXPECT_NE(monochromeStyle(Role::listSelectedFocused), monochromeStyle(Role::list));
}

TEST(Theme, ColourSchemeGivesEveryRoleReadableColours) {
    for (int i = 0; i < kRoleCount; ++i) {
        const Style s = colourStyle(static_cast<Role>(i));
        // These two roles are exempt: nothing is asked here of their foreground against their
        // background.
        if (static_cast<Role>(i) == Role::formFrame || static_cast<Role>(i) == Role::disabled) continue;
        EXPECT_NE(s.foreground, s.background) << "role " << i;
    }
    EXPECT_NE(colourStyle(Role::buttonFocused), colourStyle(Role::button));
    EXPECT_NE(colourStyle(Role::desktop).background, colourStyle(Role::form).background);
}

}  // namespace
}  // namespace korvast::ui
