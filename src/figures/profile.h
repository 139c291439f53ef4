// The problem to scale from the project data: the incompressible foundation,
// the compressible foundation layers and the first dredged fill stacked on it,
// the external water table, and the fill schedule.
#pragma once

#include <string>
#include <vector>

#include "data/project_data.h"

namespace korvast {

struct ProfileBand {
    std::string name;  // "Layer 1", "First fill"
    double materialId = 0;
    double subLayers = 0;
    double thickness = 0;
    double bottom = 0;  // elevations
    double top = 0;
    int rows = 1;
    bool fill = false;  // the first dredged fill layer, else a foundation layer
    std::string flag;   // why the band needs checking; empty when none
};

struct ScheduleEntry {
    std::string name;  // "First fill", "Print 1", ...
    double time = 0;
    double thickness = 0;     // added at that time
    bool outOfOrder = false;  // a print time not later than the one before it
};

struct Profile {
    std::vector<ProfileBand> bands;  // from the bottom up
    double baseTop = 0;              // top of the incompressible foundation
    double waterTable = 0;
    std::vector<ScheduleEntry> schedule;
};

// Bands get rows in proportion to their thickness within `rows`, one at least;
// a band without thickness gets one row and one far thicker than a neighbour
// two, both flagged, so the others stay readable.
Profile buildProfile(const ProjectData& data, int rows);

}  // namespace korvast
