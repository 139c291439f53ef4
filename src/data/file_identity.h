// Which file a name held when it was looked at, so that a later change or
// replacement of it by another program can be noticed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace korvast {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t size = 0;

    bool operator==(const FileIdentity&) const = default;

    // "device inode modified size", and back; nullopt for any other text.
    std::string text() const;
    static std::optional<FileIdentity> fromText(const std::string& text);
};

// The identity of the regular file at path, links followed; nullopt when
// there is none (no file, or a directory, a device or a pipe).
std::optional<FileIdentity> identityOf(const std::string& path);

}  // namespace korvast
