/*
 * Takes a regular file's device, inode, modification time and size from stat, and turns them into
 * one line of text and back, so that two looks at a name can be compared.
 */
#include "data/file_identity.h"

#include <sys/stat.h>

#include <sstream>

namespace korvast {

std::string FileIdentity::text() const {
    return std::to_string(device) + " " + std::to_string(inode) + " " + std::to_string(modifiedNanoseconds) +
           " " + std::to_string(size);
}

std::optional<FileIdentity> FileIdentity::fromText(const std::string& text) {
    std::istringstream in(text);
    FileIdentity identity;
    if (!(in >> identity.device >> identity.inode >> identity.modifiedNanoseconds >> identity.size))
        return std::nullopt;
    in >> std::ws;
    // Blanks after the fourth number pass, but "5 7 1000 42 x" does not: the x keeps the stream
    // from its end.
    if (!in.eof()) return std::nullopt;
    return identity;
}

std::optional<FileIdentity> identityOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    FileIdentity identity;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    // Widened before multiplying; 3 s and 250 ns give 3000000250.
    identity.modifiedNanoseconds =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    identity.size = status.st_size;
    return identity;
}

}  // namespace korvast
