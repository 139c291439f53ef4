// vrk check run as a program: the warnings it adds to the check's findings,
// and the same as one JSON document for a pipeline.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "test_support.h"
#include "vrk_run.h"

namespace korvast {
namespace {

using nlohmann::json;
using testing::fixturePath;
using testing::readBytes;
using testing::VrkOutcome;
using testing::writeBytes;

// Makes altered copies of the fixtures in the scratch directory and returns their full paths,
// ready to be quoted into a command line. The first argument of changed is a path and not a
// fixture's name, so one altered copy can be the source of the next, as BOTH.VRK is made from
// FAILING.VRK.
class VrkCheck : public testing::VrkRun {
protected:
    // A copy of a fixture named name, with one text changed.
    std::string changed(const std::string& fixture, const char* name, const std::string& from,
                        const std::string& to) {
        writeBytes(scratch.file(name), testing::replacedOnce(readBytes(fixture), from, to));
        return scratch.file(name);
    }
    std::string sampleWith(const char* name, const std::string& from, const std::string& to) {
        return changed(fixturePath("sample.vrk"), name, from, to);
    }
    // The second print time drops from 500 to 300, which puts it before the first one at 365.
    std::string outOfOrderPrintTimes() {
        return changed(KORVAST_E2E_FIXTURES "/sample_second_print_time.vrk", "ORDER.VRK", " 114  500 ",
                       " 114  300 ");
    }
};

// A doubted value and a print time out of order are warnings: exit 0, and 1 only for --strict.
TEST_F(VrkCheck, ListsDoubtedValuesAndPrintTimesOutOfOrderAsWarnings) {
    // The decimal point is lost: 2.65 becomes 265, beyond the upper bound of 3.5. The value is
    // still greater than 0, so it is doubted and not refused.
    const std::string gravity = sampleWith("GRAVITY.VRK", " 108  2  2.65 ", " 108  2  265 ");
    const std::string water = sampleWith("WATER.VRK", " 62.4 ", " 6.24 ");
    const std::string order = outOfOrderPrintTimes();
    const struct {
        std::string file;
        std::string out;
    } cases[] = {
        {gravity, gravity + ": data file, passes the check\n"
                            "  Warning: material 2: specific gravity of solids 265 is outside 2.0 to 3.5 "
                            "(line 9, card 108)\n"},
        {water, water + ": data file, passes the check\n"
                        "  Warning: incompressible foundation: unit weight of water 6.24 is neither 62.4 "
                        "(feet, pounds) nor 9.81 (metres, kilonewtons) (line 3, card 102)\n"},
        {order, order + ": data file, passes the check\n"
                        "  Warning: print time 2: print time is 300, must be later than print time 1 at 365\n"},
    };
    // The complete output is compared, with and without --strict, so the option may change the
    // exit status but not a word of the text.
    for (const auto& c : cases) {
        const VrkOutcome check = vrk("check " + quoted(c.file));
        EXPECT_EQ(check.exitCode, 0) << c.file << check.err;
        EXPECT_EQ(check.out, c.out);
        const VrkOutcome strict = vrk("check --strict " + quoted(c.file));
        EXPECT_EQ(strict.exitCode, 1) << c.file;
        EXPECT_EQ(strict.out, c.out);
    }
}

// One document for all the files: a passing, a failing, a warning and an
// unreadable file, each message with its field, place, words and severity,
// and the same exit statuses as without --json.
TEST_F(VrkCheck, JsonGivesEveryFileAndEveryMessage) {
    // A rainfall of -1 fails the check itself, while the void ratio of 0 put in further down is an
    // objection of the forms. BOTH.VRK holds the two together.
    const std::string failing = sampleWith("FAILING.VRK", " 120  6.6  3.9 ", " 120  6.6  -1 ");
    const std::string warned = sampleWith("WARNED.VRK", " 108  2  2.65 ", " 108  2  265 ");
    const std::string both = changed(failing, "BOTH.VRK", " 102  .8 ", " 102  0 ");
    const std::string missing = scratch.file("MISSING.VRK");
    const std::string files = quoted(fixturePath("sample.vrk")) + " " + quoted(failing) + " " + quoted(warned) +
                              " " + quoted(both) + " " + quoted(missing);

    const VrkOutcome run = vrk("check --json " + files);
    // The worst file sets the status: 2 for the missing one outranks the 1 that the failing ones
    // would give.
    EXPECT_EQ(run.exitCode, 2) << "an unreadable file among them";
    // With --json the unreadable file is told inside the document, so standard error stays empty
    // and a pipeline has one place to look.
    EXPECT_EQ(run.err, "");
    const json document = json::parse(run.out);
    EXPECT_EQ(document["strict"], false);
    const json& checked = document["files"];
    // An assertion that ends the test, because the lines below index the array up to 4.
    ASSERT_EQ(checked.size(), 5u) << run.out;

    // Compared as a whole object, so a key added to a file's entry shows up here. The path is
    // pasted into the JSON text unescaped, which works as long as it holds no quote or backslash.
    EXPECT_EQ(checked[0], json::parse(R"({"file": ")" + fixturePath("sample.vrk") +
                                      R"(", "kind": "data file", "passes": true, "messages": []})"));

    const json& fails = checked[1];
    EXPECT_EQ(fails["kind"], "data file");
    EXPECT_EQ(fails["passes"], false);
    // The message of an error is the plain finding; a warning's message, compared further down,
    // starts with "Warning: ". Both repeat the line and card that the object also gives as
    // numbers.
    EXPECT_EQ(fails["messages"],
              json::parse(R"j([{"severity": "error", "item": "month 6", "field": "rainfall", "words": "rainfall",
                               "index": 6, "line": 21, "card": 120,
                               "message": "month 6: rainfall is -1, must be at least 0 (line 21, card 120)"}])j"));

