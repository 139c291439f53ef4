/*
 * Exercises saveFileWhole by replacing the system calls it makes, then checking the bytes, mode,
 * owner and directory entries it leaves. A test that interferes takes SaveCalls::system(), swaps
 * chosen members for lambdas that hold the earlier call, and installs the set through
 * ScopedSaveCalls for one block. Saves that must die or overlap run in forked children, because
 * SIGKILL has to end the save without ending the test.
 */
#include "data/file_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/file_identity.h"
#include "test_support.h"

namespace korvast {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::ScratchDirectory;
using testing::writeBytes;

// 18 bytes against the 44 of oldText: a save that overwrote the target in place without cutting it
// would leave 26 old bytes at the end, and the comparison would show them.
const std::string newText = "the new contents\r\n";
const std::string oldText = "the good old file, longer than the new one\r\n";

bool isTemporary(const char* path) { return std::strstr(path, ".vrk-save") != nullptr; }

// Calls that fail as the case says; every other call goes to the system.
struct Fault {
    const char* name;
    // Makes calls fail one step; errno is set to the given error.
    void (*inject)(SaveCalls& calls, int error);
    // The text of this error must appear in the reported problem. A write that returns 0 sets no
    // errno, so there ENOSPC has to come from saveFileWhole itself.
    int error;
    bool targetReplaced;  // the failure comes after the rename
};

// The outer lambdas capture nothing, so they convert to the function pointer in Fault. The inner
// ones hold what they need by value, because they run after inject has returned.
const Fault faults[] = {
    {"creating the temporary file",
     [](SaveCalls& c, int e) {
         c.open = [e, open = c.open](const char* p, int f, mode_t m) {
             // The comma expression sets errno and then yields -1, as a failing system call does.
             // Opens of other paths still work, so the failure stays in this one step.
             if (isTemporary(p)) return errno = e, -1;
             return open(p, f, m);
         };
     },
     EACCES, false},
    {"writing",
     [](SaveCalls& c, int e) {
         c.write = [e](int, const char*, std::size_t) -> ssize_t { return errno = e, -1; };
     },
     EIO, false},
    {"a full disk after part of the text",
     [](SaveCalls& c, int e) {
         c.write = [e, write = c.write, calls = 0](int fd, const char* b, std::size_t n) mutable -> ssize_t {
             // Offered the 18 bytes of newText, it writes 9. The save has to come back for the
             // rest and meets the error with a partly filled temporary file to remove.
             if (calls++ == 0) return write(fd, b, n / 2);
             return errno = e, -1;
         };
     },
     ENOSPC, false},
    {"a write that takes nothing",
     [](SaveCalls& c, int) { c.write = [](int, const char*, std::size_t) -> ssize_t { return 0; }; }, ENOSPC,
     false},
    {"flushing the file", [](SaveCalls& c, int e) { c.fsync = [e](int) { return errno = e, -1; }; }, EIO,
     false},
    {"setting the mode", [](SaveCalls& c, int e) { c.fchmod = [e](int, mode_t) { return errno = e, -1; }; },
     EPERM, false},
    {"closing",
     [](SaveCalls& c, int e) { c.close = [e, close = c.close](int fd) { return close(fd), errno = e, -1; }; },
     EIO, false},
    {"renaming",
     [](SaveCalls& c, int e) { c.rename = [e](const char*, const char*) { return errno = e, -1; }; }, EXDEV,
     false},
    {"opening the directory",
     [](SaveCalls& c, int e) {
         c.open = [e, open = c.open](const char* p, int f, mode_t m) {
             // O_DIRECTORY marks the open made for flushing the directory. That comes after the
             // rename, so the target already holds the new text when it fails.
             if (f & O_DIRECTORY) return errno = e, -1;
             return open(p, f, m);
         };
     },
     EMFILE, true},
    {"flushing the directory",
     [](SaveCalls& c, int e) {
         c.fsync = [e, fsync = c.fsync, calls = 0](int fd) mutable {
             // Call 0 flushes the file and passes; call 1 flushes the directory and fails. A
             // further flush before the rename would shift this count.
             if (calls++ == 1) return errno = e, -1;
             return fsync(fd);
         };
     },
     EIO, true},
};

TEST(FileSave, AnInjectedFailureKeepsTheOldFileAndLeavesNoTemporary) {
    for (const Fault& fault : faults) {
        ScratchDirectory directory;
        const std::string name = directory.file("KEEP.VRK");
        writeBytes(name, oldText);
        SaveCalls calls = SaveCalls::system();
        fault.inject(calls, fault.error);
        std::string problem;
        bool saved = true;
        // Starts as the opposite of the expected value, so a save that never sets it fails the
        // check.
        bool replaced = !fault.targetReplaced;
        {
            ScopedSaveCalls scoped(calls);
            saved = saveFileWhole(name, newText, problem, &replaced);
        }
        EXPECT_FALSE(saved) << fault.name;
        EXPECT_EQ(replaced, fault.targetReplaced) << fault.name;
        EXPECT_NE(problem.find(std::strerror(fault.error)), std::string::npos)
            << fault.name << ": " << problem;
        if (fault.targetReplaced) {
            EXPECT_NE(problem.find("was written, but may not survive a power failure"), std::string::npos)
                << problem;
        }
        EXPECT_EQ(readBytes(name), fault.targetReplaced ? newText : oldText) << fault.name;
        EXPECT_EQ(directory.entryCount(), 1) << fault.name << ": a temporary file stayed";
    }
}

// Renaming before the file is flushed could leave the name on incomplete data after a power
// failure, and the rename itself is durable only once the directory is flushed.
TEST(FileSave, FlushesTheFileBeforeTheRenameAndTheDirectoryAfterIt) {
    ScratchDirectory directory;
    const std::string name = directory.file("SAVED.VRK");
    std::vector<std::string> steps;
    SaveCalls calls = SaveCalls::system();
    // -1 matches no open descriptor, so the file's flush cannot be taken for the directory's. If
    // the directory later gets the file's number, say 5, the comparison with directoryFd comes
    // first and labels it rightly.
    int temporaryFd = -1;
    int directoryFd = -1;
    calls.open = [&, open = calls.open](const char* p, int f, mode_t m) {
        const int fd = open(p, f, m);
        if (isTemporary(p)) temporaryFd = fd;
        if (f & O_DIRECTORY) directoryFd = fd;
        return fd;
    };
    calls.fsync = [&, fsync = calls.fsync](int fd) {
        // The directory is opened after the file is closed and may reuse its number.
        steps.push_back(fd == directoryFd ? "flush directory" : fd == temporaryFd ? "flush file" : "flush ?");
        return fsync(fd);
    };
    calls.rename = [&, rename = calls.rename](const char* from, const char* to) {
        steps.push_back("rename");
        return rename(from, to);
    };
    std::string problem;
    {
        ScopedSaveCalls scoped(calls);
        ASSERT_TRUE(saveFileWhole(name, newText, problem)) << problem;
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"flush file", "rename", "flush directory"}));
    EXPECT_EQ(readBytes(name), newText);
}

