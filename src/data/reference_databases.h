// The three reference databases (measured materials, monthly climate by site,
// desiccation parameters by site): text files read once into records.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/field_catalogue.h"
#include "data/project_data.h"

namespace korvast {

// More records than any list a user could pick from; a file holding more is refused.
inline constexpr int maxDatabaseRecords = 10000;
// The largest number of points a material record may announce (a 16-bit count).
inline constexpr int maxRecordPoints = 32767;

struct MaterialRecord {
    std::string site;
    std::string classification;  // Unified Soil Classification
    float plasticityIndex = 0;
    float initialVoidRatio = 0;
    int pointCount = 0;            // as the record announces it
    std::vector<TableRow> points;  // its first maxTableRows points
};

struct ClimateRecord {
    std::string site;
    MonthlyClimate climate;
};

// A value a record gives for one field of the project data.
struct FieldSetting {
    FieldId id{};
    float value = 0;
};

struct DesiccationRecord {
    std::string site;
    float plasticityIndex = 0;
    std::array<FieldSetting, desiccationRecordFieldCount> parameters{};  // as desiccationRecordFields()
};

// Puts each value into its field of data.
void applySettings(std::span<const FieldSetting> settings, ProjectData& data);

// Every record of a file, or none and the line where reading failed.
template <class Record>
struct DatabaseReading {
    std::vector<Record> records;
    int failedLine = 0;  // 1-based; 0 when reading succeeded
    std::string problem;

    bool ok() const { return problem.empty(); }
};

// Maproper.dat: per record a number alone on its line, the site line, then as
// items a number, the classification word, four numbers and the point count n,
// then n lines of four numbers (a number, void ratio, effective stress, permeability).
DatabaseReading<MaterialRecord> readMaterialDatabase(std::string_view text);

// EVAPRECI.DAT: a number alone on its line, the site line, then twelve lines of
// three numbers (a number, evaporation, rainfall), January first.
DatabaseReading<ClimateRecord> readClimateDatabase(std::string_view text);

// FDESICAT.DAT: a number alone on its line, the site line, a line of two numbers
// (a number, plasticity index), a line of four (a number, desiccation limit,
// shrinkage limit, maximum depth of second-stage drying).
DatabaseReading<DesiccationRecord> readDesiccationDatabase(std::string_view text);

}  // namespace korvast
