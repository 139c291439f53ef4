// Files written should the program die of a fault, so that a crash loses no
// more work than a hang-up does.
#pragma once

#include <string>
#include <vector>

namespace korvast {

// While one lives, SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT first write
// the files armed, then go on to the handler that was in place before (or
// to their default action). Their texts are made beforehand: the handler
// itself only opens, writes, flushes and renames (each file made new under
// a temporary beside it, mode 0600, a link at any name replaced and never
// followed), which is safe in a handler whatever state the program is in,
// and runs on a stack of its own, so that a stack overflow is covered too.
// Only one may exist at a time.
class FaultCopy {
public:
    struct File {
        std::string path;
        std::string text;
    };

    FaultCopy();  // throws std::logic_error when one exists already
    ~FaultCopy();
    FaultCopy(const FaultCopy&) = delete;
    FaultCopy& operator=(const FaultCopy&) = delete;

    // The files to write, in order, from now on; replaces those armed before.
    void arm(std::vector<File> files);
    void disarm();
};

}  // namespace korvast
