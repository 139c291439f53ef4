/*
 * Tells whether a material number belongs to the foundation or the fill part of the shared
 * material list, by one search over the range of places given.
 */
#include "forms/material_lookup.h"

#include <algorithm>

namespace korvast {

namespace {

bool isAmongPlaces(const ProjectData& data, double materialId, int first, int last) {
    // The range is cut to the places of the list; an empty one, such as 1 to 0, gives false.
    for (int m = std::max(first, 1); m <= std::min(last, maxMaterials); ++m)
        if (static_cast<double>(data.materials[m].materialId) == materialId) return true;
    return false;
}

}  // namespace

bool isFoundationMaterial(const ProjectData& data, double materialId) {
    return isAmongPlaces(data, materialId, 1, data.foundationMaterialCount);
}

bool isFillMaterial(const ProjectData& data, double materialId) {
    const int first = data.foundationMaterialCount + 1;
    return isAmongPlaces(data, materialId, first, data.foundationMaterialCount + data.fillMaterialCount);
}

}  // namespace korvast
