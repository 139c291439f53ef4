/*
 * Runs the material, climate and desiccation database lists against files the tests write, then
 * checks which values reach the project data. Small builders make records whose numbers mostly
 * follow from row or month, so expected values can be worked out by hand. A typical test writes a
 * file, opens a form, presses its Database button, moves down the list and presses Continue or
 * Cancel; a faulty file must leave the stored values alone. The last tests call the directory
 * search and the file readers directly, without a form.
 */
#include "databases/database_files.h"

#include "data/reference_databases.h"
#include "text/number_text.h"
#include "forms_fixture.h"
#include "text/text.h"

namespace korvast {
namespace {

// A record takes nine lines before its points and then one line per point, so two points make 11
// lines. The line numbers expected in error messages rest on this layout. `points` gives both the
// stated count and the number of lines written, so the two agree.
std::string materialRecord(int number, const std::string& site, const std::string& classification,
                           float plasticity, float voidRatio, int points) {
    std::string text = std::to_string(number) + "\n" + site + "\n1\n" + classification + "\n1\n" +
                       formatGeneral(plasticity) + "\n" + formatGeneral(voidRatio) + "\n1\n" +
                       std::to_string(points) + "\n";
    // Point j: void ratio 10 + j, stress j, permeability j / 1000.
    for (int j = 1; j <= points; ++j)
        text += std::to_string(j) + " " + std::to_string(10 + j) + " " + std::to_string(j) + " " +
                formatGeneral(j / 1000.0) + "\n";
    return text;
}

const std::string twoMaterials = materialRecord(1, "EXAMPLE FIRST", "CH", 45, 8.5f, 2) +
                                 materialRecord(2, "EXAMPLE SECOND", "ML", 8, 3.1f, 8);

// The table of material 1 as Propload leaves it: rows 1 to `rows` as the
// generated points, the others 0; or, for rows -1, the table stored before.
struct MaterialCase {
    const char* name = nullptr;
    bool written = true;  // the file is there, as "maproper.DAT": the name's case does not matter
    // Left empty while `written` is true, this makes an empty file, which is a different case from
    // no file at all.
    std::string file{};
    int downs = 0;           // entries moved down the list
    char32_t button = U'c';  // 'c' Continue, 'l' Cancel
    char32_t answer = 0;     // Enter on an OK box; 0 for none
    const char* message = nullptr;
    int rows = -1;
};

class MaterialDatabaseCases : public FormCaseTest, public ::testing::WithParamInterface<MaterialCase> {};

TEST_P(MaterialDatabaseCases, CopyOrKeepTheTable) {
    const MaterialCase& c = GetParam();
    if (c.written) databases.write("maproper.DAT", c.file);
    data.fillMaterialCount = 1;
    data.materials[1].materialId = 1;
    data.currentIndex = 1;
    // No generated point has a void ratio of 9, as they start at 11, so a row left over from the
    // old table shows up: after copying two points, row 3 must hold 0.
    for (int r = 1; r <= 50; ++r) data.propertyTables[1][r] = TableRow{9, 9, 9};
    const auto before = data.propertyTables[1];
    const auto edits = data.editCount;
    show(formName::propertyTablePage1);
    chooseFromDatabase(static_cast<std::size_t>(c.downs), c.button, c.answer != 0);
    if (c.message != nullptr) {
        EXPECT_NE(terminal.screenWith(c.message), "") << "no box with: " << c.message << boxTitled("ERROR!!");
    }
    EXPECT_EQ(app.activeFormName(), formName::propertyTablePage1);
    if (c.rows < 0) {
        EXPECT_EQ(data.editCount, edits);
        for (int r = 1; r <= maxTableRows; ++r)
            EXPECT_EQ(data.propertyTables[1][r].voidRatio, before[r].voidRatio);
        return;
    }
    // One copy counts as one edit however many rows it fills; a cancelled or refused one adds
    // none.
    EXPECT_EQ(data.editCount, edits + 1);
    for (int r = 1; r <= maxTableRows; ++r) {
        const TableRow& row = data.propertyTables[1][r];
        // With `rows` 2, row 2 expects 12, 2 and 0.002, while row 3 expects three zeros.
        const bool copied = r <= c.rows;
        EXPECT_FLOAT_EQ(row.voidRatio, copied ? 10 + r : 0) << "row " << r;
        EXPECT_FLOAT_EQ(row.effectiveStress, copied ? r : 0) << "row " << r;
        EXPECT_FLOAT_EQ(row.permeability, copied ? static_cast<float>(r / 1000.0) : 0) << "row " << r;
    }
    // Back on the page the copied points are shown.
    if (c.rows > 0) {
        EXPECT_EQ(tableCell(formName::propertyTablePage1, 1, 1).text(), "11.00");
        EXPECT_EQ(tableCell(formName::propertyTablePage1, 1, 3).text(), "1.000E-03");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Propload, MaterialDatabaseCases,
    ::testing::Values(
        MaterialCase{
            .name = "TheFirstRecordIsChosenAtFirst", .file = twoMaterials, .button = U'c', .rows = 2},
        MaterialCase{.name = "TheSecondRecordReplacesTheWholeTable",
                     .file = twoMaterials,
                     .downs = 1,
                     .button = U'c',
                     .rows = 8},
        MaterialCase{.name = "ThirtyFivePoints",
                     .file = materialRecord(1, "EXAMPLE", "CL", 20, 4, 35),
                     .button = U'c',
                     .rows = 35},
        MaterialCase{.name = "MoreThanSixtyPointsCopyTheFirstSixtyAndSaySo",
                     .file = materialRecord(1, "EXAMPLE", "CL", 20, 4, 75),
                     .button = U'c',
                     .answer = U'\r',
                     .message = "only its First 60 Points were Copied.",
                     .rows = 60},
        MaterialCase{
            .name = "CancelKeepsTheTable", .file = twoMaterials, .downs = 1, .button = U'l', .rows = -1},
        MaterialCase{.name = "AMissingFileChangesNothing",
                     .written = false,
                     .button = U'l',
                     .answer = U'\r',
                     .message = "The Database File Maproper.dat was not Found",
                     .rows = -1},
        MaterialCase{.name = "AnEmptyFileChangesNothing",
                     .button = U'l',
                     .answer = U'\r',
                     .message = "could not be Read at Line 1",
                     .rows = -1},
        MaterialCase{.name = "AMalformedFileChangesNothing",
                     .file = twoMaterials.substr(0, twoMaterials.size() - 20),
                     .downs = 1,
                     .button = U'c',
                     .answer = U'\r',
                     .message = "could not be Read at Line 27",
                     .rows = -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Continue reads the file again: the record is copied as the file holds it
// then. When the file or the record is gone by then, or the file no longer
// reads, a box says so and nothing is copied.
TEST_F(FormCaseTest, ContinueCopiesTheRecordAsTheFileHoldsItThen) {
    std::string changed = twoMaterials;
    // The search starts at the second site because the first record has the same line for its
    // point 1. The eight characters replaced turn the void ratio from 11 into 1.11.
    changed.replace(changed.find("\n1 11 1 ", changed.find("EXAMPLE SECOND")), 8, "\n1 1.11 1 ");
    const struct {
        const char* name;
        bool removed;
        std::string file;  // written while the list is open
        const char* told;  // null: copied
    } cases[] = {
        {"a record changed meanwhile", false, changed, nullptr},
        {"the file gone", true, "", "The Database File Maproper.dat was not Found"},
        {"the record gone", false, materialRecord(1, "EXAMPLE FIRST", "CH", 45, 8.5f, 2),
         "no longer holds the Chosen Record (entry 2 of the list): it holds 1."},
        {"the file cut short", false, twoMaterials.substr(0, twoMaterials.size() - 20),
         "could not be Read at Line 27"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        databases.write("Maproper.dat", twoMaterials);
        data.fillMaterialCount = 1;
        data.materials[1].materialId = 1;
        data.currentIndex = 1;
        for (int r = 1; r <= maxTableRows; ++r) data.propertyTables[1][r] = TableRow{9, 9, 9};
        const auto edits = data.editCount;
        show(formName::propertyTablePage1);
        // Alt+D opens the list and Down highlights its second entry. The list is still open after
        // run(), so the file can be changed before Continue is pressed.
        terminal.push(ui::Event::altKey(U'd'));
        terminal.pushKey(ui::key::down);
        run();
        ASSERT_EQ(app.activeFormName(), formName::materialDatabase);
        if (c.removed) {
            std::filesystem::remove(databases.path() / "Maproper.dat");
        } else {
            databases.write("Maproper.dat", c.file);
        }
        press(U'c', c.told ? U'\r' : 0);
        EXPECT_EQ(app.activeFormName(), formName::propertyTablePage1);
        if (c.told) {
            EXPECT_TRUE(errorShown(c.told)) << boxTitled(errorTitle);
            EXPECT_TRUE(errorShown("Nothing was Copied.")) << boxTitled(errorTitle);
            EXPECT_EQ(data.editCount, edits);
            EXPECT_FLOAT_EQ(data.propertyTables[1][1].voidRatio, 9);
            EXPECT_FLOAT_EQ(data.propertyTables[1][50].voidRatio, 9);
        } else {
            EXPECT_EQ(boxTitled(errorTitle), "");
            EXPECT_EQ(data.editCount, edits + 1);
            // 1.11 stands only in the changed file, so it proves the second reading. Row 8 is 10 +
            // 8, and row 9 held 9 until the copy cleared it.
            EXPECT_FLOAT_EQ(data.propertyTables[1][1].voidRatio, 1.11f);
            EXPECT_FLOAT_EQ(data.propertyTables[1][8].voidRatio, 18);
            EXPECT_FLOAT_EQ(data.propertyTables[1][9].voidRatio, 0);
        }
        // Unloading makes the next case open the page anew from the reset data, and clearing the
        // recorded screens keeps this case's box from being found in the next one.
        app.unload(formName::propertyTablePage1);
        terminal.screens.clear();
    }
}

TEST_F(FormCaseTest, PropertyListShowsItsFourColumnsAtTheirWidths) {
    databases.write("Maproper.dat",
                    materialRecord(1, "EXAMPLE SITE WITH A VERY LONG NAME", "CH", 45, 12.345f, 8) +
                        materialRecord(2, "EXAMPLE", "OH", -3.5f, 123.45f, 8) +
                        materialRecord(3, "EXAMPLE ZERO", "ML", 0, 0, 8));
    data.currentIndex = 1;
    show(formName::materialDatabase);
    const auto& items = app.form<MaterialDatabaseForm>(formName::materialDatabase)->list().items();
    ASSERT_EQ(items.size(), 3u);
    // The site takes 25 characters and the whole entry 56. The plasticity's first digit has a
    // fixed column with a minus sign before it, so 45, -3.5 and 0 line up. The void ratio has room
    // for five characters: 12.345 becomes 12.35, 123.45 ends as 123.4, and 0.00 is padded with a
    // blank.
    EXPECT_EQ(items[0], "EXAMPLE SITE WITH A VERY CH             45         12.35");
    EXPECT_EQ(items[1], "EXAMPLE                  OH            -3.5        123.4");
    EXPECT_EQ(items[2], "EXAMPLE ZERO             ML             0          0.00 ");
    EXPECT_EQ(app.form<MaterialDatabaseForm>(formName::materialDatabase)->list().listIndex(), 0);
}

TEST_F(FormCaseTest, ThirtyFiveCopiedPointsLeadFromTheFullFirstPageToTheSecond) {
    databases.write("Maproper.dat", materialRecord(1, "EXAMPLE", "CL", 20, 4, 35));
    data.fillMaterialCount = 1;
    data.materials[1].materialId = 1;
    data.currentIndex = 1;
    show(formName::propertyTablePage1);
    // The three presses open the list, copy its only record, and leave the first page with
    // Continue.
    press(U'd');
    press(U'c');
    press(U'c');
    EXPECT_EQ(app.activeFormName(), formName::propertyTablePage2);
    // The first page holds 30 rows, so row 5 here is point 35, whose stress equals its number.
    EXPECT_EQ(tableCell(formName::propertyTablePage2, 5, 2).text(), "35");
    press(U'c');
    EXPECT_FLOAT_EQ(data.materials[1].tableRows, 35);
}

TEST_F(FormCaseTest, TypedButUnstoredPointsAreGivenUpForTheDatabase) {
    databases.write("Maproper.dat", twoMaterials);
    data.fillMaterialCount = 1;
    data.materials[1].materialId = 1;
    data.currentIndex = 1;
    // The stored 2.5 and the typed 7 differ, so after Cancel the box tells which of them the page
    // was filled from.
    data.propertyTables[1][1] = TableRow{2.5f, 1, 0.001f};
    show(formName::propertyTablePage1);
    typeInOrder({"7"});
    press(U'd');
    press(U'l');
    EXPECT_EQ(tableCell(formName::propertyTablePage1, 1, 1).text(), "2.50");
    EXPECT_FLOAT_EQ(data.propertyTables[1][1].voidRatio, 2.5f);
}

// Function key codes run in sequence, so F3 is two after F1.
constexpr int f3 = ui::key::f1 + 2;

TEST_F(FormCaseTest, F3ShowsTheHighlightedRecordsCurveAndEscapeKeepsTheList) {
    databases.write("Maproper.dat", twoMaterials);
    data.fillMaterialCount = 1;
    data.materials[1].materialId = 1;
    data.currentIndex = 1;
    show(formName::propertyTablePage1);
    // The keys are queued together and handled by one run(). Escape closes the curve but not the
    // list beneath it, so by the end the curve's text can only be looked up among the recorded
    // screens.
    terminal.push(ui::Event::altKey(U'd'));
    terminal.pushKey(ui::key::down);
    terminal.pushKey(f3);
    terminal.pushKey(ui::key::escape);
    run();
    // The generated points' void ratio rises with the stress: each point after
    // the first is listed, up to the second record's eighth.
    const std::string shown = terminal.screenWith("VOID RATIO -");
    for (const char* text : {"PROPERTIES OF ML FROM EXAMPLE SECOND", "VOID RATIO - EFFECTIVE STRESS",
                             "VOID RATIO - PERMEABILITY", "Points to check (marked X):",
                             "Point 2: void ratio 12 does not fall as stress rises (11 before)", "... and ",
                             "Esc Back to the List"})
        EXPECT_NE(shown.find(text), std::string::npos) << text << "\n" << shown;
    // The first site must be absent, which shows that the curve follows the highlight and not the
    // top entry.
    EXPECT_EQ(shown.find("EXAMPLE FIRST"), std::string::npos) << shown;

    auto& propload = *app.form<MaterialDatabaseForm>(formName::materialDatabase);
    EXPECT_EQ(app.activeFormName(), formName::materialDatabase);
    EXPECT_EQ(propload.list().listIndex(), 1);
    EXPECT_TRUE(propload.list().hasFocus());
    const std::string back = screenText();
    EXPECT_EQ(back.find("VOID RATIO -"), std::string::npos) << back;
    EXPECT_NE(back.find("F3 Curves"), std::string::npos) << back;
    // Looking changed nothing; Continue still copies the highlighted record.
    EXPECT_FLOAT_EQ(data.propertyTables[1][1].voidRatio, 0);
    press(U'c');
    EXPECT_EQ(app.activeFormName(), formName::propertyTablePage1);
    EXPECT_FLOAT_EQ(data.propertyTables[1][8].voidRatio, 18);
}

// Unlike materialRecord, this takes the points as ready text, so a test can give odd values. It
// adds the point numbers and the count itself; an empty list writes a count of 0 and no point
// lines. The record number is fixed at 1, so two such records in a file share it.
std::string recordWithPoints(const std::string& site, const std::vector<std::string>& points) {
    std::string text = "1\n" + site + "\n1\nCH\n1\n40\n5\n1\n" + std::to_string(points.size()) + "\n";
    for (std::size_t j = 0; j < points.size(); ++j) text += std::to_string(j + 1) + " " + points[j] + "\n";
    return text;
}

struct RecordCurveCase {
    const char* name;
    std::vector<std::string> points;  // void ratio, effective stress, permeability
    std::vector<const char*> listed;  // under the plots
};

class RecordCurveCases : public FormCaseTest, public ::testing::WithParamInterface<RecordCurveCase> {};

TEST_P(RecordCurveCases, PointsACurveCannotShowAreListed) {
    // The odd record comes second, so Down has to reach it, and its site in the heading proves
    // that it did.
    databases.write("Maproper.dat", recordWithPoints("EXAMPLE FIRST", {"3 1 1E-6"}) +
                                        recordWithPoints("EXAMPLE ODD", GetParam().points));
    data.currentIndex = 1;
    show(formName::materialDatabase);
    terminal.pushKey(ui::key::down);
    terminal.pushKey(f3);
    terminal.pushKey(ui::key::escape);
    run();
    const std::string shown = terminal.screenWith("VOID RATIO -");
    EXPECT_NE(shown.find("PROPERTIES OF CH FROM EXAMPLE ODD"), std::string::npos) << shown;
    for (const char* text : GetParam().listed)
        EXPECT_NE(shown.find(text), std::string::npos) << text << shown;
    EXPECT_EQ(app.activeFormName(), formName::materialDatabase);
    EXPECT_EQ(app.form<MaterialDatabaseForm>(formName::materialDatabase)->list().listIndex(), 1);
}

// In the last case the second of three points is empty. Points are counted up to it, giving 1, and
// those after it are counted apart, again 1. In the first case a stress of 0 has no logarithm, so
// the point is named in the list.
INSTANTIATE_TEST_SUITE_P(
    Propload, RecordCurveCases,
    ::testing::Values(RecordCurveCase{"AZeroStress",
                                      {"5 0 1E-3", "4 10 1E-4", "3 100 1E-5"},
                                      {"Point 1: effective stress 0 cannot be shown on a log axis"}},
                      RecordCurveCase{"NoPoints", {}, {"The record has no points."}},
                      RecordCurveCase{
                          "AnEmptyPointEndsWhatTheTableWouldHold",
                          {"5 1 1E-3", "0 0 0", "3 100 1E-5"},
                          {"All 1 points in order",
                           "Points after the empty point 2 are not part of the table (1 of them)."}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two lines come before the months, so month m is on line m + 2. Rainfall is a tenth of the
// evaporation: scale 2 gives December 24 and 2.4.
std::string climateRecord(int number, const std::string& site, float scale) {
    std::string text = std::to_string(number) + "\n" + site + "\n";
    for (int m = 1; m <= monthCount; ++m)
        text +=
            std::to_string(m) + " " + formatGeneral(scale * m) + " " + formatGeneral(scale * m / 10) + "\n";
    return text;
}

// Typed: one element for each entry moved down the list. Stored: January's and
// December's evaporation and rainfall.
class ClimateDatabaseCases : public FormCaseTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ClimateDatabaseCases, CopyOrKeepTheClimate) {
    databases.write("EVAPRECI.DAT",
                    climateRecord(1, "EXAMPLE COAST", 1) + climateRecord(2, "EXAMPLE DESERT", 2));
    // The case is recognized by its name, so the text here and in the table must stay the same.
    // The write replaces the valid file made above.
    if (std::string(GetParam().name) == "AMalformedFileChangesNothing")
        databases.write("EVAPRECI.DAT", [] {
            std::string text = climateRecord(1, "EXAMPLE COAST", 1);
            return text.replace(text.find("3 3 "), 4, "3 three ");
        }());
    data.monthlyClimate.evaporation[1] = 0.5f;
    show(formName::climate);
    const EntryCase& c = GetParam();
    // Only the number of typed elements counts here; the word "down" itself is not typed.
    chooseFromDatabase(c.typed.size(), c.button, c.answer != 0);
    if (c.message != nullptr) {
        EXPECT_NE(terminal.screenWith(c.message), "") << c.message;
    }
    EXPECT_EQ(app.activeFormName(), c.next);
    const MonthlyClimate& climate = data.monthlyClimate;
    // Comparing vectors is exact, without the tolerance of EXPECT_FLOAT_EQ, so 2.4f must equal the
    // very float read from the file's text.
    EXPECT_EQ((std::vector<float>{climate.evaporation[1], climate.rainfall[1], climate.evaporation[12],
                                  climate.rainfall[12]}),
              c.stored);
}

const EntryCase climateDatabaseCases[] = {
    {.name = "TheSecondSiteIsCopied",
     .typed = {"down"},
     .button = U'c',
     .next = formName::climate,
     .stored = {2, 0.2f, 24, 2.4f}},
    {.name = "CancelKeepsTheClimate",
     .typed = {"down"},
     .button = U'l',
     .next = formName::climate,
     .stored = {0.5f, 0, 0, 0}},
    {.name = "AMalformedFileChangesNothing",
     .button = U'l',
     .answer = U'\r',
     .message = "could not be Read at Line 5",
     .next = formName::climate,
     .stored = {0.5f, 0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Evapload, ClimateDatabaseCases, ::testing::ValuesIn(climateDatabaseCases), caseName);

TEST_F(FormCaseTest, ClimateListCutsSitesAndTheCopyShowsIn0_00) {
    databases.write("evapreci.dat", climateRecord(1, "EXAMPLE SITE WITH A VERY LONG NAME", 1.5f));
    show(formName::climate);
    press(U'd');
    const auto& items = app.form<ClimateDatabaseForm>(formName::climateDatabase)->list().items();
    ASSERT_EQ(items.size(), 1u);
    // The site is cut to 25 characters, and the last one kept is the blank after VERY.
    EXPECT_EQ(items[0], "EXAMPLE SITE WITH A VERY ");
    press(U'c');
    EXPECT_EQ(climateCell(1, 0).text(), "1.50");
    EXPECT_EQ(climateCell(12, 1).text(), "1.80");
}

// A record has four lines: number, site, plasticity index, and the three parameters. The last two
// lines begin with the record number again, so the third site's values are 4, 2 and 1, not 3, 4
// and 2.
std::string desiccationRecords() {
    return "1\nEXAMPLE FIRST\n1 52\n1 5.4 2.3 1.6\n"
           "2\nEXAMPLE SECOND SITE NAME LONGER THAN THIRTY\n2 18.5\n2 2.9 1.4 0.8\n"
           "3\nEXAMPLE THIRD\n3 30\n3 4 2 1\n";
}

// Typed: one element for each entry moved down the list. Stored: desiccation
// limit, shrinkage limit, second-stage depth.
class DesiccationDatabaseCases : public FormCaseTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DesiccationDatabaseCases, CopyOrKeepTheParameters) {
    const EntryCase& c = GetParam();
    if (std::string(c.name) != "AMissingFileChangesNothing")
        databases.write("FDESICAT.DAT", desiccationRecords());
    // The desiccation limit tells the sources apart: 7 if the stored value was kept, 1 if the
    // typed text was taken, 4 if the third site was copied.
    data.desiccationLimit = 7;
    data.shrinkageLimit = 8;
    data.secondStageDepth = 9;
    show(formName::desiccation);
    typeInOrder({"1", "1", "1"});  // given up for the database
    chooseFromDatabase(c.typed.size(), c.button, c.answer != 0);
    if (c.message != nullptr) {
        EXPECT_NE(terminal.screenWith(c.message), "") << c.message;
    }
    EXPECT_EQ(app.activeFormName(), c.next);
    EXPECT_EQ((std::vector<float>{data.desiccationLimit, data.shrinkageLimit, data.secondStageDepth}),
              c.stored);
    // The form shows what is stored.
    EXPECT_EQ(box(formName::desiccation, "Text1").text(), formatGeneral(c.stored[0]));
}

const EntryCase desiccationDatabaseCases[] = {
    {.name = "TheThirdSiteIsCopied",
     .typed = {"down", "down"},
     .button = U'c',
     .next = formName::desiccation,
     .stored = {4, 2, 1}},
    {.name = "CancelShowsTheValuesStoredBefore",
     .typed = {"down"},
     .button = U'l',
     .next = formName::desiccation,
     .stored = {7, 8, 9}},
    {.name = "AMissingFileChangesNothing",
     .button = U'c',
     .answer = U'\r',
     .message = "The Database File FDESICAT.DAT was not Found",
     .next = formName::desiccation,
     .stored = {7, 8, 9}},
};

INSTANTIATE_TEST_SUITE_P(Fdesload, DesiccationDatabaseCases, ::testing::ValuesIn(desiccationDatabaseCases),
                         caseName);

// The climate and desiccation databases read their file again on Continue too.
TEST_F(FormCaseTest, EveryDatabaseCopiesWhatItsFileHoldsOnContinue) {
    databases.write("EVAPRECI.DAT", climateRecord(1, "EXAMPLE COAST", 1));
    show(formName::climate);
    press(U'd');
    ASSERT_EQ(app.activeFormName(), formName::climateDatabase);
    // The list was filled at scale 1, where December's evaporation is 12. Rewriting the file at
    // scale 3 while the list is open must give 36.
    databases.write("EVAPRECI.DAT", climateRecord(1, "EXAMPLE COAST", 3));
    press(U'c');
    EXPECT_FLOAT_EQ(data.monthlyClimate.evaporation[12], 36);

    databases.write("FDESICAT.DAT", desiccationRecords());
    show(formName::desiccation);
    press(U'd');
    ASSERT_EQ(app.activeFormName(), formName::desiccationDatabase);
    std::string changed = desiccationRecords();
    // The 13 characters replaced are the first site's parameter line without its line end, so 5.4
    // becomes 5.5 and the record keeps its place and line count.
    databases.write("FDESICAT.DAT", changed.replace(changed.find("1 5.4 2.3 1.6"), 13, "1 5.5 2.3 1.6"));
    press(U'c');
    EXPECT_FLOAT_EQ(data.desiccationLimit, 5.5f);
}

// A database that cannot be used is told in sentences, in a box over the
// form whose Database button was pressed.
TEST_F(FormCaseTest, AFaultyDatabaseIsToldOverTheFormThatCalled) {
    struct {
        const char* name;
        // Prepares the faulty file at the path given. The lambdas capture nothing, which is what
        // lets them convert to a plain function pointer.
        void (*make)(const std::filesystem::path& file);
        const char* told;
    } const cases[] = {
        {"cut short", [](const std::filesystem::path& file) { std::ofstream(file) << "1\nSITE\n1 52\n"; },
         "could not be Read at Line 3: the file ends before the line of the"},
        {"too large",
         [](const std::filesystem::path& file) {
             // The stream is a temporary that closes at the end of the statement, so its text is
             // written out before resize_file extends the file to 17 MiB.
             std::ofstream(file) << "1\n";
             std::filesystem::resize_file(file, 17 * 1024 * 1024);
         },
         "is larger than any file of this kind."},
        {"missing", [](const std::filesystem::path&) {}, "was not Found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's file must go first, or the missing case would find it. remove()
        // reports no error when there is no file.
        std::filesystem::remove(databases.path() / "FDESICAT.DAT");
        c.make(databases.path() / "FDESICAT.DAT");
        show(formName::desiccation);
        chooseFromDatabase(0, U'c', true);
        const std::string box = boxTitled("ERROR!!");
        EXPECT_NE(box.find(c.told), std::string::npos) << box;
        EXPECT_NE(box.find("DREDGED FILL DESICATION PARAMETERS"), std::string::npos) << box;
        EXPECT_EQ(app.activeFormName(), formName::desiccation);
        app.unload(formName::desiccation);
        terminal.screens.clear();
    }
}

TEST_F(FormCaseTest, DesiccationListLinesUpThePlasticityIndexes) {
    databases.write("FDESICAT.DAT", desiccationRecords());
    show(formName::desiccationDatabase);
    const auto& items = app.form<DesiccationDatabaseForm>(formName::desiccationDatabase)->list().items();
    ASSERT_EQ(items.size(), 3u);
    // The site takes 33 characters and the index follows without a blank, so a long name touches
    // it: T is the 33rd character and 18.5 starts at the 34th.
    EXPECT_EQ(items[0], "EXAMPLE FIRST                    52");
    EXPECT_EQ(items[1], "EXAMPLE SECOND SITE NAME LONGER T18.5");
    EXPECT_EQ(items[2], "EXAMPLE THIRD                    30");
}

// Sites in UTF-8 (wide characters too) or in the code page 437 of older
// files are cut and padded by the cells they take, so each list keeps its
// columns under the headings.
TEST_F(FormCaseTest, ListColumnsStayUnderTheirHeadingsWhateverTheCharacters) {
    // The names test the width count in different ways: plain ASCII; accented letters of one cell;
    // wide characters, where 17 characters take 30 cells; raw code page 437 bytes that are not
    // valid UTF-8; and combining accents, which take no cell of their own. In the fourth, the
    // blanks after the hex escapes also end them.
    const std::string sites[] = {
        "PLAIN", "\u00C9COLE \u00DCBER DER ST\u00C4DT M\u00DCNSTER-\u00D6STLICH",
        "\u6771\u4EAC\u6E7E \u57CB\u7ACB\u5730 \u7B2C\u4E00\u533A\u753B \u6771\u5074 \u5357",
        "CAF\x82 \xB3 \xE0 OLD", "e\u0301te\u0301 combining marks in a long site"};
    std::string desiccation;
    std::string materials;
    std::string climate;
    for (const std::string& site : sites) {
        desiccation += "1\n" + site + "\n1 52\n1 5.4 2.3 1.6\n";
        materials += materialRecord(1, site, "CH", 45, 8.5f, 2);
        climate += climateRecord(1, site, 1);
    }
    databases.write("FDESICAT.DAT", desiccation);
    databases.write("Maproper.dat", materials);
    databases.write("EVAPRECI.DAT", climate);
    // A site of 33 cells and the two of the index 52 make 35. A climate entry is the 25 cells of
    // the site alone, so it has no last column and the text is null. The material's text includes
    // the blank that fills 8.50 to five characters.
    struct {
        const char* form;
        const char* lastColumn;  // the text that ends each entry
        int cells;               // entry width
    } const lists[] = {{formName::desiccationDatabase, "52", 35},
                       {formName::materialDatabase, "8.50 ", 56},
                       {formName::climateDatabase, nullptr, 25}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.form);
        data.currentIndex = 1;
        show(list.form);
        const auto& items = app.form<DatabaseForm>(list.form)->list().items();
        ASSERT_EQ(items.size(), std::size(sites));
        for (const std::string& item : items) {
            // Width is counted in cells on the decoded text, since the byte length of a UTF-8 name
            // does not give its columns.
            EXPECT_EQ(displayWidth(fromUtf8(item)), list.cells) << item;
            if (list.lastColumn != nullptr) {
                EXPECT_TRUE(item.ends_with(list.lastColumn)) << item;
            }
        }
        // The bytes 82, B3 and E0 of code page 437 must appear as an accented e, a vertical line
        // and an alpha.
        EXPECT_NE(screenText().find("CAF\u00E9 \u2502 \u03B1 OLD"), std::string::npos) << screenText();
        app.unload(list.form);
    }
}

TEST(DatabaseFiles, TheFirstDirectoryWithTheFileWinsWhateverItsLetterCase) {
    TempDirectory first;
    const auto second = first.path() / "second";
    std::filesystem::create_directories(second);
    std::ofstream(second / "Maproper.dat") << "x";
    EXPECT_EQ(findDatabaseFile("Maproper.dat", {first.path(), second}), second / "Maproper.dat");
    first.write("MAPROPER.DAT", "x");
    // MAPROPER.DAT in the first directory beats the exact spelling in the second: directory order
    // counts before letter case.
    EXPECT_EQ(findDatabaseFile("Maproper.dat", {first.path(), second}), first.path() / "MAPROPER.DAT");
    // Within one directory the exact spelling wins.
    first.write("Maproper.dat", "x");
    // Both spellings now stand side by side, which needs a file system that tells letter case
    // apart.
    EXPECT_EQ(findDatabaseFile("Maproper.dat", {first.path(), second}), first.path() / "Maproper.dat");
    // A directory of that name is no file.
    std::filesystem::create_directories(second / "fdesicat.dat");
    EXPECT_EQ(findDatabaseFile("FDESICAT.DAT", {first.path(), second}), std::nullopt);
    // A directory that does not exist counts as one without the file, so the search returns
    // nothing instead of failing.
    EXPECT_EQ(findDatabaseFile("FDESICAT.DAT", {first.path() / "none"}), std::nullopt);
}

TEST(DatabaseFiles, TheCurrentDirectoryComesFirstThenBesideTheProgramThenItsPrefixThenTheSourceTree) {
    // Installed anywhere: share/korvast beside its bin/, then the prefix it was built for.
    const auto installed = databaseDirectories("/opt/elsewhere/bin/korvast");
    ASSERT_EQ(installed.size(), 3u);
    EXPECT_EQ(installed[0], std::filesystem::path("."));
    EXPECT_EQ(installed[1], std::filesystem::path("/opt/elsewhere/share/korvast"));
    EXPECT_TRUE(installed[2].is_absolute());
    EXPECT_EQ(installed[2].filename(), "korvast");
    // Installed where it was built for: that directory once.
    const auto atItsPrefix =
        databaseDirectories(installed[2].parent_path().parent_path() / "bin" / "korvast");
    // Two levels up from share/korvast is the prefix. A program in the bin there leads back to the
    // same share/korvast, which must not be listed twice.
    EXPECT_EQ(atItsPrefix, (std::vector<std::filesystem::path>{".", installed[2]}));
    // Without its own location: the current directory and the prefix.
    EXPECT_EQ(databaseDirectories(""), (std::vector<std::filesystem::path>{".", installed[2]}));
    // This test program runs in the build tree: the source tree's copy comes last, with the examples.
    const auto inBuildTree = databaseDirectories();
    ASSERT_EQ(inBuildTree.size(), 4u);
    EXPECT_EQ(inBuildTree[2], installed[2]);
    // The source tree's directory is searched alone, so an installed copy elsewhere cannot make
    // this pass.
    for (const char* name : {materialDatabaseFile, climateDatabaseFile, desiccationDatabaseFile})
        EXPECT_EQ(findDatabaseFile(name, {inBuildTree[3]}), inBuildTree[3] / name);
}

// The examples shipped with the program read without fault, with "EXAMPLE" in every site.
TEST(DatabaseFiles, TheShippedExamplesReadAndSayTheyAreExamples) {
    // The source tree comes last when the program runs from the build tree, as this test does;
    // that is what makes back() the shipped copy.
    const auto source = databaseDirectories().back();
    auto text = [&](const char* name) {
        // Binary mode keeps the bytes as they are, line ends included. A file that cannot be
        // opened yields an empty text, which then fails the checks on its records.
        std::ifstream in(source / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto materials = readMaterialDatabase(text(materialDatabaseFile));
    ASSERT_TRUE(materials.ok()) << materials.failedLine << ": " << materials.problem;
    EXPECT_GE(materials.records.size(), 4u);
    for (const auto& record : materials.records) {
        EXPECT_NE(record.site.find("EXAMPLE"), std::string::npos);
        EXPECT_GE(record.pointCount, 8);
        // Staying at 40 or below keeps the examples under the 60 points that a copy takes, so none
        // of them is cut.
        EXPECT_LE(record.pointCount, 40);
    }
    const auto climate = readClimateDatabase(text(climateDatabaseFile));
    ASSERT_TRUE(climate.ok()) << climate.failedLine << ": " << climate.problem;
    EXPECT_GE(climate.records.size(), 3u);
    for (const auto& record : climate.records) EXPECT_NE(record.site.find("EXAMPLE"), std::string::npos);
    const auto desiccation = readDesiccationDatabase(text(desiccationDatabaseFile));
    ASSERT_TRUE(desiccation.ok()) << desiccation.failedLine << ": " << desiccation.problem;
    EXPECT_GE(desiccation.records.size(), 3u);
    for (const auto& record : desiccation.records) EXPECT_NE(record.site.find("EXAMPLE"), std::string::npos);
}

}  // namespace
}  // namespace korvast
