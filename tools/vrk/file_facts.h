// What identifies the file a report was made of: its size and SHA-256, so that a
// reader of the printed page can tell whether a file at hand is the one reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vrk {

struct FileFacts {
    std::uintmax_t size = 0;
    std::string sha256;  // 64 lower-case hexadecimal digits
};

std::string sha256Hex(std::string_view bytes);

// The facts of the file at path; none when it cannot be read.
std::optional<FileFacts> readFileFacts(const std::string& path);

}  // namespace vrk
