// Whether a layer's material identification number names a material of its kind.
#pragma once

#include "data/project_data.h"

namespace korvast {

// Among the compressible foundation materials (places 1 to foundationMaterialCount).
bool isFoundationMaterial(const ProjectData& data, double materialId);
// Among the dredged fill materials, which follow the foundation materials.
bool isFillMaterial(const ProjectData& data, double materialId);

}  // namespace korvast
