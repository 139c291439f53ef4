// Load and Undo on every entry form, one row per case: the data stored, what
// the form shows when it opens, what is typed over it, and what Undo puts
// back. Load leaves a box empty while the value that decides is 0; Undo writes
// the stored values whatever they are, and stores nothing.
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "forms_fixture.h"

namespace korvast {
namespace {

// One control as a person reads it: a box by its text, an option button by
// "on" when it is the selected one. Typed, the text goes into the box, and an
// option is clicked.
struct Shown {
    // Name of the control on the form, or of the whole control array when `index` is 0 or more.
    const char* control;
    int index;  // element of a control array; -1 for a single control
    // Serves as expectation and as input. For an option button only the expectation counts:
    // `enter` clicks it whatever the text says, so a typed option has to say "on" to pass the
    // check that follows.
    const char* text;
};

// One row of the table, in the order in which the test uses it: store the data, show the form,
// check `loaded`, enter `typed`, press Undo, check `undone`. A control left out of a list is not
// checked at that step, so a row names only those that matter to its case.
struct LoadUndoCase {
    // Becomes part of the googletest name, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    const char* form;
    // A plain function pointer, so a lambda given here cannot capture anything.
    void (*store)(ProjectData&);  // the data the form is shown with
    std::vector<Shown> loaded;
    // Checked again right after it is entered, so it must be the text as the box shows it.
    std::vector<Shown> typed;
    std::vector<Shown> undone;
};

// googletest finds this function by the argument's type and prints the row's name in messages;
// without it the struct would be dumped as raw bytes.
void PrintTo(const LoadUndoCase& c, std::ostream* out) { *out << c.name; }

// Label for failure messages: {"Option1", 2} gives "Option1(2)" and {"Text1", -1} gives "Text1".
std::string where(const Shown& s) {
    return s.index < 0 ? s.control : std::string(s.control) + "(" + std::to_string(s.index) + ")";
}

class LoadAndUndo : public FormTest, public ::testing::WithParamInterface<LoadUndoCase> {
protected:
    // Looks the control up on the current row's form, as the common base class, so that boxes and
    // option buttons can share one list. The form must already be shown.
    ui::Control& control(const Shown& s) {
        return app.form(GetParam().form)->element<ui::Control>(s.control, s.index);
    }
    // The pointer cast yields null for anything but an option button, and the control is then read
    // as a text box. The reference cast throws if it is neither, so a row naming another kind of
    // control fails instead of comparing nonsense.
    std::string state(const Shown& s) {
        ui::Control& c = control(s);
        if (auto* option = dynamic_cast<ui::OptionButton*>(&c)) return option->value() ? "on" : "off";
        return dynamic_cast<ui::TextBox&>(c).text();
    }
    // Text boxes take the text through the keyboard. Anything else is treated as an option and
    // clicked.
    void enter(const Shown& s) {
        ui::Control& c = control(s);
        if (auto* box = dynamic_cast<ui::TextBox*>(&c)) {
            typeInto(*box, s.text);
            return;
        }
        // The click lands on the control's top left cell. Press and release are both queued before
        // the events are run, so the form sees a complete click.
        const ui::Rect at = c.screenRect();
        terminal.push(ui::Event::click(at.top, at.left));
        terminal.push(ui::Event::release(at.top, at.left));
        run();
    }
    // Uses EXPECT, so one wrong control does not hide the others; `after` tells which of the three
    // steps went wrong.
    void expectShown(const std::vector<Shown>& expected, const char* after) {
        for (const Shown& s : expected) EXPECT_EQ(state(s), s.text) << where(s) << " after " << after;
    }
};

// The steps depend on their order: what Load shows is checked before anything is typed, and the
// typed state before Undo is pressed.
TEST_P(LoadAndUndo, LoadShowsTheStoredValuesAndUndoPutsThemBackOverWhatWasTyped) {
    const LoadUndoCase& c = GetParam();
    c.store(data);
    show(c.form);
    // Stops here if another form came up, since the lookups that follow are made on the row's own
    // form.
    ASSERT_EQ(app.activeFormName(), c.form);
    expectShown(c.loaded, "Load");
    // Copied after the form has loaded and before anything is typed, so the comparison at the end
    // catches changes made by typing or by Undo, not those made by loading.
    const ProjectData loaded = data;
    for (const Shown& s : c.typed) enter(s);
    // Proves that the new values really stand in the controls. Otherwise Undo could seem to work
    // merely because nothing had been changed.
    expectShown(c.typed, "typing");
    pressUndo();
    run();
    expectShown(c.undone, "Undo");
    EXPECT_EQ(app.activeFormName(), c.form);
    // Undo may change only what the form shows. The project data has to be the same as before the
    // typing.
    EXPECT_EQ(testing::firstDifference(data, loaded), "");
}

// Leaves the data as the fixture made it, for the rows about a form opened with nothing entered.
void newDataSet(ProjectData&) {}

// Restart work with nothing else entered, for the new fill material and new fill layer counts.
void restartWorkData(ProjectData& d) { d.restartMode = restartWork; }

// Two foundation materials numbered 10 and 20 and two dredged fill materials
// 30 and 40, the first shown.
void fourMaterials(ProjectData& d) {
    // Material m gets number 10 m and a second value of 2.5 + 0.1 m, so the first shows 10 and
    // 2.6. The ratios 0.05 and 0.2 differ on purpose from the defaults 0.04 and 0.15, so a row can
    // tell which pair a box holds.
    d.foundationMaterialCount = 2;
    d.fillMaterialCount = 2;
    for (int m = 1; m <= 4; ++m)
        d.materials[m] =
            Material{static_cast<float>(10 * m), 2.5f + 0.1f * static_cast<float>(m), 0.05f, 0.2f};
    d.currentIndex = 1;
}

// One foundation and one fill material, the first shown, with points 1 to
// `last` of its table: point r holds 1 + r/100, 10 r and 1E-08.
void tableOfPoints(ProjectData& d, int last) {
    // With `last` = 40, point 31 holds 1.31 and 310, the texts expected in the first line of page
    // 2. Its tenth line is point 40, and the next one is empty. Points above `last` are not
    // touched.
    d.foundationMaterialCount = 1;
    d.fillMaterialCount = 1;
    d.materials[1].materialId = 1;
    d.materials[2].materialId = 2;
    d.currentIndex = 1;
    for (int r = 1; r <= last; ++r)
        d.propertyTables[1][r] = TableRow{1.0f + 0.01f * static_cast<float>(r), 10.0f * r, 1e-8f};
    // The number of points is held as a float, like the other values of a material.
    d.materials[1].tableRows = static_cast<float>(last);
}

// Overwrites the whole row, zeros included. Columns count from 1 and the array from 0. In the
// FirstFill row {0, 5, 30, 6, 3, 8, 22, 5}, columns 2 to 4 fill the three boxes with 5, 30 and 6,
// and column 5 holds print option 3, the button with index 2. Columns 6 to 8 are what the material
// forms show.
void setRow(ProjectData& d, int row, std::array<float, ScheduleRow::columnCount> columns) {
    for (int c = 1; c <= ScheduleRow::columnCount; ++c) d.fillSchedule[row].column(c) = columns[c - 1];
}

// Two print times, the first shown; its row holds a time of 365, no fill, 400
// periods, month 7 and the second print option.
void twoPrintTimes(ProjectData& d) {
    // The count includes the first layer's row, so 3 rows mean 2 print times, and
    // PrintTimeCountStored expects "2".
    d.printRowCount = 3;
    d.currentIndex = 1;
    // Print time n lies in row n + 1, because row 1 belongs to the first layer. Index 1 therefore
    // shows row 2.
    setRow(d, 2, {365, 0, 400, 7, 2, 0, 0, 0});
}

// Elements 1 to 7 belong to Text1 to Text7 in that order, so 9.81 is expected in Text6. Secondary
// compression is on because the pressure box, Text7, is hidden without it.
void incompressibleFoundation(ProjectData& d) {
    d.secondaryCompression = 1;
    const float elements[] = {1.5f, 0.25f, 4, 2, 3, 9.81f, 0.5f};
    for (int e = 1; e <= 7; ++e) d.incompressibleFoundation.element(e) = elements[e - 1];
}

// Options are listed by the selected button only. Button indexes count from 0 while most stored
// options count from 1, so print option 3 is {"Option1", 2, "on"}. Numbers are compared as text,
// so a row must give the form's own format, such as "1.000E-08" or "5.00".
const LoadUndoCase cases[] = {
    {"ProblemDescriptionNewDataSet",
     formName::problemDescription,
     newDataSet,
     {{"Text1", -1, ""}, {"Option1", 0, "on"}, {"Option2", 0, "on"}},
     {{"Text1", -1, "DYKE"}},
     // continuationOption is 0, not 1.
     {{"Text1", -1, ""}, {"Option1", 0, "on"}, {"Option2", 1, "on"}}},
    {"ProblemDescriptionStored",
     formName::problemDescription,
     [](ProjectData& d) {
         d.title = "POND 4";
         // The two choices count differently: secondaryCompression 1 selects Option1(1), while
         // continuationOption 1 selects Option2(0).
         d.secondaryCompression = 1;
         d.incompressibleFoundation.secondaryStartPressure = 5;
         d.continuationOption = 1;
     },
     {{"Text1", -1, "POND 4"}, {"Option1", 1, "on"}, {"Option2", 0, "on"}},
     {{"Text1", -1, "X"}, {"Option1", 0, "on"}, {"Option2", 1, "on"}},
     {{"Text1", -1, "POND 4"}, {"Option1", 1, "on"}, {"Option2", 0, "on"}}},
    // Restart work hides the secondary compression choice.
    {"ProblemDescriptionRestart",
     formName::problemDescription,
     [](ProjectData& d) {
         d.restartMode = restartWork;
         d.title = "POND 4 RAISED";
         // The value 2 selects Option2(1). Option1 is missing from this row's lists because
         // restart work hides it.
         d.continuationOption = 2;
     },
     {{"Text1", -1, "POND 4 RAISED"}, {"Option2", 1, "on"}},
     {{"Text1", -1, "X"}, {"Option2", 0, "on"}},
     {{"Text1", -1, "POND 4 RAISED"}, {"Option2", 1, "on"}}},
    // Load selects an option for 1 to 3 only; Undo the third for any other value.
    {"ExecutionData0",
     formName::executionData,
     newDataSet,
     {{"Option1", 0, "on"}},
     {{"Option1", 1, "on"}},
     {{"Option1", 2, "on"}}},
    {"ExecutionData1",
     formName::executionData,
     [](ProjectData& d) { d.executionOption = 1; },
     {{"Option1", 0, "on"}},
     {{"Option1", 2, "on"}},
     {{"Option1", 0, "on"}}},
    {"ExecutionData2",
     formName::executionData,
     [](ProjectData& d) { d.executionOption = 2; },
     {{"Option1", 1, "on"}},
     {{"Option1", 0, "on"}},
     {{"Option1", 1, "on"}}},
    {"ExecutionData3",
     formName::executionData,
     [](ProjectData& d) { d.executionOption = 3; },
     {{"Option1", 2, "on"}},
     {{"Option1", 0, "on"}},
     {{"Option1", 2, "on"}}},
    {"ExecutionData7",
     formName::executionData,
     [](ProjectData& d) { d.executionOption = 7; },
     {{"Option1", 0, "on"}},
     {{"Option1", 1, "on"}},
     {{"Option1", 2, "on"}}},
    // A zero fill count is shown by neither: Undo leaves what the box shows.
    {"MaterialCountsNewDataSet",
     formName::materialCounts,
     newDataSet,
     {{"Text1", -1, ""}, {"Text2", -1, ""}},
     {{"Text1", -1, "3"}, {"Text2", -1, "5"}},
     {{"Text1", -1, "0"}, {"Text2", -1, "5"}}},
    {"MaterialCountsStored",
     formName::materialCounts,
     [](ProjectData& d) {
         // Unlike the new data set above, both counts are above 0 here, so Undo writes both boxes.
         d.foundationMaterialCount = 1;
         d.fillMaterialCount = 2;
     },
     {{"Text1", -1, "1"}, {"Text2", -1, "2"}},
     {{"Text1", -1, "4"}, {"Text2", -1, "6"}},
     {{"Text1", -1, "1"}, {"Text2", -1, "2"}}},
    {"MaterialPropertiesWithSecondaryCompression",
     formName::materialProperties,
     [](ProjectData& d) {
         fourMaterials(d);
         // With secondary compression on, the boxes for the two ratios show the stored 0.05 and
         // 0.2 and can be typed into.
         d.secondaryCompression = 1;
     },
     {{"Text1", -1, "10"}, {"Text2", -1, "2.6"}, {"Text3", -1, "0.05"}, {"Text4", -1, "0.2"}},
     {{"Text2", -1, "3"}, {"Text3", -1, "1"}},
     {{"Text1", -1, "10"}, {"Text2", -1, "2.6"}, {"Text3", -1, "0.05"}, {"Text4", -1, "0.2"}}},
    {"MaterialPropertiesNewMaterialWithSecondaryCompression",
     formName::materialProperties,
     [](ProjectData& d) {
         fourMaterials(d);
         // Must follow fourMaterials, which would fill the material again. With everything at 0,
         // Load leaves the four boxes empty, while Undo writes the ratios as 0.
         d.materials[1] = Material{};
         d.secondaryCompression = 1;
     },
     {{"Text1", -1, ""}, {"Text2", -1, ""}, {"Text3", -1, ""}, {"Text4", -1, ""}},
     {{"Text3", -1, "1"}},
     {{"Text3", -1, "0"}, {"Text4", -1, "0"}}},
    // The disabled boxes show the default ratios; Undo the stored ones.
    {"MaterialPropertiesWithoutSecondaryCompression",
     formName::materialProperties,
     fourMaterials,
     {{"Text1", -1, "10"}, {"Text2", -1, "2.6"}, {"Text3", -1, "0.04"}, {"Text4", -1, "0.15"}},
     {{"Text1", -1, "7"}, {"Text2", -1, "3"}},
     {{"Text1", -1, "10"}, {"Text2", -1, "2.6"}, {"Text3", -1, "0.05"}, {"Text4", -1, "0.2"}}},
    // Undo writes no identification number of 0.
    {"MaterialPropertiesNewMaterialWithoutSecondaryCompression",
     formName::materialProperties,
     [](ProjectData& d) {
         fourMaterials(d);
         // The ratios change from the defaults on Load to the stored 0 on Undo, while the typed 7
         // stays, since a number of 0 is not written back.
         d.materials[1] = Material{};
     },
     {{"Text1", -1, ""}, {"Text2", -1, ""}, {"Text3", -1, "0.04"}, {"Text4", -1, "0.15"}},
     {{"Text1", -1, "7"}},
     {{"Text1", -1, "7"}, {"Text2", -1, ""}, {"Text3", -1, "0"}, {"Text4", -1, "0"}}},
    {"MaterialPropertiesRestart",
     formName::materialProperties,
     [](ProjectData& d) {
         d.restartMode = restartWork;
         // Restart work is set up with its own material count; the foundation and fill counts stay
         // as they were.
         d.newFillMaterialCount = 1;
         d.materials[1] = Material{5, 2.7f, 0.03f, 0.1f};
         d.currentIndex = 1;
     },
     {{"Text1", -1, "5"}, {"Text2", -1, "2.7"}, {"Text3", -1, "0.03"}, {"Text4", -1, "0.1"}},
     {{"Text1", -1, "6"}, {"Text4", -1, "0.4"}},
     {{"Text1", -1, "5"}, {"Text2", -1, "2.7"}, {"Text3", -1, "0.03"}, {"Text4", -1, "0.1"}}},
    // Point p of a page is Text1 to Text3 (p - 1) on the left, Text4 to Text6 (p - 16) on the right.
    // A point typed where none is stored keeps its text.
    {"PropertyTablePage1",
     formName::propertyTablePage1,
     [](ProjectData& d) { tableOfPoints(d, 3); },
     {{"Text1", 0, "1.01"}, {"Text2", 0, "10"}, {"Text3", 0, "1.000E-08"}, {"Text1", 3, ""}, {"Text4", 0, ""}},
     {{"Text1", 0, "9"}, {"Text2", 4, "44"}},
     {{"Text1", 0, "1.01"}, {"Text2", 4, "44"}}},
    {"PropertyTablePage2",
     formName::propertyTablePage2,
     [](ProjectData& d) { tableOfPoints(d, 40); },
     {{"Text1", 0, "1.31"}, {"Text2", 0, "310"}, {"Text3", 9, "1.000E-08"}, {"Text1", 10, ""}},
     {{"Text2", 0, "7"}, {"Text1", 12, "5"}},
     {{"Text2", 0, "310"}, {"Text1", 12, "5"}}},
    {"FoundationLayerCountNewDataSet",
     formName::foundationLayerCount,
     newDataSet,
     {{"Text1", -1, ""}},
     {{"Text1", -1, "9"}},
     {{"Text1", -1, "0"}}},
    {"FoundationLayerCountStored",
     formName::foundationLayerCount,
     [](ProjectData& d) { d.foundationLayerCount = 7; },
     {{"Text1", -1, "7"}},
     {{"Text1", -1, "9"}},
     {{"Text1", -1, "7"}}},
    {"FoundationLayer",
     formName::foundationLayer,
     [](ProjectData& d) {
         d.foundationLayerCount = 2;
         d.currentIndex = 1;
         // The three values go to Text1, Text2 and Text3 in this order, the thickness first.
         d.foundationLayers[1] = FoundationLayer{7, 12, 3};
     },
     {{"Text1", -1, "7"}, {"Text2", -1, "12"}, {"Text3", -1, "3"}},
     {{"Text1", -1, "1"}, {"Text2", -1, "11"}},
     {{"Text1", -1, "7"}, {"Text2", -1, "12"}, {"Text3", -1, "3"}}},
    // A thickness of 0 decides.
    {"FoundationLayerWithoutThickness",
     formName::foundationLayer,
     [](ProjectData& d) {
         d.foundationLayerCount = 2;
         d.currentIndex = 2;
         // The 11 and 4 are stored, yet Load leaves their boxes empty because the thickness is 0.
         // Undo does not look at the thickness and shows 0, 11 and 4.
         d.foundationLayers[2] = FoundationLayer{0, 11, 4};
     },
     {{"Text1", -1, ""}, {"Text2", -1, ""}, {"Text3", -1, ""}},
     {{"Text2", -1, "12"}},
     {{"Text1", -1, "0"}, {"Text2", -1, "11"}, {"Text3", -1, "4"}}},
    {"IncompressibleFoundation",
     formName::incompressibleFoundation,
     incompressibleFoundation,
     {{"Text1", -1, "1.5"},
      {"Text2", -1, "0.25"},
      {"Text3", -1, "4"},
      {"Text4", -1, "2"},
      {"Text5", -1, "3"},
      {"Text6", -1, "9.81"},
      {"Text7", -1, "0.5"}},
     {{"Text1", -1, "2"}, {"Text6", -1, "1"}},
     {{"Text1", -1, "1.5"}, {"Text6", -1, "9.81"}, {"Text7", -1, "0.5"}}},
    // The void ratio decides.
    {"IncompressibleFoundationWithoutVoidRatio",
     formName::incompressibleFoundation,
     [](ProjectData& d) {
         incompressibleFoundation(d);
         // Has to come after the helper, which sets the void ratio to 1.5. The other six values
         // stay stored, so Undo brings back 0.25 and 4 in boxes that Load had left empty.
         d.incompressibleFoundation.voidRatio = 0;
     },
     {{"Text1", -1, ""},
      {"Text2", -1, ""},
      {"Text3", -1, ""},
      {"Text4", -1, ""},
      {"Text5", -1, ""},
      {"Text6", -1, ""},
      {"Text7", -1, ""}},
     {{"Text3", -1, "8"}},
     {{"Text1", -1, "0"}, {"Text2", -1, "0.25"}, {"Text3", -1, "4"}, {"Text5", -1, "3"}, {"Text7", -1, "0.5"}}},
    {"FirstFill",
     formName::firstFill,
     [](ProjectData& d) { setRow(d, 1, {0, 5, 30, 6, 3, 8, 22, 5}); },
     {{"Text1", -1, "5"}, {"Text2", -1, "30"}, {"Text3", -1, "6"}, {"Option1", 2, "on"}},
     {{"Text2", -1, "1"}, {"Option1", 0, "on"}},
     {{"Text1", -1, "5"}, {"Text2", -1, "30"}, {"Text3", -1, "6"}, {"Option1", 2, "on"}}},
    // A thickness of 0 decides the boxes; no print option leaves the first selected.
    {"FirstFillWithoutThickness",
     formName::firstFill,
     [](ProjectData& d) { d.fillSchedule[1].desiccationStartMonth = 4; },
     {{"Text1", -1, ""}, {"Text2", -1, ""}, {"Text3", -1, ""}, {"Option1", 0, "on"}},
     {{"Text1", -1, "3"}},
     {{"Text1", -1, "0"}, {"Text2", -1, "0"}, {"Text3", -1, "4"}, {"Option1", 0, "on"}}},
    {"FirstFillMaterial",
     formName::firstFillMaterial,
     [](ProjectData& d) { setRow(d, 1, {0, 5, 30, 6, 1, 8, 22, 5}); },
     {{"Text1", -1, "8"}, {"Text2", -1, "22"}, {"Text3", -1, "5"}},
     {{"Text2", -1, "21"}, {"Text3", -1, "9"}},
     {{"Text1", -1, "8"}, {"Text2", -1, "22"}, {"Text3", -1, "5"}}},
    // An empty void ratio, stored as 0, leaves all three empty.
    {"FirstFillMaterialWithoutVoidRatio",
     formName::firstFillMaterial,
     [](ProjectData& d) { setRow(d, 1, {0, 5, 30, 6, 1, 0, 21, 4}); },
     {{"Text1", -1, ""}, {"Text2", -1, ""}, {"Text3", -1, ""}},
     {{"Text3", -1, "6"}},
     {{"Text1", -1, "0"}, {"Text2", -1, "21"}, {"Text3", -1, "4"}}},
    {"PrintTimeCountStored",
     formName::printTimeCount,
     twoPrintTimes,
     {{"Text1", -1, "2"}},
     {{"Text1", -1, "5"}},
     {{"Text1", -1, "2"}}},
    // Only the first layer's row: no print time.
    {"PrintTimeCountWithoutPrintTimes",
     formName::printTimeCount,
     [](ProjectData& d) { d.printRowCount = 1; },
     {{"Text1", -1, ""}},
     {{"Text1", -1, "5"}},
     {{"Text1", -1, "0"}}},
    // Not even the first layer's row: Undo never shows -1.
    {"PrintTimeCountNewDataSet",
     formName::printTimeCount,
     newDataSet,
     {{"Text1", -1, ""}},
     {{"Text1", -1, "4"}},
     {{"Text1", -1, ""}}},
    {"PrintTime",
     formName::printTime,
     twoPrintTimes,
     {{"Text1", -1, "365"}, {"Text2", -1, "0"}, {"Text3", -1, "400"}, {"Text4", -1, "7"}, {"Option1", 1, "on"}},
     {{"Text1", -1, "1"}, {"Text3", -1, "2"}, {"Option1", 2, "on"}},
     {{"Text1", -1, "365"}, {"Text2", -1, "0"}, {"Text3", -1, "400"}, {"Text4", -1, "7"}, {"Option1", 1, "on"}}},
    // A time of 0 decides the boxes, not the option.
    {"PrintTimeNotEntered",
     formName::printTime,
     [](ProjectData& d) {
         twoPrintTimes(d);
         // Moves on to the second print time, row 3, after twoPrintTimes has chosen the first. The
         // time in that row stays 0, so Load leaves the boxes empty but still selects the button
         // for option 3. Undo then shows the month 8.
         d.currentIndex = 2;
         d.fillSchedule[3].printOption = 3;
         d.fillSchedule[3].desiccationStartMonth = 8;
     },
     {{"Text1", -1, ""}, {"Text2", -1, ""}, {"Text3", -1, ""}, {"Text4", -1, ""}, {"Option1", 2, "on"}},
     {{"Text2", -1, "3"}, {"Option1", 0, "on"}},
     {{"Text1", -1, "0"}, {"Text2", -1, "0"}, {"Text4", -1, "8"}, {"Option1", 2, "on"}}},
    // Without a stored option Undo leaves the one chosen.
    {"PrintTimeWithoutAnOption",
     formName::printTime,
     [](ProjectData& d) {
         twoPrintTimes(d);
         // Row 3 has no print option. Load leaves the first button selected, and the second one,
         // clicked afterwards, survives Undo. The execution data form differs: there Undo selects
         // the third button for a stored 0.
         d.currentIndex = 2;
     },
     {{"Option1", 0, "on"}},
     {{"Option1", 1, "on"}},
     {{"Option1", 1, "on"}}},
    {"PrintTimeRestart",
     formName::printTime,
     [](ProjectData& d) {
         d.restartMode = restartWork;
         // In restart work the number of new layers is set instead of printRowCount. The rows are
         // the same: index 1 still means row 2.
         d.newFillLayerCount = 2;
         d.currentIndex = 1;
         setRow(d, 2, {30, 2, 40, 5, 3, 0, 0, 0});
     },
     {{"Text1", -1, "30"}, {"Text2", -1, "2"}, {"Text3", -1, "40"}, {"Text4", -1, "5"}, {"Option1", 2, "on"}},
     {{"Text4", -1, "6"}},
     {{"Text4", -1, "5"}, {"Option1", 2, "on"}}},
    {"NewFillLayer",
     formName::newFillLayer,
     [](ProjectData& d) {
         twoPrintTimes(d);
         // Replaces the whole row that twoPrintTimes wrote. This form shows columns 6 to 8, here
         // 3, 21 and 4; the print time form shows the first five.
         setRow(d, 2, {200, 2, 250, 5, 1, 3, 21, 4});
     },
     {{"Text1", -1, "3"}, {"Text2", -1, "21"}, {"Text3", -1, "4"}},
     {{"Text1", -1, "5"}, {"Text2", -1, "22"}},
     {{"Text1", -1, "3"}, {"Text2", -1, "21"}, {"Text3", -1, "4"}}},
    // An empty void ratio, stored as 0, leaves all three empty.
    {"NewFillLayerWithoutVoidRatio",
     formName::newFillLayer,
     [](ProjectData& d) {
         twoPrintTimes(d);
         // Column 6, the void ratio, is 0 and decides for all three boxes on Load, though 22 and 5
         // are stored beside it.
         setRow(d, 2, {200, 2, 250, 5, 1, 0, 22, 5});
     },
     {{"Text1", -1, ""}, {"Text2", -1, ""}, {"Text3", -1, ""}},
     {{"Text2", -1, "21"}},
     {{"Text1", -1, "0"}, {"Text2", -1, "22"}, {"Text3", -1, "5"}}},
    {"NewFillLayerRestart",
     formName::newFillLayer,
     [](ProjectData& d) {
         d.restartMode = restartWork;
         d.newFillLayerCount = 1;
         d.currentIndex = 1;
         // No material is set up in this row, and the 99 is still shown just as it is stored.
         setRow(d, 2, {30, 2, 40, 5, 1, 3, 99, 4});
     },
     {{"Text1", -1, "3"}, {"Text2", -1, "99"}, {"Text3", -1, "4"}},
     {{"Text3", -1, "8"}},
     {{"Text3", -1, "4"}}},
    // Each value decides for its own box.
    {"DesiccationOneValueStored",
     formName::desiccation,
     [](ProjectData& d) { d.shrinkageLimit = 2.2f; },
     {{"Text1", -1, ""}, {"Text2", -1, "2.2"}, {"Text3", -1, ""}},
     {{"Text2", -1, "5"}},
     {{"Text1", -1, "0"}, {"Text2", -1, "2.2"}, {"Text3", -1, "0"}}},
    {"DesiccationStored",
     formName::desiccation,
     [](ProjectData& d) {
         // All three differ from 0, so Load fills the three boxes, and the one left untouched,
         // Text2, reads the same at every step.
         d.desiccationLimit = 4.5f;
         d.shrinkageLimit = 2.2f;
         d.secondStageDepth = 1.5f;
     },
     {{"Text1", -1, "4.5"}, {"Text2", -1, "2.2"}, {"Text3", -1, "1.5"}},
     {{"Text1", -1, "1"}, {"Text3", -1, "2"}},
     {{"Text1", -1, "4.5"}, {"Text2", -1, "2.2"}, {"Text3", -1, "1.5"}}},
    {"ClimateNewDataSet",
     formName::climate,
     newDataSet,
     {{"Text1", 0, ""}, {"Text2", 1, ""}, {"Text2", 11, ""}},
     {{"Text2", 1, "5"}},
     {{"Text1", 0, "0"}, {"Text2", 1, "0"}, {"Text2", 11, "0"}}},
    // One value shows all 24 in 0.00; Undo writes the general format.
    {"Climate",
     formName::climate,
     [](ProjectData& d) { d.monthlyClimate.rainfall[2] = 5; },
     {{"Text2", 1, "5.00"}, {"Text1", 0, "0.00"}, {"Text2", 11, "0.00"}},
     {{"Text2", 1, "7"}, {"Text1", 0, "3"}},
     {{"Text2", 1, "5"}, {"Text1", 0, "0"}, {"Text2", 11, "0"}}},
    {"PlacementArea",
     formName::placementArea,
     [](ProjectData& d) {
         // Assigned in the order of the boxes, Text1 to Text4.
         d.evaporationEfficiency = 0.8f;
         d.saturationAtDesiccationLimit = 0.7f;
         d.periodsPerMonth = 20;
         d.drainageEfficiency = 0.6f;
     },
     {{"Text1", -1, "0.8"}, {"Text2", -1, "0.7"}, {"Text3", -1, "20"}, {"Text4", -1, "0.6"}},
     {{"Text3", -1, "25"}},
     {{"Text1", -1, "0.8"}, {"Text2", -1, "0.7"}, {"Text3", -1, "20"}, {"Text4", -1, "0.6"}}},
    // The evaporation efficiency decides.
    {"PlacementAreaWithoutEvaporationEfficiency",
     formName::placementArea,
     [](ProjectData& d) {
         // The evaporation efficiency stays 0, so Load shows none of these three values. Undo
         // writes all four boxes: 0, 0.9, 30 and 1.
         d.saturationAtDesiccationLimit = 0.9f;
         d.periodsPerMonth = 30;
         d.drainageEfficiency = 1;
     },
     {{"Text1", -1, ""}, {"Text2", -1, ""}, {"Text3", -1, ""}, {"Text4", -1, ""}},
     {{"Text1", -1, "1"}, {"Text4", -1, "2"}},
     {{"Text1", -1, "0"}, {"Text2", -1, "0.9"}, {"Text3", -1, "30"}, {"Text4", -1, "1"}}},
    {"PlacementAreaOnlyPeriodsStored",
     formName::placementArea,
     [](ProjectData& d) { d.periodsPerMonth = 30; },
     {{"Text1", -1, ""}, {"Text2", -1, ""}, {"Text3", -1, ""}, {"Text4", -1, ""}},
     {{"Text2", -1, "1"}},
     {{"Text1", -1, "0"}, {"Text2", -1, "0"}, {"Text3", -1, "30"}, {"Text4", -1, "0"}}},
    {"NewFillMaterialCountNewDataSet",
     formName::newFillMaterialCount,
     restartWorkData,
     {{"Text1", -1, ""}},
     {{"Text1", -1, "3"}},
     {{"Text1", -1, "0"}}},
    {"NewFillMaterialCountStored",
     formName::newFillMaterialCount,
     [](ProjectData& d) {
         d.restartMode = restartWork;
         // A count other than 0 is shown by Load and by Undo alike, in contrast to the row above,
         // where Load leaves the box empty and Undo writes 0.
         d.newFillMaterialCount = 4;
     },
     {{"Text1", -1, "4"}},
     {{"Text1", -1, "2"}},
     {{"Text1", -1, "4"}}},
    {"NewFillLayerCountNewDataSet",
     formName::newFillLayerCount,
     restartWorkData,
     {{"Text1", -1, ""}},
     {{"Text1", -1, "3"}},
     {{"Text1", -1, "0"}}},
    {"NewFillLayerCountStored",
     formName::newFillLayerCount,
     [](ProjectData& d) {
         d.restartMode = restartWork;
         // The same rule as for the new fill materials, on a count of its own.
         d.newFillLayerCount = 7;
     },
     {{"Text1", -1, "7"}},
     {{"Text1", -1, "9"}},
     {{"Text1", -1, "7"}}},
};

// Sets ignore order and repeats, so a form may have several rows. The test fails in both
// directions: when an entry form has no row, and when a row names a form that is not in
// entryForms. The names are compared as strings, not as pointers.
TEST(LoadAndUndoTable, HasARowForEveryEntryForm) {
    std::set<std::string> forms;
    for (const LoadUndoCase& c : cases) forms.insert(c.form);
    EXPECT_EQ(forms, std::set<std::string>(std::begin(entryForms), std::end(entryForms)));
}

// Makes one test per row and names it after the row, so a failing case can be found and run by
// itself.
INSTANTIATE_TEST_SUITE_P(Forms, LoadAndUndo, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvast
