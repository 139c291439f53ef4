#include "data/save_findings.h"

#include <memory>

#include "data/data_file.h"
#include "data/restart_file.h"

namespace korvast {

std::vector<CheckFinding> findingsBeforeSave(const ProjectData& data) {
    auto copy = std::make_unique<ProjectData>(data);
    FileStatus status = fileOk;
    FileReport report;
    if (data.inRestartWork()) {
        renderRestartFile(*copy, status, &report);
    } else {
        renderDataFile(*copy, status, &report);
    }
    return std::move(report.findings);
}

}  // namespace korvast
