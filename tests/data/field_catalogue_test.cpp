/*
 * Checks the field catalogue against the data file writer, the restart file writer and the
 * consistency check. valuesHeld expands the catalogue into the single values a file should hold,
 * and cardsOf splits the written text into values by card. expectPlacesAsWritten joins the two: it
 * fills the data with distinct numbers, writes it, and looks up each value at the place the
 * catalogue gives. The check's test walks the same list, spoiling one value at a time. Indices of
 * materials, rows, layers and months start at 1 throughout.
 */
#include "data/field_catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/consistency_check.h"
#include "data/file_formats.h"
#include "test_support.h"

namespace korvast {
namespace {

TEST(FieldCatalogue, EveryFieldHasOneEntryUnderAUniqueName) {
    std::set<std::string> names;
    // The ids must run from 0 without gaps, since each number below fieldCount is cast to an id
    // and must come back in its own entry.
    for (int i = 0; i < fieldCount; ++i) {
        const FieldEntry& entry = fieldEntry(static_cast<FieldId>(i));
        EXPECT_EQ(static_cast<int>(entry.id), i);
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_NE(std::string(entry.words), "") << entry.name;
        // Lower camel case: a lower-case letter first, then letters and digits only.
        const std::string name = entry.name;
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(name[0]))) << name;
        for (char c : name) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << name;
    }
    EXPECT_EQ(fieldCatalogue().size(), static_cast<std::size_t>(fieldCount));
}

// A written file's values by card number, the card number itself left out.
std::map<long, std::vector<std::string>> cardsOf(const std::string& text) {
    std::map<long, std::vector<std::string>> cards;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // getline leaves the carriage return of a CR LF ending on the line, where it would stick
        // to the last value or to a closing quote.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string rest = line;
        std::vector<std::string> values;
        // Quoted text is taken out before the split at blanks, so it stays one value, and it
        // becomes the card's first: a line reading 10 'A B' 2 gives card 10 the values A B and 2.
        const auto quote = line.find('\'');
        if (quote != std::string::npos) {
            const auto end = line.rfind('\'');
            values.push_back(line.substr(quote + 1, end - quote - 1));
            rest = line.substr(0, quote) + line.substr(end + 1);
        }
        std::istringstream words(rest);
        long card = 0;
        words >> card;
        std::string word;
        while (words >> word) values.push_back(word);
        // A card number that occurs twice keeps its last line only, and a line without a number
        // lands under card 0.
        cards[card] = values;
    }
    return cards;
}

// Every element of every field the file holds, for data of these counts.
std::vector<FieldAt> valuesHeld(const ProjectData& data, bool restart) {
    std::vector<FieldAt> values;
    const int materials =
        restart ? data.newFillMaterialCount : data.foundationMaterialCount + data.fillMaterialCount;
    // Restart rows start at 2, hence the extra one: three new layers take rows 2, 3 and 4, while
    // four print rows take 1 to 4.
    const int scheduleRows = restart ? data.newFillLayerCount + 1 : data.printRowCount;
    for (const FieldEntry& entry : fieldCatalogue()) {
        const bool held = restart ? entry.restartCard != RestartCard::none : entry.dataCard != DataCard::none;
        if (!held) continue;
        // A card in either file settles how a field is indexed, whichever file is being listed;
        // the held test above has already dropped fields the chosen file lacks.
        const bool material =
            entry.dataCard == DataCard::material || entry.restartCard == RestartCard::material;
        const bool point =
            entry.dataCard == DataCard::tablePoint || entry.restartCard == RestartCard::tablePoint;
        const bool schedule =
            entry.dataCard == DataCard::printTime || entry.restartCard == RestartCard::newFillLayer;
        if (material) {
            for (int m = 1; m <= materials; ++m) values.push_back({entry.id, m});
        } else if (point) {
            for (int m = 1; m <= materials; ++m)
                for (int r = 1; r <= data.materials[m].rowsInUse(); ++r) values.push_back({entry.id, m, r});
        } else if (schedule) {
            // The first fill has no print time; the restart file holds rows 2 on.
            for (int i = restart ? 2 : 1; i <= scheduleRows; ++i)
                if (i > 1 || entry.id != FieldId::printTime) values.push_back({entry.id, i});
        } else if (entry.dataCard == DataCard::foundationLayer) {
            for (int i = 1; i <= data.foundationLayerCount; ++i) values.push_back({entry.id, i});
        } else if (entry.dataCard == DataCard::month) {
            for (int month = 1; month <= monthCount; ++month) values.push_back({entry.id, month});
        } else {
            // A field on no repeating card has a single value, so index and row keep their
            // defaults.
            values.push_back({entry.id});
        }
    }
    return values;
}

