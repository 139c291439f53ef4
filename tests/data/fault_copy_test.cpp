/*
 * Each fault is raised in a forked child, because it kills the process that suffers it, and the
 * parent then inspects what the child left on disk. dieOf joins the two sides: the wait status
 * tells how the child ended, and a byte through a pipe tells whether the earlier signal handler
 * ran. The tests look at the scratch directory only after dieOf returns, when the child is gone.
 */
#include "data/fault_copy.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "test_support.h"

namespace korvast {
namespace {

using testing::readBytes;
using testing::ScratchDirectory;
using testing::writeBytes;

int gMarker = -1;  // where the handler in place before writes that it ran
void previousHandler(int) {
    const char byte = 'P';
    // Only write and _exit are used, since both may be called inside a signal handler.
    if (::write(gMarker, &byte, 1) != 1) ::_exit(9);
}

// A page that may not be touched: writing to it faults.
void touchAForbiddenPage() {
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;
}
// Being volatile, the limit can't be assumed by the compiler, so the recursion stays. 2^30 frames
// of at least 1 KiB would need 1 TiB of stack.
volatile int gNoBottom = 1 << 30;  // deeper than any stack
int deeper(int depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    // Adding frame[0] after the call keeps the frame in use, so this can't become a tail call that
    // runs in constant stack.
    return depth > gNoBottom ? 0 : deeper(depth + 1) + frame[0];
}

const struct {
    const char* name;
    int signalNumber;
    void (*fault)();
} faults[] = {
    {"a page written to that may not be touched", SIGSEGV, touchAForbiddenPage},
    {"a stack overflow", SIGSEGV, [] { std::exit(deeper(0)); }},
    {"abort", SIGABRT, [] { std::abort(); }},
    {"SIGBUS", SIGBUS, [] { ::raise(SIGBUS); }},
    {"SIGFPE", SIGFPE, [] { ::raise(SIGFPE); }},
    {"SIGILL", SIGILL, [] { ::raise(SIGILL); }},
};

// Dies of the fault in a process of its own, with the files armed and a
// handler of its own in place before: how it ended, and whether that
// handler ran too.
struct Death {
    // Zero reads as a normal exit with code 0, so a failed pipe, which returns a default Death,
    // fails the callers' checks.
    int status = 0;
    bool previousRan = false;
};
Death dieOf(void (*fault)(), int signalNumber, const ScratchDirectory& directory, bool armed) {
    int marker[2];
    if (::pipe(marker) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(marker[0]);
        gMarker = marker[1];
        ::signal(signalNumber, previousHandler);
        // Built only after previousHandler is installed, so that handler is the one already in
        // place.
        FaultCopy copy;
        copy.arm(
            {{directory.file("work.where"), "name WORK.VRK\n"}, {directory.file("work.vrk"), "the work"}});
        if (!armed) copy.disarm();
        fault();
        ::_exit(0);
    }
    ::close(marker[1]);
    Death death;
    ::waitpid(child, &death.status, 0);
    char byte = 0;
    // The parent has closed its own write end, so with the child dead an empty pipe gives end of
    // file instead of blocking.
    death.previousRan = ::read(marker[0], &byte, 1) == 1 && byte == 'P';
    ::close(marker[0]);
    return death;
}

TEST(FaultCopy, AFaultWritesTheArmedFilesThenTakesItsCourse) {
    for (const auto& f : faults) {
        SCOPED_TRACE(f.name);
        ScratchDirectory directory;
        const Death death = dieOf(f.fault, f.signalNumber, directory, true);
        EXPECT_FALSE(WIFEXITED(death.status) && WEXITSTATUS(death.status) == 0) << "the program went on";
        EXPECT_TRUE(death.previousRan) << "the handler in place before runs too";
        EXPECT_EQ(readBytes(directory.path() / "work.where"), "name WORK.VRK\n");
        EXPECT_EQ(readBytes(directory.path() / "work.vrk"), "the work");
        EXPECT_EQ(directory.entryCount(), 2) << "no temporary left";
    }
}

TEST(FaultCopy, LinksPlantedAtItsNamesAreReplacedAndTheirTargetsStay) {
    ScratchDirectory directory;
    ScratchDirectory victims;
    int planted = 0;
    auto plant = [&](const std::string& name) {
        const std::string victim = victims.file(std::to_string(planted++));
        writeBytes(victim, "victim");
        ASSERT_EQ(::symlink(victim.c_str(), directory.file(name).c_str()), 0);
    };
    // The names written, and the temporaries beside them a write may take.
    for (const std::string name : {"work.where", "work.vrk"}) {
        plant(name);
        // With each name itself this makes eight links, their victims named 0 to 7.
        for (const char* ending : {".fault.tmp", ".fault.tmp00", ".fault.tmp01"}) plant("." + name + ending);
    }
    const Death death = dieOf(faults[0].fault, SIGSEGV, directory, true);
    EXPECT_TRUE(WIFSIGNALED(death.status));
    for (int i = 0; i < planted; ++i) EXPECT_EQ(readBytes(victims.path() / std::to_string(i)), "victim") << i;
    for (const char* name : {"work.where", "work.vrk"}) {
        // lstat looks at the entry itself; stat would follow a surviving link to its victim, also
        // a regular file, and hide the failure.
        struct stat status {};
        ASSERT_EQ(::lstat(directory.file(name).c_str(), &status), 0) << name;
        EXPECT_TRUE(S_ISREG(status.st_mode)) << name;
        EXPECT_EQ(status.st_mode & 07777, 0600u) << name;
    }
    EXPECT_EQ(readBytes(directory.path() / "work.vrk"), "the work");
}

TEST(FaultCopy, NothingIsWrittenOnceDisarmedAndOnlyOneAtATime) {
    ScratchDirectory directory;
    const Death death = dieOf(faults[0].fault, SIGSEGV, directory, false);
    EXPECT_TRUE(WIFSIGNALED(death.status) || WEXITSTATUS(death.status) != 0);
    EXPECT_EQ(directory.entryCount(), 0);
    // Created after dieOf, because a forked child would inherit a live instance and its own would
    // then be the second.
    FaultCopy copy;
    EXPECT_THROW(FaultCopy second, std::logic_error);
}

}  // namespace
}  // namespace korvast
