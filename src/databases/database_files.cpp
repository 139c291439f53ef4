#include "databases/database_files.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace korvast {

namespace {

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowered(x) == lowered(y); });
}

std::optional<std::filesystem::path> findIn(const std::filesystem::path& directory, std::string_view name) {
    std::optional<std::filesystem::path> found;
    std::error_code error;
    const std::filesystem::directory_iterator end;
    for (std::filesystem::directory_iterator it(directory, error); !error && it != end; it.increment(error)) {
        const std::filesystem::directory_entry& entry = *it;
        const std::string entryName = entry.path().filename().string();
        std::error_code typeError;
        if (!sameIgnoringCase(entryName, name) || !entry.is_regular_file(typeError)) continue;
        if (entryName == name) return entry.path();
        // Of several spellings, the first in order, so the choice never depends on the listing.
        if (!found || entry.path() < *found) found = entry.path();
    }
    return found;
}

}  // namespace

std::vector<std::filesystem::path> databaseDirectories() {
    return {std::filesystem::path("."), std::filesystem::path(KORVAST_INSTALLED_DATABASES),
            std::filesystem::path(KORVAST_SOURCE_DATABASES)};
}

std::optional<std::filesystem::path> findDatabaseFile(std::string_view name,
                                                      const std::vector<std::filesystem::path>& directories) {
    for (const auto& directory : directories)
        if (auto found = findIn(directory, name)) return found;
    return std::nullopt;
}

}  // namespace korvast
