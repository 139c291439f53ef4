// The whole-data check that a data file must pass to be written or loaded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/field_catalogue.h"
#include "data/project_data.h"

namespace korvast {

// One value that stops the data from being saved or loaded.
struct CheckFinding {
    std::string item;              // numbered as the forms number it: "material 2", "print time 4", "month 6"
    std::optional<FieldId> field;  // none for a value of no one field
    std::string shown;             // the value as it would be written
    std::string rule;              // what the value must be: "greater than 0"
    InputGroup group = InputGroup::none;
    int number = 0;    // material, layer, schedule row or month within the group; 0 for none
    int tableRow = 0;  // for a property table value, its row
    int line = 0;      // where the value came from in a file; 0 when it did not
    long card = 0;
    // For a value that its entry form would refuse: the form (the name it is
    // registered under) and the form's own message; field and rule stay empty.
    const char* refusingForm = nullptr;
    std::string formMessage{};
};

// What a file routine tells beyond its status, for callers that show it.
struct FileReport {
    std::string problem;                 // one line: why the status is not 0
    std::string warning;                 // one line: what is amiss with a file written all the same
    std::vector<CheckFinding> findings;  // the values that stop the data, when those are the reason
};

// Sets status to 2 when any test fails and otherwise leaves it as it is. Every
// test is made; each failure is appended to findings when given. The writer,
// the readers and the findings list all judge by it, so a file that opens can
// be saved unchanged. Besides the title line, an execution option of 1, 2 or 3
// is required: VOREN cannot run without one. The relaxed
// form skips the sub-layer counts, which older files do not hold. Counts above
// the capacities fail too (no reader produces them), and so do values that
// are not finite numbers (no reader produces them either, and no file could
// hold them).
void checkProjectData(const ProjectData& data, FileStatus& status, bool relaxed,
                      std::vector<CheckFinding>* findings = nullptr);

// As checkProjectData (not relaxed), of the data as a data file holds them:
// without secondary compression, with the default ratios the writer puts in.
void checkDataAsWritten(const ProjectData& data, FileStatus& status,
                        std::vector<CheckFinding>* findings = nullptr);

// The title line's tests, which both kinds of file share (the restart data
// file has no other): a continuation option chosen, of one digit, and a title
// without apostrophes and line ends, so that the file can be read back.
void checkTitleLine(const ProjectData& data, FileStatus& status,
                    std::vector<CheckFinding>* findings = nullptr);

// "material 2: specific gravity is 0, must be greater than 0 (line 9, card 108)";
// a form's refusal is its message on one line: "print time 2: This Material ..."
std::string describeFinding(const CheckFinding& finding);

}  // namespace korvast
