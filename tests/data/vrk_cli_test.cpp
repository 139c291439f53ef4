// The vrk tool run as a program, as a user runs it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "data/file_formats.h"
#include "test_support.h"
#include "vrk_run.h"

namespace korvast {
namespace {

using testing::fixturePath;
using testing::readBytes;
using testing::ScratchDirectory;
using testing::writeBytes;

using Outcome = testing::VrkOutcome;

// Runs the tool in a scratch directory inherited from VrkRun. The exit statuses asserted below
// follow one scheme: 0 for done, 1 for findings or differences, 2 for a wrong call or a file that
// cannot be used.
class Vrk : public testing::VrkRun {
protected:
    // The sample with material 2's specific gravity 0 and June's rainfall -1.
    std::string failingFile() {
        std::string text = readBytes(fixturePath("sample.vrk"));
        // The 14 is the length of the text searched for and must change with it, or part of the
        // card would be left or lost. If the text is not found, replace throws std::out_of_range,
        // so a changed fixture cannot go unnoticed.
        text.replace(text.find(" 108  2  2.65 "), 14, " 108  2  0 ");
        text.replace(text.find(" 120  6.6  3.9 "), 15, " 120  6.6  -1 ");
        const std::string name = scratch.file("FAILING.VRK");
        writeBytes(name, text);
        return name;
    }
};

TEST_F(Vrk, CheckRefusesAnExecutionOptionTheWriterWouldRefuse) {
    std::string text = readBytes(fixturePath("sample.vrk"));
    // An option of .1 is a readable number but no choice, so it gets past the reader and has to be
    // caught by the check, which reports it with the place it came from.
    text.replace(text.find(" 101  1 "), 8, " 101  .1 ");
    const std::string name = scratch.file("NOCHOICE.VRK");
    writeBytes(name, text);
    const Outcome check = vrk("check " + quoted(name));
    EXPECT_EQ(check.exitCode, 1) << check.out << check.err;
    EXPECT_NE(check.out.find("execution data: execution option is not chosen"), std::string::npos)
        << check.out;
    EXPECT_NE(check.out.find("(line 2, card 101)"), std::string::npos) << check.out;
}

TEST_F(Vrk, FormatPrintsBothExamplesByteForByte) {
    for (const char* fixture : {"sample.vrk", "sample_restart.vrk"}) {
        const Outcome run = vrk("format " + quoted(fixturePath(fixture)));
        EXPECT_EQ(run.exitCode, 0) << fixture << run.err;
        // Equality of all bytes covers the blanks, the number spelling and the CR LF line ends, so
        // reading and writing must be exact inverses for these two files.
        EXPECT_EQ(run.out, readBytes(fixturePath(fixture))) << fixture;
    }
}

TEST_F(Vrk, FormatToAFileWritesTheSameBytes) {
    const Outcome run =
        vrk("format " + quoted(fixturePath("sample.vrk")) + " -o " + quoted(scratch.file("OUT.VRK")));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // With -o the data go to the file alone; a copy on standard output would spoil a caller's
    // pipeline.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(readBytes(scratch.file("OUT.VRK")), readBytes(fixturePath("sample.vrk")));
}

TEST_F(Vrk, FormatKeepsTheRatiosOfAFileWithSecondaryCompression) {
    std::string text = readBytes(fixturePath("sample.vrk"));
    // Makes the value after the unit weight of water nonzero, which brings secondary compression
    // into play. Together with the ratio .08 below, unlike the samples' .04, a ratio replaced on
    // the way would show in the comparison.
    text.replace(text.find(" 62.4  0 "), 9, " 62.4  .5 ");
    text.replace(text.find(" 2.7  .04 "), 10, " 2.7  .08 ");
    writeBytes(scratch.file("SECONDARY.VRK"), text);
    const Outcome run = vrk("format " + quoted(scratch.file("SECONDARY.VRK")));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The altered text is already in the writer's own spelling, .5 and .08 without a leading zero,
    // so the output can be compared with it directly.
    EXPECT_EQ(run.out, text);
}

TEST_F(Vrk, CheckTellsKindAndResultOfEachFile) {
    const Outcome run =
        vrk("check " + quoted(fixturePath("sample.vrk")) + " " + quoted(fixturePath("sample_restart.vrk")));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("sample.vrk: data file, passes the check"), std::string::npos) << run.out;
    // A restart file is named by its kind, and the status stays 0 for the two kinds in one call.
    EXPECT_NE(run.out.find("sample_restart.vrk: restart data file"), std::string::npos) << run.out;
}

TEST_F(Vrk, CheckNamesEveryFailingItem) {
    const Outcome run = vrk("check " + quoted(failingFile()));
    EXPECT_EQ(run.exitCode, 1);
    // The heading line comes first and the findings follow it indented by two blanks, one for each
    // spoiled value.
    EXPECT_NE(run.out.find("data file, fails the check"), std::string::npos) << run.out;
    // In plain words, with the line and card each value came from.
    EXPECT_NE(
        run.out.find(
            "  material 2: specific gravity of solids is 0, must be greater than 0 (line 9, card 108)\n"),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("  month 6: rainfall is -1, must be at least 0 (line 21, card 120)\n"),
              std::string::npos)
        << run.out;
}

TEST_F(Vrk, CheckOfAnUnreadableFileExitsTwoWithOneLine) {
    // The first file fails the check, which alone would give 1; the missing one raises the status
    // to 2.
    const Outcome run = vrk("check " + quoted(failingFile()) + " " + quoted(scratch.file("MISSING.VRK")));
    EXPECT_EQ(run.exitCode, 2);
    // The findings of the failing file are no part of standard error, which holds exactly the one
    // line about the missing file.
    EXPECT_EQ(run.err,
              "vrk: " + scratch.file("MISSING.VRK") + ": cannot be opened: No such file or directory\n");

    writeBytes(scratch.file("BROKEN.VRK"), " 100 'X'  1  2\r\n 101  one \r\n");
    const Outcome broken = vrk("check " + quoted(scratch.file("BROKEN.VRK")));
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_NE(broken.err.find("line 2: text where a number is expected: 'one'"), std::string::npos)
        << broken.err;
}

TEST_F(Vrk, APipeIsRefusedAtOnceAsInputAndAsOutput) {
    const std::string pipe = scratch.file("PIPE.VRK");
    // Opening a pipe for reading waits until someone opens it for writing, and the other way
    // round. Nobody does here, so a tool that opened it without looking at its type first could
    // hang, and the test with it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The last call names the pipe as the target, after an input that reads well, so the refusal
    // has to come from the output side.
    for (const std::string& call : {"check " + quoted(pipe), "dump " + quoted(pipe),
                                    "format " + quoted(fixturePath("sample.vrk")) + " -o " + quoted(pipe)}) {
        const Outcome run = vrk(call);
        EXPECT_EQ(run.exitCode, 2) << call;
        EXPECT_NE(run.err.find(pipe + ": "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("it is a pipe, not a regular file"), std::string::npos) << run.err;
    }
}

// Converting a restart data file: VOREN's is sent to the program's restart
// form, the older program's is refused as such; neither message says both.
TEST_F(Vrk, ConvertTellsARestartFileOfVorenFromOneOfTheOlderProgram) {
    // The never column holds a word of the other case's message, so a text that mentions both
    // programs fails.
    const struct {
        const char* fixture;
        const char* says;
        const char* never;
    } cases[] = {
        {"sample_restart.vrk", "\"Edit Existing Restart Data File\"", "older program"},
        {"older_restart.dat", "restart data of the older program, which cannot be converted", "VOREN"},
    };
    for (const auto& c : cases) {
        // The sub-layer count is given so that the refusal can only be about the kind of file and
        // not about a missing option.
        const Outcome converted = vrk("convert " + quoted(fixturePath(c.fixture)) + " --sublayers 4");
        EXPECT_EQ(converted.exitCode, 2) << c.fixture;
        EXPECT_NE(converted.err.find(c.says), std::string::npos) << converted.err;
        EXPECT_EQ(converted.err.find(c.never), std::string::npos) << converted.err;
        EXPECT_EQ(converted.out, "");
    }
}

TEST_F(Vrk, AFileOfTheWrongKindForTheCommandIsNamedWithTheCommandThatFits) {
    // The fitting command is spelled out with the path the user gave; N is left for the user to
    // fill in.
    const Outcome older = vrk("check " + quoted(fixturePath("older.dat")));
    EXPECT_EQ(older.exitCode, 2);
    EXPECT_NE(
        older.err.find("it looks like an older-format (TEMBRIX) data file: convert it with 'vrk convert " +
                       fixturePath("older.dat") + " --sublayers N'"),
        std::string::npos)
        << older.err;
    // The first line end is the last character, which means exactly one line.
    EXPECT_EQ(older.err.find('\n'), older.err.size() - 1) << "one line";

    for (const char* fixture : {"sample.vrk", "sample_restart.vrk"}) {
        const Outcome data = vrk("convert " + quoted(fixturePath(fixture)) + " --sublayers 4");
        EXPECT_EQ(data.exitCode, 2) << fixture;
        // The advice goes the other way here: both current kinds are sent to check, whether data
        // or restart file.
        EXPECT_NE(data.err.find(", not an older-format file: check it with 'vrk check " +
                                fixturePath(fixture) + "'"),
                  std::string::npos)
            << data.err;
        EXPECT_EQ(data.out, "");
    }
}

TEST_F(Vrk, UnprintableBytesFromAFileAreEscaped) {
    using namespace std::string_literals;
    // The s suffix makes a std::string of the whole literal; as a plain C string it would end at
    // the \0 and the ff byte would be missing from the file.
    writeBytes(scratch.file("ODD.VRK"), " 100 'X'  1  2\r\n 101  \x1b[2J\0\xff \r\n"s);
    const Outcome run = vrk("check " + quoted(scratch.file("ODD.VRK")));
    EXPECT_EQ(run.exitCode, 2);
    // The three unprintable bytes appear as \x1b, \x00 and \xff, while the printable "[2J" between
    // them is left as it is.
    EXPECT_NE(run.err.find("text where a number is expected: '\\x1b[2J\\x00\\xff'"), std::string::npos)
        << run.err;
    // The raw bytes must be absent as well as the escaped form present: an escape character sent
    // to a terminal would be carried out as a command there.
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    EXPECT_EQ(run.err.find('\0'), std::string::npos);

    // A title is shown escaped by dump.
    std::string text = readBytes(fixturePath("sample.vrk"));
    // Six characters give way to seven: the bell character, 07, goes between "SAM" and "PLE". It
    // is legal for the reader, so dump succeeds and shows it as \x07.
    text.replace(text.find("SAMPLE"), 6, "SAM\aPLE");
    writeBytes(scratch.file("TITLE.VRK"), text);
    const Outcome dump = vrk("dump " + quoted(scratch.file("TITLE.VRK")));
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_NE(dump.out.find("SAM\\x07PLE PROBLEM"), std::string::npos) << dump.out;
    EXPECT_EQ(dump.out.find('\a'), std::string::npos);
}

TEST_F(Vrk, FormatRefusesDataThatFailTheCheck) {
    const Outcome run = vrk("format " + quoted(failingFile()) + " -o " + quoted(scratch.file("OUT.VRK")));
    // Status 1 and not 2: the file was read, but its values fail. The output file must not come
    // into being, not even empty.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("material 2: specific gravity of solids is 0"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(scratch.file("OUT.VRK")));
}

TEST_F(Vrk, ConvertWithoutSubLayersReportsAndWritesNothing) {
    const Outcome run =
        vrk("convert " + quoted(fixturePath("older.dat")) + " -o " + quoted(scratch.file("NEW.VRK")));
    // Without --sublayers the command is a report of what the older file holds, given on standard
    // output. It ends with 1, since no data file came of it.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(
        run.out.find("3 compressible foundation layers, 2 foundation materials, 2 dredged fill materials"),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("sub-layer counts"), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(scratch.file("NEW.VRK")));
}

TEST_F(Vrk, ConvertWithSubLayersWritesAPassingDataFile) {
    const Outcome toFile = vrk("convert " + quoted(fixturePath("older.dat")) + " --sublayers 4 -o " +
                               quoted(scratch.file("NEW.VRK")));
    EXPECT_EQ(toFile.exitCode, 0) << toFile.err;
    ProjectData data;
    FileStatus status = fileOk;
    // The result is read back with the library's own reader, so the assertions below test what the
    // file says and not what the tool claims to have written.
    readFile(FileKind::data, data, scratch.file("NEW.VRK"), status);
    EXPECT_EQ(status, fileOk);
    // The one number given applies to the foundation layers as well as to the fill: layer 3 here,
    // and schedule rows 1 and 4, which have fill.
    EXPECT_EQ(data.foundationLayers[3].subLayers, 4);
    EXPECT_EQ(data.fillSchedule[1].subLayers, 4);
    EXPECT_EQ(data.fillSchedule[4].subLayers, 4);
    EXPECT_EQ(data.fillSchedule[2].subLayers, 0) << "a print time without fill has no sub-layers";

    // Uses the "=4" spelling and no -o; the same bytes as in the file are expected on standard
    // output.
    const Outcome toOutput = vrk("convert " + quoted(fixturePath("older.dat")) + " --sublayers=4");
    EXPECT_EQ(toOutput.exitCode, 0) << toOutput.err;
    EXPECT_EQ(toOutput.out, readBytes(scratch.file("NEW.VRK")));
}

TEST_F(Vrk, DumpLabelsEveryGroup) {
    const Outcome run = vrk("dump " + quoted(fixturePath("sample.vrk")));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // One sample from each group of the listing. The search ignores order and layout, so groups
    // may be rearranged without a change here.
    for (const char* expected :
         {"data file", "Problem", "SAMPLE PROBLEM", "Incompressible foundation", "unit weight of water",
          "layer 1: thickness 20 ft, material identification number 1, number of sub-layers 5",
          "material 2 (dredged fill): material identification number 2, specific gravity of solids 2.65",
          "4.5E-08", "First dredged fill layer", "print time 1: print time 365 days", "Desiccation",
          "Climate", "June", "Check: passes"}) {
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected;
    }
    const Outcome restart = vrk("dump " + quoted(fixturePath("sample_restart.vrk")));
    EXPECT_EQ(restart.exitCode, 0) << restart.err;
    EXPECT_NE(restart.out.find("layer 1: print time 730 days, thickness 3 ft or m"), std::string::npos)
        << restart.out;
}

// Each value with its unit in the system the unit weight of water tells, or
// both systems' where it tells none; options and months with their meaning.
TEST_F(Vrk, DumpGivesTheUnitsOfTheFilesSystem) {
    // A unit weight of water and pieces of the listing expected for it. The pieces include the
    // column blanks, so they fix the alignment too.
    struct Case {
        const char* water;
        std::vector<std::string> lines;
    };
    // The values themselves are not converted: a thickness of 20 reads 20 ft with 62.4 and 20 m
    // with 9.81. With 50, which tells no system, both units are named, and the climate columns
    // widen to fit "ft/month or m/month".
    const Case cases[] = {
        {"62.4",
         {"Every value is in the feet system of units, as the unit weight of water, 62.4, tells.",
          "  unit weight of water                                 62.4 pcf\n",
          "  pore pressure at which secondary compression starts  0 psf\n",
          "    point void ratio     effective stress   permeability\n"
          "                         psf                ft/day\n"
          "        1 1.2            .01                3.5E-08\n",
          "  month      evaporation  rainfall\n"
          "             ft/month     ft/month\n"
          "  January    1.5          3.2\n",
          "  month desiccation starts                             6  (June)\n",
          "month desiccation starts 7 (July), print option 2 (only the current void ratio profile "
          "printed)\n"}},
        {"9.81",
         {"Every value is in the metre system of units, as the unit weight of water, 9.81, tells.",
          "  unit weight of water                                 9.81 kN/m³\n",
          "    point void ratio     effective stress   permeability\n"
          "                         kN/m²              m/day\n"
          "        1 1.2            .01                3.5E-08\n",
          "layer 1: thickness 20 m,"}},
        {"50",
         {"The unit weight of water, 50, is neither 62.4 (feet) nor 9.81 (metres)",
          "  drainage path length                                 10 ft or m\n",
          "  time periods per month                               30 days\n",
          "  month      evaporation         rainfall\n"
          "             ft/month or m/month ft/month or m/month\n"
          "  January    1.5                 3.2\n"}},
    };
    for (const Case& c : cases) {
        std::string text = readBytes(fixturePath("sample.vrk"));
        // The 7 covers two blanks, "62.4" and the blank after it. The blanks keep the search from
        // matching the digits inside a longer number.
        text.replace(text.find("  62.4 "), 7, std::string("  ") + c.water + " ");
        writeBytes(scratch.file("UNITS.VRK"), text);
        const Outcome run = vrk("dump " + quoted(scratch.file("UNITS.VRK")));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        for (const std::string& line : c.lines)
            EXPECT_NE(run.out.find(line), std::string::npos) << c.water << ": " << line << "\n" << run.out;
    }
}

TEST_F(Vrk, HelpVersionAndWrongCalls) {
    const Outcome help = vrk("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("vrk convert OLDFILE --sublayers N"), std::string::npos);
    const Outcome version = vrk("--version");
    EXPECT_EQ(version.exitCode, 0);
    // Searching backwards from position 0 can match at the start alone, so this asks whether the
    // output begins with the text; the version number after it is left open.
    EXPECT_EQ(version.out.rfind("vrk (KORVAST) ", 0), 0u) << version.out;

    // No command, an unknown one, missing or surplus files, an unknown option, an option without
    // its value, and a sub-layer count that is zero or no number.
    for (const char* wrong : {"", "frobnicate", "check", "format a b", "format --bogus a", "format a -o",
                              "convert a --sublayers 0", "convert a --sublayers x", "dump"}) {
        const Outcome run = vrk(wrong);
        EXPECT_EQ(run.exitCode, 2) << wrong;
        // A wrong call leaves standard output empty, so a script that pipes it on does not take a
        // message for data.
        EXPECT_EQ(run.out, "") << wrong;
        EXPECT_EQ(run.err.rfind("vrk: ", 0), 0u) << wrong << ": " << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line for: " << wrong;
    }
}

TEST_F(Vrk, ReportWritesOnePageAndExitsZeroEvenWhenTheCheckFails) {
    const std::string page = scratch.file("report.html");
    const Outcome passing = vrk("report " + quoted(fixturePath("sample.vrk")) + " -o " + quoted(page));
    EXPECT_EQ(passing.exitCode, 0) << passing.err;
    // The streams are joined so that one comparison shows both empty.
    EXPECT_EQ(passing.out + passing.err, "");
    EXPECT_EQ(readBytes(page).rfind("<!DOCTYPE html>", 0), 0u);

    const Outcome failing = vrk("report " + quoted(failingFile()));
    // Unlike check, report counts as done once the page is written: failed values are its contents
    // and not its failure.
    EXPECT_EQ(failing.exitCode, 0) << failing.err;
    EXPECT_NE(failing.out.find("2 values fail the check"), std::string::npos);
    // The same words as in the line output of check, as a list item.
    EXPECT_NE(failing.out.find("<li>month 6: rainfall is -1, must be at least 0 (line 21, card 120)</li>"),
              std::string::npos);

    const Outcome restart = vrk("report " + quoted(fixturePath("sample_restart.vrk")));
    EXPECT_EQ(restart.exitCode, 0) << restart.err;
    EXPECT_NE(restart.out.find("VOREN restart data file"), std::string::npos);
}

// check tells what F2 tells: the values the forms refuse and the warnings of
// the reading, in F2's words; they fail a file only for --strict, since
// VOREN can read it.
TEST_F(Vrk, CheckListsTheFormsRefusalsAndTheReadingsWarnings) {
    // A local helper that puts one altered copy of the sample in the scratch directory and returns
    // its path for the cases below.
    const auto sampleWith = [this](const char* name, const std::string& from, const std::string& to) {
        writeBytes(scratch.file(name), testing::replacedOnce(readBytes(fixturePath("sample.vrk")), from, to));
        return scratch.file(name);
    };
    // The check lets a void ratio of 0 pass and the forms do not, which makes it a case for the
    // forms' refusals alone.
    const std::string voidRatio0 = sampleWith("VOID0.VRK", " 102  .8 ", " 102  0 ");
    const std::string renumbered = sampleWith("RENUMBERED.VRK", " 104  20", " 140  20");
    // The file reads a title the title box could never hold: export and import would refuse it.
    const std::string tabbed = sampleWith("TABBED.VRK", "'SAMPLE PROBLEM'", "'SAMPLE\tPROBLEM'");
    // One character more than the 67 the title box holds.
    const std::string longTitle = sampleWith("LONG.VRK", "'SAMPLE PROBLEM'", "'" + std::string(68, 'T') + "'");
    const struct {
        std::string file;
        std::string out;
    } cases[] = {
        {fixturePath("sample.vrk"), fixturePath("sample.vrk") + ": data file, passes the check\n"},
        {voidRatio0, voidRatio0 + ": data file, passes the check, but their forms refuse 1 value:\n"
                                  "  incompressible foundation: The Void Ratio of the Incompressible Foundation "
                                  "Layer must be a Number Greater than Zero.\n"},
        {renumbered, renumbered + ": data file, passes the check\n"
                                  "  Warning: line 5, card 104: the line begins with '140', not with its card number\n"},
        {tabbed, tabbed + ": data file, passes the check, but their forms refuse 1 value:\n"
                          "  problem description: The Title holds the control character U+0009, which the title "
                          "box refuses.\n"},
        {longTitle, longTitle + ": data file, passes the check, but their forms refuse 1 value:\n"
                                "  problem description: The Title has 68 characters, more than the 67 the title "
                                "box holds.\n"},
    };
    for (const auto& c : cases) {
        // The untouched sample is the control: it must end with 0 under --strict too, while the
        // other four end with 1.
        const bool objected = c.file != fixturePath("sample.vrk");
        const Outcome check = vrk("check " + quoted(c.file));
        EXPECT_EQ(check.exitCode, 0) << c.file << check.err;
        EXPECT_EQ(check.out, c.out);
        const Outcome strict = vrk("check --strict " + quoted(c.file));
        EXPECT_EQ(strict.exitCode, objected ? 1 : 0) << c.file << strict.err;
        EXPECT_EQ(strict.out, c.out);
    }
    // Beside the check's findings, and failing as the check fails.
    std::string both = readBytes(failingFile());
    // Adds the forms' objection to a file that already fails the check in two places.
    both.replace(both.find(" 102  .8 "), 9, " 102  0 ");
    writeBytes(scratch.file("BOTH.VRK"), both);
    const Outcome failing = vrk("check " + quoted(scratch.file("BOTH.VRK")));
    EXPECT_EQ(failing.exitCode, 1);
    // The findings of the check stand directly under the first heading.
    EXPECT_NE(failing.out.find("fails the check\n  material 2: specific gravity"), std::string::npos) << failing.out;
    // The refusals get a heading of their own here. When the check passes, they are joined to its
    // line with "but" instead.
    EXPECT_NE(failing.out.find("BOTH.VRK: their forms refuse 1 value:\n  incompressible foundation: The Void Ratio"),
              std::string::npos)
        << failing.out;
}

TEST_F(Vrk, ReportListsTheReadingsWarnings) {
    const std::string text =
        testing::replacedOnce(readBytes(fixturePath("sample.vrk")), " 30  1 \r\n", " 30  1  0 \r\n");
    writeBytes(scratch.file("SHIFTED.VRK"), text);
    const Outcome report = vrk("report " + quoted(scratch.file("SHIFTED.VRK")));
    EXPECT_EQ(report.exitCode, 0) << report.err;
    EXPECT_EQ(report.out.find("No warning."), std::string::npos);
    EXPECT_NE(report.out.find("2 warnings of the reading of the file"), std::string::npos);
    EXPECT_NE(report.out.find("<li>line 15, card 114: the line holds 5 values, the card has 4</li>"),
              std::string::npos);
    // The apostrophes around the left-over value appear as &#39;, as text from the file is escaped
    // for HTML.
    EXPECT_NE(report.out.find("<li>line 28, after card 127: text after the last value: &#39;1.5&#39;</li>"),
              std::string::npos)
        << report.out.substr(report.out.find("of the reading"), 400);
}

// Every command that reads a file says the reading's warnings on standard error,
// with the exit status it has without them: a value read one place later is
// never rewritten, listed or compared without a word.
TEST_F(Vrk, EveryCommandThatReadsAFileSaysItsWarnings) {
    const std::string text =
        testing::replacedOnce(readBytes(fixturePath("sample.vrk")), " 30  1 \r\n", " 30  1  0 \r\n");
    const std::string shifted = scratch.file("SHIFTED.VRK");
    writeBytes(shifted, text);
    const std::string warning = "vrk: " + shifted + ": warning: line 15, card 114: the line holds 5 values, the card has 4\n";
    // Comparing the file with itself gives no differences, so diff ends with 0 like the others.
    for (const std::string& command :
         {"format " + quoted(shifted), "dump " + quoted(shifted), "export " + quoted(shifted),
          "diff " + quoted(shifted) + " " + quoted(shifted), "table " + quoted(shifted) + " --material 1"}) {
        const Outcome run = vrk(command);
        EXPECT_EQ(run.exitCode, 0) << command << run.err;
        // Position 0: the warning comes before anything else on standard error, and the line about
        // the left-over text follows.
        EXPECT_EQ(run.err.find(warning), 0u) << command << ": " << run.err;
        EXPECT_NE(run.err.find("text after the last value"), std::string::npos) << command;
    }
    // The control: an unaltered file leaves standard error empty, so the warnings above come from
    // the edit.
    EXPECT_EQ(vrk("format " + quoted(fixturePath("sample.vrk"))).err, "");
}

TEST_F(Vrk, ReportOfAFileItCannotReadOrAWrongCallExitsTwo) {
    // Stands in the place of an earlier report. The case that names it with -o fails on its input,
    // and the old contents must outlive that.
    writeBytes(scratch.file("GOOD.html"), "kept");
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"report " + quoted(scratch.file("MISSING.VRK")), "cannot be opened"},
        {"report " + quoted(fixturePath("older.dat")) + " -o " + quoted(scratch.file("GOOD.html")),
         "convert it with 'vrk convert"},
        {"report", "report takes one file"},
        {"report " + quoted(fixturePath("sample.vrk")) + " " + quoted(fixturePath("sample.vrk")),
         "report takes one file"},
        {"report " + quoted(fixturePath("sample.vrk")) + " -o " + quoted(scratch.path().string()),
         scratch.path().string()},
    };
    for (const auto& c : cases) {
        const Outcome run = vrk(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
    // Read after the loop, so it covers the failed run that had this file as its target. Opening
    // the target before the input was accepted would have emptied it.
    EXPECT_EQ(readBytes(scratch.file("GOOD.html")), "kept");
}

// vrk diff: the values that differ, in the catalogue's words, with their places.

class VrkDiff : public Vrk {
protected:
    // The fixture with each (from, to) replaced once, written to the scratch directory as name.
    std::string changed(const char* fixture, std::vector<std::pair<std::string, std::string>> edits,
                        const std::string& name) {
        std::string text = readBytes(fixturePath(fixture));
        // The edits are applied one after another to the same text, so a later one sees what the
        // earlier ones wrote, and each must find its text or the helper throws.
        for (const auto& [from, to] : edits) text = testing::replacedOnce(text, from, to);
        writeBytes(scratch.file(name), text);
        return scratch.file(name);
    }
    // The order matters: the value left of the arrow is from the first file, the one on the right
    // from the second.
    Outcome diff(const std::string& first, const std::string& second) {
        return vrk("diff " + quoted(first) + " " + quoted(second));
    }
};

TEST_F(VrkDiff, OneChangedValueIsNamedAloneWithBothValuesAndItsPlace) {
    struct Case {
        const char* fixture;
        const char* from;
        const char* to;
        const char* expected;
    };
    // A restart material is named by its identification number, 3, although it is stored at index
    // 1, and a new layer by its order in the file, so the second one is layer 2 although it is
    // kept in schedule row 3.
    const Case cases[] = {
        {"sample.vrk", " 110  3  5  4.5E-08", " 110  3  5.5  4.5E-08",
         "materials: dredged fill material 2, point 2, effective stress: 5 \u2192 5.5, line 11, card 110\n"},
        {"sample.vrk", " 102  .8  2.5E-09  10  0 ", " 102  .8  2.5E-09  10  -1 ",
         "incompressible foundation, elevation of the top: 0 \u2192 -1, line 3, card 102\n"},
        {"sample.vrk", "'SAMPLE PROBLEM'", "'OTHER PROBLEM'",
         "problem description, title: 'SAMPLE PROBLEM' \u2192 'OTHER PROBLEM', line 1, card 100\n"},
        {"sample.vrk", " 120  6.6  3.9 ", " 120  6.6  4 ",
         "climate: June, rainfall: 3.9 \u2192 4, line 21, card 120\n"},
        {"sample_restart.vrk", " 102  3  2.65 ", " 102  3  2.7 ",
         "materials: new dredged fill material 3, specific gravity of solids: 2.65 \u2192 2.7, line 3, card "
         "102\n"},
        {"sample_restart.vrk", " 106  900  0 ", " 106  950  0 ",
         "new dredged fill: layer 2, print time: 900 \u2192 950, line 7, card 106\n"},
    };
    for (const Case& c : cases) {
        // Equality with one expected line also proves that no other value is listed. Status 1
        // means that differences were found, as opposed to 2 for files that cannot be compared.
        const Outcome run = diff(fixturePath(c.fixture), changed(c.fixture, {{c.from, c.to}}, "CHANGED.VRK"));
        EXPECT_EQ(run.exitCode, 1) << c.to << run.err;
        EXPECT_EQ(run.out, c.expected);
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(VrkDiff, FilesThatDifferOnlyInSpacingAndNumberTextHoldTheSameData) {
    std::string text = readBytes(fixturePath("sample.vrk"));
    // Tabs for blanks and LF line ends after the title line.
    const std::size_t titleEnd = text.find('\n');
    std::string relaxed = text.substr(0, titleEnd);
    for (char c : text.substr(titleEnd)) {
        // Dropping each carriage return turns the CR LF ends of the remaining lines into LF.
        if (c == '\r') continue;
        relaxed += c == ' ' ? '\t' : c;
    }
    writeBytes(scratch.file("RELAXED.VRK"), relaxed);
    // The same values in other spellings: 25E-10 for 2.5E-09, 20.0 for 20, a comma between two
    // numbers, and an additional line break after the card. The comparison is of numbers and not
    // of text, so none of it counts.
    const std::string respelled =
        changed("sample.vrk", {{" 2.5E-09 ", " 25E-10 "}, {" 104  20  1  5 ", " 104  20.0  1,5\r\n "}},
                "RESPELLED.VRK");
    for (const std::string& other : {scratch.file("RELAXED.VRK"), respelled}) {
        const Outcome run = diff(fixturePath("sample.vrk"), other);
        EXPECT_EQ(run.exitCode, 0) << other << run.out << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(VrkDiff, TablesAreComparedPointByPointAndEachFilesPlaceIsGiven) {
    // Material 1 gains a third point; every card after it moves one on.
    const std::string more =
        changed("sample.vrk",
                {{" 105  1  2.7  .04  .15  2 ", " 105  1  2.7  .04  .15  3 "},
                 {" 107  .9  10  1.2E-09 \r\n", " 107  .9  10  1.2E-09 \r\n 108  .5  100  1E-10 \r\n"},
                 {" 120  6.6  3.9 ", " 121  6.6  4 "}},
                "MORE.VRK");
    // Apart from June's, the cards after the inserted one keep their old numbers in this file.
    // Places are still right because the reader counts the cards itself and does not go by the
    // number on the line.
    const Outcome run = diff(fixturePath("sample.vrk"), more);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(
        run.out,
        "materials: compressible foundation material 1, number of points of the property table: 2 \u2192 3, "
        "line 6, card 105\n"
        "climate: June, rainfall: 3.9 \u2192 4, line 21, card 120 \u2192 line 22, card 121\n"
        "materials: compressible foundation material 1, point 3, void ratio: none \u2192 .5, line 9, card "
        "108\n"
        "materials: compressible foundation material 1, point 3, effective stress: none \u2192 100, line 9, "
        "card 108\n"
        "materials: compressible foundation material 1, point 3, permeability: none \u2192 1E-10, line 9, "
        "card 108\n");
    // With the files swapped, "none" changes sides and the place given is that of the first file,
    // the one that has the point.
    const Outcome back = diff(more, fixturePath("sample.vrk"));
    EXPECT_EQ(back.exitCode, 1);
    EXPECT_NE(back.out.find("point 3, void ratio: .5 \u2192 none, line 9, card 108\n"), std::string::npos)
        << back.out;
}

TEST_F(VrkDiff, AFileThatCannotBeReadOrIsOfTheOtherKindEndsWithTheReason) {
    // Its first word is no card number, so neither kind of file can be recognised and the message
    // says so for both kinds.
    writeBytes(scratch.file("NOTES.TXT"), "no data here\n");
    struct Case {
        std::string first;
        std::string second;
        std::string reason;
    };
    // The unusable file may be the first or the second, and the message names the right one. For
    // two readable files of different kinds it is the second that is reported, measured against
    // the first.
    const Case cases[] = {
        {fixturePath("sample.vrk"), scratch.file("MISSING.VRK"),
         "vrk: " + scratch.file("MISSING.VRK") + ": cannot be opened: No such file or directory\n"},
        {scratch.file("NOTES.TXT"), fixturePath("sample.vrk"),
         "vrk: " + scratch.file("NOTES.TXT") +
             ": not a data file of either kind (line 1: the card number 'no' is not a number)\n"},
        {fixturePath("sample.vrk"), fixturePath("sample_restart.vrk"),
         "vrk: " + fixturePath("sample_restart.vrk") + ": a restart data file, not a data file as " +
             fixturePath("sample.vrk") + " is\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = diff(c.first, c.second);
        EXPECT_EQ(run.exitCode, 2) << c.second;
        // Nothing is listed before the reason, so an error cannot be mistaken for a partial
        // comparison.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.reason);
    }
    const Outcome oneFile = vrk("diff " + quoted(fixturePath("sample.vrk")));
    EXPECT_EQ(oneFile.exitCode, 2);
    EXPECT_NE(oneFile.err.find("diff takes two files"), std::string::npos) << oneFile.err;
}

TEST_F(VrkDiff, DataThatFailTheCheckAreComparedAllTheSame) {
    // The 0 and the -1 are listed as ordinary values, without the complaints check would add. The
    // status 1 stands for the two differences and not for the failed check.
    const Outcome run = diff(fixturePath("sample.vrk"), failingFile());
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(
        run.out,
        "materials: dredged fill material 2, specific gravity of solids: 2.65 \u2192 0, line 9, card 108\n"
        "climate: June, rainfall: 3.9 \u2192 -1, line 21, card 120\n");
}

}  // namespace
}  // namespace korvast
