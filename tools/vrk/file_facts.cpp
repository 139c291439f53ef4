/*
 * Reads a file whole and in binary, and gives its size and the OpenSSL digest of those same bytes.
 */
#include "file_facts.h"

#include <openssl/evp.h>

#include <fstream>
#include <iterator>

namespace vrk {

std::string sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // An empty text means the digest failed; empty input still has one.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte 0x0f becomes "0f" and keeps its zero.
        text += digits[digest[i] >> 4];
        text += digits[digest[i] & 0xf];
    }
    return text;
}

std::optional<FileFacts> readFileFacts(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return FileFacts{bytes.size(), sha256Hex(bytes)};
}

}  // namespace vrk
