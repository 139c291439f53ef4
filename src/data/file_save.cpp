#include "data/file_save.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <random>

namespace korvast {

namespace {

SaveCalls& callsInForce() {
    static SaveCalls calls = SaveCalls::system();
    return calls;
}

std::string failure(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

std::string writeFailure(int error) { return failure("cannot be written", error); }

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name a save replaces: links followed one by one, so that a link whose
// target does not exist yet leads to that target too. nullopt for a loop.
std::optional<std::string> followLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return path;
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : directoryOf(path) + "/" + target;
    }
    return std::nullopt;
}

bool writeAll(const SaveCalls& calls, int fd, const std::string& text, int& error) {
    const char* next = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = calls.write(fd, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error = written == 0 ? ENOSPC : errno;
            return false;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Why a name that is not a regular file cannot be saved to: a pipe or a
// device would take the text without keeping it, and might keep the save
// waiting for a reader.
std::string notAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "cannot be written: it is a directory";
    if (S_ISFIFO(mode)) return "cannot be written: it is a pipe, not a regular file";
    if (S_ISSOCK(mode)) return "cannot be written: it is a socket, not a regular file";
    return "cannot be written: it is a device, not a regular file";
}

std::uint64_t hashOf(const std::string& text) {
    std::uint64_t hash = 14695981039346656037u;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211u;
    return hash;
}

// Tells this machine's saves from those of another sharing the directory,
// whose processes cannot be asked after.
std::string hostTag() {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(hashOf(host) & 0xffffffffu));
    return tag;
}

// What every temporary file of target's saves starts with, beside target.
std::string temporaryPrefixFor(const std::string& target) {
    const std::string base = baseNameOf(target);
    std::string name = "." + base + ".vrk-save-";
    // Room for the process, the host, the unique part and ".tmp".
    if (name.size() + 40 > NAME_MAX) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hashOf(base)));
        name = std::string(".vrk-save-") + hex + "-";
    }
    return directoryOf(target) + "/" + name;
}

// Removes the temporary files of target's saves whose process has gone
// (killed in the middle of a save); those of a running save, and those of
// another machine's, stay.
void removeLeftovers(const std::string& target) {
    const std::string prefix = baseNameOf(temporaryPrefixFor(target));
    const std::string directory = directoryOf(target);
    const std::string host = hostTag();
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(directory.c_str()), &::closedir);
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // PREFIX<pid>-<host>-<unique>.tmp
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
        if (pid <= 0 || *end != '-' || std::string(end + 1).compare(0, host.size(), host) != 0) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlink((directory + "/" + name).c_str());
    }
}

// Creates a temporary file no other save uses: a name of this process's own,
// made exclusively.
int createTemporary(const SaveCalls& calls, const std::string& target, mode_t mode, std::string& temporary) {
    static std::mt19937 unique{std::random_device{}()};
    for (int attempt = 0;; ++attempt) {
        temporary = temporaryFileFor(target, ::getpid(), static_cast<std::uint32_t>(unique()));
        const int fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST || attempt == 16) return fd;
    }
}

// Flushes the directory, so that the rename survives a power cut. A file
// system that cannot flush a directory (EINVAL) has nothing to flush.
bool flushDirectory(const SaveCalls& calls, const std::string& directory, std::string& problem) {
    const char* const notFlushed =
        "was written, but may not survive a power failure: its directory cannot be flushed to disk";
    const int fd = calls.open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        problem = failure(notFlushed, errno);
        return false;
    }
    const bool flushed = calls.fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    calls.close(fd);
    if (!flushed) problem = failure(notFlushed, error);
    return flushed;
}

