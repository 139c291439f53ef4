// Copies of unsaved work, kept in the user's state directory so that a
// hang-up, a termination or a crash loses at most the form that was open.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/fault_copy.h"
#include "data/file_identity.h"
#include "data/project_data.h"

namespace korvast {

namespace ui {
class App;
}

// The running program a recovery copy or a lock belongs to.
struct ProgramOwner {
    long pid = 0;
    std::string host;
    std::string started;  // when the process started, so that a reused process id is not taken for it

    bool operator==(const ProgramOwner&) const = default;
    static ProgramOwner self();
    // Whether it still runs; a program on another machine is taken to run.
    bool running() const;
    // "pid host started", and back.
    std::string text() const;
    static std::optional<ProgramOwner> fromText(const std::string& text);
};

// The lock a program leaves beside its copies on the file it edits.
struct EditingLock {
    ProgramOwner holder;
    std::time_t since = 0;
};

// One recovery copy: the work's text and where that work belonged.
struct RecoveryCopy {
    std::filesystem::path text;  // the data or restart data file text
    std::string fileName;        // as typed in the file dialog; empty while untitled
    std::string filePath;        // the file's full canonical name, opened from or saved to; empty for none
    std::optional<FileIdentity> fileIdentity;
    std::filesystem::file_time_type written;
    std::optional<ProgramOwner> owner;  // the program that wrote it
};

class Recovery {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Keeps copies of data's unsaved work in directory (made when first
    // needed); an empty directory keeps none.
    Recovery(ProjectData& data, std::filesystem::path directory,
             Clock clock = std::chrono::steady_clock::now);
    // Runs after each of app's events (telling the user once when a copy
    // cannot be written), on destruction acts on how the program ended (see
    // programEnded), and has a fault (SIGSEGV, SIGABRT, ...) write the copy
    // not yet written, made ready after each store.
    Recovery(ui::App& app, ProjectData& data);
    ~Recovery();
    Recovery(const Recovery&) = delete;
    Recovery& operator=(const Recovery&) = delete;

    // $XDG_STATE_HOME/korvast when that is an absolute path, else
    // ~/.local/state/korvast; empty when no home directory is known.
    static std::filesystem::path standardDirectory();

    // Writes the copy once a form has stored since the last one, at most once
    // a second; removes it once the work is saved, or thrown away (the data
    // reset when the start form is shown again).
    void afterEvent();
    // How long until a copy held back by the once-a-second rule is due (the
    // program then wakes to write it, keys or none); nullopt when none waits.
    std::optional<std::chrono::milliseconds> dueIn() const;
    // A termination (a hang-up, SIGTERM, a fatal error) writes what is not
    // yet written; an end the user chose (a confirmed quit, a save and exit)
    // removes the copy.
    void programEnded(bool chosenByTheUser);

    // The copies kept that no other running program writes, newest first.
    std::vector<RecoveryCopy> copies() const;

    // Leaves a lock on the file the data belong to (unless another running
    // program holds it), and takes back the one left on a file before.
    void followCurrentFile();
    // The lock of another running program on the file; nullopt when none
    // holds it (a lock whose program has gone is stale and counts for none).
    std::optional<EditingLock> otherEditor(const std::string& fileName) const;
    // Makes the copy the current data, unsaved, under its file name; false
    // with the reason when it cannot be read (it then stays).
    bool restore(const RecoveryCopy& copy, std::string& problem);
    void discard(const RecoveryCopy& copy);
    // Replaces another program's lock on the file with this one's (the user
    // knows that program has ended); false when it cannot be written.
    bool takeOverLock(const std::string& fileName) const;
    // Tells, once each, why copies or the lock cannot be kept (when made with an app).
    void tellProblems();

    // Whether the copies were offered in this run of the program yet; the
    // start form offers them only once.
    bool offerPending() const { return !offered_; }
    void markOffered() { offered_ = true; }

    // Why the last copy could not be written; empty when it was.
    const std::string& problem() const { return problem_; }

private:
    // Whether the copy written holds the data as they are, under their name.
    bool copyIsCurrent() const;
    // Makes the copy of the data as they are ready to write (and arms it for a fault).
    void prepare();
    void write();
    void removeWritten();
    void forgetPrepared();

    // A copy made ready: its file, where file text and text.
    struct Prepared {
        std::uint64_t editCount = 0;
        std::filesystem::path text;
        std::string where;
        std::string body;
    };

    ProjectData& data_;
    std::filesystem::path directory_;
    Clock clock_;
    ui::App* app_ = nullptr;
    std::filesystem::path written_;  // the copy of the current work, empty for none
    std::uint64_t writtenEditCount_ = 0;
    std::uint64_t lastSeenEditCount_ = 0;
    std::optional<std::chrono::steady_clock::time_point> lastWrite_;
    std::optional<Prepared> prepared_;
    std::unique_ptr<FaultCopy> faultCopy_;
    std::string lockedPlace_;         // the file the lock is wanted on, canonical; empty for none
    std::filesystem::path lockHeld_;  // the lock this program left, empty for none
    void releaseLock();
    bool lockFailed_ = false;  // the lock on lockedPlace_ could not be made
    std::string lockProblem_;  // why, the first time
    bool lockProblemShown_ = false;
    bool offered_ = false;
    bool problemShown_ = false;
    std::string problem_;
};

// Why the state directory whose status is given may not be used by the
// user `self` (it is another user's, or group or others may write in it),
// with how to mend it; empty when it may.
std::string unsafeStateDirectory(const std::filesystem::path& directory, const struct stat& status,
                                 uid_t self);

// Asks about each recovery copy, newest first, once per run of the program.
// Yes restores it and shows the menu of its kind of work (true: the caller
// has been left); No deletes it. A copy that holds just what its file holds
// has nothing to restore, and is deleted unasked.
bool offerRecovery(ui::App& app, Recovery& recovery);
// The same for the copies of one file alone (the file named on the command
// line); true when one was restored. The other copies are offered later.
bool offerRecoveryOf(ui::App& app, Recovery& recovery, const std::string& fileName);

// When another running KORVAST edits the file, says so (and since when) and
// asks whether to open it anyway, No being the default; true to open it.
bool mayOpenInUse(ui::App& app, const Recovery* recovery, const std::string& fileName,
                  const std::string& shownName);

}  // namespace korvast
