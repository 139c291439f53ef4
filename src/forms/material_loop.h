// What the forms shown once per material share.
#pragma once

#include <string>

#include "data/project_data.h"

namespace korvast {

// The material the loop is at, kept within the material places.
int currentMaterial(const ProjectData& data);

// "PROPERTIES OF COMPRESSIBLE FOUNDATION MATERIAL No." or "... DREDGED FILL ...",
// the dredged fill materials numbered from 1.
std::string materialCaption(const ProjectData& data);

// The last number a material may carry in the current kind of work.
int lastMaterial(const ProjectData& data);

// The form after the last page of a material's table: the next material, or
// the form that follows the materials.
const char* nextAfterMaterial(ProjectData& data);

}  // namespace korvast
