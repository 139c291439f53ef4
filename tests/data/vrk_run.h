// The vrk tool run as a program, as a user runs it.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "test_support.h"

namespace korvast::testing {

struct VrkOutcome {
    int exitCode;
    std::string out;
    std::string err;
};

// Output goes through files of the scratch directory; a vrk that waits for
// something is killed after 10 seconds (exit 124).
inline VrkOutcome runVrk(const ScratchDirectory& scratch, const std::string& arguments) {
    const std::string command = std::string("timeout 10 '") + VRK_PATH + "' " + arguments + " >'" +
                                scratch.file("stdout") + "' 2>'" + scratch.file("stderr") + "' </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(scratch.file("stdout")),
            readBytes(scratch.file("stderr"))};
}

}  // namespace korvast::testing
