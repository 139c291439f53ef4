// The whole-data check that a data file must pass to be written or loaded.
#pragma once

#include <string>
#include <vector>

#include "data/project_data.h"

namespace korvast {

// One failed test: which item, which value, and the rule it broke.
struct CheckFinding {
    std::string item;   // numbered as the forms number it: "material 2", "print time 4", "month 6"
    std::string field;  // the ProjectData name of the value
    double value = 0;
    std::string rule;  // what the value must be: "greater than 0"
};

// What a file routine tells beyond its status, for callers that show it.
struct FileReport {
    std::string problem;                 // one line: why the status is not 0
    std::vector<CheckFinding> findings;  // the failed tests, when the check failed
};

// Sets status to 2 when any test fails and otherwise leaves it as it is. Every
// test is made; each failure is appended to findings when given. The relaxed
// form skips the sub-layer counts, which older files do not hold. Counts above
// the capacities fail too (no reader produces them).
void checkProjectData(const ProjectData& data, FileStatus& status, bool relaxed,
                      std::vector<CheckFinding>* findings = nullptr);

// "material 2: specificGravity is 0, must be greater than 0"
std::string describeFinding(const CheckFinding& finding);

}  // namespace korvast
