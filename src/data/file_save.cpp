#include "data/file_save.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace korvast {

namespace {

namespace fs = std::filesystem;

// A name no other save in this directory uses at the same time.
fs::path temporaryName(const fs::path& directory, unsigned attempt) {
    static std::atomic<unsigned> saves{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    return directory / (".vrk-save-" + std::to_string(stamp) + "-" + std::to_string(saves++) + "-" +
                        std::to_string(attempt) + ".tmp");
}

}  // namespace

bool saveFileWhole(const std::string& fileName, const std::string& text, std::string& problem) {
    const fs::path target(fileName);
    const fs::path directory = target.parent_path();
    fs::path temporary;
    std::FILE* file = nullptr;
    for (unsigned attempt = 0; attempt < 100 && !file; ++attempt) {
        temporary = temporaryName(directory, attempt);
        file = std::fopen(temporary.c_str(), "wbx");  // x: never reuse an existing file
        if (!file && errno != EEXIST) break;
    }
    if (!file) {
        problem = std::string("cannot be written: ") + std::strerror(errno);
        return false;
    }
    const bool written =
        std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    const int writeError = errno;
    if (std::fclose(file) != 0 || !written) {
        problem = std::string("cannot be written: ") + std::strerror(written ? errno : writeError);
        std::remove(temporary.c_str());
        return false;
    }
    // A file that is replaced keeps its permissions.
    std::error_code statusError;
    const fs::file_status existing = fs::status(target, statusError);
    if (!statusError && fs::is_regular_file(existing)) {
        fs::permissions(temporary, existing.permissions(), statusError);
    }
    std::error_code renameError;
    fs::rename(temporary, target, renameError);
    if (renameError) {
        problem = "cannot be written: " + renameError.message();
        std::remove(temporary.c_str());
        return false;
    }
    return true;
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
