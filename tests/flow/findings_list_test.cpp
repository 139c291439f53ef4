/*
 * Drives the list of findings that F2 opens from the main and restart menus, using queued keys and
 * the text read back from the screen. The data are the sample or values set by hand, spoiled in a
 * known place. F2 builds the list from them, Down moves the selection, and Enter goes to the form
 * that holds the selected value. The list joins what the check before a save refuses, what an
 * entry form would refuse by itself, and warnings that let a save pass. Keys take effect in run(),
 * so the order of pushes, data changes and runs matters.
 */
#include "flow/findings_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "data/file_formats.h"
#include "data/save_findings.h"
#include "data/test_support.h"
#include "program_fixture.h"
#include "ui/controls.h"

namespace korvast {
namespace {

using ui::key::enter;
using ui::key::escape;
using ui::key::f2;

// Checks the mapping alone, without a program running. The group, its number, the table row and
// the field together pick the form: fields of one group can lie on different forms, as the first
// fill layer's thickness and sub-layers do.
TEST(FindingTargets, EachValueLeadsToTheFormThatHoldsIt) {
    const struct {
        InputGroup group;
        // Counts rows as the data does, which is not always the index the form wants. A material
        // or foundation layer keeps its number, but print time row 3 leads to index 2, because row
        // 1 of the schedule is the first fill layer.
        int number;
        // Decides the page for a point of a property table. Row 30 is the last on page 1 and row
        // 31 the first on page 2; 0 stands for a finding that is not about a row.
        int tableRow;
        std::optional<FieldId> field;
        // Null in the last case, where no single form holds the value. EXPECT_STREQ takes two null
        // pointers as equal, so that case needs no branch of its own.
        const char* form;
        int index;
        const char* menuOption;
    } cases[] = {
        {InputGroup::problemDescription, 0, 0, FieldId::continuationOption, formName::problemDescription, 0,
         "Problem Description"},
        {InputGroup::executionData, 0, 0, FieldId::executionOption, formName::executionData, 0,
         "Program Execution Data"},
        {InputGroup::materialCounts, 0, 0, FieldId::fillMaterialCount, formName::materialCounts, 0,
         "Number and Properties of Compressible Foundation and Dredged Fill Materials"},
        {InputGroup::material, 3, 0, FieldId::specificGravity, formName::materialProperties, 3,
         "Number and Properties of Compressible Foundation and Dredged Fill Materials"},
        {InputGroup::material, 3, 0, FieldId::tableRows, formName::propertyTablePage1, 3,
         "Number and Properties of Compressible Foundation and Dredged Fill Materials"},
        {InputGroup::material, 2, 30, FieldId::pointVoidRatio, formName::propertyTablePage1, 2,
         "Number and Properties of Compressible Foundation and Dredged Fill Materials"},
        {InputGroup::material, 2, 31, FieldId::pointVoidRatio, formName::propertyTablePage2, 2,
         "Number and Properties of Compressible Foundation and Dredged Fill Materials"},
        {InputGroup::foundationLayerCount, 0, 0, FieldId::foundationLayerCount,
         formName::foundationLayerCount, 0, "Compressible Foundation Layers"},
        {InputGroup::foundationLayer, 4, 0, FieldId::layerSubLayers, formName::foundationLayer, 4,
         "Compressible Foundation Layers"},
        {InputGroup::incompressibleFoundation, 0, 0, FieldId::waterUnitWeight,
         formName::incompressibleFoundation, 0, "Incompressible Foundation Material Properties"},
        {InputGroup::firstFillLayer, 1, 0, FieldId::fillThickness, formName::firstFill, 0,
         "Properties of First Dredged Fill Layer"},
        {InputGroup::firstFillLayer, 1, 0, FieldId::fillSubLayers, formName::firstFillMaterial, 0,
         "Properties of First Dredged Fill Layer"},
        {InputGroup::printTimeCount, 0, 0, FieldId::printRowCount, formName::printTimeCount, 0,
         "Print Times and New Dredged Fill Layers"},
        {InputGroup::printTime, 3, 0, FieldId::printTime, formName::printTime, 2,
         "Print Times and New Dredged Fill Layers"},
        {InputGroup::printTime, 3, 0, FieldId::fillMaterialId, formName::newFillLayer, 2,
         "Print Times and New Dredged Fill Layers"},
        {InputGroup::desiccation, 0, 0, FieldId::shrinkageLimit, formName::desiccation, 0,
         "Desiccation Properties of Dredged Fill"},
        {InputGroup::climate, 6, 0, FieldId::rainfall, formName::climate, 0,
         "Evaporation and Precipitation Data"},
        {InputGroup::placementArea, 0, 0, FieldId::periodsPerMonth, formName::placementArea, 0,
         "Dredged Fill and Placement Area Desiccation Parameters"},
        {InputGroup::none, 0, 0, std::nullopt, nullptr, 0, ""},
    };
    for (const auto& c : cases) {
        // The three texts are fillers. What varies between the cases is the field, group, number
        // and table row, so the target has to follow from these.
        CheckFinding finding{"item", c.field, "0", "rule", c.group, c.number, c.tableRow};
        const FindingTarget target = targetOf(finding, false);
        EXPECT_STREQ(target.form, c.form) << c.menuOption;
        EXPECT_EQ(target.index, c.index) << c.menuOption;
        EXPECT_EQ(target.menuOption, c.menuOption) << target.form;
    }
}

// Adds to ProgramTest the sample data in a spoiled state and quick access to the list. The tests
// change the same data object the forms work on, so a change made between two runs is what the
// next F2 sees.
class FindingsTest : public ProgramTest {
protected:
    // The sample, with material 2's specific gravity 0 and the first print time's month 13.
    void loadSpoiledSample() {
        FileStatus status = fileOk;
        readFile(FileKind::data, data, KORVAST_FIXTURES "/sample.vrk", status);
        ASSERT_EQ(status, fileOk);
        // Two faults in different groups, so the list gets two items that lead to different forms.
        // Row 2 of the schedule is print time 1, since row 1 holds the first fill layer.
        data.materials[2].specificGravity = 0;
        data.fillSchedule[2].desiccationStartMonth = 13;
    }
    // The sample, changed, on the main menu of a program started afresh: the forms of
    // a case before are unloaded, so each case meets them as a new start does.
    void showTheSampleWith(const std::function<void(ProjectData&)>& change, const char* form) {
        app.unload(formName::mainMenu);
        for (const char* name : {form, formName::findings}) app.unload(name);
        // Clears the change of the case before, which would otherwise add its own finding to the
        // next list. The change comes after the file is read, as reading would overwrite it, and
        // before the menu is shown.
        data.reset();
        FileStatus status = fileOk;
        readFile(FileKind::data, data, KORVAST_FIXTURES "/sample.vrk", status);
        ASSERT_EQ(status, fileOk);
        change(data);
        show(formName::mainMenu);
    }
    // Finds the control afresh on each call. Escape and a successful Enter unload the findings
    // form, so a reference taken earlier should not be kept across them.
    ui::ListBox& list() { return app.form(formName::findings)->control<ui::ListBox>("List1"); }
    // Puts an empty form in place of an entry form the program does not have yet.
    void standIn(const char* name) {
        // The form has no controls. A test that uses it can check which form is active and what
        // was left in the data, but not where the focus went.
        app.registerForm(name, [] { return std::make_unique<ui::Form>("STAND-IN", 2, 2, 10, 40); });
    }
};

// Starts from the data of a new file, with nothing read in, so the required values are still unset
// and the list is long.
TEST_F(FindingsTest, F2OnTheMainMenuListsWhatKeepsANewFileFromBeingSaved) {
    show(formName::mainMenu);
    EXPECT_NE(screenText().find("F2: what keeps the data from being saved"), std::string::npos);
    // This choice is made just to be looked for again after Escape. It shows that the menu comes
    // back as it was left and is not built anew.
    app.form(formName::mainMenu)->element<ui::OptionButton>("Option1", 3).setValue(true);
    terminal.pushKey(f2);
    run();
    ASSERT_EQ(app.activeFormName(), formName::findings);
    const std::string text = screenText();
    for (const char* expected : {"17 values keep the data from being saved:",
                                 "incompressible foundation: unit weight of water is 0, must be greater",
                                 "Edited in: Problem Description"}) {
        // The "Edited in" line belongs to the selected item. No arrow key has been pressed, so it
        // speaks of the first item, the continuation option of the problem description.
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    const auto& items = list().items();
    ASSERT_EQ(items.size(), 17u);
    // In the order of the forms: the title line's options first.
    EXPECT_EQ(items[0].rfind("problem description: continuation option is not chosen", 0), 0u);
    EXPECT_EQ(items[1].rfind("execution data: execution option is not chosen", 0), 0u);
    EXPECT_EQ(items[3], "materials: number of dredged fill materials is 0, must be greater than 0");

    terminal.pushKey(escape);
    run();
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_FALSE(app.isLoaded(formName::findings));
    // The menu was kept, with its choice.
    EXPECT_TRUE(app.form(formName::mainMenu)->element<ui::OptionButton>("Option1", 3).value());
}

// On the restart menu the list has two sources: the writer's refusal of the missing continuation
// option, and the new fill layer form's refusal of a count of zero. The heading must change once
// the writer has nothing left to refuse.
TEST_F(FindingsTest, F2OnTheRestartMenuListsTheRestartWritersRefusals) {
    data.restartMode = restartWork;
    show(formName::restartMenu);
    EXPECT_NE(screenText().find("F2: what keeps the data from being saved"), std::string::npos);
    terminal.pushKey(f2);
    run();
    ASSERT_EQ(app.activeFormName(), formName::findings);
    // ASSERT rather than EXPECT, because the item at 1 is read below and a shorter list would be
    // read past its end.
    ASSERT_EQ(list().items().size(), 2u);
    EXPECT_NE(screenText().find("Edited in: Problem Description"), std::string::npos);
    // The writer takes no new layers; their form does not.
    EXPECT_EQ(list().items()[1],
              "new dredged fill: Then Number of New Dredged Fill Layers must be Greater than Zero.");
    // With the continuation option chosen, only the form refuses: a save would pass.
    terminal.pushKey(escape);
    // The Escape above is still waiting in the queue, so this change is made while the old list is
    // open. When run() goes on, the list closes and the second F2 must build a new one from the
    // changed data; a list kept from before would still show two items.
    data.continuationOption = 1;
    terminal.pushKey(f2);
    run();
    EXPECT_NE(screenText().find("The data can be saved, but their forms refuse 1 value:"), std::string::npos);
    terminal.pushKey(escape);
    run();
    EXPECT_EQ(app.activeFormName(), formName::restartMenu);
}

// Follows the second item to its form. The selection starts on the first item, so the "Edited in"
// text is checked both before and after Down to show that it moves with the selection.
TEST_F(FindingsTest, EnterOpensTheFormAtTheItemConcerned) {
    loadSpoiledSample();
    standIn(formName::printTime);
    show(formName::mainMenu);
    terminal.pushKey(f2);
    run();
    ASSERT_EQ(list().items().size(), 2u);
    EXPECT_EQ(list().items()[0], "material 2: specific gravity of solids is 0, must be greater than 0");
    EXPECT_EQ(list().items()[1],
              "print time 1: month desiccation starts is 13, must be a whole number from 1 to 12");
    EXPECT_NE(screenText().find("Edited in: Number and Properties of Compressible Foundation"),
              std::string::npos);

    terminal.pushKey(ui::key::down);
    run();
    EXPECT_NE(screenText().find("Edited in: Print Times and New Dredged Fill Layers"), std::string::npos);
    // Puts the option and the start pressure out of step: 0 beside a pressure of 2. The way to a
    // print time must leave the 0 alone; the next test has the same pair and takes the way to a
    // material, which turns it into 1.
    data.secondaryCompression = 0;
    data.incompressibleFoundation.secondaryStartPressure =
        2;  // kept in step only on the way to material forms
    terminal.pushKey(enter);
    run();
    EXPECT_EQ(app.activeFormName(), formName::printTime);
    // Schedule row 2 was spoiled, but the form counts print times from 1, so the index is one less
    // than the row.
    EXPECT_EQ(data.currentIndex, 1);
    EXPECT_EQ(data.secondaryCompression, 0);
    EXPECT_FALSE(app.isLoaded(formName::findings));
    // Unlike Escape, which returns to the menu and its choices, Enter leaves for the entry form
    // and unloads both the list and the menu behind it.
    EXPECT_FALSE(app.isLoaded(formName::mainMenu));
}

// Going to a material through the list must have the same side effect as going there through the
// menu. Without it, the material form would open with an option that contradicts the start
// pressure already entered.
TEST_F(FindingsTest, TheWayToAMaterialKeepsSecondaryCompressionInStepAsTheMenuDoes) {
    loadSpoiledSample();
    standIn(formName::materialProperties);
    data.secondaryCompression = 0;
    data.incompressibleFoundation.secondaryStartPressure = 2;
    show(formName::mainMenu);
    terminal.pushKey(f2);
    // Pushed together with F2, before the list exists. It acts on the first item, which is the
    // material, because findings come in the order of the forms.
    terminal.pushKey(enter);  // material 2
    run();
    EXPECT_EQ(app.activeFormName(), formName::materialProperties);
    EXPECT_EQ(data.currentIndex, 2);
    EXPECT_EQ(data.secondaryCompression, 1);
}

// Enter on a finding without a form of its own must do nothing but leave the list open, so that
// the other items, which do have forms, can still be reached.
TEST_F(FindingsTest, AFindingNoOneFormHoldsKeepsTheList) {
    data.restartMode = restartWork;
    data.continuationOption = 1;
    data.newFillMaterialCount = 1;
    data.materials[1] = {3, 2.65f, .04f, .15f, 1};
    // The infinite value in the table's first row is what the table's form refuses as too large
    // for its field, the second item below.
    data.propertyTables[1][1] = {8, .005f, INFINITY};
    show(formName::restartMenu);
    terminal.pushKey(f2);
    terminal.pushKey(enter);
    run();
    EXPECT_EQ(app.activeFormName(), formName::findings);
    // Then the table's form refusing the value, and the form of the layer count.
    ASSERT_EQ(list().items().size(), 3u);
    EXPECT_EQ(list().items()[1],
              "material 1 table: This Number is too Large to be Kept in its Field, Please try again.");
    // Stands where the form's menu option would be named. The text shows that the first item is
    // still selected after the Enter that had nowhere to go.
    EXPECT_NE(screenText().find("Not held by one form: look through the data."), std::string::npos);
}

// Reaches the list by the other way in, a save that fails, rather than by F2. The message box
// comes first and the findings follow once it is closed.
TEST_F(FindingsTest, ARefusedSaveShowsItsFindingsAfterTheMessage) {
    // Sets the status that the write of the data reports, so the save goes down its refused path.
    ProgramTest::files.statuses["writeData"] = fileUnusable;
    loadSpoiledSample();
    show(formName::mainMenu);
    app.hide(formName::mainMenu);
    showFileDialog(app, dialogMode::saveData);
    app.redraw();
    terminal.pushText("out.vrk");
    terminal.pushKey(enter);
    // The first Enter accepts the file name and starts the save. This second one is for the
    // message box; without it the box would still be waiting and the findings would not be the
    // active form.
    terminal.pushKey(enter);  // OK to the data message
    run();
    EXPECT_FALSE(boxTitled("There is Data Incorrect or Missing in the Data File,").empty());
    ASSERT_EQ(app.activeFormName(), formName::findings);
    EXPECT_NE(screenText().find("2 values keep the data from being saved:"), std::string::npos);
}

// Values the whole-data check takes but their forms refuse: the list names
// each with the form's message and leads to that form.
TEST_F(FindingsTest, ListsWhatAFormWouldRefuseInTheStoredData) {
    const char* const notDefined = "This Material Identification Number is not Defined, Please try again.";
    const struct {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing. Each one gets its
        // own copy of the sample, so faults do not add up from case to case.
        void (*spoil)(ProjectData&);
        const char* item;
        const char* message;
        const char* form;
        int index;
    } cases[] = {
        {"new fill of a foundation material",
         [](ProjectData& d) { d.fillSchedule[2] = {365, 2, 400, 7, 2, 4.5f, 1, 4}; }, "print time 1",
         notDefined, formName::newFillLayer, 1},
        {"first layer of a foundation material", [](ProjectData& d) { d.fillSchedule[1].materialId = 1; },
         "first dredged fill layer", notDefined, formName::firstFillMaterial, 0},
        {"foundation layer of a fill material", [](ProjectData& d) { d.foundationLayers[1].materialId = 2; },
         "foundation layer 1", notDefined, formName::foundationLayer, 1},
        {"two materials of one number",
         [](ProjectData& d) {
             // Both materials now carry number 2, and the foundation layer is changed along with
             // its material so that it still names a defined number. The blame falls on the second
             // of the two, hence material 2.
             d.materials[1].materialId = 2;
             d.foundationLayers[1].materialId = 2;
         },
         "material 2",
         "This Material Identification Number has already been used to Define a Different Material.",
         formName::materialProperties, 2},
        {"void ratio 0 below the foundation",
         [](ProjectData& d) { d.incompressibleFoundation.voidRatio = 0; }, "incompressible foundation",
         "The Void Ratio of the Incompressible Foundation Layer must be a Number Greater than Zero.",
         formName::incompressibleFoundation, 0},
        {"an identification number of eight digits",
         [](ProjectData& d) {
             // The first fill layer must take the new number too. Otherwise it would name a
             // material that no longer exists, and the case would be about more than the length of
             // the number.
             d.materials[2].materialId = 12345678;
             d.fillSchedule[1].materialId = 12345678;
         },
         "material 2", "This Number is too Large to be Kept in its Field, Please try again.",
         formName::materialProperties, 2},
    };
    for (const auto& c : cases) {
        ProjectData spoiled = testing::sampleProject();
        c.spoil(spoiled);
        // The case is worth something only if the check before a save lets the value through; if
        // it did not, the finding could come from the check and prove nothing about the forms.
        ASSERT_TRUE(findingsBeforeSave(spoiled).empty()) << c.name << ": the check takes it";
        bool found = false;
        for (const CheckFinding& finding : findingsToMend(spoiled)) {
            // Looks for the one item by its full text and passes over others, since a spoiled
            // value may be listed beside further findings. The flag is needed because a list
            // without the item would otherwise pass with no comparison made.
            if (describeFinding(finding) != std::string(c.item) + ": " + c.message) continue;
            found = true;
            const FindingTarget target = targetOf(finding, false);
            EXPECT_STREQ(target.form, c.form) << c.name;
            EXPECT_EQ(target.index, c.index) << c.name;
        }
        EXPECT_TRUE(found) << c.name;
    }
}

// A form that a finding of the check leads to names its other refusals itself, once there.
TEST_F(FindingsTest, AFormReachedByTheCheckIsNotListedAgain) {
    ProjectData spoiled = testing::sampleProject();
    spoiled.incompressibleFoundation.voidRatio = 0;
    // The void ratio of 0 is refused by the form alone, as a case above shows, while this weight
    // of 0 is refused by the check. Both are on the same form, so one item is enough to bring the
    // user there.
    spoiled.incompressibleFoundation.waterUnitWeight = 0;
    const std::vector<CheckFinding> findings = findingsToMend(spoiled);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].field, FieldId::waterUnitWeight);
}

TEST_F(FindingsTest, F2ListsAFormsRefusalAndEnterOpensThatForm) {
    loadSpoiledSample();
    // Mends the material again, so that both remaining findings concern print time 1.
    data.materials[2].specificGravity = 2.65f;
    // The month the check refuses, and fill of the foundation material, which the check takes.
    data.fillSchedule[2] = {365, 2, 400, 13, 2, 4.5f, 1, 4};
    show(formName::mainMenu);
    terminal.pushKey(f2);
    run();
    ASSERT_EQ(list().items().size(), 2u);
    EXPECT_EQ(list().items()[1],
              "print time 1: This Material Identification Number is not Defined, Please try again.");
    terminal.pushKey(ui::key::down);
    terminal.pushKey(enter);
    run();
    EXPECT_EQ(app.activeFormName(), formName::newFillLayer);
    EXPECT_EQ(data.currentIndex, 1);
    // At the box the form's message is about.
    EXPECT_EQ(app.form(formName::newFillLayer)->focused()->name(), "Text2");
}

// Open Form puts the focus on the value's own box, its text selected: the row
// and column of a table, on the page that holds the row.
TEST_F(FindingsTest, OpenFormFocusesTheBoxOfTheValue) {
    const struct {
        const char* name;
        std::function<void(ProjectData&)> spoil;
        const char* form;
        const char* control;
        // -1 is for a control that stands alone. Controls in an array count from 0, so table row 2
        // is index 1, June is 5, and row 35 is the fifth row of page 2: 35 - 30 - 1 = 4.
        int index;
    } cases[] = {
        {"specific gravity", [](ProjectData& d) { d.materials[2].specificGravity = 0; },
         formName::materialProperties, "Text2", -1},
        {"month of a print time", [](ProjectData& d) { d.fillSchedule[2].desiccationStartMonth = 13; },
         formName::printTime, "Text4", -1},
        {"table row 2", [](ProjectData& d) { d.propertyTables[1][2].effectiveStress = -1; },
         formName::propertyTablePage1, "Text2", 1},
        {"table row 35, on page 2",
         [](ProjectData& d) {
             // Fills 40 rows that run evenly: the void ratio falls from 2.95 to 1.0, the stress
             // rises from 0.5 to 20 and the permeability falls. The one value out of place is then
             // the permeability set to -1 in row 35.
             for (int r = 1; r <= 40; ++r)
                 d.propertyTables[1][r] = TableRow{3.0f - 0.05f * static_cast<float>(r), 0.5f * r, 1e-7f / r};
             // Without the higher count, row 35 would lie beyond the rows in use.
             d.materials[1].tableRows = 40;
             d.propertyTables[1][35].permeability = -1;
         },
         formName::propertyTablePage2, "Text3", 4},
        {"June's rainfall", [](ProjectData& d) { d.monthlyClimate.rainfall[6] = -1; }, formName::climate,
         "Text2", 5},
        {"unit weight of water", [](ProjectData& d) { d.incompressibleFoundation.waterUnitWeight = 0; },
         formName::incompressibleFoundation, "Text6", -1},
        {"sub-layers of a foundation layer", [](ProjectData& d) { d.foundationLayers[1].subLayers = 0; },
         formName::foundationLayer, "Text3", -1},
        {"sub-layers of the first fill", [](ProjectData& d) { d.fillSchedule[1].subLayers = 0; },
         formName::firstFillMaterial, "Text3", -1},
        {"number of fill materials", [](ProjectData& d) { d.fillMaterialCount = 0; },
         formName::materialCounts, "Text2", -1},
        {"execution option", [](ProjectData& d) { d.executionOption = 0; }, formName::executionData,
         "Option1", 0},
        {"continuation option", [](ProjectData& d) { d.continuationOption = 0; },
         formName::problemDescription, "Option2", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An ASSERT inside the helper ends just the helper. This wrapper ends the test as well, so
        // no keys are sent to a program whose sample was not read.
        ASSERT_NO_FATAL_FAILURE(showTheSampleWith(c.spoil, c.form));
        terminal.pushKey(f2);
        terminal.pushKey(enter);  // the first finding
        run();
        ASSERT_EQ(app.activeFormName(), c.form);
        const ui::Control* focused = app.form(c.form)->focused();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->name(), c.control);
        EXPECT_EQ(focused->index(), c.index);
        // Option buttons have no text to select, so the cast gives null for them and the selection
        // is checked for text boxes alone. A selection from 0 over the full length means that
        // typing replaces the old value.
        if (const auto* box = dynamic_cast<const ui::TextBox*>(focused)) {
            EXPECT_EQ(box->selStart(), 0);
            EXPECT_EQ(box->selLength(), static_cast<int>(box->text().size()));
        }
    }
}

// F2 opens the list even when it has nothing to show, and Enter on an empty list must not try to
// open a form for an item that is not there.
TEST_F(FindingsTest, DataThatCanBeSavedSayNothingKeepsThem) {
    FileStatus status = fileOk;
    readFile(FileKind::data, data, KORVAST_FIXTURES "/sample.vrk", status);
    show(formName::mainMenu);
    terminal.pushKey(f2);
    terminal.pushKey(enter);  // nothing to open
    run();
    EXPECT_EQ(app.activeFormName(), formName::findings);
    EXPECT_TRUE(list().items().empty());
    EXPECT_NE(screenText().find("Nothing keeps the data from being saved."), std::string::npos);
}

// Print times that do not increase are told, with the way to them, but do
// not stop a save.
TEST_F(FindingsTest, PrintTimesThatDoNotIncreaseAreAWarningThatLetsTheSavePass) {
    FileStatus status = fileOk;
    readFile(FileKind::data, data, KORVAST_FIXTURES "/sample.vrk", status);
    ASSERT_EQ(status, fileOk);
    data.printRowCount = 5;
    // Copies of print time 1 keep the new rows valid in all but their times. With a row count of
    // 5, rows 2 to 5 are print times 1 to 4.
    for (int row : {3, 4, 5}) data.fillSchedule[row] = data.fillSchedule[2];
    data.fillSchedule[3].printTime = 100;  // before print time 1 at 365
    // Later than the 100 before it, so print time 3 gets no warning. The next, also 400, gets one,
    // because an equal time is not later either.
    data.fillSchedule[4].printTime = 400;
    data.fillSchedule[5].printTime = 400;  // the same as print time 3
    EXPECT_TRUE(findingsBeforeSave(data).empty());
    standIn(formName::printTime);
    show(formName::mainMenu);
    terminal.pushKey(f2);
    run();
    ASSERT_EQ(app.activeFormName(), formName::findings);
    EXPECT_NE(screenText().find("Nothing keeps the data from being saved; to look at:"), std::string::npos)
        << screenText();
    EXPECT_EQ(
        list().items(),
        (std::vector<std::string>{
            "Warning: print time 2 at 100 is not later than print time 1 at 365; the data can still be saved",
            "Warning: print time 4 at 400 is not later than print time 3 at 400; the data can still be "
            "saved"}));
    terminal.pushKey(ui::key::down);
    terminal.pushKey(enter);  // Open Form
    run();
    EXPECT_EQ(app.activeFormName(), formName::printTime);
    // Down went to the second warning, about print time 4. Its data are in schedule row 5, and the
    // index is again one less.
    EXPECT_EQ(data.currentIndex, 4);
}

// A doubtful value is a warning in the check's words, after what is to mend,
// and Open Form leads to its box as for a finding; the data still save.
TEST_F(FindingsTest, DoubtfulValuesAreWarningsThatLeadToTheirBoxes) {
    const struct {
        // Each change oversteps a limit that its message names: 265 against 3.5, 31 against 30, 46
        // against 33, 10 against 1. The weight 6.24 instead has to match one of two values and
        // matches neither.
        std::function<void(ProjectData&)> change;
        const char* item;
        const char* form;
        const char* control;
        int index;
    } cases[] = {
        {[](ProjectData& d) { d.materials[2].specificGravity = 265; },
         "Warning: material 2: specific gravity of solids 265 is outside 2.0 to 3.5",
         formName::materialProperties, "Text2", -1},
        {[](ProjectData& d) { d.propertyTables[2][2].voidRatio = 31; },
         "Warning: material 2 table row 2: void ratio 31 is above 30",
         formName::propertyTablePage1, "Text1", 1},
        {[](ProjectData& d) { d.monthlyClimate.rainfall[7] = 46; },
         "Warning: month 7: rainfall 46 is above 33 feet (10 metres) a month", formName::climate,
         "Text2", 6},
        {[](ProjectData& d) { d.incompressibleFoundation.waterUnitWeight = 6.24f; },
         "Warning: incompressible foundation: unit weight of water 6.24 is neither 62.4 (feet, pounds) nor 9.81 "
         "(metres, kilonewtons)",
         formName::incompressibleFoundation, "Text6", -1},
        {[](ProjectData& d) { d.drainageEfficiency = 10; },
         "Warning: desiccation: surface drainage efficiency 10 is above 1",
         formName::placementArea, "Text4", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_NO_FATAL_FAILURE(showTheSampleWith(c.change, c.form));
        // The check before a save must not count the doubtful value; otherwise the warning would
        // block the save it says is still possible.
        EXPECT_TRUE(findingsBeforeSave(data).empty());
        terminal.pushKey(f2);
        run();
        ASSERT_EQ(app.activeFormName(), formName::findings);
        // Compares the whole list, so the sample itself must give no warning and one doubtful
        // value must not give two.
        EXPECT_EQ(list().items(), std::vector<std::string>{c.item});
        EXPECT_NE(screenText().find("Nothing keeps the data from being saved; to look at:"), std::string::npos);
        terminal.pushKey(enter);  // Open Form
        run();
        ASSERT_EQ(app.activeFormName(), c.form);
        const ui::Control* focused = app.form(c.form)->focused();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->name(), c.control);
        EXPECT_EQ(focused->index(), c.index);
    }
}

}  // namespace
}  // namespace korvast
