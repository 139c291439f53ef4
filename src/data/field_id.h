// The names of the values of the project data, and of one value among them.
#pragma once

#include <cstdint>

namespace korvast {

// Every value of the input set. Array elements are one field each, indexed at use.
enum class FieldId : std::uint8_t {
    title,
    fileKind,
    continuationOption,
    executionOption,
    secondaryCompression,
    // incompressibleFoundation
    foundationVoidRatio,
    foundationPermeability,
    drainagePathLength,
    topElevation,
    waterTableElevation,
    waterUnitWeight,
    secondaryStartPressure,
    // counts
    foundationLayerCount,
    foundationMaterialCount,
    fillMaterialCount,
    // foundationLayers[i]
    layerThickness,
    layerMaterialId,
    layerSubLayers,
    // materials[m]
    materialId,
    specificGravity,
    alphaRatio,
    recompressionRatio,
    tableRows,
    // propertyTables[m][r]
    pointVoidRatio,
    pointEffectiveStress,
    pointPermeability,
    printRowCount,
    // fillSchedule[i]
    printTime,
    fillThickness,
    desiccationStartPeriods,
    desiccationStartMonth,
    printOption,
    initialVoidRatio,
    fillMaterialId,
    fillSubLayers,
    desiccationLimit,
    shrinkageLimit,
    periodsPerMonth,
    drainageEfficiency,
    // monthlyClimate, by month
    evaporation,
    rainfall,
    evaporationEfficiency,
    saturationAtDesiccationLimit,
    secondStageDepth,
    // restart data
    newFillLayerCount,
    newFillMaterialCount,
};
inline constexpr int fieldCount = static_cast<int>(FieldId::newFillMaterialCount) + 1;

// One value: a field, and for an array element its layer, material, fillSchedule
// row or month (index) and its table point (row).
struct FieldAt {
    FieldId id;
    int index = 0;
    int row = 0;
};

// Orders values by field, then index, then row; equal for the same value.
inline std::uint64_t fieldKey(FieldAt at) {
    return (std::uint64_t{static_cast<std::uint8_t>(at.id)} << 48) |
           (std::uint64_t{static_cast<std::uint32_t>(at.index) & 0xffffff} << 24) |
           (static_cast<std::uint32_t>(at.row) & 0xffffff);
}

}  // namespace korvast
