// What the entry forms would refuse in the stored data.
#pragma once

#include <vector>

#include "data/consistency_check.h"
#include "data/project_data.h"

namespace korvast {

// Shows each entry form the current kind of work leads to (each material,
// layer and print time) over a copy of the data, out of sight, with its boxes
// filled with the stored values, and runs the form's own checks: one finding
// per failing check, with the form's message. The data are not changed.
std::vector<CheckFinding> formRefusals(const ProjectData& data);

}  // namespace korvast
