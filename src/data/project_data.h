// The one in-memory set of VOREN input, plus the working state the forms share.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/field_id.h"
#include "data/file_identity.h"

namespace korvast {

// Capacities. Every array keeps an unused element 0 so that numbering starts at 1
// exactly as the forms and the files count.
inline constexpr int maxMaterials = 30;
inline constexpr int maxTableRows = 60;
inline constexpr int maxFoundationLayers = 100;
inline constexpr int maxScheduleRows = 100;  // first fill layer + up to 99 print times
inline constexpr int monthCount = 12;

// Status reported by every file routine. Kept a plain integer: the file dialog
// must treat values it does not know as neither success nor error.
using FileStatus = int;
inline constexpr FileStatus fileOk = 0;
inline constexpr FileStatus fileOtherKind = 1;
inline constexpr FileStatus fileUnusable = 2;
inline constexpr FileStatus fileWriteError = 3;

// restartMode: which kind of file the user works on.
inline constexpr std::int16_t dataFileWork = 0;
inline constexpr std::int16_t restartWork = 1;

// What the file dialog is to do, given it when it is shown.
namespace dialogMode {
inline constexpr std::int16_t openData = 1;
inline constexpr std::int16_t saveData = 2;
inline constexpr std::int16_t openRestart = 3;
inline constexpr std::int16_t saveRestart = 4;
inline constexpr std::int16_t saveDataAndExit = 5;
inline constexpr std::int16_t saveRestartAndExit = 6;
inline constexpr std::int16_t convertOlder = 7;
}  // namespace dialogMode

// incompressibleFoundation elements 1..7.
struct IncompressibleFoundation {
    float voidRatio = 0;
    float permeability = 0;
    float drainagePathLength = 0;
    float topElevation = 0;
    float waterTableElevation = 0;
    float waterUnitWeight = 0;
    float secondaryStartPressure = 0;  // 0 when secondary compression is not simulated

    static constexpr int elementCount = 7;
    float& element(int e);  // 1-based, as the file lists them
    float element(int e) const;
};

// foundationLayers columns 1..3.
struct FoundationLayer {
    float thickness = 0;
    float materialId = 0;
    float subLayers = 0;

    static constexpr int columnCount = 3;
    float& column(int c);
    float column(int c) const;
};

// materials columns 1..5.
struct Material {
    float materialId = 0;
    float specificGravity = 0;
    float alphaRatio = 0;          // C-alpha / Cc
    float recompressionRatio = 0;  // Cr / Cc
    float tableRows = 0;

    static constexpr int columnCount = 5;
    float& column(int c);
    float column(int c) const;

    // Rows of the property table in use: r = 1, 2, ... while r <= tableRows
    // (so a count below 1 means none). Values above the capacity come back as
    // maxTableRows + 1, which every caller treats as too many.
    int rowsInUse() const;
};

// propertyTables columns 1..3 of one row.
struct TableRow {
    float voidRatio = 0;
    float effectiveStress = 0;
    float permeability = 0;

    static constexpr int columnCount = 3;
    float& column(int c);
    float column(int c) const;
    // All three values 0: the point is not in use, and the table ends before it.
    bool empty() const;
};

// fillSchedule columns 1..8. Row 1 is the first dredged fill layer (printTime
// unused), rows 2.. are print times with the fill placed at each.
struct ScheduleRow {
    float printTime = 0;
    float thickness = 0;
    float desiccationStartPeriods = 0;
    float desiccationStartMonth = 0;
    float printOption = 0;
    float initialVoidRatio = 0;
    float materialId = 0;
    float subLayers = 0;

