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

}  // namespace korvast