// Counts that shape the file; every other value is made distinct from all others.
ProjectData shapedData() {
    ProjectData data;
    data.title = "CATALOGUE";
    data.continuationOption = 2;
    data.secondaryCompression = 1;  // keeps the ratios as given
    data.foundationLayerCount = 2;
    data.foundationMaterialCount = 1;
    data.fillMaterialCount = 2;
    data.printRowCount = 4;
    // Equals the 1 + 2 materials above, so both kinds of file list materials 1 to 3 and use the
    // same table sizes.
    data.newFillMaterialCount = 3;
    data.newFillLayerCount = 3;
    // Element 0 is only padding for indices from 1. The sizes differ, so that a place worked out
    // from another material's row count comes out wrong; each point field has 3 + 1 + 2 = 6
    // values.
    const float rows[] = {0, 3, 1, 2};
    for (int m = 1; m <= 3; ++m) data.materials[m].tableRows = rows[m];
    return data;
}

// These keep the values shapedData gave them: overwriting a count or a table size would change
// which values are written, and the title is text. They also escape the written-once test, because
// small counts may coincide, as the two foundation layers and two fill materials do.
bool shapesTheFile(FieldId id) {
    return fieldEntry(id).kind == FieldKind::count || id == FieldId::tableRows || id == FieldId::title;
}

void expectPlacesAsWritten(bool restart) {
    ProjectData data = shapedData();
    const std::vector<FieldAt> values = valuesHeld(data, restart);
    // The sequence 1000.5, 1001.5, 1002.5 and so on is exact in a float, and it stays well clear
    // of the small counts.
    double next = 1000.5;
    for (const FieldAt& at : values)
        if (!shapesTheFile(at.id)) setFieldValue(data, at, next++);

    const std::string text = unsavedText(restart ? FileKind::restart : FileKind::data, data);
    const auto cards = cardsOf(text);
    // strtod turns the title into 0, which is harmless here, as the distinct values start above
    // 1000.
    std::map<double, int> seen;  // how often each number is written
    for (const auto& [card, words] : cards)
        for (const std::string& word : words) ++seen[std::strtod(word.c_str(), nullptr)];

    for (const FieldAt& at : values) {
        const CardPlace place = restart ? restartFilePlace(data, at) : dataFilePlace(data, at);
        const std::string what = std::string(fieldName(at.id)) + "[" + std::to_string(at.index) + "][" +
                                 std::to_string(at.row) + "]";
        // The assertions stop this function before a missing card or a position out of range could
        // be used in the lookups below.
        ASSERT_TRUE(cards.count(place.card)) << what << " card " << place.card;
        const std::vector<std::string>& words = cards.at(place.card);
        ASSERT_GE(place.position, 1) << what;
        ASSERT_LE(place.position, static_cast<int>(words.size())) << what << " card " << place.card;
        // Positions count from 1 and leave out the card number, just as cardsOf does, so position
        // 1 is element 0.
        const std::string& word = words[static_cast<std::size_t>(place.position - 1)];
        if (at.id == FieldId::title) {
            EXPECT_EQ(word, data.title);
            continue;
        }
        // The writer sets the file kind itself.
        const double value = at.id == FieldId::fileKind ? (restart ? 2 : 1) : fieldValue(data, at);
        EXPECT_EQ(std::strtod(word.c_str(), nullptr), value) << what << " card " << place.card;
        // A distinct value written once: the place found is the only place it has.
        if (!shapesTheFile(at.id)) {
            // The exact double serves as the key; a count of 2 would mean that the same value also
            // stands somewhere the catalogue does not tell of.
            EXPECT_EQ(seen[value], 1) << what;
        }
    }
    // And every number written belongs to some value.
    std::size_t written = 0;
    for (const auto& [card, words] : cards) written += words.size();
    // The loop above only proves that listed values are written. A number the writer adds without
    // a catalogue entry makes the left side larger.
    EXPECT_EQ(written, values.size());
}

TEST(FieldCatalogue, DataFilePlacesAreWhereTheWriterWritesEachValue) { expectPlacesAsWritten(false); }

TEST(FieldCatalogue, RestartFilePlacesAreWhereTheWriterWritesEachValue) { expectPlacesAsWritten(true); }

