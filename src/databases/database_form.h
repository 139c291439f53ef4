// What the three database forms share: the file looked up and read on Load, a
// list of its records, Continue reading the file again and copying the chosen
// record as it stands then, and Cancel.
// Each database is one description; one form template serves them all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/project_data.h"
#include "data/reference_databases.h"
#include "ui/app.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace korvast {

// Pads or cuts a text on the right to exactly `width` cells of the screen,
// so that the columns of a list stay under their headings whatever the
// characters (a wide one takes two cells; bytes that are not UTF-8 show as
// code page 437).
std::string fitted(std::string_view text, int width);

struct DatabaseLabel {
    const char* name;
    ui::Rect place;
    const char* caption;
};

// A database form's screen: where it stands, which file it reads and which
// form it returns to. The list's headings are labels over its columns.
struct DatabaseLayout {
    const char* caption;
    ui::Rect place;
    const char* fileName;
    const char* returnTo;
    std::vector<DatabaseLabel> labels;
    ui::Rect list;
    int buttonRow, continueLeft, cancelLeft;
};

// Why a database could not be used, and the line where reading failed.
struct ReadFailure {
    int line = 0;
    std::string reason;
};

// The part of a database form that does not depend on its records.
class DatabaseForm : public ui::Form {
public:
    DatabaseForm(ProjectData& data, const DatabaseLayout& layout, std::vector<std::filesystem::path> directories);

    ui::ListBox& list() const { return *list_; }

protected:
    // Takes the records from the file's text; the failure when it holds none.
    virtual std::optional<ReadFailure> readRecords(std::string_view text) = 0;
    virtual std::size_t recordCount() const = 0;
    virtual std::vector<std::string> entries() const = 0;
    // Copies record `index` into the project data.
    virtual void copy(int index) = 0;

    ProjectData& data;

private:
    // Finds and reads the file into the records; the message when it cannot.
    std::optional<std::string> readFile();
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

// One reference database: its screen, its reader, its line in the list, what
// choosing a record changes and, where there is one, what F3 shows of the
// highlighted record.
template <class Record>
struct Database {
    DatabaseLayout layout;
    DatabaseReading<Record> (*read)(std::string_view text);
    std::string (*entry)(const Record& record);
    void (*copy)(ui::App& app, const Record& record, ProjectData& data);
    const char* previewHint = nullptr;
    void (*preview)(ui::App& app, const Record& record) = nullptr;
};

template <class Record>
class RecordDatabaseForm final : public DatabaseForm {
public:
    RecordDatabaseForm(ProjectData& data, const Database<Record>& database,
                       std::vector<std::filesystem::path> directories)
        : DatabaseForm(data, database.layout, std::move(directories)), database_(database) {
        if (database_.preview == nullptr) return;
        addKeys({{ui::key::f1 + 2,
                  [this](const ui::Event&) {
                      const int highlighted = list().listIndex();
                      if (highlighted >= 0 && highlighted < static_cast<int>(records_.size()))
                          database_.preview(app(), records_[static_cast<std::size_t>(highlighted)]);
                  },
                  database_.previewHint}});
    }

private:
    std::optional<ReadFailure> readRecords(std::string_view text) override {
        auto reading = database_.read(text);
        records_ = std::move(reading.records);
        if (reading.ok()) return std::nullopt;
        return ReadFailure{reading.failedLine, reading.problem};
    }

    std::size_t recordCount() const override { return records_.size(); }

    std::vector<std::string> entries() const override {
        std::vector<std::string> lines;
        for (const Record& record : records_) lines.push_back(database_.entry(record));
        return lines;
    }

    void copy(int index) override { database_.copy(app(), records_[static_cast<std::size_t>(index)], data); }

    const Database<Record>& database_;
    std::vector<Record> records_;
};

}  // namespace korvast
