// vrk export and vrk import run as programs: the round trip of every file
// byte for byte, and what each refusal says.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "data/file_formats.h"
#include "full_capacity.h"
#include "test_support.h"
#include "vrk_run.h"

namespace korvast {
namespace {

using nlohmann::json;
using testing::fixturePath;
using testing::readBytes;
using testing::VrkOutcome;
using testing::writeBytes;

// Shared helpers for running vrk over files in the scratch directory. roundTrip uses data.json and
// BACK.VRK, while import uses in.json and OUT.VRK, so a test may call both without one overwriting
// the other's files.
class VrkJson : public testing::VrkRun {
protected:
    // Exports file, imports the JSON again and returns the file written.
    std::string roundTrip(const std::string& file) {
        // The checks here are EXPECT, not ASSERT, because gtest's ASSERT macros return without a
        // value and cannot stand in a function that returns a string. A failed export therefore
        // still runs on to the import.
        const VrkOutcome exported = vrk("export " + quoted(file));
        EXPECT_EQ(exported.exitCode, 0) << file << exported.err;
        writeBytes(scratch.file("data.json"), exported.out);
        const VrkOutcome imported =
            vrk("import " + quoted(scratch.file("data.json")) + " -o " + quoted(scratch.file("BACK.VRK")));
        // BACK.VRK is written again by each call in a test, so after a failed import the bytes
        // returned below could be those of an earlier call. This exit code is what tells the two
        // apart.
        EXPECT_EQ(imported.exitCode, 0) << file << imported.err;
        return readBytes(scratch.file("BACK.VRK"));
    }

    // The exit code is not looked at. Output that is not JSON makes json::parse throw, which gtest
    // reports as a failure of the test. Exit code and messages have to be tested through vrk
    // itself.
    json exported(const std::string& file) { return json::parse(vrk("export " + quoted(file)).out); }

    // Imports text to OUT.VRK, where a good file stands that must stay.
    VrkOutcome import(const std::string& text) {
        writeBytes(scratch.file("in.json"), text);
        // Written afresh before each import, so in a loop of cases "good" in OUT.VRK means that
        // this very run left the file alone, and other bytes mean that this run wrote it.
        writeBytes(scratch.file("OUT.VRK"), "good");
        return vrk("import " + quoted(scratch.file("in.json")) + " -o " + quoted(scratch.file("OUT.VRK")));
    }

