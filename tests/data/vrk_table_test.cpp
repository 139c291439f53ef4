// vrk table run as a program: a material's table out as CSV and back in.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/file_formats.h"
#include "full_capacity.h"
#include "test_support.h"
#include "vrk_run.h"

namespace korvast {
namespace {

using namespace korvast::testing;

// Adds to VrkRun the call that several tests here repeat: a CSV is written to the scratch
// directory and set as material 1 of the sample, with the result going to OUT.VRK. setSample and
// outWritten have to name the same output file, since a refusal is judged by the exit code, the
// message and the absence of that file. GoogleTest builds a new fixture object for each test, but
// the calls within one test share its scratch directory.
class VrkTable : public VrkRun {
protected:
    // Material 1 of the sample given the table of `csv`; the run of the writing.
    VrkOutcome setSample(const std::string& csv) {
        // vrk runs with its standard input at /dev/null, so the CSV has to reach it as a file.
        writeBytes(scratch.file("table.csv"), csv);
        // The command passes through a shell. quoted() only puts single quotes around a path, so
        // the path itself must hold none.
        return vrk("table " + quoted(fixturePath("sample.vrk")) + " --material 1 --set " +
                   quoted(scratch.file("table.csv")) + " -o " + quoted(scratch.file("OUT.VRK")));
    }
    // Says something about a refusal only while no earlier call in the same test has written
    // OUT.VRK, as a file left by that call would count too.
    bool outWritten() { return std::filesystem::exists(scratch.file("OUT.VRK")); }
};

TEST_F(VrkTable, PrintsAMaterialsTableWithItsHeadings) {
    const std::string sample = quoted(fixturePath("sample.vrk"));
    VrkOutcome run = vrk("table " + sample + " --material 2");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Numbers come out without a zero before the point, so .005 and not 0.005, and the lines end
    // in a bare newline, unlike the \r\n of the data file.
    EXPECT_EQ(run.out, "void ratio,effective stress,permeability\n8,.005,.000002\n3,5,4.5E-08\n");
    run = vrk("table " + sample + " --material 1 --tsv");
    EXPECT_EQ(run.out, "void ratio\teffective stress\tpermeability\n1.2\t.01\t3.5E-08\n.9\t10\t1.2E-09\n");
}

// Every file of the examples and fixtures, and a file at full capacity: each
// material's table printed and set again gives back the file byte for byte.
TEST_F(VrkTable, PrintedTablesSetBackGiveTheSameBytes) {
    std::vector<std::filesystem::path> files;
    // The directories are read at run time, so a new .vrk file in one of them joins the test by
    // itself. Subdirectories are not entered.
    for (const char* directory : {KORVAST_EXAMPLES, KORVAST_FIXTURES, KORVAST_E2E_FIXTURES})
        for (const auto& entry : std::filesystem::directory_iterator(directory))
            if (entry.path().extension() == ".vrk") files.push_back(entry.path());
    ProjectData full = fullCapacity();
    FileStatus status = fileOk;
    writeFile(FileKind::data, full, scratch.file("FULL.VRK"), status);
    ASSERT_EQ(status, fileOk);
    files.emplace_back(scratch.file("FULL.VRK"));
    // FULL.VRK is one of the five, so at least four must come from the directories. Without this,
    // empty directories would let the test pass on almost nothing.
    ASSERT_GE(files.size(), 5u);
    for (const auto& file : files) {
        // The number of materials in a file is not known here, so the loop asks for one after
        // another until vrk says there is no such material, or maxMaterials is reached.
        for (int material = 1; material <= maxMaterials; ++material) {
            const std::string call =
                "table " + quoted(file.string()) + " --material " + std::to_string(material);
            const VrkOutcome printed = vrk(call);
            // Exit code 2 with the material's number in the message marks the end of the file's
            // materials: the sample has two, so material 3 ends its loop. Another failure falls
            // through to the assertion below.
            if (printed.exitCode == 2 &&
                printed.err.find("not " + std::to_string(material)) != std::string::npos) {
                // Material 1 must exist, so that no file drops out without a single round trip.
                EXPECT_GT(material, 1) << file;
                break;
            }
            ASSERT_EQ(printed.exitCode, 0) << file << printed.err;
            // The printed headings go back in with the rows, so --set has to accept what a plain
            // print gives.
            writeBytes(scratch.file("table.csv"), printed.out);
            const VrkOutcome set = vrk(call + " --set " + quoted(scratch.file("table.csv")) + " -o " +
                                   quoted(scratch.file("OUT.VRK")));
            ASSERT_EQ(set.exitCode, 0) << file << " material " << material << set.err;
            EXPECT_EQ(readBytes(scratch.file("OUT.VRK")), readBytes(file))
                << file << " material " << material;
        }
    }
}

TEST_F(VrkTable, SetPutsTheTableInACopy) {
    // The CSV differs from vrk's own output in separator, capitals and line ends, and holds three
    // points where the sample's material has two.
    const VrkOutcome run = setSample(
        "Void Ratio;Effective Stress;Permeability\r\n1.5;2;3E-08\r\n1.2;20;2E-08\r\n1;200;1E-08\r\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string written = readBytes(scratch.file("OUT.VRK"));
    EXPECT_NE(written.find(" 105  1  2.7  .04  .15  3 \r\n 106  1.5  2  3E-08 \r\n 107  1.2  20  2E-08 \r\n"
                           " 108  1  200  1E-08 \r\n 109  2  2.65 "),
              std::string::npos)
        << written;
    EXPECT_NE(readBytes(fixturePath("sample.vrk")), written);  // the file given is left as it was
}

TEST_F(VrkTable, ATableThatFailsTheCheckWritesNothing) {
    const VrkOutcome run = setSample("1.5,2,3E-08\n1.2,-20,2E-08\n");
    // Exit code 1 stands for a table that was read but failed the check, here for the stress of
    // -20. A CSV that cannot be read as a table gives 2.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_FALSE(run.err.empty());
    EXPECT_FALSE(outWritten());
}

TEST_F(VrkTable, ACsvThatIsNoTableIsRefused) {
    struct Case {
        const char* csv;
        const char* said;
    };
    // cases keeps a pointer into this string, so it must outlive them and stay unchanged. Its 61
    // rows are one more than a table holds.
    std::string tooLong;
    for (int r = 0; r < 61; ++r) tooLong += "1,2,3\n";
    const Case cases[] = {
        {"1.5,2,3E-08\n1.2,20\n", "line 2 holds 2 values"},
        {"e,s,k\n1.5,2,3E-08\n1.2,2O,2E-08\n", "line 3: the effective stress '2O'"},
        {"1.5,2,1E+39\n", "line 1: the permeability '1E+39'"},
        {"1.5,,3\n", "line 1: the effective stress ''"},
        {tooLong.c_str(), "holds 61 points; a table holds at most 60"},
        {"4.2O,1,1E-05\n3.9,2,8E-06\n", "line 1: the void ratio '4.2O' is not a number, beside a number"},
        {"1.5,2,3E-08\n\n1.2,20,2E-08\n", "line 2 is empty; an empty row is no point"},
        {"1.5,2,3E-08\n1.2,20,1e-50\n",
         "line 2: the permeability '1e-50' is too small for a single: the smallest is 1.401298E-45"},
        // A German sheet's rows are no table without --decimal-comma.
        {"4,20;0,05;8,6E-05\n3,90;1;1,2E-05\n", "line 2: the void ratio '3,90'"},
    };
    for (const Case& c : cases) {
        const VrkOutcome run = setSample(c.csv);
        EXPECT_EQ(run.exitCode, 2) << c.csv;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_FALSE(outWritten()) << c.csv;
    }
}

TEST_F(VrkTable, WrongCallsExitWith2) {
    const std::string sample = quoted(fixturePath("sample.vrk"));
    const char* const calls[] = {
        "",               // no file
        " --material 1",  // no file
        " SAMPLE",        // no material
        " SAMPLE --material 0",
        " SAMPLE --material 31",
        " SAMPLE --material x",
        " SAMPLE --material 3",                // the sample has two
        " SAMPLE --material 1 -o OUT.VRK",     // -o without --set
        " SAMPLE --material 1 --tsv --set T",  // --tsv with --set
        " SAMPLE --material 1 --colour",
        " SAMPLE --material",
        " SAMPLE SAMPLE --material 1",
    };
    // Each call is copied, because SAMPLE is replaced in it by the quoted path. Two replacements
    // are enough, as the last call names it twice and no other does so more often.
    for (std::string call : calls) {
        if (const auto at = call.find("SAMPLE"); at != std::string::npos) call.replace(at, 6, sample);
        if (const auto at = call.find("SAMPLE"); at != std::string::npos) call.replace(at, 6, sample);
        const VrkOutcome run = vrk("table" + call);
        EXPECT_EQ(run.exitCode, 2) << call;
        // Standard output stays empty on a wrong call, so a redirected table never holds an error
        // message.
        EXPECT_EQ(run.out, "") << call;
        EXPECT_NE(run.err.find("vrk: "), std::string::npos) << call;
    }
    // These two calls are well formed but name files that do not exist, and end with the same exit
    // code as a wrong call.
    const VrkOutcome unreadable = vrk("table " + quoted(scratch.file("NONE.VRK")) + " --material 1");
    EXPECT_EQ(unreadable.exitCode, 2);
    const VrkOutcome noCsv = vrk("table " + sample + " --material 1 --set " + quoted(scratch.file("NONE.CSV")) +
                             " -o " + quoted(scratch.file("OUT.VRK")));
    EXPECT_EQ(noCsv.exitCode, 2);
    EXPECT_FALSE(outWritten());
}

// What a spreadsheet writes around the rows is no point, and what is left out is said.
TEST_F(VrkTable, EveryPointIsKeptAndWhatIsLeftOutIsSaid) {
    // Lines end in a lone \r, and an empty row follows each point, with more at the end. Such rows
    // must be skipped here, though the single gap in ACsvThatIsNoTableIsRefused is an error.
    const std::string rows = "1.5,2,3E-08\r\r1.2,20,2E-08\r\r1,200,1E-08\r\r\r\r";
    struct Case {
        std::string csv;
        const char* said;  // on standard error; "" for nothing
    };
    // The second case puts a UTF-8 byte order mark before the first number, which must neither
    // spoil that number nor cause a message.
    const Case cases[] = {
        {rows, ""},
        {"\xEF\xBB\xBF" + rows, ""},
        {"Void Ratio,Effective Stress,Permeability\r\r" + rows,
         "line 1 was taken as headings and left out: 'Void Ratio,Effective Stress,Permeability'"},
    };
    for (const Case& c : cases) {
        const VrkOutcome run = setSample(c.csv);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // An empty text is found in every string, so silence needs a comparison of its own.
        if (*c.said == '\0')
            EXPECT_EQ(run.err, "");
        else
            EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        const std::string written = readBytes(scratch.file("OUT.VRK"));
        EXPECT_NE(
            written.find(" 105  1  2.7  .04  .15  3 \r\n 106  1.5  2  3E-08 \r\n 107  1.2  20  2E-08 \r\n"
                         " 108  1  200  1E-08 \r\n 109  2  2.65 "),
            std::string::npos)
            << written;
    }
}

TEST_F(VrkTable, DecimalCommasGoOutAndComeBackWithTheOption) {
    const std::string sample = quoted(fixturePath("sample.vrk"));
    const VrkOutcome printed = vrk("table " + sample + " --material 1 --decimal-comma");
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    // The comma now belongs to the numbers, so semicolons separate the columns: .01 becomes ,01.
    EXPECT_EQ(printed.out, "void ratio;effective stress;permeability\n1,2;,01;3,5E-08\n,9;10;1,2E-09\n");
    writeBytes(scratch.file("table.csv"), printed.out);
    VrkOutcome set = vrk("table " + sample + " --material 1 --decimal-comma --set " +
                         quoted(scratch.file("table.csv")) + " -o " + quoted(scratch.file("OUT.VRK")));
    ASSERT_EQ(set.exitCode, 0) << set.err;
    // The option changes the CSV alone. The data file keeps its decimal points and comes back byte
    // for byte.
    EXPECT_EQ(readBytes(scratch.file("OUT.VRK")), readBytes(fixturePath("sample.vrk")));

    // A German sheet's rows, with semicolons or tabs, and a sheet of one column's worth per row.
    for (const char* csv :
         {"Porenzahl;Spannung;Durchl\xC3\xA4ssigkeit\r\n1,5;2;3E-08\r\n1,2;20;2E-08\r\n1;200;1E-08\r\n",
          "1,5\t2\t3E-08\n1,2\t20\t2E-08\n1\t200\t1E-08\n"}) {
        writeBytes(scratch.file("table.csv"), csv);
        // The option follows --set here and came before it above; both orders must work. Tabs in
        // the CSV are recognised without --tsv.
        set = vrk("table " + sample + " --material 1 --set " + quoted(scratch.file("table.csv")) +
                  " --decimal-comma -o " + quoted(scratch.file("OUT.VRK")));
        ASSERT_EQ(set.exitCode, 0) << set.err;
        EXPECT_NE(readBytes(scratch.file("OUT.VRK"))
                      .find(" 106  1.5  2  3E-08 \r\n 107  1.2  20  2E-08 \r\n 108  1  200  1E-08 \r\n"),
                  std::string::npos)
            << csv;
    }
    const VrkOutcome tabs = vrk("table " + sample + " --material 1 --tsv --decimal-comma");
    // With both options the tab is the separator, and only the decimal sign changes.
    EXPECT_EQ(tabs.out, "void ratio\teffective stress\tpermeability\n1,2\t,01\t3,5E-08\n,9\t10\t1,2E-09\n");
}

// A CSV larger than any table is refused before it is read whole: peak memory stays small.
TEST_F(VrkTable, AHugeCsvIsRefusedInLittleMemory) {
    const std::string csv = scratch.file("huge.csv");
    {
        // The inner block closes the stream, so the whole file is written out before vrk opens it.
        std::ofstream out(csv, std::ios::binary);
        const std::string rows = [] {
            std::string block;
            for (int r = 0; r < 4096; ++r) block += "1.25,100,3.5E-08\n";
            return block;
        }();
        // A block is 4096 rows of 17 bytes, or 69632 bytes, so 1437 blocks are written, a little
        // over 100 million bytes.
        for (std::size_t written = 0; written < 100u * 1000 * 1000; written += rows.size()) out << rows;
        ASSERT_TRUE(out.good());
    }
    const std::string sample = fixturePath("sample.vrk");
    const std::string out = scratch.file("OUT.VRK");
    // No shell reads these arguments, so the paths go without quotes. The strings must live until
    // the spawn, and the null pointer ends the list.
    const char* const argv[] = {VRK_PATH, "table",     sample.c_str(), "--material", "1",
                                "--set",  csv.c_str(), "-o",           out.c_str(),  nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, scratch.file("stderr").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    // Spawned directly and not through vrk(), whose shell and timeout would stand between the test
    // and the process to be measured. posix_spawn returns 0 on success and an error number
    // otherwise.
    ASSERT_EQ(posix_spawn(&child, VRK_PATH, &actions, nullptr, const_cast<char* const*>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    // wait4 collects the child and its resource usage in one step.
    ASSERT_EQ(wait4(child, &status, 0, &usage), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(readBytes(scratch.file("stderr")).find("is larger than any table could be"), std::string::npos)
        << readBytes(scratch.file("stderr"));
    EXPECT_LT(usage.ru_maxrss, 100 * 1024) << "peak memory in KiB";  // ru_maxrss counts KiB
    EXPECT_FALSE(outWritten());
}

}  // namespace
}  // namespace korvast
