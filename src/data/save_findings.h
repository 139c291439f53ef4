// What keeps the data from being saved.
#pragma once

#include <vector>

#include "data/consistency_check.h"
#include "data/project_data.h"

namespace korvast {

// Every value that a save in the current kind of work would refuse: those
// failing the check and the writer's own refusals. The data are not changed
// (a save would change some first: the file kind, the default ratios).
std::vector<CheckFinding> findingsBeforeSave(const ProjectData& data);

// What a save lets pass but a user would want to know: each print time (in
// restart work, each new layer's time) that is not later than the one before
// it. The finding's rule names the time it should follow.
std::vector<CheckFinding> warningsBeforeSave(const ProjectData& data);

}  // namespace korvast
