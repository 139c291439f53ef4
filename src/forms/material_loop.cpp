/*
 * Runs the loop over the materials for the forms shown once per material: data.currentIndex is the
 * place, lastMaterial() the end, and nextAfterMaterial() moves on or leaves the loop.
 */
#include "forms/material_loop.h"

#include <algorithm>

#include "flow/form_names.h"
#include "text/number_text.h"

namespace korvast {

int currentMaterial(const ProjectData& data) { return std::clamp<int>(data.currentIndex, 1, maxMaterials); }

// With 3 foundation materials, index 3 is foundation material 3 and index 4 is dredged fill
// material 1.
std::string materialCaption(const ProjectData& data) {
    const int index = data.currentIndex;
    if (index <= data.foundationMaterialCount)
        return "PROPERTIES OF COMPRESSIBLE FOUNDATION MATERIAL No." + formatGeneral(index);
    return "PROPERTIES OF DREDGED FILL MATERIAL No." + formatGeneral(index - data.foundationMaterialCount);
}

// Restart work counts its new fill materials alone, without foundation materials before them.
int lastMaterial(const ProjectData& data) {
    const int last = data.inRestartWork() ? data.newFillMaterialCount
                                          : data.foundationMaterialCount + data.fillMaterialCount;
    return std::min(last, maxMaterials);
}

// Raises the index while materials remain, so it must be called once per material.
const char* nextAfterMaterial(ProjectData& data) {
    if (lastMaterial(data) > data.currentIndex) {
        ++data.currentIndex;
        return formName::materialProperties;
    }
    if (data.inRestartWork()) return formName::newFillLayerCount;
    return data.foundationMaterialCount == 0 ? formName::incompressibleFoundation
                                             : formName::foundationLayerCount;
}

}  // namespace korvast
