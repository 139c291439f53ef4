// Data at the full capacity, for the benchmarks of the data routines and the forms.
#pragma once

#include <random>

#include "data/project_data.h"

namespace korvast {

// 30 materials of 60 rows, 100 foundation layers, 99 print times that each
// place fill: the largest file the data can hold. Every value passes the check.
inline ProjectData fullCapacity() {
    // The fixed seed makes every call return the same data. All random values come from this one
    // sequence, so a draw added or moved changes those after it.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> fraction(0.001f, 1);
    ProjectData data;
    data.title = "FULL CAPACITY";
    data.continuationOption = 2;
    data.executionOption = 1;
    data.secondaryCompression = 1;
    data.incompressibleFoundation = {.8f, 2.5E-09f, 10, 0, 25, 62.4f, 1.25f};
    data.foundationLayerCount = maxFoundationLayers;
    data.foundationMaterialCount = maxMaterials / 2;
    // Taking the rest, not a second half, keeps the sum at maxMaterials even if that were odd.
    data.fillMaterialCount = maxMaterials - data.foundationMaterialCount;
    for (int i = 1; i <= maxFoundationLayers; ++i) {
        // The second value cycles through 1 to 15, the ids of the foundation half of the
        // materials: layer 14 gets 15, layer 15 gets 1.
        data.foundationLayers[i] = {fraction(random) * 20, static_cast<float>(1 + i % 15), 5};
    }
    for (int m = 1; m <= maxMaterials; ++m) {
        data.materials[m] = {static_cast<float>(m), 2.6f + fraction(random) / 10, fraction(random) / 10,
                             fraction(random) / 5, maxTableRows};
        // Each row is drawn on its own, so the points of a table are in no sorted order.
        for (int r = 1; r <= maxTableRows; ++r) {
            data.propertyTables[m][r] = {10 * fraction(random), 1000 * fraction(random),
                                         1E-6f * fraction(random)};
        }
    }
    data.printRowCount = maxScheduleRows;
    data.fillSchedule[1] = {0, 5, 30, 6, 1, 8, 16, 5};
    for (int i = 2; i <= maxScheduleRows; ++i) {
        // Times rise by 30 a row: row 2 has 60, and 67 as its third value. The second value is at
        // least 0.003, so no row is without fill. The seventh stays within 16 to 30, the ids of
        // the fill half.
        data.fillSchedule[i] = {static_cast<float>(30 * i),
                                3 * fraction(random),
                                static_cast<float>(30 * i + 7),
                                static_cast<float>(1 + i % 12),
                                2,
                                6 + fraction(random),
                                static_cast<float>(16 + i % 15),
                                4};
    }
    data.desiccationLimit = 4.5f;
    data.shrinkageLimit = 2.2f;
    data.periodsPerMonth = 30;
    data.drainageEfficiency = 1;
    for (int month = 1; month <= monthCount; ++month) {
        data.monthlyClimate.evaporation[month] = 10 * fraction(random);
        data.monthlyClimate.rainfall[month] = 10 * fraction(random);
    }
    data.evaporationEfficiency = 1;
    data.saturationAtDesiccationLimit = .9f;
    data.secondStageDepth = 1.5f;
    return data;
}

}  // namespace korvast
