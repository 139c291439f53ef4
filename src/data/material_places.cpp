/*
 * Searches the material list and shifts its places, moving each material together with its
 * property table so that the two arrays stay aligned. The foundation and fill tests are one linear
 * search over adjoining ranges that meet at foundationMaterialCount. Nothing here changes the
 * counts in ProjectData, so they have to be kept in step separately.
 */
#include "data/material_places.h"

#include <algorithm>

namespace korvast {

namespace {

void clearPlace(ProjectData& data, int place) {
    data.materials[place] = Material{};
    data.propertyTables[place] = {};
}

void copyPlace(ProjectData& data, int to, int from) {
    data.materials[to] = data.materials[from];
    data.propertyTables[to] = data.propertyTables[from];
}

}  // namespace

int findMaterial(const ProjectData& data, double materialId, int first, int last) {
    for (int m = std::max(first, 1); m <= std::min(last, maxMaterials); ++m)
        if (static_cast<double>(data.materials[m].materialId) == materialId) return m;
    return 0;
}

bool isFoundationMaterial(const ProjectData& data, double materialId) {
    return findMaterial(data, materialId, 1, data.foundationMaterialCount) != 0;
}

bool isFillMaterial(const ProjectData& data, double materialId) {
    const int first = data.foundationMaterialCount + 1;
    return findMaterial(data, materialId, first, data.foundationMaterialCount + data.fillMaterialCount) != 0;
}

void useDefaultRatios(ProjectData& data, int count) {
    for (int m = 1; m <= std::min(count, maxMaterials); ++m) {
        data.materials[m].alphaRatio = defaultAlphaRatio;
        data.materials[m].recompressionRatio = defaultRecompressionRatio;
    }
}

void eraseMaterialPlace(ProjectData& data, int place, int usedPlaces) {
    // Going upwards reads each place before it is overwritten: erasing place 2 of 4 copies 3 to 2
    // and 4 to 3, then empties 4.
    for (int p = place; p < usedPlaces; ++p) copyPlace(data, p, p + 1);
    clearPlace(data, usedPlaces);
}

void insertMaterialPlaces(ProjectData& data, int place, int count, int following) {
    // Going downwards keeps overlapping places intact: with place 3, count 2 and following 2, 4
    // goes to 6 and 3 to 5, then 3 and 4 are emptied.
    for (int p = place + following - 1; p >= place; --p) copyPlace(data, p + count, p);
    for (int p = place; p < place + count; ++p) clearPlace(data, p);
}

}  // namespace korvast
