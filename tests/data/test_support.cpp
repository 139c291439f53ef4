/*
 * Supplies the data tests with ready-made inputs, a comparison and file helpers. The samples are
 * filled card by card through setCard, which asks the field catalogue which numbers a card holds,
 * so a sample lists its values in the order they have in a file. firstDifference walks the same
 * catalogue and compares two data sets element by element. The byte helpers throw when a file
 * cannot be read or written, which ends a test at the point of the trouble instead of at a later
 * comparison. Scratch directories get a distinct name on construction and are removed on
 * destruction.
 */
#include "test_support.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <vector>

#include "data/field_catalogue.h"

namespace korvast::testing {

namespace {

// Gives the numbers of a card of element index (and table row) their values,
// in the order of their places. Values of a number the card does not hold,
// or too few, are a sample out of step with the catalogue.
void setCard(ProjectData& data, DataCard card, std::initializer_list<float> values, int index = 0, int row = 0) {
    // Text fields are left out, which is why the samples assign the title directly: the title card
    // then expects two values, the file kind and the continuation option.
    std::vector<FieldId> numbers;
    for (const FieldEntry& entry : dataCardFields(card))
        if (entry.kind != FieldKind::text) numbers.push_back(entry.id);
    // The lengths are compared before anything is stored, so a mismatched list throws with the
    // data still unchanged.
    if (numbers.size() != values.size()) {
        throw std::logic_error("the sample gives " + std::to_string(values.size()) + " values for a card of " +
                               std::to_string(numbers.size()) + " numbers, the first " + fieldName(numbers[0]));
    }
    // Ids and values advance together. For a table point of material 2, row 1, the list 8, .005,
    // .000002 gives void ratio, effective stress and permeability in that order. Cards without
    // repeated elements use index 0 and row 0.
    auto value = values.begin();
    for (FieldId id : numbers) setFieldValue(data, {id, index, row}, *value++);
}

// Months count from 1 and the lists from 0, so June, month 6, takes entry 5 of both: 6.6 and 3.9.
// Both lists need a value for each of the monthCount months, as their lengths are not compared
// here.
void setClimate(ProjectData& data, std::initializer_list<float> evaporation,
                std::initializer_list<float> rainfall) {
    for (int month = 1; month <= monthCount; ++month)
        setCard(data, DataCard::month, {evaporation.begin()[month - 1], rainfall.begin()[month - 1]}, month);
}

}  // namespace

ProjectData sampleProject() {
    using D = DataCard;
    ProjectData data;
    data.title = "SAMPLE PROBLEM";
    setCard(data, D::title, {1, 2});
    setCard(data, D::executionOption, {1});
    setCard(data, D::incompressibleFoundation, {.8f, 2.5E-09f, 10, 0, 25, 62.4f, 0});
    // Foundation and fill materials share one list with the foundation's first, so with one of
    // each the foundation material is index 1 and the dredged fill index 2.
    setCard(data, D::counts, {1, 1, 1});
    setCard(data, D::foundationLayer, {20, 1, 5}, 1);
    // The last value is the number of table rows, here 2; it has to agree with the table points
    // set below it.
    setCard(data, D::material, {1, 2.7f, .04f, .15f, 2}, 1);
    setCard(data, D::tablePoint, {1.2f, .01f, 3.5E-08f}, 1, 1);
    setCard(data, D::tablePoint, {.9f, 10, 1.2E-09f}, 1, 2);
    setCard(data, D::material, {2, 2.65f, .04f, .15f, 2}, 2);
    setCard(data, D::tablePoint, {8, .005f, .000002f}, 2, 1);
    setCard(data, D::tablePoint, {3, 5, 4.5E-08f}, 2, 2);
    // The count of 2 takes in the first fill layer in row 1 as well as the later print time in row
    // 2.
    setCard(data, D::printTimeCount, {2});
    setCard(data, D::printTime, {0, 5, 30, 6, 1, 8, 2, 5}, 1);
    setCard(data, D::printTime, {365, 0, 400, 7, 2, 0, 0, 0}, 2);
    setCard(data, D::desiccation, {4.5f, 2.2f, 30, 1});
    setClimate(data, {1.5f, 1.8f, 2.9f, 4.1f, 5.3f, 6.6f, 7.2f, 6.8f, 5.1f, 3.6f, 2.2f, 1.6f},
               {3.2f, 3.4f, 4.6f, 4.5f, 4.4f, 3.9f, 3.8f, 3.5f, 3.3f, 2.9f, 3.6f, 3.8f});
    setCard(data, D::last, {1, .9f, 1.5f});
    return data;
}

ProjectData sampleRestart() {
    using D = DataCard;
    ProjectData data;
    data.title = "SAMPLE RESTART";
    setCard(data, D::title, {2, 1});
    // These counts must agree with the single material and the two schedule rows filled below, as
    // the writer goes by the counts and not by which elements hold data.
    data.newFillLayerCount = 2;
    data.newFillMaterialCount = 1;
    setCard(data, D::material, {3, 2.65f, .04f, .15f, 2}, 1);
    setCard(data, D::tablePoint, {8, .005f, .000002f}, 1, 1);
    setCard(data, D::tablePoint, {3, 5, 4.5E-08f}, 1, 2);
    // Row 1 stays at its defaults: it belongs to the first fill layer of a data file, and a
    // restart's layers begin at row 2.
    setCard(data, D::printTime, {730, 3, 760, 6, 1, 8, 3, 4}, 2);
    setCard(data, D::printTime, {900, 0, 920, 7, 3, 0, 0, 0}, 3);
    return data;
}

ProjectData minimalValid() {
    using D = DataCard;
    ProjectData data;
    data.title = "MINIMAL";
    setCard(data, D::title, {0, 1});
    setCard(data, D::executionOption, {1});
    setCard(data, D::incompressibleFoundation, {0, 0, 0, 0, 0, 62.4f, 0});
    setCard(data, D::counts, {0, 0, 1});
    // The identification number 7 differs from the index 1, so the two cannot be taken for each
    // other. The final 1 asks for a one-row table.
    setCard(data, D::material, {7, 2.6f, .04f, .15f, 1}, 1);
    setCard(data, D::tablePoint, {5, 0, 0}, 1, 1);
    setCard(data, D::printTimeCount, {2});
    setCard(data, D::printTime, {0, 4, 10, 1, 1, 6, 7, 3}, 1);
    setCard(data, D::printTime, {100, 0, 20, 12, 3, 0, 0, 0}, 2);
    setCard(data, D::desiccation, {1, 1, 30, 1});
    setCard(data, D::last, {1, 1, 1});
    return data;
}

namespace {

// The elements a field has: its index from 0 (the unused element included)
// and, for a table point, its row.
struct Elements {
    int indexes = 1;
    int rows = 1;
};
// One more than each maximum, because elements are numbered from 1 and the unused element 0 is
// compared too. A single value in the braces leaves rows at 1; the default, one element of one
// row, also serves fields that are on a restart card alone.
Elements elementsOf(const FieldEntry& entry) {
    switch (entry.dataCard) {
        case DataCard::foundationLayer: return {maxFoundationLayers + 1};
        case DataCard::material: return {maxMaterials + 1};
        case DataCard::tablePoint: return {maxMaterials + 1, maxTableRows + 1};
        case DataCard::printTime: return {maxScheduleRows + 1};
        case DataCard::month: return {monthCount + 1};
        default: return {};
    }
}

}  // namespace

// Goes in catalogue order, then by index, then by row, and stops at the first mismatch. The text
// returned is the field's name followed by the place, such as "2,1" for index 2, row 1; for the
// title it is the name alone.
std::string firstDifference(const ProjectData& a, const ProjectData& b) {
    for (const FieldEntry& entry : fieldCatalogue()) {
        // The working state is not compared.
        if (entry.dataCard == DataCard::none && entry.restartCard == RestartCard::none) continue;
        if (entry.kind == FieldKind::text) {
            if (a.title != b.title) return entry.name;
            continue;
        }
        // The full arrays are compared, not just as far as the counts reach, so a stray value
        // written beyond a count is found as well.
        const Elements elements = elementsOf(entry);
        for (int index = 0; index < elements.indexes; ++index) {
            for (int row = 0; row < elements.rows; ++row) {
                // A null from fieldSingle means the field is not held as a float; the value is
                // then fetched as an integer by its id.
                const FieldAt at{entry.id, index, row};
                // Bit patterns, so that -0 and 0, or two NaNs, are told apart as a file would.
                const bool differs = fieldSingle(a, at)
                                         ? std::memcmp(fieldSingle(a, at), fieldSingle(b, at), sizeof(float)) != 0
                                         : *fieldInteger(a, at.id) != *fieldInteger(b, at.id);
                if (differs)
                    return std::string(entry.name) + " " + std::to_string(index) + "," + std::to_string(row);
            }
        }
    }
    return {};
}

std::string fixturePath(const std::string& name) { return std::string(KORVAST_FIXTURES) + "/" + name; }

// Opened in binary so that the CR LF line ends reach the comparison untouched on platforms that
// translate them in text mode.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string replacedOnce(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("not in the text: " + from);
    return text.replace(at, from.size(), to);
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

ScratchDirectory::ScratchDirectory() {
    // The counter keeps directories of one process apart, and the random number those of test
    // processes running side by side.
    static std::atomic<unsigned> made{0};
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("korvast-data-test-" + std::to_string(random()) + "-" + std::to_string(made++));
    std::filesystem::create_directories(path_);
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // A test may have taken rights away from the directory; without giving them back to the owner
    // first, the removal could fail. Errors go into a code that is ignored, since a destructor
    // must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
}

int ScratchDirectory::entryCount() const {
    int count = 0;
    // Counts the direct entries, files and subdirectories alike, without going into the latter.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_)) ++count;
    return count;
}

}  // namespace korvast::testing