    // A file KORVAST would write, from text as a person may have typed it.
    std::string canonical(const std::string& name, const std::string& text) {
        // The typed text stays beside the result under name + ".typed";
        // ValuesAtTheEdgesComeBackByteForByte reads it again from there.
        writeBytes(scratch.file(name + ".typed"), text);
        const VrkOutcome run =
            vrk("format " + quoted(scratch.file(name + ".typed")) + " -o " + quoted(scratch.file(name)));
        EXPECT_EQ(run.exitCode, 0) << name << run.err;
        return scratch.file(name);
    }
};

TEST_F(VrkJson, EveryExampleAndFixtureComesBackByteForByte) {
    // The list mixes calls and literals, and a braced list in a range-for needs one element type
    // throughout, hence the std::string around the two example paths.
    for (const std::string& file :
         {fixturePath("sample.vrk"), fixturePath("sample_restart.vrk"),
          std::string(KORVAST_EXAMPLES "/sample.vrk"), std::string(KORVAST_EXAMPLES "/restart.vrk")}) {
        EXPECT_EQ(roundTrip(file), readBytes(file)) << file;
    }
}

TEST_F(VrkJson, AFullCapacityFileComesBackByteForByte) {
    ProjectData data = fullCapacity();
    FileStatus status = fileOk;
    const std::string text = renderFile(FileKind::data, data, status);
    // ASSERT, since the comparison below means nothing if the data could not be rendered whole.
    ASSERT_EQ(status, fileOk);
    writeBytes(scratch.file("FULL.VRK"), text);
    EXPECT_EQ(roundTrip(scratch.file("FULL.VRK")), text);
}

// Restart data are not checked, so they may hold what a data file may not.
TEST_F(VrkJson, ValuesAtTheEdgesComeBackByteForByte) {
    // The singles reach both ends of the range: 1.4E-45 is the smallest above zero, 3.4028235E+38
    // the largest, 1.17549E-38 lies at the edge of the normal ones, and -0 must keep its sign. In
    // the second text -32768 is the lowest count that import accepts.
    const std::string edges[] = {
        // A title of every awkward character the title box holds; the smallest and largest
        // singles; a fractional count of points; a layer that places no fill.
        " 100 'a \"q\" \\ \xc3\xa9 \xe6\x9d\xb1 END'  2  9\r\n 101  2  1\r\n"
        " 102  -9999999  1.4E-45  3.4028235E+38  -3.4028235E+38  1.5\r\n 103  -0  1E-38  1.17549E-38\r\n"
        " 104  1  2  3  4  5  6  7  8\r\n 105  1  0  3  4  5\r\n",
        // Negative counts hold no layers and no materials.
        " 100 ''  2  1\r\n 101  -1  -32768\r\n",
    };
    // From the file as typed (the largest single in full) and as written.
    for (std::size_t i = 0; i < std::size(edges); ++i) {
        const std::string file = canonical("EDGE" + std::to_string(i) + ".VRK", edges[i]);
        // Import writes vrk's own layout, so the typed file cannot come back as it was typed. Both
        // round trips are held against the file that vrk format wrote.
        EXPECT_EQ(roundTrip(file + ".typed"), readBytes(file)) << edges[i];
        EXPECT_EQ(roundTrip(file), readBytes(file)) << edges[i];
    }
}

// The fuzz harness starts from these; stale ones would start it off the mark.
TEST_F(VrkJson, TheImportersFuzzSeedsAreTheExportsOfTheFixtures) {
    // The whole output is compared, so a change in the layout of the export, and not just in its
    // values, also calls for new seeds.
    for (const char* fixture : {"sample", "sample_restart"}) {
        EXPECT_EQ(vrk("export " + quoted(fixturePath(fixture + std::string(".vrk")))).out,
                  readBytes(KORVAST_FUZZ_SEEDS + std::string("/") + fixture + ".json"))
            << "regenerate tests/fuzz/json_seeds/" << fixture << ".json with vrk export";
    }
}

TEST_F(VrkJson, ExportNamesEveryValueByItsCatalogueNameAndEscapesTheTitle) {
    // The title holds an escape character (0x1b) and an e with an acute accent as two UTF-8 bytes.
    // Export takes both, though import refuses the control character: see
    // ImportHoldsTheTitleToTheTitleBox.
    writeBytes(scratch.file("TITLE.VRK"), " 100 'x\x1b[31m\xc3\xa9'  2  1\r\n 101  0  0\r\n");
    const VrkOutcome run = vrk("export " + quoted(scratch.file("TITLE.VRK")));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Searched in the raw text, because parsing would turn the escapes back into characters and
    // hide whether export wrote them. In the raw string literal the backslashes stand for
    // themselves.
    EXPECT_NE(run.out.find(R"("title": "x\u001b[31m\u00e9")"), std::string::npos) << run.out;

    const json sample = exported(fixturePath("sample.vrk"));
    EXPECT_EQ(sample["kind"], "data file");
    EXPECT_EQ(sample["fileKind"], 1);
    // dump() compares the digits, not just the value. A single nearest to 2.65 that was widened to
    // a double would print as 2.6500000953674316, so "2.65" shows that export writes the short
    // form.
    EXPECT_EQ(sample["materials"][1]["specificGravity"].dump(), "2.65");
    EXPECT_EQ(sample["materials"][1]["points"][1]["pointPermeability"].dump(), "4.5e-08");
    EXPECT_EQ(sample["months"].size(), 12u);
    // This row places no fill, and only a row that does has an initial void ratio. contains() is
    // needed because operator[] on a const json must not be given a name that is not there.
    EXPECT_FALSE(sample["printTimes"][0].contains("initialVoidRatio"));
    EXPECT_EQ(exported(fixturePath("sample_restart.vrk"))["newFillLayers"][0]["fillSubLayers"], 4);
}

// The names of the members of value, at every depth.
void collectNames(const json& value, std::set<std::string>& names) {
    // Walks objects and arrays and stops at plain values. Array positions add no name, and the set
    // merges repeats, so a field that stands in both materials is entered once.
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) {
            names.insert(name);
            collectNames(member, names);
        }
    } else if (value.is_array()) {
        for (const json& element : value) collectNames(element, names);
    }
}

// Beside the values, each one's unit in the system the unit weight of water
// tells, or both systems' where it tells none.
TEST_F(VrkJson, ExportGivesTheUnitOfEachValueInTheFilesSystem) {
    std::string metres = readBytes(fixturePath("sample.vrk"));
    // Swaps seven characters for seven, so nothing after them moves. 9.81 is the unit weight of
    // water in kilonewtons per cubic metre, as 62.4 is in pounds per cubic foot, and this one
    // value turns the system from feet to metres.
    metres.replace(metres.find("  62.4 "), 7, "  9.81 ");
    writeBytes(scratch.file("METRES.VRK"), metres);
    struct Case {
        std::string file;
        const char* system;
        std::map<std::string, std::string> units;
    };
    // Units of time read the same under every system: "time periods (days)" is expected for the
    // file in feet and for the restart file, whose system is unknown. Only the units that differ
    // are joined with "or".
    const Case cases[] = {
        {fixturePath("sample.vrk"),
         "feet",
         {{"pointEffectiveStress", "pounds per square foot"},
          {"foundationPermeability", "feet per day"},
          {"waterUnitWeight", "pounds per cubic foot"},
          {"evaporation", "feet per month"},
          {"printTime", "time periods (days)"}}},
        {scratch.file("METRES.VRK"),
         "metres",
         {{"pointEffectiveStress", "kilonewtons per square metre"}, {"fillThickness", "metres"}}},
        {fixturePath("sample_restart.vrk"),
         "unknown",
         {{"pointEffectiveStress", "pounds per square foot or kilonewtons per square metre"},
          {"desiccationStartPeriods", "time periods (days)"}}},
    };
    for (const Case& c : cases) {
        const json all = exported(c.file);
        // ASSERT, because the next line reads "units" from a const json, which is undefined when
        // the member is absent.
        ASSERT_TRUE(all.contains("units")) << c.file;
        const json& units = all["units"];
        EXPECT_EQ(units["system"], c.system) << c.file;
        for (const auto& [name, unit] : c.units)
            EXPECT_EQ(units["fieldUnits"][name], unit) << c.file << " " << name;
        // Each value that has a unit is named, once, and nothing else.
        json values = all;
        // The units must go before names are collected. Otherwise the keys of fieldUnits would
        // themselves count as names in the file, and a unit given for a field the file does not
        // hold would pass.
        values.erase("units");
        std::set<std::string> names;
        collectNames(values, names);
        std::set<std::string> withUnit;
        // Relies on the field ids running from 0 to fieldCount - 1 without a gap. A catalogue
        // field counts only if it has a unit and its name occurs in this file, so the data file
        // and the restart file each get their own expected set.
        for (int id = 0; id < fieldCount; ++id) {
            const FieldEntry& entry = fieldEntry(static_cast<FieldId>(id));
            if (entry.unit != UnitKind::none && names.contains(entry.name)) withUnit.insert(entry.name);
        }
        std::set<std::string> named;
        for (const auto& [name, unit] : units["fieldUnits"].items()) named.insert(name);
        // Equal sets catch both faults: a value whose unit is left out, and a unit for a field
        // that has none or is not in the file.
        EXPECT_EQ(named, withUnit) << c.file;
        // The two members are system and fieldUnits; anything added beside them fails here.
        EXPECT_EQ(units.size(), 2u) << c.file;
    }
}

// The units follow from the values, so an import takes no notice of them:
// without them, or with others, the file is the same.
TEST_F(VrkJson, ImportIgnoresTheUnits) {
    const json sample = exported(fixturePath("sample.vrk"));
    const std::string expected = readBytes(fixturePath("sample.vrk"));
    // The null stands for taking the units out. The other two put in a value of the wrong type,
    // and an object with a wrong system and an unknown member, which anywhere else in the JSON
    // would be refused.
    for (const json& units : {json(), json("metres"), json{{"system", "metres"}, {"colour", 1}}}) {
        json changed = sample;
        if (units.is_null()) {
            changed.erase("units");
        } else {
            changed["units"] = units;
        }
        // A parsed json keeps the members of an object sorted by name, so this text has them in
        // alphabetical order whatever order export used. The test thereby also needs import to
        // take members in any order.
        const VrkOutcome run = import(changed.dump(2));
        EXPECT_EQ(run.exitCode, 0) << units << run.err;
        EXPECT_EQ(readBytes(scratch.file("OUT.VRK")), expected) << units;
    }
}

TEST_F(VrkJson, ExportOfAFileThatFailsTheCheckGivesTheJsonAndTheFindings) {
    std::string text = readBytes(fixturePath("sample.vrk"));
    // The 14 characters replaced are the whole of " 108  2  2.65 ". The 2 after 108 is the second
    // material, which is materials[1] in the JSON, counted from 0.
    text.replace(text.find(" 108  2  2.65 "), 14, " 108  2  0 ");
    writeBytes(scratch.file("FAILING.VRK"), text);
    const VrkOutcome run = vrk("export " + quoted(scratch.file("FAILING.VRK")));
    // Exit code 1 means that the file was read but its data fail the check; 2 is kept for what
    // cannot be read or done at all. The JSON still goes to standard output and the findings to
    // standard error, so the output parses.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(json::parse(run.out)["materials"][1]["specificGravity"], 0);
    EXPECT_NE(run.err.find("specific gravity"), std::string::npos) << run.err;
}

TEST_F(VrkJson, ExportAndImportRefuseWhatTheyCannotRead) {
    struct Case {
        std::string arguments;
        std::string message;
    };
    // Despite its name this is valid JSON: an empty object, which is refused for having no kind.
    writeBytes(scratch.file("not.json"), "{}");
    // The byte 0xE9 opens a three-byte sequence in UTF-8, and the apostrophe after it cannot
    // continue one, so the title is not UTF-8 and JSON text could not carry it.
    writeBytes(scratch.file("LATIN1.VRK"), " 100 'caf\xe9'  2  1\r\n 101  0  0\r\n");
    const Case cases[] = {
        {"export " + quoted(scratch.file("missing.vrk")), "cannot be opened"},
        {"export " + quoted(fixturePath("older.dat")), "vrk convert"},
        {"export " + quoted(scratch.file("LATIN1.VRK")), "the title holds bytes that are not UTF-8 text"},
        {"export " + quoted(fixturePath("sample.vrk")) + " -o x", "-o does not apply"},
        {"export", "export takes one file"},
        {"import " + quoted(scratch.file("missing.json")) + " -o x", "cannot be opened"},
        {"import", "import takes one JSON file"},
        {"import " + quoted(scratch.file("not.json")), "kind: missing"},
    };
    for (const Case& c : cases) {
        const VrkOutcome run = vrk(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << "\n" << run.err;
    }
}

TEST_F(VrkJson, ImportWritesToStandardOutputWithoutOutputFile) {
    writeBytes(scratch.file("sample.json"), vrk("export " + quoted(fixturePath("sample.vrk"))).out);
    const VrkOutcome run = vrk("import " + quoted(scratch.file("sample.json")));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Equal to the last byte, so import may print nothing else on standard output when it writes
    // the file there.
    EXPECT_EQ(run.out, readBytes(fixturePath("sample.vrk")));
}

TEST_F(VrkJson, ImportOfDataThatFailTheCheckWritesNothing) {
    json sample = exported(fixturePath("sample.vrk"));
    sample["materials"][1]["specificGravity"] = 0;
    const VrkOutcome run = import(sample.dump());
    // The JSON itself is in order, so this is exit code 1, not the 2 of a bad member. Export still
    // gives its output for such data, but import writes no file.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("the data fail the check"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("specific gravity"), std::string::npos) << run.err;
    EXPECT_EQ(readBytes(scratch.file("OUT.VRK")), "good");
}

// Each bad JSON names the member and the reason, exits 2 and leaves the old file.
TEST_F(VrkJson, ImportRefusesBadJsonNamingTheMember) {
    struct Case {
        const char* pointer;  // where the sample's JSON is changed
        json value;           // null with remove: the member is taken out
        const char* message;
        // Tells a member taken out, reported as "missing", from a member set to null, reported as
        // "must be a number, not null", as for waterUnitWeight.
        bool remove = false;
    };
    // Messages are searched for as parts, so some are cut short. Several cases change a count and
    // leave its array alone: the sample has one foundation and one fill material, so
    // fillMaterialCount 3 makes 1 + 3 = 4 against 2 elements. Setting fillThickness to 1 makes the
    // row place fill, and its void ratio is then required.
    const Case cases[] = {
        {"/colour", "red", "colour: unknown member"},
        {"/materials/1/points/0/colour", 1, "materials[1].points[0].colour: unknown member"},
        {"/materials/0/specificGravity", nullptr, "materials[0].specificGravity: missing", true},
        {"/kind", "data", "kind: must be \"data file\" or \"restart data file\""},
        {"/fileKind", 2, "fileKind: 2 is not the file kind of a data file (a digit from 1 to 9 but 2)"},
        {"/fileKind", 0, "fileKind: 0 is not the file kind of a data file"},
        {"/fileKind", 10, "fileKind: 10 is not the file kind of a data file"},
        {"/title", 5, "title: must be a string, not a number"},
        {"/foundationVoidRatio", "0.8", "foundationVoidRatio: must be a number, not a string"},
        {"/fileKind", true, "fileKind: must be a number, not a boolean"},
        {"/waterUnitWeight", nullptr, "waterUnitWeight: must be a number, not null"},
        {"/materials/0/points", json::object(), "materials[0].points: must be an array, not an object"},
        {"/months/3", 1, "months[3]: must be an object, not a number"},
        {"/executionOption", 1.5, "executionOption: 1.5 is not a whole number"},
        {"/continuationOption", 40000, "continuationOption: 40000 does not fit a count (-32768 to 32767)"},
        {"/periodsPerMonth", -32769, "periodsPerMonth: -32769 does not fit a count"},
        {"/drainagePathLength", 1e39,
         "drainagePathLength: too large for a single: the largest is 3.402823E+38"},
        {"/topElevation", 1e-50, "topElevation: too small for a single: the smallest is 1.401298E-45"},
        {"/materials/0/materialId", 12345678, "materials[0].materialId: 12345678 has more than the 7 digits"},
        {"/foundationLayerCount", 2, "foundationLayers: 1 element, where foundationLayerCount says 2"},
        {"/foundationLayerCount", 101,
         "foundationLayerCount: 101 layers are more than the 100 the data can hold"},
        {"/fillMaterialCount", 3,
         "materials: 2 elements, where foundationMaterialCount + fillMaterialCount says 4"},
        {"/materials/0/tableRows", 3, "materials[0].points: 2 elements, where tableRows says 3"},
        {"/materials/0/tableRows", 1e30, "materials[0].tableRows: 1e+30 points are more than the 60"},
        {"/printRowCount", 1, "printTimes: 1 element, where printRowCount says 0"},
        {"/printTimes/0/initialVoidRatio", 8,
         "printTimes[0].initialVoidRatio: held only by a row that places fill (fillThickness above 0)"},
        {"/printTimes/0/fillThickness", 1, "printTimes[0].initialVoidRatio: missing"},
        {"/months/12", {{"evaporation", 1}, {"rainfall", 1}}, "months: 13 elements, where the year says 12"},
        {"/firstFillLayer/printTime", 0, "firstFillLayer.printTime: unknown member"},
    };
    const json sample = exported(fixturePath("sample.vrk"));
    for (const Case& c : cases) {
        // A fresh copy for each case, so that each message comes from one change alone.
        json changed = sample;
        const json::json_pointer pointer(c.pointer);
        if (c.remove) {
            // A JSON pointer cannot erase its own target, so the member is erased from its parent:
            // for /materials/0/specificGravity, "specificGravity" is taken out of /materials/0.
            changed[pointer.parent_pointer()].erase(pointer.back());
        } else {
            // Assigning through a pointer also creates what is not there: /colour adds a member,
            // and /months/12, one past the last of the 12 months, appends a thirteenth.
            changed[pointer] = c.value;
        }
        const VrkOutcome run = import(changed.dump(2));
        EXPECT_EQ(run.exitCode, 2) << c.pointer;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.pointer << "\n" << run.err;
        EXPECT_EQ(readBytes(scratch.file("OUT.VRK")), "good") << c.pointer;
    }
}

TEST_F(VrkJson, ImportRefusesTextThatIsNotTheJsonOfAFile) {
    const std::string sample = vrk("export " + quoted(fixturePath("sample.vrk"))).out;
    std::string twice = sample;
    // Replacing no characters inserts the text, so the member now stands twice in one object. This
    // has to be done on the text, because a json object keeps one value for each name.
    twice.replace(twice.find("\"pointVoidRatio\": 0.9"), 0, "\"pointVoidRatio\": 1, ");
    // The title with the byte 0xFF is refused as text, since that byte never occurs in UTF-8, and
    // 1e400 because it is beyond a double. The last case has a good kind, so the refusal moves on
    // to the title.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not valid JSON: "},
        {sample.substr(0, sample.size() / 2), "not valid JSON: "},
        {sample + "{}", "not valid JSON: "},
        {"[]", "the JSON text: must be an object, not an array"},
        {"{\"kind\": \"data file\", \"title\": \"\xff\"}", "not valid JSON: "},
        {"{\"kind\": 1e400}", "not valid JSON: "},
        {twice, "materials[0].points[1].pointVoidRatio: member given twice"},
        {R"({"kind": "restart data file"})", "title: missing"},
    };
    for (const auto& [text, message] : cases) {
        const VrkOutcome run = import(text);
        EXPECT_EQ(run.exitCode, 2) << text;
        EXPECT_NE(run.err.find(message), std::string::npos) << text << "\n" << run.err;
        EXPECT_EQ(readBytes(scratch.file("OUT.VRK")), "good");
    }
}

// The sample's JSON with one member's value replaced by a text as written.
std::string withMemberText(std::string text, const std::string& name, const std::string& value) {
    // Takes the first place where the name stands, so pointVoidRatio means materials[0].points[0],
    // the path the refusals give.
    const std::size_t at = text.find("\"" + name + "\": ");
    EXPECT_NE(at, std::string::npos) << name;
    // The 4 covers two quotes, the colon and the space: topElevation has 12 letters, so its value
    // starts 16 characters on. The old value ends at the first comma, closing brace or line end,
    // so it must hold none of these itself.
    const std::size_t from = at + name.size() + 4;
    text.replace(from, text.find_first_of(",}\n", from) - from, value);
    return text;
}

// A number is judged by its text, as every other way in judges it: a text too
// small even for a double reads as 0, and is refused all the same.
TEST_F(VrkJson, ImportJudgesEachNumberByItsOwnText) {
    struct Case {
        const char* member;
        const char* text;
        const char* refusal;  // null: taken
    };
    // These go in as text because a json value would hold 1e-999 as 0 and write it out as such.
    // 0e-999 is taken since its digits are zero whatever the exponent, and 1.4e-45 since it rounds
    // to the smallest single, not to 0.
    const Case cases[] = {
        {"topElevation", "1e-999", "topElevation: too small for a single: the smallest is 1.401298E-45"},
        {"topElevation", "-1E-400", "topElevation: too small for a single: the smallest is 1.401298E-45"},
        {"topElevation", "1e-46", "topElevation: too small for a single: the smallest is 1.401298E-45"},
        {"topElevation", "3.5e38", "topElevation: too large for a single: the largest is 3.402823E+38"},
        {"pointVoidRatio", "1e-999",
         "materials[0].points[0].pointVoidRatio: too small for a single: the smallest is 1.401298E-45"},
        {"materialId", "1e-999", "materials[0].materialId: too small for a single"},
        {"executionOption", "1e-999", "executionOption: 1e-999 is not a whole number"},
        {"topElevation", "0e-999", nullptr},
        {"topElevation", "-0.0e-400", nullptr},
        {"topElevation", "1.4e-45", nullptr},
        {"topElevation", "3.4028235e38", nullptr},
    };
    const std::string sample = vrk("export " + quoted(fixturePath("sample.vrk"))).out;
    for (const Case& c : cases) {
        const VrkOutcome run = import(withMemberText(sample, c.member, c.text));
        if (c.refusal == nullptr) {
            EXPECT_EQ(run.exitCode, 0) << c.member << " " << c.text << "\n" << run.err;
            continue;
        }
        EXPECT_EQ(run.exitCode, 2) << c.member << " " << c.text;
        EXPECT_NE(run.err.find(c.refusal), std::string::npos) << c.text << "\n" << run.err;
        EXPECT_EQ(readBytes(scratch.file("OUT.VRK")), "good") << c.text;
    }
}

// What the title box could not hold is refused with the member's path; what
// it holds is taken.
TEST_F(VrkJson, ImportHoldsTheTitleToTheTitleBox) {
    struct Case {
        std::string title;  // as JSON text, between the quotes
        const char* refusal;
    };
    const std::string longest(67, 'x');
    // The limit counts characters, not bytes. The last title is 30 blanks, two escaped characters
    // and 35 letters, 67 characters in all, though the two take five bytes in UTF-8. The doubled
    // backslashes leave the escapes for import to decode.
    const Case cases[] = {
        {"IT'S", "title: holds an apostrophe, which the title box refuses"},
        {"A\\u001b[31mB", "title: holds the control character U+001B, which the title box refuses"},
        {"BELL\\u0007", "title: holds the control character U+0007"},
        {"NUL\\u0000END", "title: holds the control character U+0000"},
        {"TAB\\tEND", "title: holds the control character U+0009"},
        {"DEL\\u007f", "title: holds the control character U+007F"},
        {"C1\\u0085", "title: holds the control character U+0085"},
        {longest + "x", "title: has 68 characters, more than the 67 the title box holds"},
        {std::string(214, 'y'), "title: has 214 characters, more than the 67"},
        {longest, nullptr},
        {std::string(30, ' ') + "\\u00e9\\u6771" + std::string(35, 'z'), nullptr},
    };
    const std::string sample = vrk("export " + quoted(fixturePath("sample.vrk"))).out;
    for (const Case& c : cases) {
        const VrkOutcome run = import(withMemberText(sample, "title", "\"" + c.title + "\""));
        if (c.refusal == nullptr) {
            EXPECT_EQ(run.exitCode, 0) << c.title << "\n" << run.err;
            // Both sides are parsed, so the titles are compared as characters, however each text
            // escapes them. The leading blanks must survive as well.
            EXPECT_EQ(json::parse(vrk("export " + quoted(scratch.file("OUT.VRK"))).out)["title"],
                      json::parse("\"" + c.title + "\""));
            continue;
        }
        EXPECT_EQ(run.exitCode, 2) << c.title;
        EXPECT_NE(run.err.find(c.refusal), std::string::npos) << c.title << "\n" << run.err;
        EXPECT_EQ(readBytes(scratch.file("OUT.VRK")), "good") << c.title;
    }
}

// Every file kind digit the readers take comes back: export then import of a
// file that vrk check passes gives vrk format's bytes.
TEST_F(VrkJson, EveryKindDigitTheReaderTakesComesBackAsFormatWritesIt) {
    struct Fixture {
        std::string file;
        std::vector<int> passing;  // the digits vrk check passes
    };
    const std::vector<int> dataDigits{1, 3, 4, 5, 6, 7, 8, 9};
    // The lists are in rising order because the loop below tries the digits from 0 up. 0 is in
    // none of them, and 2 belongs to the restart files alone.
    const Fixture fixtures[] = {{fixturePath("sample.vrk"), dataDigits},
                                {fixturePath("sample_restart.vrk"), {2}},
                                {KORVAST_EXAMPLES "/sample.vrk", dataDigits},
                                {KORVAST_EXAMPLES "/restart.vrk", {2}},
                                {KORVAST_E2E_FIXTURES "/four_materials.vrk", dataDigits},
                                {KORVAST_E2E_FIXTURES "/sample_second_print_time.vrk", dataDigits}};
    for (const Fixture& fixture : fixtures) {
        std::vector<int> passing;
        for (int digit = 0; digit <= 9; ++digit) {
            std::string text = readBytes(fixture.file);
            // Finds the apostrophe that closes the title, then steps over it and two blanks to the
            // digit. In " 100 ''  2" the closing apostrophe is at 6 and the digit at 9. A title
            // cannot hold an apostrophe, so the second one is the closing one.
            const std::size_t kindAt = text.find('\'', text.find('\'') + 1) + 3;
            text[kindAt] = static_cast<char>('0' + digit);
            const std::string file = scratch.file("KIND" + std::to_string(digit) + ".VRK");
            writeBytes(file, text);
            // A digit that the check turns down is skipped here, not failed; the comparison of the
            // lists after the loop catches one that is wrongly refused or wrongly passed.
            if (vrk("check " + quoted(file)).exitCode != 0) continue;
            passing.push_back(digit);
            const VrkOutcome formatted = vrk("format " + quoted(file));
            EXPECT_EQ(formatted.exitCode, 0) << formatted.err;
            EXPECT_EQ(roundTrip(file), formatted.out) << fixture.file << " with kind digit " << digit;
        }
        EXPECT_EQ(passing, fixture.passing) << fixture.file;
    }
}

// The largest data, laid out more generously than vrk writes them, are taken.
TEST_F(VrkJson, TheLargestDataReindentedWideAreTaken) {
    ProjectData data = fullCapacity();
    FileStatus status = fileOk;
    const std::string text = renderFile(FileKind::data, data, status);
    ASSERT_EQ(status, fileOk);
    writeBytes(scratch.file("FULL.VRK"), text);
    const VrkOutcome exported = vrk("export " + quoted(scratch.file("FULL.VRK")));
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    // Eight blanks for each level make the text much longer than export's own. It must still fit
    // the size limit of import, so raising a capacity may call for raising that limit too.
    const VrkOutcome run = import(json::parse(exported.out).dump(8));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readBytes(scratch.file("OUT.VRK")), text);
}

