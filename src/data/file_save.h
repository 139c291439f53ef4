// Replaces a file only with complete contents, durably.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "data/consistency_check.h"
#include "data/project_data.h"

namespace korvast {

// The system calls a save makes. Tests put their own in place to make any
// of them fail; each returns as the system call does (-1 with errno set).
struct SaveCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, const char* bytes, std::size_t count)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd, mode_t mode)> fchmod;
    std::function<int(int fd, uid_t owner, gid_t group)> fchown;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(int fd)> close;

    static SaveCalls system();
};

// Puts calls in force for the saves made while it lives.
class ScopedSaveCalls {
public:
    explicit ScopedSaveCalls(SaveCalls calls);
    ~ScopedSaveCalls();
    ScopedSaveCalls(const ScopedSaveCalls&) = delete;
    ScopedSaveCalls& operator=(const ScopedSaveCalls&) = delete;

private:
    SaveCalls previous_;
};

// The temporary file that the save of target by process `saver` writes
// beside target before renaming it into place; `unique` tells apart the
// saves of one process. Each save creates a name of its own, exclusively,
// and first removes those whose process has gone (a save that was killed).
std::string temporaryFileFor(const std::string& target, pid_t saver, std::uint32_t unique);

// Writes text to a temporary file of its own (created with the mode of the
// file it replaces, else the usual mode of a new file), flushes it to disk,
// renames it over fileName and flushes the directory, so that a failure or a
// power cut leaves the old file or the new one, never a part, and a save
// running at the same moment is never disturbed. A link, also one whose
// target does not exist yet, is saved through to its target; a name that is
// not a regular file (a directory, a device, a pipe) is refused at once. On
// failure returns false with a one-line reason, and no temporary file is
// left; replaced, when given, tells whether the new file is in place all the
// same (only the directory could not be flushed).
bool saveFileWhole(const std::string& fileName, const std::string& text, std::string& problem,
                   bool* replaced = nullptr);

// Saves what a writer rendered, unless it refused the data (status 2); a save
// that fails makes status 3, with the reason noted. A new file in place whose
// directory could not be flushed is saved, with the reason as a warning.
void saveRendered(const std::string& fileName, const std::string& text, FileStatus& status,
                  FileReport* report);

}  // namespace korvast
