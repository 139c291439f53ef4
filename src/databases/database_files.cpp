/*
 * Builds the ordered list of directories to search, then looks through them for a database file
 * without regard to letter case. Order decides: the first directory that holds a match wins, even
 * if a later one has the exact spelling. The file system calls take error codes, so a directory
 * that is absent or unreadable yields no file and the search moves on.
 */
#include "databases/database_files.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace korvast {

namespace {

// Folds A to Z only, whatever the locale; other bytes must match exactly.
char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowered(x) == lowered(y); });
}

std::optional<std::filesystem::path> findIn(const std::filesystem::path& directory, std::string_view name) {
    std::optional<std::filesystem::path> found;
    std::error_code error;
    const std::filesystem::directory_iterator end;
    // A directory that cannot be opened skips the loop; an error part way ends it with the best
    // match so far.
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

// Whether `path` lies within `directory`; both are taken as they resolve on disk.
bool isWithin(const std::filesystem::path& path, const std::filesystem::path& directory) {
    // Paths are compared by component, not by character, so /a/bc is not within /a/b. The
    // directory holds the path when all its components matched, or when the first that differs is
    // the empty one left by a trailing slash.
    std::error_code error;
    const auto resolvedPath = std::filesystem::weakly_canonical(path, error);
    if (error) return false;
    const auto resolvedDirectory = std::filesystem::weakly_canonical(directory, error);
    if (error) return false;
    const auto mismatch = std::mismatch(resolvedDirectory.begin(), resolvedDirectory.end(),
                                        resolvedPath.begin(), resolvedPath.end())
                              .first;
    return mismatch == resolvedDirectory.end() || mismatch->empty();
}

}  // namespace

std::vector<std::filesystem::path> databaseDirectories(const std::filesystem::path& executable) {
    std::vector<std::filesystem::path> directories{std::filesystem::path(".")};
    auto add = [&directories](std::filesystem::path directory) {
        // Normalized before the comparison, so that two spellings such as bin/../share and share
        // count as one directory.
        directory = directory.lexically_normal();
        if (std::find(directories.begin(), directories.end(), directory) == directories.end())
            directories.push_back(std::move(directory));
    };
    if (executable.is_absolute()) add(executable.parent_path() / KORVAST_DATABASES_FROM_BINDIR);
    add(KORVAST_INSTALLED_DATABASES);
    if (executable.is_absolute() && isWithin(executable, KORVAST_BUILD_TREE)) add(KORVAST_SOURCE_DATABASES);
    return directories;
}

std::vector<std::filesystem::path> databaseDirectories() {
    std::error_code error;
    // If the link cannot be read the path is empty, hence not absolute, and only the current and
    // the installed directory are searched.
    return databaseDirectories(std::filesystem::read_symlink("/proc/self/exe", error));
}

std::optional<std::filesystem::path> findDatabaseFile(std::string_view name,
                                                      const std::vector<std::filesystem::path>& directories) {
    for (const auto& directory : directories)
        if (auto found = findIn(directory, name)) return found;
    return std::nullopt;
}

}  // namespace korvast