    static constexpr int columnCount = 8;
    float& column(int c);
    float column(int c) const;
};

// monthlyClimate row 1 (evaporation) and row 2 (rainfall), months 1..12.
struct MonthlyClimate {
    std::array<float, monthCount + 1> evaporation{};
    std::array<float, monthCount + 1> rainfall{};
};

// Where a value was read from a file: the line, the card number of its group,
// and the value as read (a finding names the place only while it is unchanged).
struct ValueOrigin {
    int line = 0;
    long card = 0;
    double value = 0;
};

// A value read into ProjectData: which value it is and where in the file it came from.
struct NotedOrigin {
    FieldAt at;
    ValueOrigin origin;
};

struct ProjectData {
    // Scalars of the input set.
    std::string title;
    std::int16_t fileKind = 0;            // 1 data file, 2 restart data file
    std::int16_t continuationOption = 0;  // 1 do not save, 2 save; 0 until chosen
    std::int16_t executionOption = 0;     // 1..3; 0 until chosen
    std::int16_t foundationLayerCount = 0;
    std::int16_t foundationMaterialCount = 0;
    std::int16_t fillMaterialCount = 0;
    std::int16_t printRowCount = 0;  // print times + 1
    float desiccationLimit = 0;
    float shrinkageLimit = 0;
    float secondStageDepth = 0;
    std::int16_t periodsPerMonth = 0;
    float drainageEfficiency = 0;
    float evaporationEfficiency = 0;
    float saturationAtDesiccationLimit = 0;
    std::int16_t newFillMaterialCount = 0;  // restart data
    std::int16_t newFillLayerCount = 0;     // restart data

    // Arrays of the input set; element 0 is never used.
    IncompressibleFoundation incompressibleFoundation;
    std::array<FoundationLayer, maxFoundationLayers + 1> foundationLayers{};
    std::array<Material, maxMaterials + 1> materials{};
    std::array<std::array<TableRow, maxTableRows + 1>, maxMaterials + 1> propertyTables{};
    std::array<ScheduleRow, maxScheduleRows + 1> fillSchedule{};
    MonthlyClimate monthlyClimate;

    // Working state, never written to a file.
    std::int16_t currentIndex = 0;
    std::int16_t secondaryCompression = 0;  // 0 not simulated, 1 simulated
    std::int16_t restartMode = 0;           // 0 data-file work, 1 restart work
    std::string keyFilterStatus;            // "NO ERROR" or the text before a refused key
    // Rows of a paste that ran past page 1 of a material's property table,
    // which page 2 fills its cells with when page 1 has stored and leads on to it.
    struct CarriedPaste {
        int material = 0;  // 0: none
        int column = 0;    // where each row starts, from 0
        std::vector<std::vector<std::u32string>> rows;
        bool handedOn = false;
    } carriedPaste;
    std::string currentFileName;            // as typed in the file dialog; empty while untitled
    // Where the next file dialog starts: the directory of the file last opened,
    // converted or saved; empty for the current directory.
    std::string fileDialogDirectory;
    // Raised each time a form stores values, so that unsaved work can be noticed.
    std::uint64_t editCount = 0;
    // editCount when the data were last opened or saved.
    std::uint64_t savedEditCount = 0;
    // The file the data were opened from or last saved to (full name), and
    // which file it was then; empty while no file holds the data.
    std::string currentFilePath;
    std::optional<FileIdentity> currentFileIdentity;

    // Where the values of the file last read came from, in the order they were
    // read and by field and index, so that copies keep them. Only the values
    // read are listed: a reading costs what the file holds.
    std::vector<NotedOrigin> valueOrigins;
    // What the reading of that file noticed but read through (a line of the
    // wrong card, or of more or fewer values than its card), a line each,
    // beginning with the line and card.
    std::vector<std::string> readWarnings;

    bool inRestartWork() const { return restartMode == restartWork; }
    // Data holding a start pressure simulate secondary compression; nothing here switches it off.
    void keepSecondaryCompressionInStep() {
        if (incompressibleFoundation.secondaryStartPressure != 0) secondaryCompression = 1;
    }
    bool hasUnsavedChanges() const { return editCount != savedEditCount; }

    // Drops the places and warnings of the file read before.
    void forgetOrigins() {
        valueOrigins.clear();
        readWarnings.clear();
    }
    void noteOrigin(FieldAt at, ValueOrigin origin) { valueOrigins.push_back({at, origin}); }

