#include "flow/entry_form.h"
#include "flow/navigation.h"

#include <gtest/gtest.h>

#include <memory>

#include "flow/number_text.h"
#include "program_fixture.h"

namespace korvast {
namespace {

using ui::key::enter;
using ui::key::escape;

// A small entry form with two numeric boxes built from the shared conventions.
class TwoFieldForm : public ui::Form {
public:
    explicit TwoFieldForm(ProjectData& data) : Form("TEST", 2, 2, 12, 60), data_(data) {
        auto& first = add<ui::TextBox>("Text1", 1, 2, 3, 12);
        auto& second = add<ui::TextBox>("Text2", 1, 20, 3, 12);
        guardTextBox(first, data_);
        guardTextBox(second, data_);
        auto& next = add<ui::CommandButton>("Command1", 6, 2, 3, 12);
        next.setCaption("&Continue");
        auto& menu = add<ui::CommandButton>("Command2", 6, 20, 3, 14);
        menu.setCaption("&Main Menu");
        auto& undo = add<ui::CommandButton>("Command3", 6, 40, 3, 12);
        undo.setCaption("&Undo");
        setDefaultButton(&next);
        setCancelButton(&menu);
        next.onClick([this] {
            if (!checksPassOrReport(app(), checks(FieldChecks::Keep::first))) return;
            store();
            app().unload("Test");
            app().show(formName::mainMenu);
        });
        menu.onClick([this] {
            switch (decideLeaving(app(), checks(FieldChecks::Keep::last))) {
                case LeaveDecision::store: store(); [[fallthrough]];
                case LeaveDecision::leaveWithoutStoring:
                    app().unload("Test");
                    app().show(menuFor(data_));
                    break;
                case LeaveDecision::stay: break;
            }
        });
        undo.onClick([this] {
            showNumber(box(1), data_.desiccationLimit);
            showNumber(box(2), data_.fillMaterialCount);
        });
        onLoad([this] {
            showNumberUnlessZero(box(1), data_.desiccationLimit);
            showNumberUnlessZero(box(2), data_.fillMaterialCount);
        });
    }

private:
    ui::TextBox& box(int n) { return control<ui::TextBox>("Text" + std::to_string(n)); }
    FieldChecks checks(FieldChecks::Keep keep) {
        FieldChecks result(keep);
        result.require(boxValue(box(1)) > 0, "first\rmust be Greater than Zero.");
        result.require(isPositiveWhole(boxValue(box(2))), "second\rmust be an Integer.");
        return result;
    }
    void store() {
        data_.desiccationLimit = static_cast<float>(boxValue(box(1)));
        data_.fillMaterialCount = storeCount(boxValue(box(2)));
    }
    ProjectData& data_;
};

class EntryFormTest : public ProgramTest {
protected:
    EntryFormTest() {
        app.registerForm("Test", [this] { return std::make_unique<TwoFieldForm>(data); });
    }
    ui::TextBox& box(int n) { return app.form("Test")->control<ui::TextBox>("Text" + std::to_string(n)); }
};

TEST_F(EntryFormTest, ARefusedKeyIsUndoneAtKeyUp) {
    show("Test");
    terminal.pushText("1a");
    run();
    EXPECT_EQ(box(1).text(), "1");
    EXPECT_EQ(data.keyFilterStatus, "1");
    terminal.pushText("-.5E");
    run();
    EXPECT_EQ(box(1).text(), "1-.5");
}

TEST_F(EntryFormTest, LoadLeavesZerosEmptyAndUndoWritesThem) {
    show("Test");
    EXPECT_EQ(box(1).text(), "");
    EXPECT_EQ(box(2).text(), "");
    terminal.push(ui::Event::altKey(U'u'));
    run();
    EXPECT_EQ(box(1).text(), "0");
    EXPECT_EQ(box(2).text(), "0");
}

TEST_F(EntryFormTest, ContinueNamesOnlyTheFirstFailingField) {
    show("Test");
    terminal.pushKey(enter);
    terminal.pushKey(enter);  // OK
    run();
    std::string box = boxTitled("ERROR!!");
    EXPECT_NE(box.find("ERROR!!"), std::string::npos);
    EXPECT_NE(box.find("first"), std::string::npos);
    EXPECT_NE(box.find("must be Greater than Zero."), std::string::npos);
    EXPECT_EQ(box.find("second"), std::string::npos);
}

TEST_F(EntryFormTest, ContinueStoresWithCountsRoundedHalfToEven) {
    show("Test");
    terminal.pushText("4.5");
    terminal.pushKey(ui::key::tab);
    terminal.pushText("2");
    terminal.pushKey(enter);
    run();
    EXPECT_FLOAT_EQ(data.desiccationLimit, 4.5f);
    EXPECT_EQ(data.fillMaterialCount, 2);
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
}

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
    terminal.pushText("9");  // replaces the selected "7"
    terminal.pushKey(escape);
    terminal.push(ui::Event::character(U'n'));
    run();
    EXPECT_EQ(app.activeFormName(), "Test");
    EXPECT_EQ(box(1).text(), "9");

    terminal.pushKey(escape);
    terminal.pushKey(enter);  // Yes
    run();
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_FLOAT_EQ(data.desiccationLimit, 7);
}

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