// A process that opens the temporary file while its mode is too wide keeps its access after a
// later chmod, so the mode is checked at creation and during writing too.
TEST(FileSave, TheTemporaryFileHasTheReplacedModeFromTheStart) {
    ScratchDirectory directory;
    const std::string name = directory.file("PRIVATE.VRK");
    writeBytes(name, oldText);
    ASSERT_EQ(::chmod(name.c_str(), 0600), 0);
    SaveCalls calls = SaveCalls::system();
    // 07777 has bits outside 0600, so the checks fail if the replaced calls are never reached.
    mode_t createdWith = 07777;
    mode_t modeWhileWriting = 07777;
    calls.open = [&, open = calls.open](const char* p, int f, mode_t m) {
        if (isTemporary(p)) createdWith = m;
        return open(p, f, m);
    };
    calls.write = [&, write = calls.write](int fd, const char* b, std::size_t n) {
        struct stat status {};
        ::fstat(fd, &status);
        modeWhileWriting = status.st_mode & 07777;
        return write(fd, b, n);
    };
    std::string problem;
    {
        ScopedSaveCalls scoped(calls);
        ASSERT_TRUE(saveFileWhole(name, newText, problem)) << problem;
    }
    EXPECT_EQ(createdWith & ~0600, 0u) << "created wider than the file it replaces";
    EXPECT_EQ(modeWhileWriting, 0600u);
    EXPECT_EQ(fs::status(name).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(FileSave, ANewFileHasTheUsualMode) {
    ScratchDirectory directory;
    const std::string name = directory.file("NEW.VRK");
    // The umask belongs to the whole process. Fixing it at 022 makes the expected mode 0666 less
    // 022, that is 0644, and it is put back before the assertion, which leaves the test on
    // failure.
    const mode_t mask = ::umask(022);
    std::string problem;
    const bool saved = saveFileWhole(name, newText, problem);
    ::umask(mask);
    ASSERT_TRUE(saved) << problem;
    EXPECT_EQ(static_cast<unsigned>(fs::status(name).permissions()), 0644u);
}

TEST(FileSave, RootKeepsTheOwnerOfAnotherUsersFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file away";
    ScratchDirectory directory;
    const std::string name = directory.file("THEIRS.VRK");
    writeBytes(name, oldText);
    ASSERT_EQ(::chown(name.c_str(), 4321, 4322), 0);
    std::string problem;
    ASSERT_TRUE(saveFileWhole(name, newText, problem)) << problem;
    struct stat status {};
    ASSERT_EQ(::stat(name.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 4322u);
}

TEST(FileSave, ADanglingLinkIsSavedThroughToItsTarget) {
    ScratchDirectory directory;
    fs::create_directory(directory.path() / "real");
    // A relative link, followed from the link's own directory.
    fs::create_symlink("real/NEW.VRK", directory.path() / "LINK.VRK");
    // CHAIN.VRK leads to LINK.VRK and that to real/NEW.VRK, so there is no file yet at the end of
    // the chain.
    fs::create_symlink("LINK.VRK", directory.path() / "CHAIN.VRK");
    std::string problem;
    ASSERT_TRUE(saveFileWhole(directory.file("CHAIN.VRK"), newText, problem)) << problem;
    // A rename onto the name of a link would replace the link itself, so both must still be links.
    EXPECT_TRUE(fs::is_symlink(directory.path() / "LINK.VRK"));
    EXPECT_TRUE(fs::is_symlink(directory.path() / "CHAIN.VRK"));
    EXPECT_EQ(readBytes(directory.path() / "real/NEW.VRK"), newText);
    EXPECT_EQ(directory.entryCount(), 3);
}

TEST(FileSave, ALinkLoopIsRefused) {
    ScratchDirectory directory;
    fs::create_symlink("B.VRK", directory.path() / "A.VRK");
    fs::create_symlink("A.VRK", directory.path() / "B.VRK");
    std::string problem;
    EXPECT_FALSE(saveFileWhole(directory.file("A.VRK"), newText, problem));
    EXPECT_NE(problem.find(std::strerror(ELOOP)), std::string::npos) << problem;
    EXPECT_TRUE(fs::is_symlink(directory.path() / "A.VRK"));
}

// The process id of a process that has ended.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for, so its id names no process, not even a zombie, unless the
    // system hands it out again.
    return child;
}

TEST(FileSave, TheLeftoverOfAKilledSaveIsRemovedByTheNextSaveAndNoOtherFile) {
    ScratchDirectory directory;
    const std::string name = directory.file("SAMPLE.VRK");
    writeBytes(name, oldText);
    writeBytes(temporaryFileFor(name, endedProcess(), 7), "half of an interrupted sa");
    // Of a running process (this one), and names that only look alike.
    const std::string running = temporaryFileFor(name, ::getpid(), 8);
    // None of these may go: one belongs to a running process, one has x where the numbers belong,
    // one is for another target, and one is unrelated.
    const std::string others[] = {running, directory.file(".SAMPLE.VRK.vrk-save-x.tmp"),
                                  directory.file(".OTHER.VRK.vrk-save-1-2-3.tmp"), directory.file("notes")};
    for (const std::string& other : others) writeBytes(other, "kept");
    ASSERT_EQ(directory.entryCount(), 6);
    std::string problem;
    ASSERT_TRUE(saveFileWhole(name, newText, problem)) << problem;
    EXPECT_EQ(readBytes(name), newText);
    EXPECT_EQ(directory.entryCount(), 5);
    for (const std::string& other : others) EXPECT_EQ(readBytes(other), "kept") << other;
}

TEST(FileSave, EachSaveHasATemporaryNameOfItsOwnBesideTheTarget) {
    const std::string temporary = temporaryFileFor("/data/SAMPLE.VRK", 1234, 0xabc);
    // A rename cannot cross file systems, so the temporary file has to lie in the target's own
    // directory.
    EXPECT_EQ(fs::path(temporary).parent_path(), "/data");
    EXPECT_EQ(temporary.rfind("/data/.SAMPLE.VRK.vrk-save-1234-", 0), 0u) << temporary;
    EXPECT_EQ(fs::path(temporaryFileFor("SAMPLE.VRK", 1, 1)).parent_path(), ".");
    EXPECT_NE(temporary, temporaryFileFor("/data/SAMPLE.VRK", 1234, 0xabd));
    EXPECT_NE(temporary, temporaryFileFor("/data/SAMPLE.VRK", 1235, 0xabc));
    const std::string longName(250, 'L');
    // The leading dot, 250 letters and .vrk-save- already make 261 characters, over the common
    // limit of 255 for a file name, so the name must be shortened and still differ between long
    // targets.
    const std::string longTemporary = temporaryFileFor("/data/" + longName, 4194304, 0xffffffff);
    EXPECT_LE(fs::path(longTemporary).filename().string().size(), 255u) << longTemporary;
    EXPECT_NE(longTemporary, temporaryFileFor("/data/" + std::string(250, 'M'), 4194304, 0xffffffff));
}

// A save in a process of its own that stops at one of its steps until it is
// told to go on, or is killed there.
class PausedSave {
public:
    // Paused at write, the temporary file is still empty; paused at rename, it holds the whole
    // text.
    enum class Step { write, rename };

    // The parent returns right after the fork, while the child runs the whole save in here and
    // leaves through _exit, so it never goes back into the test. The pipes are made before the
    // fork so that both sides share them.
    PausedSave(const std::string& target, const std::string& text, Step step, bool killedThere = false) {
        if (::pipe(reached_) != 0 || ::pipe(goOn_) != 0) throw std::runtime_error("no pipe");
        child_ = ::fork();
        if (child_ != 0) return;
        SaveCalls calls = SaveCalls::system();
        auto pause = [this, killedThere] {
            const char byte = 'x';
            // Reports before it kills itself, so paused() succeeds for a killed save too.
            if (::write(reached_[1], &byte, 1) != 1) ::_exit(3);
            if (killedThere) ::raise(SIGKILL);
            char got;
            // Blocks until succeeds() sends its byte. The child holds the writing end too and sees
            // no end of file when the parent closes its own, so the destructor uses a signal.
            // Status 3 sets a broken pause apart from a refused save, which gives 1.
            if (::read(goOn_[0], &got, 1) != 1) ::_exit(3);
        };
        if (step == Step::write) {
            calls.write = [pause, write = calls.write, first = true](int fd, const char* b,
                                                                     std::size_t n) mutable {
                // Pauses once only: succeeds() sends a single byte, and a second pause in a text
                // written in several pieces would wait forever.
                if (first) pause();
                first = false;
                return write(fd, b, n);
            };
        } else {
            calls.rename = [pause, rename = calls.rename](const char* from, const char* to) {
                pause();
                return rename(from, to);
            };
        }
        ScopedSaveCalls scoped(calls);
        std::string problem;
        ::_exit(saveFileWhole(target, text, problem) ? 0 : 1);
    }
    ~PausedSave() {
        for (int fd : {reached_[0], reached_[1], goOn_[0], goOn_[1]}) ::close(fd);
        // A failed fork leaves -1 here, and kill with -1 would signal every process the user may
        // reach. A child already waited for is skipped too, as its id may belong to another
        // process by now.
        if (child_ > 0 && !finished_) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }

    // Waits until the save has come to its step.
    bool paused() {
        char got;
        return ::read(reached_[0], &got, 1) == 1;
    }
    // Lets it go on and waits for its end: whether it reported a success.
    bool succeeds() {
        const char byte = 'x';
        if (::write(goOn_[1], &byte, 1) != 1) return false;
        return ended() == 0;
    }
    // Its exit status, or 128 and the signal that ended it.
    int ended() {
        int status = 0;
        ::waitpid(child_, &status, 0);
        finished_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    int reached_[2] = {-1, -1};
    int goOn_[2] = {-1, -1};
    pid_t child_ = -1;
    bool finished_ = false;
};

TEST(FileSave, TwoSavesAtOnceEachRenameTheirOwnTextAndTheSuccessfulOnesDataAreThere) {
    ScratchDirectory directory;
    const std::string name = directory.file("SHARED.VRK");
    writeBytes(name, oldText);
    const std::string first(100000, 'a');
    const std::string second(100000, 'b');
    PausedSave one(name, first, PausedSave::Step::rename);
    ASSERT_TRUE(one.paused());
    PausedSave other(name, second, PausedSave::Step::rename);
    ASSERT_TRUE(other.paused());
    // The target and two temporary files. The second save must not take the first one's for a
    // leftover, since its process is still running.
    EXPECT_EQ(directory.entryCount(), 3) << "each with a temporary file of its own";
    EXPECT_TRUE(one.succeeds());
    EXPECT_TRUE(readBytes(name) == first) << "the save told it succeeded holds the file";
    EXPECT_TRUE(other.succeeds());
    EXPECT_TRUE(readBytes(name) == second);
    EXPECT_EQ(directory.entryCount(), 1);
}

TEST(FileSave, ASaveKilledBesideAnotherNeitherEmptiesTheTargetNorStays) {
    ScratchDirectory directory;
    const std::string name = directory.file("SHARED.VRK");
    writeBytes(name, oldText);
    PausedSave slowed(name, newText, PausedSave::Step::write);
    ASSERT_TRUE(slowed.paused());
    PausedSave killed(name, std::string(5000, 'k'), PausedSave::Step::write, true);
    ASSERT_TRUE(killed.paused());
    // ended() also reaps the child, so its id names no process when the last save looks for
    // leftovers.
    EXPECT_EQ(killed.ended(), 128 + SIGKILL);
    EXPECT_TRUE(slowed.succeeds());
    EXPECT_EQ(readBytes(name), newText);
    std::string problem;
    ASSERT_TRUE(saveFileWhole(name, oldText, problem)) << problem;
    EXPECT_EQ(readBytes(name), oldText);
    EXPECT_EQ(directory.entryCount(), 1) << "the killed save's leftover is removed by the next save";
}

TEST(FileSave, ASaveGivesTheFileANewIdentity) {
    ScratchDirectory directory;
    const std::string name = directory.file("SAMPLE.VRK");
    writeBytes(name, oldText);
    const auto before = identityOf(name);
    ASSERT_TRUE(before);
    std::string problem;
    ASSERT_TRUE(saveFileWhole(name, oldText, problem)) << problem;
    const auto after = identityOf(name);
    ASSERT_TRUE(after);
    EXPECT_NE(*before, *after) << "the same bytes saved again are still another file";
    EXPECT_EQ(FileIdentity::fromText(after->text()), after);
    EXPECT_FALSE(FileIdentity::fromText("1 2 3"));
    EXPECT_FALSE(FileIdentity::fromText("1 2 3 4 5"));
    EXPECT_FALSE(identityOf(directory.path().string())) << "a directory is no file";
}

// Killed at any moment, a save leaves the old file or the new one, whole,
// and at most one temporary file.
TEST(FileSave, KilledAtAnyMomentTheTargetIsOldOrNewAndDebrisDoesNotAccumulate) {
    ScratchDirectory directory;
    const std::string name = directory.file("BIG.VRK");
    const std::string first(1 << 20, 'a');
    const std::string second(1 << 20, 'b');
    writeBytes(name, first);
    // The sleep moves the kill about: 2000 microseconds in round 0, 10500 in round 5, then 10200 %
    // 9000 makes it 3200 in round 6.
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        // A child of -1 must not reach the kill below, which would then signal every process it
        // can.
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                std::string problem;
                saveFileWhole(name, i % 2 ? first : second, problem);
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + 1700 * round % 9000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = readBytes(name);
        EXPECT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
        // The target and at most one leftover: the next round's saves remove what the last kill
        // left, so the count does not grow with the rounds.
        EXPECT_LE(directory.entryCount(), 2) << "round " << round;
    }
    std::string problem;
    ASSERT_TRUE(saveFileWhole(name, newText, problem)) << problem;
    EXPECT_EQ(directory.entryCount(), 1);
}

}  // namespace
}  // namespace korvast