    // Every number to 0, every string empty, every array element 0.
    void reset() { *this = ProjectData{}; }
};

// The origins of the values of one ProjectData, ordered once for a run of
// lookups such as a check that names many values. It knows the places noted
// when it was made: make one for each run.
class OriginLookup {
public:
    explicit OriginLookup(const ProjectData& data);
    // Where the value `at` came from while it still holds what was read (current); nullptr otherwise.
    const ValueOrigin* originOf(FieldAt at, double current) const;

private:
    std::vector<NotedOrigin> byField_;  // a value noted twice keeps its last place
};

// Where a value's number is held: a single, or an integer of 16 bits (a count
// or an option); null for a field of the other kind and for the title. Found
// by member, not by a place on a card, so that a wrong place cannot hide
// behind the value it names; inline, as the file walks reach every value
// through it.
inline float* fieldSingle(ProjectData& data, FieldAt at) {
    using enum FieldId;
    IncompressibleFoundation& base = data.incompressibleFoundation;
    auto layer = [&]() -> FoundationLayer& { return data.foundationLayers.at(at.index); };
    auto material = [&]() -> Material& { return data.materials.at(at.index); };
    auto point = [&]() -> TableRow& { return data.propertyTables.at(at.index).at(at.row); };
    auto schedule = [&]() -> ScheduleRow& { return data.fillSchedule.at(at.index); };
    switch (at.id) {
        case foundationVoidRatio: return &base.voidRatio;
        case foundationPermeability: return &base.permeability;
        case drainagePathLength: return &base.drainagePathLength;
        case topElevation: return &base.topElevation;
        case waterTableElevation: return &base.waterTableElevation;
        case waterUnitWeight: return &base.waterUnitWeight;
        case secondaryStartPressure: return &base.secondaryStartPressure;
        case layerThickness: return &layer().thickness;
        case layerMaterialId: return &layer().materialId;
        case layerSubLayers: return &layer().subLayers;
        case materialId: return &material().materialId;
        case specificGravity: return &material().specificGravity;
        case alphaRatio: return &material().alphaRatio;
        case recompressionRatio: return &material().recompressionRatio;
        case tableRows: return &material().tableRows;
        case pointVoidRatio: return &point().voidRatio;
        case pointEffectiveStress: return &point().effectiveStress;
        case pointPermeability: return &point().permeability;
        case printTime: return &schedule().printTime;
        case fillThickness: return &schedule().thickness;
        case desiccationStartPeriods: return &schedule().desiccationStartPeriods;
        case desiccationStartMonth: return &schedule().desiccationStartMonth;
        case printOption: return &schedule().printOption;
        case initialVoidRatio: return &schedule().initialVoidRatio;
        case fillMaterialId: return &schedule().materialId;
        case fillSubLayers: return &schedule().subLayers;
        case desiccationLimit: return &data.desiccationLimit;
        case shrinkageLimit: return &data.shrinkageLimit;
        case drainageEfficiency: return &data.drainageEfficiency;
        case evaporation: return &data.monthlyClimate.evaporation.at(at.index);
        case rainfall: return &data.monthlyClimate.rainfall.at(at.index);
        case evaporationEfficiency: return &data.evaporationEfficiency;
        case saturationAtDesiccationLimit: return &data.saturationAtDesiccationLimit;
        case secondStageDepth: return &data.secondStageDepth;
        default: return nullptr;
    }
}

inline std::int16_t* fieldInteger(ProjectData& data, FieldId id) {
    using enum FieldId;
    switch (id) {
        case fileKind: return &data.fileKind;
        case continuationOption: return &data.continuationOption;
        case executionOption: return &data.executionOption;
        case secondaryCompression: return &data.secondaryCompression;
        case foundationLayerCount: return &data.foundationLayerCount;
        case foundationMaterialCount: return &data.foundationMaterialCount;
        case fillMaterialCount: return &data.fillMaterialCount;
        case printRowCount: return &data.printRowCount;
        case periodsPerMonth: return &data.periodsPerMonth;
        case newFillLayerCount: return &data.newFillLayerCount;
        case newFillMaterialCount: return &data.newFillMaterialCount;
        default: return nullptr;
    }
}

inline const float* fieldSingle(const ProjectData& data, FieldAt at) {
    return fieldSingle(const_cast<ProjectData&>(data), at);  // only found, not written
}

inline const std::int16_t* fieldInteger(const ProjectData& data, FieldId id) {
    return fieldInteger(const_cast<ProjectData&>(data), id);  // only found, not written
}

}  // namespace korvast
