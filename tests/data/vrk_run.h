// Runs the real vrk as a user runs it, in a scratch directory of its own.
#pragma once

#include <gtest/gtest.h>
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

class VrkRun : public ::testing::Test {
protected:
    // A vrk that waits for something is killed after 10 seconds (exit 124).
    VrkOutcome vrk(const std::string& arguments) {
        const std::string command = std::string("timeout 10 '") + VRK_PATH + "' " + arguments + " >'" +
                                    scratch.file("stdout") + "' 2>'" + scratch.file("stderr") +
                                    "' </dev/null";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(scratch.file("stdout")),
                readBytes(scratch.file("stderr"))};
    }

    static std::string quoted(const std::string& path) { return "'" + path + "'"; }

    ScratchDirectory scratch;
};

}  // namespace korvast::testing
