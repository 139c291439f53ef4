// vrk table run as a program: a material's table out as CSV and back in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/file_formats.h"
#include "full_capacity.h"
#include "test_support.h"
#include "vrk_run.h"

namespace korvast {
namespace {

using namespace korvast::testing;

// The tests share two fixed names in their scratch directory: table.csv, the table handed in, and
// OUT.VRK, the copy vrk is asked to write. Whether OUT.VRK exists tells if a run wrote anything.
class VrkTable : public VrkRun {
protected:
    // Material 1 of the sample given the table of `csv`; the run of the writing.
    VrkOutcome setSample(const std::string& csv) {
        writeBytes(scratch.file("table.csv"), csv);
        // The fixture is only the source and -o names another file, so the shared sample is not
        // written over. Paths are quoted because the command line goes through a shell.
        return vrk("table " + quoted(fixturePath("sample.vrk")) + " --material 1 --set " +
                   quoted(scratch.file("table.csv")) + " -o " + quoted(scratch.file("OUT.VRK")));
    }
    bool outWritten() { return std::filesystem::exists(scratch.file("OUT.VRK")); }
};

TEST_F(VrkTable, PrintsAMaterialsTableWithItsHeadings) {
    const std::string sample = quoted(fixturePath("sample.vrk"));
    VrkOutcome run = vrk("table " + sample + " --material 2");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The whole output is compared, so a stray line or a changed number form, such as 0.005 for
    // .005, fails.
    EXPECT_EQ(run.out, "void ratio,effective stress,permeability\n8,.005,.000002\n3,5,4.5E-08\n");
    run = vrk("table " + sample + " --material 1 --tsv");
    EXPECT_EQ(run.out, "void ratio\teffective stress\tpermeability\n1.2\t.01\t3.5E-08\n.9\t10\t1.2E-09\n");
}

// Every file of the examples and fixtures, and a file at full capacity: each
// material's table printed and set again gives back the file byte for byte.
TEST_F(VrkTable, PrintedTablesSetBackGiveTheSameBytes) {
    std::vector<std::filesystem::path> files;
    for (const char* directory : {KORVAST_EXAMPLES, KORVAST_FIXTURES, KORVAST_E2E_FIXTURES})
        for (const auto& entry : std::filesystem::directory_iterator(directory))
            if (entry.path().extension() == ".vrk") files.push_back(entry.path());
    // The full project exists only in memory, so it is written to the scratch directory first and
    // then treated like the other files.
    ProjectData full = fullCapacity();
    FileStatus status = fileOk;
    writeFile(FileKind::data, full, scratch.file("FULL.VRK"), status);
    ASSERT_EQ(status, fileOk);
    files.emplace_back(scratch.file("FULL.VRK"));
    // One of the five is FULL.VRK, so at least four must come from the directories. Without this
    // floor, empty directories would let the loop pass with little compared.
    ASSERT_GE(files.size(), 5u);
    for (const auto& file : files) {
        // The number of materials is not known here, so the loop counts up until vrk refuses. For
        // the sample, which has two, material 3 ends it; a file with maxMaterials ends by the
        // loop's own bound.
        for (int material = 1; material <= maxMaterials; ++material) {
            const std::string call =
                "table " + quoted(file.string()) + " --material " + std::to_string(material);
            const VrkOutcome printed = vrk(call);
            // Exit code 2 alone is not enough, since an unreadable file gives it too. Another
            // refusal lacks "not 3" or the like and falls through to the assertion below.
            if (printed.exitCode == 2 &&
                printed.err.find("not " + std::to_string(material)) != std::string::npos) {
                // A refusal of material 1 would mean that nothing of this file was compared.
                EXPECT_GT(material, 1) << file;
                break;
            }
            ASSERT_EQ(printed.exitCode, 0) << file << printed.err;
            // The output goes back unedited, heading line included, so --set has to accept just
            // what the print gives.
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
    // The stress -20 is a readable number, so the table is read and then fails the check: exit 1,
    // not the 2 of a CSV that cannot be read.
    const VrkOutcome run = setSample("1.5,2,3E-08\n1.2,-20,2E-08\n");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_FALSE(run.err.empty());
    EXPECT_FALSE(outWritten());
}

TEST_F(VrkTable, ACsvThatIsNoTableIsRefused) {
    struct Case {
        const char* csv;
        const char* said;
    };
    std::string tooLong;
    // 61 rows are one more than a table holds. The string must outlive the cases, which keep only
    // a pointer to its text.
    for (int r = 0; r < 61; ++r) tooLong += "1,2,3\n";
    const Case cases[] = {
        {"1.5,2,3E-08\n1.2,20\n", "line 2 holds 2 values"},
        {"e,s,k\n1.5,2,3E-08\n1.2,2O,2E-08\n", "line 3: the effective stress '2O'"},
        {"1.5,2,1E+39\n", "line 1: the permeability '1E+39'"},
        {"1.5,,3\n", "line 1: the effective stress ''"},
        {tooLong.c_str(), "holds 61 points; a table holds at most 60"},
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
    for (std::string call : calls) {
        // SAMPLE stands for the quoted path. The replacement is done twice for the call that names
        // two files; in the others the second search finds nothing.
        if (const auto at = call.find("SAMPLE"); at != std::string::npos) call.replace(at, 6, sample);
        if (const auto at = call.find("SAMPLE"); at != std::string::npos) call.replace(at, 6, sample);
        const VrkOutcome run = vrk("table" + call);
        EXPECT_EQ(run.exitCode, 2) << call;
        EXPECT_EQ(run.out, "") << call;
        EXPECT_NE(run.err.find("vrk: "), std::string::npos) << call;
    }
    const VrkOutcome unreadable = vrk("table " + quoted(scratch.file("NONE.VRK")) + " --material 1");
    EXPECT_EQ(unreadable.exitCode, 2);
    const VrkOutcome noCsv = vrk("table " + sample + " --material 1 --set " + quoted(scratch.file("NONE.CSV")) +
                             " -o " + quoted(scratch.file("OUT.VRK")));
    EXPECT_EQ(noCsv.exitCode, 2);
    EXPECT_FALSE(outWritten());
}

}  // namespace
}  // namespace korvast
