// What the three database forms share: the file looked up and read once on
// Load, a list of its records, Continue copying the chosen one and Cancel.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/project_data.h"
#include "data/reference_databases.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace korvast {

// Why a database could not be used, and the line where reading failed.
struct ReadFailure {
    int line = 0;
    std::string reason;
};

template <class Record>
std::optional<ReadFailure> failureOf(const DatabaseReading<Record>& reading) {
    if (reading.ok()) return std::nullopt;
    return ReadFailure{reading.failedLine, reading.problem};
}

// Pads or cuts a text on the right to exactly `width` cells of the screen,
// so that the columns of a list stay under their headings whatever the
// characters (a wide one takes two cells; bytes that are not UTF-8 show as
// code page 437).
std::string fitted(std::string_view text, int width);

struct DatabasePlace {
    std::string caption;
    int top, left, height, width;
};

class DatabaseForm : public ui::Form {
public:
    DatabaseForm(ProjectData& data, const DatabasePlace& place, const char* fileName, const char* returnTo,
                 std::vector<std::filesystem::path> directories);

    ui::ListBox& list() const { return *list_; }

protected:
    ui::Label& label(std::string name, int top, int left, int height, int width, std::string caption);
    void addList(int top, int left, int height, int width);
    void addButtons(int row, int continueLeft, int cancelLeft);

    // Takes the records from the file's text; the failure when it holds none.
    virtual std::optional<ReadFailure> readRecords(std::string_view text) = 0;
    virtual std::vector<std::string> entries() const = 0;
    // Copies record `index` into the project data.
    virtual void copy(int index) = 0;

    ProjectData& data;

private:
    void load();
    void continuePressed();
    // Returns to the calling form, nothing changed, and tells there what went wrong.
    void giveUp(const std::string& message);
    void leave();

    const char* fileName_;
    const char* returnTo_;
    std::vector<std::filesystem::path> directories_;
    ui::ListBox* list_ = nullptr;
};

}  // namespace korvast
