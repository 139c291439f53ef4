#include "data/file_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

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

// A device or a pipe (standard output, say) takes the text as it is.
bool writeInPlace(const SaveCalls& calls, const std::string& target, const std::string& text,
                  std::string& problem) {
    const int fd = calls.open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY, 0);
    if (fd < 0) {
        problem = writeFailure(errno);
        return false;
    }
    int error = 0;
    const bool written = writeAll(calls, fd, text, error);
    if (calls.close(fd) != 0 && written) error = errno;
    if (written && error == 0) return true;
    problem = writeFailure(error);
    return false;
}

// Flushes the directory, so that the rename survives a power cut. A file
// system that cannot flush a directory (EINVAL) has nothing to flush.
bool flushDirectory(const SaveCalls& calls, const std::string& directory, std::string& problem) {
    const int fd = calls.open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        problem = failure("was written, but its directory cannot be flushed to disk", errno);
        return false;
    }
    const bool flushed = calls.fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    calls.close(fd);
    if (!flushed) problem = failure("was written, but its directory cannot be flushed to disk", error);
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

std::string temporaryFileFor(const std::string& target) {
    const std::string base = baseNameOf(target);
    const std::string suffix = ".vrk-save.tmp";
    std::string name = "." + base + suffix;
    if (name.size() > NAME_MAX) {
        // A name too long to extend: one fixed name per target all the same.
        std::uint64_t hash = 14695981039346656037u;
        for (unsigned char c : base) hash = (hash ^ c) * 1099511628211u;
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
        name = std::string(".vrk-save-") + hex + ".tmp";
    }
    return directoryOf(target) + "/" + name;
}

bool saveFileWhole(const std::string& fileName, const std::string& text, std::string& problem) {
    const SaveCalls& calls = callsInForce();
    const std::optional<std::string> followed = followLinks(fileName);
    if (!followed) {
        problem = writeFailure(ELOOP);
        return false;
    }
    const std::string& target = *followed;
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        problem = "cannot be written: it is a directory";
        return false;
    }
    if (exists && !S_ISREG(existing.st_mode)) return writeInPlace(calls, target, text, problem);
    if (exists) {
        // A file its user may not write stays as it is.
        const int probe = calls.open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY, 0);
        if (probe < 0) {
            problem = writeFailure(errno);
            return false;
        }
        calls.close(probe);
    }

    const std::string temporary = temporaryFileFor(target);
    ::unlink(temporary.c_str());  // left by a save that was interrupted
    // Never wider than the file it replaces, not even before the mode is set.
    const mode_t createMode = exists ? (existing.st_mode & 0777) : 0666;
    const int fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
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
    return flushDirectory(calls, directoryOf(target), problem);
}

void saveRendered(const std::string& fileName, const std::string& text, FileStatus& status,
                  FileReport* report) {
    if (status == fileUnusable) return;
    std::string reason;
    if (saveFileWhole(fileName, text, reason)) return;
    status = fileWriteError;
    if (report) report->problem = reason;
}

}  // namespace korvast
