// The program's command line.
#pragma once

#include <string>
#include <vector>

namespace korvast {

struct CommandLine {
    enum class Action {
        run,      // the forms: from the start form, or at once on a file
        help,     // usage to standard output
        version,  // version to standard output
        wrong,    // usage error: `problem`, then usage to standard error
    };
    Action action = Action::run;
    std::string fileName;  // the file to open at once; empty for the start form
    bool convert = false;  // fileName is an older-format file to convert
    std::string problem;
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

extern const char* const usageText;

}  // namespace korvast
