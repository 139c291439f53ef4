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

namespace {

std::string writeFailure(int error) { return std::string("cannot be written: ") + std::strerror(error); }

// Writes the whole text and closes the file; false with the reason when any step fails.
bool writeAndClose(std::FILE* file, const std::string& text, std::string& problem) {
    const bool written =
        std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    const int writeError = errno;
    if (std::fclose(file) != 0 || !written) {
        problem = writeFailure(written ? errno : writeError);
        return false;
    }
    return true;
}

}  // namespace

bool saveFileWhole(const std::string& fileName, const std::string& text, std::string& problem) {
    // A link is followed: the file it names is the one replaced, beside itself.
    std::error_code error;
    fs::path target = fs::weakly_canonical(fileName, error);
    if (error) target = fileName;
    const fs::file_status existing = fs::status(target, error);
    const bool exists = !error && fs::exists(existing);
    if (exists && fs::is_directory(existing)) {
        problem = "cannot be written: it is a directory";
        return false;
    }
    if (exists && !fs::is_regular_file(existing)) {
        // A device or a pipe (standard output, say) takes the text as it is.
        std::FILE* device = std::fopen(target.c_str(), "wb");
        if (!device) {
            problem = writeFailure(errno);
            return false;
        }
        return writeAndClose(device, text, problem);
    }
    if (exists) {
        // A file its user may not write stays as it is.
        std::FILE* probe = std::fopen(target.c_str(), "r+b");
        if (!probe) {
            problem = writeFailure(errno);
            return false;
        }
        std::fclose(probe);
    }

    fs::path temporary;
    std::FILE* file = nullptr;
    for (unsigned attempt = 0; attempt < 100 && !file; ++attempt) {
        temporary = temporaryName(target.parent_path(), attempt);
        file = std::fopen(temporary.c_str(), "wbx");  // x: never reuse an existing file
        if (!file && errno != EEXIST) break;
    }
    if (!file) {
        problem = writeFailure(errno);
        return false;
    }
    if (!writeAndClose(file, text, problem)) {
        std::remove(temporary.c_str());
        return false;
    }
    // A file that is replaced keeps its permissions.
    if (exists) fs::permissions(temporary, existing.permissions(), error);
    fs::rename(temporary, target, error);
    if (error) {
        problem = "cannot be written: " + error.message();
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
