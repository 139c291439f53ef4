// The report page of a file: every value in the catalogue's words, a drawing
// for each curve and the profile, what the check found, and nothing of the
// file's text reaching the page unescaped.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <regex>
#include <string>

#include "decimal_comma_locale.h"
#include "report.h"
#include "test_support.h"

namespace vrk {
namespace {

using namespace korvast;

// Renders reports from project data held in memory and searches the resulting HTML for exact
// fragments, or counts matches of a pattern in it. The usual path is to take a sample project,
// change a few values, wrap it with loaded as if it had been read from a file, and pass that to
// renderReport with a file name. The outcome given here defaults to a pass and does not follow
// from the data, so a test that spoils the data still hands over a pass unless it says otherwise.
// Fragments are matched to the letter, so a change in the page's markup has to be made here as
// well.
LoadedFile loaded(const ProjectData& data, FileKind kind = FileKind::data, Outcome outcome = Outcome::passes) {
    LoadedFile file;
    *file.data = data;
    file.kind = kind;
    file.outcome = outcome;
    return file;
}

// The pattern is a regular expression, unlike the plain text given to page.find, so a literal
// brace or bracket in it must be escaped. Matches do not overlap.
int count(const std::string& page, const std::string& pattern) {
    const std::regex expression(pattern);
    return static_cast<int>(std::distance(std::sregex_iterator(page.begin(), page.end(), expression),
                                          std::sregex_iterator()));
}

// The row of a value table that gives a field's words, its value and its unit.
std::string valueRow(const std::string& words, const std::string& value, const std::string& unit) {
    // The cell's class is exactly "number". A doubted value has the class "number doubted" and a
    // title, so its row does not match this text and has to be looked for in pieces.
    return "<tr><th>" + words + "</th><td class=\"number\">" + value + "</td><td class=\"unit\">" + unit +
           "</td></tr>";
}

TEST(Report, OfTheSampleHoldsEveryValueInTheFormsWordsWithItsUnit) {
    const std::string page = renderReport(loaded(korvast::testing::sampleProject()), "sample.vrk");
    // rfind with position 0 can match only at the very start, so this asks whether the page begins
    // with the doctype.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(page.find("<h1 id=\"title\">SAMPLE PROBLEM</h1>"), std::string::npos);
    // Values without a dimension must still fill the unit cell, with "none", and small numbers are
    // written with an exponent, as 2.5E-09.
    for (const std::string& row :
         {valueRow("permeability", "2.5E-09", "ft/day"), valueRow("unit weight of water", "62.4", "pcf"),
          valueRow("elevation of the water table", "25", "ft"),
          valueRow("specific gravity of solids", "2.65", "none"),
          valueRow("time periods per month", "30", "days"),
          valueRow("number of dredged fill materials", "1", "none")})
        EXPECT_NE(page.find(row), std::string::npos) << row;
    EXPECT_NE(page.find("<th>effective stress <span class=\"unit\">(psf)</span></th>"), std::string::npos);
    // Material 2's second point: 3, 5, 4.5E-08.
    EXPECT_NE(page.find("<tr><td class=\"number\">2</td><td class=\"number\">3</td><td class=\"number\">5</td>"
                        "<td class=\"number\">4.5E-08</td></tr>"),
              std::string::npos);
    // Rainfall is the second number of a month's row: 3.9 for June.
    EXPECT_NE(page.find("<td>June</td><td class=\"number\">6.6</td><td class=\"number\">3.9</td>"),
              std::string::npos);
    EXPECT_NE(page.find("The data pass the check"), std::string::npos);
    // No script, nothing fetched: the page reads on its own.
    EXPECT_EQ(page.find("<script"), std::string::npos);
    // This holds because the sample has no warning. A doubted value links to its warning with an
    // href inside the page, so data with a doubt would not give zero.
    EXPECT_EQ(count(page, "(src|href)="), 0);
}

// The unit weight of water tells the system; where it tells none, each unit is
// given in both, beside its kind.
TEST(Report, GivesEachUnitInTheFilesSystemOfUnits) {
    // kind chooses the sample to start from, and texts are the fragments its page must hold.
    struct Case {
        const char* name;
        float waterUnitWeight;
        FileKind kind;
        std::vector<std::string> texts;
    };
    // Left open after the span's start tag, so that each case can add its own unit: "(psf)",
    // "(kN/m²)", or both beside the word stress.
    const std::string stressHeading = "<th>effective stress <span class=\"unit\">";
    // 62.4 and 9.81 each settle the system, and the page says which weight told it. 50 matches
    // neither, so units of length, stress and velocity cannot be told, but days stay days. The
    // same 50 is doubted, which is why its row is checked in two fragments and not with valueRow.
    const Case cases[] = {
        {"feet",
         62.4f,
         FileKind::data,
         {valueRow("drainage path length", "10", "ft"), stressHeading + "(psf)</span>",
          "<th>evaporation <span class=\"unit\">(ft/month)</span>",
          "in the feet system of units, as the unit weight of water, 62.4, tells",
          "psf: pounds per square foot", "<figcaption>Elevations in feet"}},
        {"metres",
         9.81f,
         FileKind::data,
         {valueRow("permeability", "2.5E-09", "m/day"), valueRow("unit weight of water", "9.81", "kN/m³"),
          stressHeading + "(kN/m²)</span>", "<th>rainfall <span class=\"unit\">(m/month)</span>",
          "in the metre system of units, as the unit weight of water, 9.81, tells",
          "kN/m²: kilonewtons per square metre", "<figcaption>Elevations in metres"}},
        {"neither",
         50,
         FileKind::data,
         {valueRow("permeability", "2.5E-09", "velocity: ft/day or m/day"),
          // Doubted, as a weight of neither system: its cell carries the mark.
          "<td class=\"number doubted\"", "</a></td><td class=\"unit\">unit weight: pcf or kN/m³</td>",
          valueRow("time periods per month", "30", "days"), stressHeading + "(stress: psf or kN/m²)</span>",
          "The unit weight of water, 50, is neither 62.4 (feet) nor 9.81 (metres)",
          "<figcaption>Elevations in the length unit of the file"}},
        {"restart",
         0,
         FileKind::restart,
         {stressHeading + "(stress: psf or kN/m²)</span>",
          "A restart data file holds no unit weight of water"}},
    };
    for (const Case& c : cases) {
        ProjectData data =
            c.kind == FileKind::data ? korvast::testing::sampleProject() : korvast::testing::sampleRestart();
        // Only the data file takes the case's weight. The 0 in the restart case is a filler that
        // is not written anywhere.
        if (c.kind == FileKind::data) data.incompressibleFoundation.waterUnitWeight = c.waterUnitWeight;
        const std::string page = renderReport(loaded(data, c.kind), "units.vrk");
        for (const std::string& text : c.texts)
            EXPECT_NE(page.find(text), std::string::npos) << c.name << ": " << text;
        // A kind standing alone in brackets would mean that a heading named the kind of unit but
        // left out the units themselves.
        EXPECT_EQ(page.find("(stress)"), std::string::npos) << c.name;
    }
}

// Headed as the engineer numbers them; by place as well where the number alone
// would not find the material the check's findings name by place.
TEST(Report, HeadsEachMaterialByItsNumberAndGroup) {
    // firstId and secondId are the numbers given to the materials at places 1 and 2.
    struct Case {
        const char* name;
        float firstId;
        float secondId;
        std::vector<std::string> texts;
    };
    // The place is added when the number differs from it, as 21 at place 2, or when two materials
    // share a number. With 1 and 1, even the material whose number equals its place gets "(place
    // 1)", since "Material 1" alone would be ambiguous. The id attributes are built from the
    // place, so they stay unique when numbers repeat.
    const Case cases[] = {
        {"numbered by place",
         1,
         2,
         {"<h3 id=\"material-1\">Material 1, foundation</h3>",
          "<h3 id=\"material-2\">Material 2, dredged fill</h3>",
          "Material 2, dredged fill: void ratio against effective stress"}},
        {"numbered otherwise",
         1,
         21,
         {"<h3 id=\"material-2\">Material 21, dredged fill (place 2)</h3>",
          "Material 21, dredged fill (place 2): void ratio against permeability"}},
        {"one number twice",
         1,
         1,
         {"<h3 id=\"material-1\">Material 1, foundation (place 1)</h3>",
          "<h3 id=\"material-2\">Material 1, dredged fill (place 2)</h3>"}},
    };
    for (const Case& c : cases) {
        ProjectData data = korvast::testing::sampleProject();
        data.materials[1].materialId = c.firstId;
        data.materials[2].materialId = c.secondId;
        const std::string page = renderReport(loaded(data), "sample.vrk");
        for (const std::string& text : c.texts)
            EXPECT_NE(page.find(text), std::string::npos) << c.name << ": " << text;
    }
    const std::string restart =
        renderReport(loaded(korvast::testing::sampleRestart(), FileKind::restart), "r.vrk");
    // The restart sample's material 3 stands at place 1, so number and place differ here without
    // any change to the data.
    EXPECT_NE(restart.find(">Material 3, new dredged fill (place 1)</h3>"), std::string::npos);
}

// Options and months with what they mean; a print time without fill says so.
TEST(Report, GivesTheMeaningOfOptionsAndMonths) {
    ProjectData data = korvast::testing::sampleProject();
    // Raises the count so that the schedule row filled in below is part of the data; rows past the
    // count are not in use.
    data.printRowCount = 3;
    data.fillSchedule[3] = data.fillSchedule[1];
    // A copy of row 1 would repeat its time. 900 is later than the sample's last print time of
    // 365, so the schedule stays in order.
    data.fillSchedule[3].printTime = 900;
    // The sample's own rows show options 1 and 2, so the third row is what brings in the wording
    // of option 3. Being a copy of a row that places fill, it goes on with numbers such as 8,
    // where the July row has a single cell saying that it places none.
    data.fillSchedule[3].printOption = 3;
    const std::string page = renderReport(loaded(data), "sample.vrk");
    // The counterpart of valueRow for values shown with their meaning. It stops after the value's
    // cell, so whatever follows in the row is left open.
    const auto text = [](const std::string& words, const std::string& value) {
        return "<tr><th>" + words + "</th><td class=\"text\">" + value + "</td>";
    };
    for (const std::string& expected :
         {text("continuation option", "2 (save VOREN&#39;s output for a restart)"),
          text("execution option", "1 (complete run; soil data, initial and current conditions printed)"),
          text("month desiccation starts", "6 (June)"),
          text("print option", "1 (current void ratio, stress and pore pressure profiles printed)"),
          std::string(
              "<td class=\"text\">7 (July)</td><td class=\"text\">2 (only the current void ratio profile "
              "printed)</td><td class=\"text\" colspan=\"3\">places no fill</td></tr>"),
          std::string("<td class=\"text\">3 (no current profile printed)</td><td class=\"number\">8</td>")})
        EXPECT_NE(page.find(expected), std::string::npos) << expected;
}

TEST(Report, DrawsTwoCurvesForEachMaterialAndTheProfile) {
    const std::string page = renderReport(loaded(korvast::testing::sampleProject()), "sample.vrk");
    // Each drawing is found by its id, wherever that stands in the svg tag, and must occur exactly
    // once.
    for (const char* id : {"material-1-stress", "material-1-permeability", "material-2-stress",
                           "material-2-permeability", "profile", "fill-schedule"})
        EXPECT_EQ(count(page, std::string("<svg [^>]*id=\"") + id + "\""), 1) << id;
    // Two materials with two curves each make 4. The classes allow only digits, points, signs and
    // spaces, so a coordinate written with an exponent or as nan would break the match and lower
    // the count.
    EXPECT_EQ(count(page, "<path class=\"curve-line\" d=\"M[-0-9. ]+ L[-0-9. ]+\""), 4);
}

TEST(Report, ListsWhatTheCheckFoundAndTheWarnings) {
    ProjectData data = korvast::testing::sampleProject();
    // A specific gravity of 0 fails the check, while the repeated print time below is only a
    // warning; the page must keep the two apart and count each.
    data.materials[2].specificGravity = 0;
    data.printRowCount = 3;
    data.fillSchedule[3] = data.fillSchedule[2];  // a print time not later than the one before
    // The outcome handed over is still the default pass, yet the page must report a failure, so
    // its count has to come from the data.
    const std::string page = renderReport(loaded(data), "failing.vrk");
    EXPECT_NE(page.find("1 value fails the check"), std::string::npos);
    EXPECT_NE(page.find("<li>material 2: specific gravity of solids is 0, must be greater than 0"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("1 warning, which a save lets pass"), std::string::npos);
    // Schedule row 3 is called print time 2 and row 2 is print time 1: the numbering of print
    // times runs one behind the array index.
    EXPECT_NE(page.find("<li>print time 2: print time is 365, must be later than print time 1 at 365"),
              std::string::npos);
}

// A doubtful value is listed among the warnings and marked where it stands,
// the mark leading to its warning and the warning's words in its title.
TEST(Report, MarksEachDoubtfulValueWhereItStands) {
    // change spoils one value of the sample, warning is the text it must cause, and cell is the
    // start of the marked cell, up to where its title attribute begins. Where needed, the cell
    // takes in the cells before it, so that the mark is tied to the right row and column.
    const struct {
        std::function<void(ProjectData&)> change;
        const char* warning;
        const char* cell;
    } cases[] = {
        {[](ProjectData& d) { d.materials[2].specificGravity = 265; },
         "material 2: specific gravity of solids 265 is outside 2.0 to 3.5", "<td class=\"number doubted\""},
        {[](ProjectData& d) { d.propertyTables[2][2].voidRatio = 31; },
         "material 2 table row 2: void ratio 31 is above 30", "<tr><td class=\"number\">2</td><td class=\"number doubted\""},
        {[](ProjectData& d) { d.monthlyClimate.rainfall[7] = 46; },
         "month 7: rainfall 46 is above 33 feet (10 metres) a month",
         "<td>July</td><td class=\"number\">7.2</td><td class=\"number doubted\""},
        {[](ProjectData& d) { d.drainageEfficiency = 10; }, "desiccation: surface drainage efficiency 10 is above 1",
         "<tr><th>surface drainage efficiency</th><td class=\"number doubted\""},
        {[](ProjectData& d) { d.incompressibleFoundation.waterUnitWeight = 6.24f; },
         "incompressible foundation: unit weight of water 6.24 is neither 62.4 (feet, pounds) nor 9.81 (metres, "
         "kilonewtons)",
         "<tr><th>unit weight of water</th><td class=\"number doubted\""},
    };
    for (const auto& c : cases) {
        // A fresh sample for each case, so that a case's change is the only one and its warning is
        // number 1.
        ProjectData data = korvast::testing::sampleProject();
        c.change(data);
        const std::string page = renderReport(loaded(data), "sample.vrk");
        // Takes the value out of the warning: the number directly before " is ". From "void ratio
        // 31 is above 30" it gives 31 and not the limit. A new case must word its warning that
        // way, or the whole text would be left as the value.
        const std::string value = std::regex_replace(c.warning, std::regex(".* ([-0-9.]+) is .*"), "$1");
        EXPECT_NE(page.find("1 warning of a value outside what is usual"), std::string::npos) << c.warning;
        EXPECT_EQ(page.find("No warning."), std::string::npos) << c.warning;
        // The id on the list item is the target of the mark's "#doubt-1" link, so the two must
        // keep the same number.
        EXPECT_NE(page.find(std::string("<li id=\"doubt-1\"><span class=\"doubt-mark\">\u26a01</span> ") + c.warning +
                            "</li>"),
                  std::string::npos)
            << c.warning;
        EXPECT_NE(page.find(std::string(c.cell) + " title=\"" + std::regex_replace(c.warning, std::regex("'"), "&#39;") +
                            "\">" + value + " <a class=\"doubt-mark\" href=\"#doubt-1\">\u26a01</a></td>"),
                  std::string::npos)
            << c.warning << "\n" << page.substr(page.find("doubted") - 200, 400);
        // One change may mark one cell only; a neighbour marked as well would raise the count.
        EXPECT_EQ(count(page, "class=\"[a-z ]*doubted\""), 1) << c.warning;
    }
    const std::string sample = renderReport(loaded(korvast::testing::sampleProject()), "sample.vrk");
    // The untouched sample has neither marks nor links to warnings, so those found above come from
    // the changes.
    EXPECT_EQ(count(sample, "class=\"[a-z ]*doubted|href=\"#doubt-"), 0);
    EXPECT_NE(sample.find("No warning."), std::string::npos);
}

// A value two rules doubt carries both marks and both warnings' words.
TEST(Report, AValueTwoRulesDoubtCarriesBothMarks) {
    ProjectData data = korvast::testing::sampleProject();
    // Above 30, and more than ten times point 2's 3, which in a table of two points is doubted too.
    data.propertyTables[2][1].voidRatio = 80;
    const std::string page = renderReport(loaded(data), "sample.vrk");
    // Three warnings: 80 is above 30, 80 is more than ten times 3, and point 2's 3 is doubted
    // against the 80.
    EXPECT_NE(page.find("3 warnings of values outside what is usual"), std::string::npos);
    // The first two warnings concern this cell. Its title joins their words with a semicolon, and
    // its marks follow in the order of their numbers.
    EXPECT_NE(page.find("<td class=\"number doubted\" title=\"material 2 table row 1: void ratio 80 is above 30; "
                        "material 2 table row 1: void ratio 80 is more than ten times off point 2&#39;s 3\">80 "
                        "<a class=\"doubt-mark\" href=\"#doubt-1\">\u26a01</a> "
                        "<a class=\"doubt-mark\" href=\"#doubt-2\">\u26a02</a></td>"),
              std::string::npos)
        << page.substr(page.find("doubted") - 100, 500);
}

TEST(Report, EscapesTheTitleAndTheFileName) {
    ProjectData data = korvast::testing::sampleProject();
    // Markup characters together with a raw escape byte. The hex escape ends at the bracket, which
    // is no hex digit, so the string holds the byte 1b followed by "[2J".
    data.title = "<b>DIKE</b> & \"POND\"\x1b[2J";
    const std::string page = renderReport(loaded(data), "<i>name</i>\x07.vrk");
    // This works only as long as the page's own markup uses neither b nor i elements.
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_EQ(page.find("<i>"), std::string::npos);
    EXPECT_EQ(page.find('\x1b'), std::string::npos);
    EXPECT_EQ(page.find('\x07'), std::string::npos);
    // A control byte is not dropped but spelled out: the page holds the four characters \x1b where
    // the title had one byte.
    EXPECT_NE(page.find("<title>&lt;b&gt;DIKE&lt;/b&gt; &amp; &quot;POND&quot;\\x1b[2J</title>"), std::string::npos);
    EXPECT_NE(page.find("&lt;i&gt;name&lt;/i&gt;\\x07.vrk"), std::string::npos);
}

TEST(Report, FlagsPointsOutOfOrderOnTheirCurve) {
    ProjectData data = korvast::testing::sampleProject();
    data.propertyTables[1][2].effectiveStress = 0.001;  // falls where it should rise
    const std::string page = renderReport(loaded(data), "sample.vrk");
    // A break in the order of stress is flagged on the stress curve alone. The same point is drawn
    // on the permeability curve too, and flagging it there would give 2.
    EXPECT_EQ(count(page, "<circle class=\"point flagged\""), 1);
    EXPECT_EQ(count(page, "<ul class=\"curve-findings\">"), 1);
}

TEST(Report, OfARestartFileHasItsMaterialsAndLayersButNoProfile) {
    const std::string page =
        renderReport(loaded(korvast::testing::sampleRestart(), FileKind::restart), "sample_restart.vrk");
    EXPECT_NE(page.find("VOREN restart data file sample_restart.vrk"), std::string::npos);
    EXPECT_NE(page.find("New dredged fill layers"), std::string::npos);
    EXPECT_EQ(count(page, "<svg [^>]*id=\"material-1-(stress|permeability)\""), 2);
    // A restart file still draws its materials' curves, but it has no profile drawing.
    EXPECT_EQ(page.find("id=\"profile\""), std::string::npos);
}

TEST(Report, IsTheSameInADecimalCommaLocale) {
    // Rendered before the locale object exists, because that object changes the locale for what
    // follows it. Under the comma, a number formatted by the locale would read 2,65 in place of
    // 2.65.
    const std::string inC = renderReport(loaded(korvast::testing::sampleProject()), "sample.vrk");
    korvast::testing::DecimalCommaLocale comma;
    // Some systems have no such locale to switch to; the comparison would then prove nothing, so
    // the test is skipped and does not count as passed.
    if (!comma.active()) GTEST_SKIP() << "no decimal-comma locale could be made";
    EXPECT_EQ(renderReport(loaded(korvast::testing::sampleProject()), "sample.vrk"), inC);
}

TEST(Report, OfDataBeyondEveryCapacityAndNotFiniteStaysWithinTheArrays) {
    ProjectData data = korvast::testing::sampleProject();
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // These counts reach far beyond the arrays they describe, or below zero, so a loop that
    // trusted them would read outside the project data.
    data.foundationLayerCount = 32000;
    data.foundationMaterialCount = 200;
    data.fillMaterialCount = -5;
    data.printRowCount = 32767;
    // Converting 1e30 or a NaN to an int is undefined in C++, so a row count like these has to be
    // bounded while it is still a float. A NaN also fails every ordered comparison, so a simple
    // test against the maximum does not catch it.
    data.materials[1].tableRows = 1e30f;
    data.materials[2].tableRows = notANumber;
    data.foundationLayers[1].thickness = infinity;
    data.incompressibleFoundation.topElevation = notANumber;
    data.incompressibleFoundation.waterTableElevation = -infinity;
    // One point with a void ratio that is not a number, a negative stress and an infinite
    // permeability: none of the three has a place on the drawings.
    data.propertyTables[1][1] = {notANumber, -1, infinity};
    data.fillSchedule[2].printTime = notANumber;
    const std::string page = renderReport(loaded(data, FileKind::data, Outcome::failsCheck), "x.vrk");
    // 200 foundation materials are asked for, yet the headings stop at the capacity.
    EXPECT_EQ(count(page, "<h3 id=\"material-[0-9]+\""), maxMaterials);
    EXPECT_EQ(count(page, "<svg [^>]*id=\"material-1-(stress|permeability)\""), 2);  // its first 60 points
    // Counts rows that open with a plain number, as the points of a material's table do. The total
    // is built from the capacities and not from the 1e30 or 32000 in the data, so one row read
    // past an array's end would change it.
    EXPECT_EQ(count(page, "<tr><td class=\"number\">[0-9]+</td>"), maxTableRows + maxFoundationLayers + 99);
    // Looks inside attribute values only. The text of a cell may still show that a value is not
    // finite.
    EXPECT_EQ(count(page, "=\"[^\"]*(nan|inf)"), 0);  // no drawing's coordinate
    // The closing tag shows that the page was written to its end.
    EXPECT_NE(page.find("</html>"), std::string::npos);
}

// The header a reader of the printed page checks first; every text in it is escaped.
TEST(Report, HeaderNamesTheFileItsDigestAndWhoMadeIt) {
    // Designated initialisers must follow the order in which ReportOptions declares its members,
    // so moving a member there breaks this.
    const ReportOptions options{.job = "Harbour <Pond 4> \x1b[2J",
                                .author = "A. & B. Engineer",
                                .paper = Paper::letter,
                                .madeOn = "2027-01-05",
                                .version = "9.9",
                                .facts = FileFacts{578, std::string(64, 'a')}};
    // The size and digest are handed in with the options and shown as given: 578 and 64 letters a,
    // the length of a SHA-256 in hex, do not come from the sample.
    const std::string page = renderReport(loaded(korvast::testing::sampleProject()), "sample.vrk", options);
    for (const std::string& row : std::vector<std::string>{"<tr><th>job</th><td>Harbour &lt;Pond 4&gt; \\x1b[2J</td></tr>", "<tr><th>author</th><td>A. &amp; B. Engineer</td></tr>",
          "<tr><th>file</th><td>sample.vrk</td></tr>", "<tr><th>size</th><td>578 bytes</td></tr>",
          "<tr><th>SHA-256</th><td>" + std::string(64, 'a') + "</td></tr>",
          "<tr><th>report made</th><td>2027-01-05</td></tr>", "<tr><th>made by</th><td>vrk 9.9 (KORVAST)</td></tr>"})
        EXPECT_NE(page.find(row), std::string::npos) << row;
    EXPECT_EQ(page.find('\x1b'), std::string::npos);
    // The brace is escaped because it would otherwise begin a repeat count in the pattern. Letter
    // appears here because the options ask for it; without options the page is A4.
    EXPECT_EQ(count(page, "@page \\{ size: letter;"), 1);
    EXPECT_EQ(count(renderReport(loaded(korvast::testing::sampleProject()), "sample.vrk"), "@page \\{ size: A4;"), 1);
    // Without them, no job or author row.
    EXPECT_EQ(renderReport(loaded(korvast::testing::sampleProject()), "sample.vrk").find("<th>job</th>"),
              std::string::npos);
}

TEST(FileFacts, DigestIsSha256) {
    // The widely known digest of the three bytes "abc". Comparing text also fixes the spelling: 64
    // hex digits in lower case, with no separators.
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

}  // namespace
}  // namespace vrk
