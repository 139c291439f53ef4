// Runs a test in a locale whose decimal point is a comma, as on many European
// machines. When the system has none, one is made once with localedef in the
// build tree (KORVAST_TEST_LOCALES) and found through LOCPATH.
#pragma once

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace korvast::testing {

class DecimalCommaLocale {
public:
    DecimalCommaLocale() {
        if (const char* path = std::getenv("LOCPATH")) formerLocalePath_ = path;
        active_ = enter();
    }
    ~DecimalCommaLocale() {
        std::setlocale(LC_ALL, "C");
        if (formerLocalePath_.empty())
            unsetenv("LOCPATH");
        else
            setenv("LOCPATH", formerLocalePath_.c_str(), 1);
    }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    // The process now writes and reads numbers with a decimal comma.
    bool active() const { return active_; }

private:
    static bool usesComma(const char* name) {
        return std::setlocale(LC_ALL, name) != nullptr &&
               std::strcmp(std::localeconv()->decimal_point, ",") == 0;
    }

    static bool enter() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
            if (usesComma(name)) return true;
        namespace fs = std::filesystem;
        const fs::path directory = KORVAST_TEST_LOCALES;
        const fs::path made = directory / "de_DE.UTF-8";
        std::error_code ignored;
        if (!fs::exists(made / "LC_NUMERIC")) {
            // Made aside and renamed into place, so tests running at once never see half a locale.
            const fs::path aside = directory / (".making-" + std::to_string(getpid()));
            fs::create_directories(aside, ignored);
            const std::string command =
                "localedef -i de_DE -f UTF-8 '" + (aside / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
            if (std::system(command.c_str()) == 0) fs::rename(aside / "de_DE.UTF-8", made, ignored);
            fs::remove_all(aside, ignored);
        }
        setenv("LOCPATH", directory.c_str(), 1);
        return usesComma("de_DE.UTF-8");
    }

    bool active_ = false;
    std::string formerLocalePath_;
};

}  // namespace korvast::testing
