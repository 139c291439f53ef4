// Files for their user alone, in a directory of that user's: each is made
// new (O_CREAT|O_EXCL|O_NOFOLLOW, mode 0600) under a temporary name of its
// own and renamed into place, so that a link planted at any name is
// replaced, never followed, and no reader ever sees a file half written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace korvast {

// The temporary that a write of path uses: hidden, beside it, named after
// this process and `unique`, and ending in two digits that the write changes
// while the name is taken.
std::string privateTemporaryFor(const std::string& path, std::uint64_t unique);

// Writes text to temporary (made new), flushes it and renames it over path;
// on failure nothing is left. Async-signal-safe: only open, fchmod, write,
// fsync, close, rename and unlink, and the temporary's last two characters
// changed in place. Returns 0, else the errno of the failure.
int writePrivateFile(const char* path, char* temporary, const char* text, std::size_t size);

// The same from ordinary code, with a temporary of its own; false with the reason.
bool replacePrivateFile(const std::string& path, const std::string& text, std::string& problem);

// Makes path with text, whole from its first moment, only when nothing has
// that name yet (a link neither): false with errno EEXIST when something has.
bool createPrivateFile(const std::string& path, const std::string& text, std::string& problem);

// The text of the regular file at path, at most limit bytes; nullopt for a
// link, a directory or anything else, or when it cannot be read.
std::optional<std::string> readPrivateFile(const std::string& path, std::size_t limit = 4096);

}  // namespace korvast
