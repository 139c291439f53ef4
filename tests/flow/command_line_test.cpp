/*
 * Checks how the program's arguments are read and how a file named there is opened or refused, all
 * without starting the program. parseCommandLine turns a list of arguments into an action, a file
 * name, a convert flag and a problem text. openNamedFile takes such a name and flag, fills a
 * ProjectData and returns the menu to show, or a null pointer with the reason in the problem text.
 * The last test uses openFile and openFailureReason directly, because the wording of a reason also
 * depends on where the file was named. The tests run through tables of cases, with a new
 * ProjectData for each file.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include "data/file_formats.h"
#include "flow/open_file.h"
#include "program_fixture.h"

namespace korvast {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, ReadsEachFormOfCall) {
    // The arguments come without the program's name, so an empty list is a plain start. After "--"
    // a leading dash no longer marks an option, and -h wins over the unknown option behind it. A
    // wrong call leaves no file name behind, even when its first file was read well, as with a.vrk
    // and b.vrk.
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::string fileName;
        bool convert;
        std::string problem;
    } cases[] = {
        {{}, Action::run, "", false, ""},
        {{"sample.vrk"}, Action::run, "sample.vrk", false, ""},
        {{"--convert", "old.dat"}, Action::run, "old.dat", true, ""},
        {{"--convert=old.dat"}, Action::run, "old.dat", true, ""},
        {{"--", "-odd.vrk"}, Action::run, "-odd.vrk", false, ""},
        {{"--help"}, Action::help, "", false, ""},
        {{"-h", "--bogus"}, Action::help, "", false, ""},
        {{"--version"}, Action::version, "", false, ""},
        {{"--bogus"}, Action::wrong, "", false, "unknown option '--bogus'"},
        {{"-x", "a.vrk"}, Action::wrong, "", false, "unknown option '-x'"},
        {{"--convert"}, Action::wrong, "", false, "option '--convert' needs an older-format file"},
        {{"a.vrk", "b.vrk"}, Action::wrong, "", false, "one file at a time"},
        {{""}, Action::wrong, "", false, "an empty file name"},
    };
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        // front() must not be called on an empty list, so that case gets a label of its own.
        const std::string call = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(line.action, c.action) << call;
        EXPECT_EQ(line.fileName, c.fileName) << call;
        EXPECT_EQ(line.convert, c.convert) << call;
        EXPECT_EQ(line.problem, c.problem) << call;
    }
}

TEST(NamedFile, OpensByTheFilesKind) {
    // Both .vrk files are opened with the same flag, so the menu and the restart mode must come
    // from the file and not from the call.
    const struct {
        const char* fixture;
        bool convert;
        const char* menu;
        int restartMode;
    } cases[] = {
        {"sample.vrk", false, formName::mainMenu, dataFileWork},
        {"sample_restart.vrk", false, formName::restartMenu, restartWork},
        {"older.dat", true, formName::mainMenu, dataFileWork},
    };
    for (const auto& c : cases) {
        ProjectData data;
        std::string problem;
        const std::string name = std::string(KORVAST_FIXTURES "/") + c.fixture;
        // Compares the text of the menu names, not their addresses. A null result fails here and
        // prints the problem.
        EXPECT_STREQ(openNamedFile(data, name, c.convert, FileRoutines::standard(), problem), c.menu)
            << problem;
        EXPECT_EQ(data.restartMode, c.restartMode) << c.fixture;
        // The name is kept as it was given, for the converted file too.
        EXPECT_EQ(data.currentFileName, name);
        EXPECT_EQ(problem, "");
    }
}

TEST(NamedFile, ARefusalSaysWhy) {
    const std::string fixtures = KORVAST_FIXTURES;
    // older.dat and sample.vrk both open in the test above; here each has the opposite convert
    // flag and the message names the right call. /proc/self/status can be read but fails at its
    // first line, while /dev/null is refused as a device.
    const struct {
        std::string name;
        bool convert;
        const char* reason;
    } cases[] = {
        {fixtures + "/missing.vrk", false, "not found"},
        {fixtures, false, "a directory, not a file"},
        {fixtures + "/older.dat", false,
         "; it looks like a TEMBRIX data file: convert it with korvast --convert "},
        {fixtures + "/sample.vrk", true, "; it is a data file of VOREN already: open it with korvast "},
        {"/proc/self/status", false, "not a data file of either kind (line 1: "},
        {"/dev/null", false, "not a file that can be read to its end (a device or a pipe)"},
    };
    for (const auto& c : cases) {
        ProjectData data;
        std::string problem;
        // The null pointer is the sign of a refusal; the text only explains it.
        EXPECT_EQ(openNamedFile(data, c.name, c.convert, FileRoutines::standard(), problem), nullptr)
            << c.name;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    }
}

// A restart data file offered for conversion: one of VOREN points to where it
// opens; one of the older program says it cannot be converted. Neither says both.
TEST(NamedFile, ARestartFileOfferedForConversionIsToldApartByItsKind) {
    const std::string fixtures = KORVAST_FIXTURES;
    // For the restart file of VOREN the advice depends on the caller: a menu entry for the dialog,
    // a korvast call for the command line. The older program's file gets the same answer both
    // ways.
    const struct {
        std::string name;
        bool fromCommandLine;
        const char* says;
        const char* never;
    } cases[] = {
        {fixtures + "/sample_restart.vrk", false, "use \"Edit Existing Restart Data File\"", "older program"},
        {fixtures + "/sample_restart.vrk", true, "restart data file of VOREN already: open it with korvast ",
         "older program"},
        {fixtures + "/older_restart.dat", false,
         "restart data of the older program, which cannot be converted", "VOREN"},
        {fixtures + "/older_restart.dat", true,
         "restart data of the older program, which cannot be converted", "VOREN"},
    };
    for (const auto& c : cases) {
        ProjectData data;
        const OpenResult result = openFile(data, c.name, dialogMode::convertOlder, FileRoutines::standard());
        // The reason is asked for only after a failed opening, so a file that opens stops the test
        // here.
        ASSERT_EQ(result.menu, nullptr) << c.name;
        const std::string reason =
            openFailureReason(c.name, dialogMode::convertOlder, result, c.fromCommandLine);
        EXPECT_NE(reason.find(c.says), std::string::npos) << reason;
        // The search respects case and spaces, so a file name such as older_restart.dat in the
        // message does not count as "older program".
        EXPECT_EQ(reason.find(c.never), std::string::npos) << reason;
    }
}

}  // namespace
}  // namespace korvast
