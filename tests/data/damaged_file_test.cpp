// Readers given damaged files: they may refuse them, never crash or overrun
// (the sanitizer build turns an overrun into a failure).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "data/file_formats.h"
#include "data/older_file.h"
#include "test_support.h"

namespace korvast {
namespace {

using testing::fixturePath;
using testing::readBytes;

// Makes one to four random edits, each of them replacing a character, inserting one, erasing up to
// eight, inserting a number or cutting off the end.
std::string damaged(std::string text, std::mt19937& random) {
    const std::string alphabet = " \r\n,.-+E'0123456789x";
    const int edits = 1 + static_cast<int>(random() % 4);
    // A cut at position 0 leaves nothing, and the next edit would then divide by a size of zero,
    // so the loop ends on empty text.
    for (int i = 0; i < edits && !text.empty(); ++i) {
        const std::size_t at = random() % text.size();
        switch (random() % 5) {
            case 0: text[at] = alphabet[random() % alphabet.size()]; break;
            case 1: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
            case 2: text.erase(at, 1 + random() % 8); break;
            // Gives whole numbers from -1000 to 68999, so counts can turn out negative, above
            // capacity or beyond the 16-bit limit of 32767.
            case 3: text.insert(at, std::to_string(static_cast<int>(random() % 70000) - 1000) + " "); break;
            default: text.resize(at); break;
        }
    }
    return text;
}

// Tests upper bounds alone, since negative counts are accepted and run no loop.
void expectWithinCapacity(const ProjectData& data) {
    EXPECT_LE(data.foundationLayerCount, maxFoundationLayers);
    EXPECT_LE(data.foundationMaterialCount + data.fillMaterialCount, maxMaterials);
    EXPECT_LE(data.printRowCount, maxScheduleRows);
    EXPECT_LE(data.newFillLayerCount, maxScheduleRows - 1);
    EXPECT_LE(data.newFillMaterialCount, maxMaterials);
}

TEST(DamagedFiles, EveryReaderRefusesOrReadsWithinTheArrays) {
    const std::string originals[] = {readBytes(fixturePath("sample.vrk")),
                                     readBytes(fixturePath("sample_restart.vrk")),
                                     readBytes(fixturePath("older.dat"))};
    // The fixed seed makes each run produce the same texts, so a failure can be repeated.
    std::mt19937 random(5);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = damaged(originals[round % 3], random);
        ProjectData data;
        FileStatus status = fileOk;
        readText(FileKind::data, data, text, status);
        EXPECT_TRUE(status == fileOk || status == fileOtherKind || status == fileUnusable);
        expectWithinCapacity(data);
        status = fileOk;
        // Reads over what the first reading left in data, so leftover counts are tested too.
        readText(FileKind::restart, data, text, status);
        EXPECT_TRUE(status == fileOk || status == fileOtherKind || status == fileUnusable);
        expectWithinCapacity(data);
        ProjectData converted;
        status = fileOk;
        convertOlderText(converted, text, status);
        EXPECT_TRUE(status == fileOk || status == fileUnusable);
        expectWithinCapacity(converted);
        // Stops at the first text that fails and prints it.
        if (HasFailure()) FAIL() << "after reading:\n" << text;
    }
}

}  // namespace
}  // namespace korvast
