// The list of material places: compressible foundation materials in places 1 to
// foundationMaterialCount, the dredged fill materials after them. Each place
// holds a material and its property table.
#pragma once

#include "data/project_data.h"

namespace korvast {

// The place among first..last (kept within 1..maxMaterials) whose material has
// this identification number, the first such; 0 for none. The number 0 finds
// the first place without a material.
int findMaterial(const ProjectData& data, double materialId, int first, int last);

// Among the compressible foundation materials.
bool isFoundationMaterial(const ProjectData& data, double materialId);
// Among the dredged fill materials.
bool isFillMaterial(const ProjectData& data, double materialId);

// The ratios C-alpha/Cc and Cr/Cc VOREN takes when secondary compression is
// not simulated.
inline constexpr float defaultAlphaRatio = 0.04f;
inline constexpr float defaultRecompressionRatio = 0.15f;

// Gives the materials of places 1..count (kept within maxMaterials) the default ratios.
void useDefaultRatios(ProjectData& data, int count);

// Erases the material at `place` of the first `usedPlaces`: the places after it
// move one up and place `usedPlaces` is left empty.
void eraseMaterialPlace(ProjectData& data, int place, int usedPlaces);

// Opens `count` empty places at `place`, moving the `following` places that
// stand there `count` places down.
void insertMaterialPlaces(ProjectData& data, int place, int count, int following);

}  // namespace korvast