struct MeasuredRun {
    // The exit code, or -1 when the process did not end by exiting, for example when a signal
    // killed it.
    int exitCode;
    long peakKiB;  // the largest resident set of the run
    std::string err;
};

// Runs `vrk import in -o out` and measures that one process.
MeasuredRun measuredImport(const std::string& in, const std::string& out, const std::string& errFile) {
    // Forked here instead of run through vrk() because wait4 gives the usage of this one child. A
    // total over all children would keep the largest peak of any earlier run.
    const pid_t pid = fork();
    if (pid == 0) {
        // Redirected before execl, so that vrk inherits both streams. _exit ends the child without
        // running the exit handlers or flushing the buffers it copied from the test program. 126
        // and 127 differ from the 2 a refusal gives, so a failed start cannot pass for one.
        if (!freopen(errFile.c_str(), "w", stderr) || !freopen("/dev/null", "w", stdout)) _exit(126);
        execl(VRK_PATH, "vrk", "import", in.c_str(), "-o", out.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    EXPECT_EQ(wait4(pid, &status, 0, &usage), pid);
    // On Linux ru_maxrss is counted in KiB, which is what peakKiB and the limit in the test below
    // rely on.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss, readBytes(errFile)};
}

// Hostile input is refused within bounded memory: a nesting no export has,
// and a text larger than any export could be, refused unread.
TEST_F(VrkJson, HostileJsonIsRefusedWithinBoundedMemory) {
    struct Case {
        const char* name;
        std::size_t bytes;
        char filler;
        const char* refusal;
    };
    // The first text is within the size limit, so it is the depth that stops it. The second is
    // nested too deeply as well, but its size must be reported, which shows that size is judged
    // first. 20 << 20 is the 20971520 in the last message.
    const Case cases[] = {
        {"a megabyte of [", 1 << 20, '[', "nested deeper than 100 levels of arrays and objects"},
        {"16 MiB of [", 16 << 20, '[', "bytes, more than the "},
        {"20 MiB of blanks", 20 << 20, ' ', "20971520 bytes, more than the "},
    };
    for (const Case& c : cases) {
        const std::string in = scratch.file("hostile.json");
        writeBytes(in, std::string(c.bytes, c.filler));
        const MeasuredRun run = measuredImport(in, scratch.file("OUT.VRK"), scratch.file("stderr"));
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_NE(run.err.find(c.refusal), std::string::npos) << c.name << "\n" << run.err;
        // 100 * 1024 KiB is 100 MiB, to be kept even for the 20 MiB text.
        EXPECT_LT(run.peakKiB, 100 * 1024) << c.name;
    }
}

}  // namespace
}  // namespace korvast
