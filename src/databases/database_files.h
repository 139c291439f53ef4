// Where the three reference databases are looked for.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace korvast {

inline constexpr const char* materialDatabaseFile = "Maproper.dat";
inline constexpr const char* climateDatabaseFile = "EVAPRECI.DAT";
inline constexpr const char* desiccationDatabaseFile = "FDESICAT.DAT";

// In order: the current directory; the examples installed beside the program
// (share/korvast under the prefix its bin/ directory is in, wherever that was
// installed); those under the prefix it was built for; and, for a program still
// in its build tree, the source tree's copy. Each directory once.
std::vector<std::filesystem::path> databaseDirectories(const std::filesystem::path& executable);
// The same for the running program.
std::vector<std::filesystem::path> databaseDirectories();

// The file called `name`, in any letter case, in the first directory that has
// one; within a directory the exact spelling wins. None when no directory has it.
std::optional<std::filesystem::path> findDatabaseFile(std::string_view name,
                                                      const std::vector<std::filesystem::path>& directories);

}  // namespace korvast
