/*
 * Writes a text under a temporary name, flushes it, and only then gives it its final name:
 * replacing renames it over path, creating hard-links it to path and drops the temporary name. The
 * temporary's buffer is shared along the calls: the writing step changes its last two digits in
 * place, and the later rename, link or unlink uses the resulting name. Errors travel up as errno
 * numbers and become words only in the replacing and creating functions.
 */
#include "data/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace korvast {

namespace {

constexpr int maxAttempts = 100;  // endings 00 to 99

// Creates temporary new, trying the other endings while one is taken, and
// writes text to it; 0, else the errno (and nothing left).
int writeTemporary(char* temporary, const char* text, std::size_t size) {
    const std::size_t length = std::strlen(temporary);
    // The last two characters are overwritten below, so a shorter name would be written before its
    // start.
    if (length < 2) return EINVAL;
    int fd = -1;
    for (int attempt = 0; attempt < maxAttempts && fd < 0; ++attempt) {
        temporary[length - 2] = static_cast<char>('0' + attempt / 10);
        temporary[length - 1] = static_cast<char>('0' + attempt % 10);
        fd = ::open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a taken name is worth another ending; attempt 7 tries "07", attempt 42 "42".
        if (fd < 0 && errno != EEXIST) return errno;
    }
    if (fd < 0) return EEXIST;
    int error = ::fchmod(fd, 0600) == 0 ? 0 : errno;  // whatever the umask
    while (size > 0 && error == 0) {
        const ssize_t count = ::write(fd, text, size);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            // A write of 0 bytes sets no errno and would repeat forever, so it counts as EIO.
            error = count < 0 ? errno : EIO;
            break;
        }
        text += count;
        size -= static_cast<std::size_t>(count);
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // The first error is the one reported; a failing close counts only when all before it
    // succeeded.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) ::unlink(temporary);
    return error;
}

// Atomic, so that threads writing at once get different numbers; the process id in the name parts
// processes.
std::atomic<std::uint64_t> gUnique{0};

std::string failure(const std::string& path, int error) { return path + ": " + std::strerror(error); }

}  // namespace

std::string privateTemporaryFor(const std::string& path, std::uint64_t unique) {
    const std::size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // With process 12 and unique 3, "/a/b.txt" gives "/a/.b.txt.12-3.tmp00". It stays in path's
    // directory because rename and link cannot cross file systems.
    return directory + "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(unique) +
           ".tmp00";
}

int writePrivateFile(const char* path, char* temporary, const char* text, std::size_t size) {
    if (const int error = writeTemporary(temporary, text, size); error != 0) return error;
    if (::rename(temporary, path) == 0) return 0;
    // Kept before unlink, which may overwrite errno.
    const int error = errno;
    ::unlink(temporary);
    return error;
}

bool replacePrivateFile(const std::string& path, const std::string& text, std::string& problem) {
    std::string temporary = privateTemporaryFor(path, ++gUnique);
    const int error = writePrivateFile(path.c_str(), temporary.data(), text.data(), text.size());
    if (error == 0) return true;
    problem = failure(path, error);
    return false;
}

bool createPrivateFile(const std::string& path, const std::string& text, std::string& problem) {
    std::string temporary = privateTemporaryFor(path, ++gUnique);
    int error = writeTemporary(temporary.data(), text.data(), text.size());
    if (error == 0) {
        // A hard link appears whole and fails on any name there already.
        error = ::link(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
        ::unlink(temporary.c_str());
    }
    if (error == 0) return true;
    problem = failure(path, error);
    // Set last, since unlink and building the message may change errno.
    errno = error;
    return false;
}

std::optional<std::string> readPrivateFile(const std::string& path, std::size_t limit) {
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer; the type is then checked
    // on the open descriptor.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> text;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        text.emplace();
        char buffer[4096];
        // Whole blocks may overshoot: with limit 5000, two full reads give 8192 bytes, cut to 5000
        // below.
        while (text->size() < limit) {
            const ssize_t count = ::read(fd, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) {
                text.reset();
                break;
            }
            if (count == 0) break;
            text->append(buffer, static_cast<std::size_t>(count));
        }
        if (text && text->size() > limit) text->resize(limit);
    }
    ::close(fd);
    return text;
}

}  // namespace korvast
