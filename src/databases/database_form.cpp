/*
 * Takes a database form from loading to its return to the calling form. On load the file is found
 * and read, the derived class turns its text into records, and their entries fill the list.
 * Continue reads the file once more and uses the position chosen in the list as an index into the
 * new records, so the list and the records must keep the same order. Each failure reaches the user
 * as a message through giveUp, and the project data change only after a reading that succeeded.
 */
#include "databases/database_form.h"

#include <algorithm>

#include "data/consistency_check.h"
#include "data/value_reader.h"
#include "databases/database_files.h"
#include "flow/entry_form.h"
#include "flow/navigation.h"
#include "text/text.h"

namespace korvast {

namespace {

// A path as the user would type it: the current directory's files by name alone.
std::string shown(const std::filesystem::path& path) { return path.lexically_normal().string(); }

std::string notFoundMessage(const char* fileName, const std::vector<std::filesystem::path>& directories) {
    std::string message = std::string("The Database File ") + fileName + " was not Found\rin ";
    for (std::size_t i = 0; i < directories.size(); ++i) {
        // Three directories ".", "/a" and "/b" read "the Current Directory, /a nor in /b": the
        // last one alone takes " nor in ".
        if (i > 0) message += i + 1 == directories.size() ? " nor in " : ", ";
        message += shown(directories[i]) == "." ? "the Current Directory" : shown(directories[i]);
    }
    return message + ".";
}

// The file reader's reasons read "cannot be opened: ..." or "larger than
// ..."; after the file's name each must make a sentence.
std::string asPredicate(const std::string& reason) {
    return reason.starts_with("cannot") ? reason : "is " + reason;
}

}  // namespace

std::string fitted(std::string_view text, int width) {
    std::u32string shown = fromUtf8(text);
    shown.resize(fitting(shown, width));
    // A wide character that would cross the edge is cut whole and a blank takes its place: at
    // width 5, two wide characters fill four cells and one blank follows. The lower bound of 0
    // keeps a negative difference from turning into a huge count in the cast.
    shown.append(static_cast<std::size_t>(std::max(0, width - displayWidth(shown))), U' ');
    return toUtf8(shown);
}

DatabaseForm::DatabaseForm(ProjectData& projectData, const DatabaseLayout& layout,
                           std::vector<std::filesystem::path> directories)
    : Form(layout.caption, layout.place.top, layout.place.left, layout.place.height, layout.place.width),
      data(projectData),
      fileName_(layout.fileName),
      returnTo_(layout.returnTo),
      directories_(std::move(directories)) {
    for (const DatabaseLabel& label : layout.labels)
        add<ui::Label>(label.name, label.place.top, label.place.left, label.place.height, label.place.width)
            .setCaption(label.caption);
    list_ = &add<ui::ListBox>("List1", layout.list.top, layout.list.left, layout.list.height, layout.list.width);
    auto& continueButton = add<ui::CommandButton>("Command1", layout.buttonRow, layout.continueLeft, 3, 12);
    continueButton.setCaption("&Continue");
    continueButton.onClick([this] { continuePressed(); });
    auto& cancelButton = add<ui::CommandButton>("Command2", layout.buttonRow, layout.cancelLeft, 3, 12);
    cancelButton.setCaption("Cance&L");
    cancelButton.onClick([this] { leave(); });
    setDefaultButton(&continueButton);
    setCancelButton(&cancelButton);
    // Reading waits for the load event because readRecords and entries are pure virtual here and
    // cannot be reached while this constructor runs.
    onLoad([this] { load(); });
}

std::optional<std::string> DatabaseForm::readFile() {
    const auto path = findDatabaseFile(fileName_, directories_);
    if (!path) return notFoundMessage(fileName_, directories_);
    std::string text;
    FileStatus status = fileOk;
    FileReport report;
    if (!loadFileText(path->string(), text, status, &report))
        return "The Database File " + shown(*path) + "\r" + asPredicate(report.problem) + ".";
    // An empty result means success. The records may already have been replaced when a failure
    // comes back, so a caller must not copy from them after one.
    if (auto failure = readRecords(text))
        return "The Database File " + shown(*path) + "\rcould not be Read at Line " +
               std::to_string(failure->line) + ": " + failure->reason + ".";
    return std::nullopt;
}

void DatabaseForm::load() {
    if (auto problem = readFile()) return giveUp(*problem);
    for (std::string& entry : entries()) list_->addItem(std::move(entry));
    list_->setListIndex(0);
}

void DatabaseForm::giveUp(const std::string& message) {
    // Back first, so that the box stands over the form that called.
    ui::App& shownOn = app();
    leave();
    shownOn.messageBox(message, ui::MessageButtons::ok, errorTitle);
}

void DatabaseForm::continuePressed() {
    const int chosen = list_->listIndex();
    // With nothing chosen nothing is copied: the stored values stay.
    if (chosen < 0 || chosen >= list_->listCount()) return leave();
    // The file may have changed since the list was made: the record is copied
    // as it stands now, or nothing is.
    constexpr const char* nothingCopied = "\rNothing was Copied.";
    if (auto problem = readFile()) return giveUp(*problem + nothingCopied);
    // The new reading may hold fewer records than the list shows: with index 9 chosen and 8
    // records now read, the message names entry 10 and nothing is copied.
    if (static_cast<std::size_t>(chosen) >= recordCount()) {
        return giveUp(std::string("The Database File ") + fileName_ +
                      "\rno longer holds the Chosen Record (entry " + std::to_string(chosen + 1) +
                      " of the list): it holds " + std::to_string(recordCount()) + "." + nothingCopied);
    }
    copy(chosen);
    // Counted only once the copy is done, so Cancel and the failures above leave the count as it
    // was.
    ++data.editCount;
    leave();
}

void DatabaseForm::leave() { goTo(app(), name().c_str(), returnTo_); }

}  // namespace korvast