    const json& warns = checked[2];
    EXPECT_EQ(warns["passes"], true);
    EXPECT_EQ(warns["messages"],
              json::parse(R"j([{"severity": "warning", "item": "material 2", "field": "specificGravity",
                               "words": "specific gravity of solids", "index": 2, "line": 9, "card": 108,
                               "message": "Warning: material 2: specific gravity of solids 265 is outside 2.0 to 3.5 (line 9, card 108)"}])j"));

    // Each severity in the order check lists them, each message the line check prints.
    const VrkOutcome lines = vrk("check " + quoted(both));
    std::vector<std::string> severities;
    std::string printed;
    // Rebuilds what the line form prints: two blanks, the message, a line end.
    for (const json& message : checked[3]["messages"]) {
        severities.push_back(message["severity"]);
        printed += "  " + message["message"].get<std::string>() + "\n";
    }
    EXPECT_EQ(severities, (std::vector<std::string>{"error", "refusal"}));
    EXPECT_EQ(checked[3]["messages"][1]["field"], "foundationVoidRatio");
    // The two messages are searched for separately, as the line form puts a heading about the
    // forms between them. The first search takes the text from the incompressible foundation on,
    // the second the text up to the first line end.
    EXPECT_NE(lines.out.find(printed.substr(printed.find("  incompressible"))), std::string::npos) << lines.out;
    EXPECT_NE(lines.out.find(printed.substr(0, printed.find("\n") + 1)), std::string::npos) << lines.out;

    // An unreadable file keeps its place in the list, but with a null kind and a "problem" where
    // the others have "messages".
    EXPECT_EQ(checked[4]["file"], missing);
    EXPECT_EQ(checked[4]["kind"], nullptr);
    EXPECT_EQ(checked[4]["passes"], false);
    EXPECT_NE(checked[4]["problem"].get<std::string>().find("cannot be opened"), std::string::npos);
    EXPECT_FALSE(checked[4].contains("messages"));

    // Without the unreadable file: 1 for the failing ones; for the warned file alone, 0 and 1 with --strict.
    EXPECT_EQ(vrk("check --json " + quoted(failing) + " " + quoted(warned)).exitCode, 1);
    EXPECT_EQ(vrk("check --json " + quoted(warned)).exitCode, 0);
    const VrkOutcome strict = vrk("check --json --strict " + quoted(warned));
    EXPECT_EQ(strict.exitCode, 1);
    const json strictDocument = json::parse(strict.out);
    EXPECT_EQ(strictDocument["strict"], true);
    // --strict turns "passes" to false for the same file that passed above, in step with the exit
    // status.
    EXPECT_EQ(strictDocument["files"][0]["passes"], false);
}

// The reading's warnings carry their line and card; names and texts are JSON
// strings, in ASCII whatever bytes they hold.
TEST_F(VrkCheck, JsonOfReadingWarningsAndOfNamesOfAnyBytes) {
    // The name holds an escape character and the byte e9, which is not valid UTF-8 by itself; the
    // edit turns card number 104 into 140 to provoke a warning of the reading.
    const std::string renumbered = sampleWith("RE\x1b[31mNUMBERED\xe9.VRK", " 104  20", " 140  20");
    const VrkOutcome run = vrk("check --json " + quoted(renumbered));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Where char is signed, bytes of 128 and up are negative and fail the lower bound; where it is
    // unsigned, they fail the upper one.
    for (const char byte : run.out) EXPECT_TRUE(byte == '\n' || (byte >= ' ' && byte < 127)) << int(byte);
    const json document = json::parse(run.out);
    // The escape character comes back unchanged after parsing, while the invalid byte has become
    // U+FFFD, the three bytes ef bf bd. The name in the document is therefore not usable to open
    // such a file.
    EXPECT_EQ(document["files"][0]["file"], scratch.file("RE\x1b[31mNUMBERED\xef\xbf\xbd.VRK"));
    // A warning of the reading belongs to a line and not to a value, so it has no item, field or
    // index. Its card is the expected 104, not the 140 found in the file.
    EXPECT_EQ(document["files"][0]["messages"],
              json::parse(R"j([{"severity": "warning", "line": 5, "card": 104,
                               "message": "Warning: line 5, card 104: the line begins with '140', not with its card number"}])j"));
}

// The README's example is what check prints for its file.
TEST_F(VrkCheck, TheReadmesJsonExampleIsWhatCheckPrints) {
    const std::string readme = readBytes(KORVAST_README);
    const std::string command = "    $ vrk check --json WARNED.VRK\n";
    const std::size_t from = readme.find(command);
    ASSERT_NE(from, std::string::npos);
    std::string example;
    // Collects the lines after the command as long as they are indented by four blanks, and strips
    // that indent. The first line without it, such as an empty one, ends the example.
    for (std::size_t at = from + command.size(); readme.compare(at, 4, "    ") == 0;) {
        const std::size_t end = readme.find('\n', at);
        example += readme.substr(at + 4, end - at - 4) + "\n";
        at = end + 1;
    }
    const std::string warned = sampleWith("WARNED.VRK", " 108  2  2.65 ", " 108  2  265 ");
    const VrkOutcome run = vrk("check --json " + quoted(warned));
    EXPECT_EQ(run.exitCode, 0);
    json printed = json::parse(run.out);
    EXPECT_EQ(printed["files"][0]["file"], warned);
    // The README shows a bare file name where the run has the scratch path, so the path is checked
    // first and then replaced.
    printed["files"][0]["file"] = "WARNED.VRK";
    // Compared as parsed JSON: a different line break or key order in the README does not count, a
    // different value or key does.
    EXPECT_EQ(json::parse(example), printed) << example;
}

}  // namespace
}  // namespace korvast