TEST(FieldCatalogue, ACardsFieldsAtPlacesAreThoseOfThePlaces) {
    struct Case {
        DataCard card;
        CardPlaces places;
        std::vector<FieldId> fields;
    };
    using enum FieldId;
    // Empty places select the whole card, {2, 5} selects places 2 to 5 inclusive, and a first
    // place alone runs to the card's end. The month case expects an empty list for a range that
    // holds none of its fields.
    const Case cases[] = {
        {DataCard::tablePoint, {}, {pointVoidRatio, pointEffectiveStress, pointPermeability}},
        {DataCard::printTime,
         {2, 5},
         {fillThickness, desiccationStartPeriods, desiccationStartMonth, printOption}},
        {DataCard::printTime, {.first = 7}, {fillMaterialId, fillSubLayers}},
        {DataCard::last, {3, 3}, {secondStageDepth}},
        {DataCard::executionOption, {}, {executionOption}},
        {DataCard::month, {3, 8}, {}},
    };
    for (const Case& c : cases) {
        std::vector<FieldId> found;
        for (const FieldEntry& entry : dataCardFields(c.card, c.places)) found.push_back(entry.id);
        // Comparing vectors checks the order of the fields as well as which ones are found.
        EXPECT_EQ(found, c.fields) << static_cast<int>(c.card) << " " << c.places.first;
    }
}

// Each number the data file holds is judged by the check, at least for being
// finite, and the finding names that value: a field added to the catalogue
// without its rule fails here.
TEST(FieldCatalogue, EveryNumberADataFileHoldsIsJudged) {
    ProjectData valid = testing::minimalValid();
    ScheduleRow& printTime = valid.fillSchedule[2];  // placing fill, so that its fill's values count too
    const ScheduleRow& firstFill = valid.fillSchedule[1];
    printTime.thickness = firstFill.thickness;
    printTime.initialVoidRatio = firstFill.initialVoidRatio;
    printTime.materialId = firstFill.materialId;
    printTime.subLayers = firstFill.subLayers;
    FileStatus validStatus = 0;
    // The unspoiled data must pass first; otherwise a finding below could come from something
    // other than the NaN.
    checkProjectData(valid, validStatus, false);
    ASSERT_EQ(validStatus, 0);
    for (const FieldAt& at : valuesHeld(valid, false)) {
        if (shapesTheFile(at.id) || fieldEntry(at.id).kind == FieldKind::count) continue;
        // A fresh copy each time keeps one NaN from lingering into the next value's check.
        ProjectData data = valid;
        setFieldValue(data, at, std::numeric_limits<double>::quiet_NaN());
        FileStatus status = 0;
        std::vector<CheckFinding> findings;
        checkProjectData(data, status, false, &findings);
        const std::string what = std::string(fieldName(at.id)) + "[" + std::to_string(at.index) + "][" +
                                 std::to_string(at.row) + "]";
        // Exactly one finding is allowed, so a NaN must not set off further rules as well;
        // asserting it also guards the access to element 0.
        ASSERT_EQ(findings.size(), 1u) << what;
        EXPECT_EQ(findings[0].field, at.id) << what;
        EXPECT_EQ(findings[0].number, at.index) << what;
        EXPECT_EQ(findings[0].tableRow, at.row) << what;
        EXPECT_EQ(findings[0].rule, "a finite number") << what;
    }
}

// Covers the four ways to address a value: material and table row, schedule row, month, and no
// index at all. Stored members are read directly, so an error shared by setter and getter cannot
// hide; 0.25 and 4.5 are exact in a float, which allows plain equality.
TEST(FieldCatalogue, FieldValueReadsWhatSetFieldValueStores) {
    ProjectData data = shapedData();
    setFieldValue(data, {FieldId::pointPermeability, 2, 1}, 0.25);
    setFieldValue(data, {FieldId::fillMaterialId, 3}, 7);
    setFieldValue(data, {FieldId::rainfall, 6}, 4.5);
    setFieldValue(data, {FieldId::periodsPerMonth}, 30);
    EXPECT_EQ(data.propertyTables[2][1].permeability, 0.25f);
    EXPECT_EQ(data.fillSchedule[3].materialId, 7.0f);
    EXPECT_EQ(data.monthlyClimate.rainfall[6], 4.5f);
    EXPECT_EQ(data.periodsPerMonth, 30);
    EXPECT_EQ(fieldValue(data, {FieldId::rainfall, 6}), 4.5);
}

}  // namespace
}  // namespace korvast