// The temporary file's contents, owner and mode, made as they will stay.
bool fillTemporary(const SaveCalls& calls, int fd, const struct stat* replaced, const std::string& text,
                   std::string& problem) {
    if (replaced) {
        // The replacement keeps the owner where the system allows it (root
        // saving another user's file), and always the mode.
        if (replaced->st_uid != ::geteuid() || replaced->st_gid != ::getegid())
            calls.fchown(fd, replaced->st_uid, replaced->st_gid);
        if (calls.fchmod(fd, replaced->st_mode & 07777) != 0) {
            problem = failure("cannot be written with the permissions it has", errno);
            return false;
        }
    }
    int error = 0;
    if (!writeAll(calls, fd, text, error)) {
        problem = writeFailure(error);
        return false;
    }
    if (calls.fsync(fd) != 0) {
        problem = failure("cannot be flushed to disk", errno);
        return false;
    }
    return true;
}

}  // namespace

SaveCalls SaveCalls::system() {
    return SaveCalls{
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        [](int fd, const char* bytes, std::size_t count) { return ::write(fd, bytes, count); },
        [](int fd) { return ::fsync(fd); },
        [](int fd, mode_t mode) { return ::fchmod(fd, mode); },
        [](int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); },
        [](const char* from, const char* to) { return std::rename(from, to); },
        [](int fd) { return ::close(fd); },
    };
}

ScopedSaveCalls::ScopedSaveCalls(SaveCalls calls) : previous_(std::move(callsInForce())) {
    callsInForce() = std::move(calls);
}

ScopedSaveCalls::~ScopedSaveCalls() { callsInForce() = std::move(previous_); }

std::string temporaryFileFor(const std::string& target, pid_t saver, std::uint32_t unique) {
    char tail[40];
    std::snprintf(tail, sizeof tail, "%ld-%s-%08x.tmp", static_cast<long>(saver), hostTag().c_str(),
                  static_cast<unsigned>(unique));
    return temporaryPrefixFor(target) + tail;
}

bool saveFileWhole(const std::string& fileName, const std::string& text, std::string& problem,
                   bool* replaced) {
    if (replaced) *replaced = false;
    const SaveCalls& calls = callsInForce();
    const std::optional<std::string> followed = followLinks(fileName);
    if (!followed) {
        problem = writeFailure(ELOOP);
        return false;
    }
    const std::string& target = *followed;
    struct stat existing {};
    bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        problem = notAFile(existing.st_mode);
        return false;
    }
    if (exists) {
        // A file its user may not write stays as it is. Opened without
        // waiting: a pipe put in the file's place has no reader to wait for.
        const int probe = calls.open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0);
        if (probe < 0) {
            problem = errno == ENXIO ? notAFile(S_IFIFO) : writeFailure(errno);
            return false;
        }
        exists = ::fstat(probe, &existing) == 0;
        calls.close(probe);
        if (exists && !S_ISREG(existing.st_mode)) {
            problem = notAFile(existing.st_mode);
            return false;
        }
    }

    removeLeftovers(target);
    // Never wider than the file it replaces, not even before the mode is set.
    const mode_t createMode = exists ? (existing.st_mode & 0777) : 0666;
    std::string temporary;
    const int fd = createTemporary(calls, target, createMode, temporary);
    if (fd < 0) {
        problem = writeFailure(errno);
        return false;
    }
    bool saved = fillTemporary(calls, fd, exists ? &existing : nullptr, text, problem);
    if (calls.close(fd) != 0 && saved) {
        problem = writeFailure(errno);
        saved = false;
    }
    if (saved && calls.rename(temporary.c_str(), target.c_str()) != 0) {
        problem = writeFailure(errno);
        saved = false;
    }
    if (!saved) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (replaced) *replaced = true;
    return flushDirectory(calls, directoryOf(target), problem);
}

void saveRendered(const std::string& fileName, const std::string& text, FileStatus& status,
                  FileReport* report) {
    if (status == fileUnusable) return;
    std::string reason;
    bool replaced = false;
    if (saveFileWhole(fileName, text, reason, &replaced)) return;
    if (replaced) {
        // Saved all the same: the new file is in place and holds the data.
        if (report) report->warning = reason;
        return;
    }
    status = fileWriteError;
    if (report) report->problem = reason;
}

}  // namespace korvast
