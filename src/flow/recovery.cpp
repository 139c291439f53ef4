/*
 * Keeps unsaved work on disk while the user edits, offers it back later, and marks the file being
 * edited with a lock that other running programs can read. After an event, Recovery first brings
 * the lock in line with the current file, then compares edit counts and, with a second between
 * writes, stores a copy: the text itself plus a where file naming the work it belongs to. The
 * offering functions list the copies, ask the user, and restore or discard them. Copies and locks
 * share one directory, which must belong to the user; an empty directory_ switches all of this
 * off.
 */
#include "flow/recovery.h"

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "data/file_formats.h"
#include "data/private_file.h"
#include "data/value_reader.h"
#include "flow/entry_form.h"
#include "flow/open_file.h"
#include "text/text.h"
#include "ui/app.h"

namespace korvast {

namespace fs = std::filesystem;

namespace {

// The result becomes part of file names that other runs and other programs must arrive at too, so
// it has to depend on the bytes alone; std::hash gives no such promise between runs. The
// multiplication wraps modulo 2^64, which is well defined for an unsigned type.
std::uint64_t hashOf(const std::string& text) {
    std::uint64_t hash = 14695981039346656037u;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211u;
    return hash;
}

// When the process started, in clock ticks after the boot; empty when not
// known. A process that has ended but not been waited for has ended.
std::string startOf(long pid, bool& ended) {
    ended = false;
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(in, stat);
    const std::size_t end = stat.rfind(')');  // the name before it may hold anything
    if (end == std::string::npos) return {};
    std::istringstream fields(stat.substr(end + 1));
    std::string field;
    // The first word after the ')' is field 3 of the stat line, the state letter, and field 22 is
    // the start time. A line with fewer fields falls out of the loop and gives an empty start,
    // which callers treat as not known.
    for (int i = 3; i <= 22 && fields >> field; ++i) {
        if (i == 3) ended = field == "Z" || field == "X";
        if (i == 22) return field;
    }
    return {};
}

std::string startOf(long pid) {
    bool ended = false;
    return startOf(pid, ended);
}

std::string thisHost() {
    // Zero-filled and one byte longer than the length passed on, so the name is terminated even if
    // it was cut short.
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    // The host must stay one word, because ProgramOwner::text puts it between spaces and fromText
    // splits on them. The same replacement is applied in each program, so two on one machine still
    // compare equal.
    std::string safe;
    for (unsigned char c : std::string(host))
        safe += std::isalnum(c) || c == '.' || c == '-' || c == '_' ? static_cast<char>(c) : '_';
    return safe.empty() ? "localhost" : safe;
}

}  // namespace

ProgramOwner ProgramOwner::self() {
    const long pid = static_cast<long>(::getpid());
    return {pid, thisHost(), startOf(pid)};
}

// Decides whether a lock or copy still has a living owner. Where the answer cannot be known it
// says yes, so that another program's work is not taken for abandoned.
bool ProgramOwner::running() const {
    const ProgramOwner me = self();
    // Another machine's processes cannot be asked after: taken to run.
    if (host != me.host) return true;
    // The same number on the same host is this very process only if the start times agree;
    // otherwise it belonged to an earlier process that has gone.
    if (pid == me.pid) return started == me.started;
    // Signal 0 sends nothing and just asks whether the process exists. A failure other than ESRCH,
    // such as EPERM for another user's process, still means that it exists. Numbers of zero or
    // below are sorted out first, because kill would take them for process groups.
    if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)) return false;
    bool ended = false;
    const std::string now = startOf(pid, ended);
    if (ended) return false;
    return now.empty() || started.empty() ||
           now == started;  // another process under a reused number is not it
}

std::string ProgramOwner::text() const {
    // Three words, for example "4242 myhost 98765". An unknown start is written as "-", because
    // fromText needs a third word and would otherwise reject the line.
    return std::to_string(pid) + " " + host + " " + (started.empty() ? "-" : started);
}

std::optional<ProgramOwner> ProgramOwner::fromText(const std::string& text) {
    std::istringstream in(text);
    ProgramOwner owner;
    if (!(in >> owner.pid >> owner.host >> owner.started)) return std::nullopt;
    if (owner.started == "-") owner.started.clear();
    return owner;
}

namespace {

const char* const textExtension = ".vrk";
const char* const whereExtension = ".where";

// A file name that stays inside the directory whatever was typed: the name's
// last part in safe characters, never hidden, and a hash of where the work
// belongs so that files of one name in two directories keep two.
std::string safeNameFor(const std::string& name, const std::string& place) {
    std::string safe;
    for (unsigned char c : fs::path(name).filename().string())
        safe += std::isalnum(c) || c == '.' || c == '-' || c == '_' ? static_cast<char>(c) : '_';
    // A name made up of dots alone is erased completely, since find_first_not_of then returns
    // npos, and becomes UNTITLED below. ".profile" becomes "profile".
    safe.erase(0, safe.find_first_not_of('.'));
    // Leaves room for the hash, process number and extension within the usual 255-byte limit on a
    // file name.
    if (safe.size() > 64) safe.resize(64);
    if (safe.empty()) safe = "UNTITLED";
    // Sixteen hexadecimal digits and the terminating zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hashOf(place)));
    return safe + "-" + hex;
}

// Gives one spelling to a file however it was named, with links followed and relative parts
// resolved; the file itself need not exist yet. Locks and copies are matched by this string, so
// both sides of a comparison must come from here. On an error the name is used as it was given.
std::string canonicalPlace(const std::string& fileName) {
    std::error_code error;
    const fs::path place = fs::weakly_canonical(fs::absolute(fileName, error), error);
    return error ? fileName : place.string();
}

// The file the data belong to, whatever directory the program runs in; empty for none.
std::string placeOf(const ProjectData& data) {
    return data.currentFilePath.empty() ? std::string() : canonicalPlace(data.currentFilePath);
}

std::string copyNameFor(const ProjectData& data) {
    // Each program's copy of its own: two programs on one file never share one.
    return safeNameFor(data.currentFileName, placeOf(data) + '\n' + data.currentFileName) + "-" +
           std::to_string(::getpid()) + textExtension;
}

// The lock beside the copies that a program leaves on the file it edits.
fs::path lockPathFor(const fs::path& directory, const std::string& place) {
    // No process number here, unlike in copyNameFor: programs editing one file must arrive at the
    // same lock name to find each other.
    return directory / (safeNameFor(place, place) + ".lock");
}

// Reads "field value" lines and skips fields it does not know. Without a valid owner line there is
// no lock to speak of and the result is empty, which takeLock treats like a stale one. The limit
// of 8 lines bounds the work on a damaged file.
std::optional<EditingLock> readLock(const fs::path& path) {
    const std::optional<std::string> text = readPrivateFile(path.string());
    if (!text) return std::nullopt;
    std::istringstream in(*text);
    std::string line;
    EditingLock lock;
    bool haveOwner = false;
    for (int lines = 0; lines < 8 && std::getline(in, line); ++lines) {
        const std::size_t space = line.find(' ');
        const std::string field = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (field == "owner") {
            if (auto owner = ProgramOwner::fromText(value)) {
                lock.holder = *owner;
                haveOwner = true;
            }
        }
        if (field == "since") lock.since = static_cast<std::time_t>(std::strtoll(value.c_str(), nullptr, 10));
    }
    if (!haveOwner) return std::nullopt;
    return lock;
}

std::string lockText(const EditingLock& lock) {
    return "owner " + lock.holder.text() + "\nsince " + std::to_string(static_cast<long long>(lock.since)) +
           "\n";
}

// heldByAnother is worth trying again later, once the holder has ended; cannotBeMade is an error
// to tell the user about.
enum class LockTaken { taken, heldByAnother, cannotBeMade };

// Leaves the lock unless another running program holds it; a lock whose
// program has gone is taken over. Why it cannot be made goes to problem.
LockTaken takeLock(const fs::path& path, std::string& problem) {
    const std::string text = lockText({ProgramOwner::self(), std::time(nullptr)});
    // The first round may find a stale lock and remove it; the second then creates the new one.
    // Two rounds are the limit, so a name that keeps coming back ends in the message below instead
    // of a loop.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (createPrivateFile(path.string(), text, problem)) return LockTaken::taken;
        // This relies on errno as createPrivateFile left it, so nothing that may change errno can
        // go between that call and this test.
        if (errno != EEXIST) {
            problem = escapeUnprintable(problem);
            return LockTaken::cannotBeMade;
        }
        const std::optional<EditingLock> held = readLock(path);
        if (held && held->holder.running())
            return held->holder == ProgramOwner::self() ? LockTaken::taken : LockTaken::heldByAnother;
        // Stale, damaged beyond reading, or a link: only the name goes.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) break;
    }
    std::error_code error;
    problem =
        (fs::is_directory(fs::symlink_status(path, error)) ? "a directory is in the place of its lock\r"
                                                           : "something is in the place of its lock\r") +
        escapeUnprintable(path.string());
    return LockTaken::cannotBeMade;
}

fs::path wherePathOf(const fs::path& text) {
    // Replaces the final ".vrk", so a copy and its where file differ in nothing but the extension.
    fs::path where = text;
    return where.replace_extension(whereExtension);
}

// The where file holds one field a line, and a file name may contain line breaks. Those are
// written as a backslash and a letter, and the backslash itself is doubled so that unescaped can
// tell the two apart.
std::string escaped(const std::string& value) {
    std::string out;
    for (char c : value) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::string unescaped(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[++i];
        // Any other character after a backslash stands for itself, which is how a doubled
        // backslash becomes one again. A single backslash at the very end is kept by the test
        // above.
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

std::string whereText(const ProjectData& data) {
    // readWhere reads these fields back by name. Without a known identity the value is left empty
    // but the line stays.
    return "name " + escaped(data.currentFileName) + "\npath " + escaped(placeOf(data)) + "\nidentity " +
           (data.currentFileIdentity ? data.currentFileIdentity->text() : "") + "\nowner " +
           ProgramOwner::self().text() + "\n";
}

// The where file beside a copy; a missing or damaged one leaves the copy untitled.
void readWhere(RecoveryCopy& copy) {
    std::istringstream in(readPrivateFile(wherePathOf(copy.text).string()).value_or(""));
    std::string line;
    for (int lines = 0; lines < 16 && std::getline(in, line); ++lines) {
        // The split is at the first space alone, so a file name with spaces in it comes back
        // whole.
        const std::size_t space = line.find(' ');
        const std::string field = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (field == "name") copy.fileName = unescaped(value);
        if (field == "path") copy.filePath = unescaped(value);
        if (field == "identity") copy.fileIdentity = FileIdentity::fromText(value);
        if (field == "owner") copy.owner = ProgramOwner::fromText(value);
    }
}

// The text goes first: copies() looks for text files, so a where file left behind by an
// interruption is not offered as work. Errors are ignored because either file may already be gone.
void removeCopyFiles(const fs::path& text) {
    std::error_code ignored;
    fs::remove(text, ignored);
    fs::remove(wherePathOf(text), ignored);
}

// Why directory, which exists, may not be used; empty when it may.
std::string unsafeExisting(const fs::path& directory) {
    // A missing path is no objection here, since makeDirectory can still create it.
    struct stat status {};
    if (::stat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return {};
    return unsafeStateDirectory(directory, status, ::geteuid());
}

// Makes directory for the user alone, or finds it so.
bool makeDirectory(const fs::path& directory, std::string& problem) {
    std::error_code error;
    if (!fs::is_directory(directory, error)) {
        // Parents are created with ordinary permissions; just the last directory is limited to the
        // user, from the moment it exists.
        fs::create_directories(directory.parent_path(), error);
        if (::mkdir(directory.c_str(), 0700) == 0) {
            ::chmod(directory.c_str(), 0700);  // whatever the umask
        } else if (errno != EEXIST) {
            // EEXIST gets past this test because another program may have made the directory in
            // between; the check below then judges it like one found at the start.
            problem = escapeUnprintable(directory.string()) + " cannot be made: " + std::strerror(errno);
            return false;
        }
    }
    problem = unsafeExisting(directory);
    return problem.empty();
}

std::string localTime(std::time_t seconds) {
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace

// Returns the objection as text for the user, including the command that removes it, or an empty
// string. Ownership is tested first, because chmod alone would not help in another user's
// directory. Reading by others is no objection: mode 0755 passes, 0775 does not.
std::string unsafeStateDirectory(const fs::path& directory, const struct stat& status, uid_t self) {
    const std::string shown = escapeUnprintable(directory.string());
    if (status.st_uid != self) {
        const passwd* user = ::getpwuid(self);
        // An account without a password entry is named by its number, which chown accepts as well.
        const std::string name = user != nullptr && user->pw_name != nullptr
                                     ? escapeUnprintable(user->pw_name)
                                     : std::to_string(self);
        return shown + "\ris not used: it belongs to another user.\rTo use it, make it yours alone:\rchown " +
               name + " " + shown + "; chmod 700 " + shown;
    }
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) == 0) return {};
    return shown +
           "\ris not used: group or others may write in it.\rTo use it, make it yours alone:\rchmod 700 " +
           shown;
}

Recovery::Recovery(ProjectData& data, fs::path directory, Clock clock)
    : data_(data), directory_(std::move(directory)), clock_(std::move(clock)) {
    // Copies and locks there could be anyone's: none is read or written.
    if (!directory_.empty()) problem_ = unsafeExisting(directory_);
    // The emptied directory turns off copying and locking, while problem_ stays for tellProblems
    // to show.
    if (!problem_.empty()) directory_.clear();
}

// The constructor for the running program: it finds the directory itself and hooks into the event
// loop. The callback holds this object's address, so the object must stay where it is until the
// destructor takes the callback out.
Recovery::Recovery(ui::App& app, ProjectData& data) : Recovery(data, standardDirectory()) {
    app_ = &app;
    if (!directory_.empty()) faultCopy_ = std::make_unique<FaultCopy>();
    app.setAfterEvent([this] {
        afterEvent();
        // A write held back by the one-second limit needs a wake-up, or it would wait for the
        // user's next key.
        if (const auto due = dueIn()) app_->backend().wakeAfter(static_cast<int>(due->count()));
        tellProblems();
    });
}

void Recovery::tellProblems() {
    if (app_ == nullptr) return;
    if (!problem_.empty() && !problemShown_) {
        // Set before the box opens, so that a call arriving while it is shown does not open a
        // second one. The same goes for the lock's message below; each is told once.
        problemShown_ = true;
        app_->messageBox("Unsaved work cannot be kept for recovery:\r" + problem_, ui::MessageButtons::ok,
                         errorTitle);
    }
    if (!lockProblem_.empty() && !lockProblemShown_) {
        lockProblemShown_ = true;
        // Those programs will not be told that the file is edited here.
        app_->messageBox(escapeUnprintable(lockedPlace_) +
                             "\rcannot be locked against other KORVAST programs:\r" + lockProblem_,
                         ui::MessageButtons::ok, errorTitle);
    }
}

Recovery::~Recovery() {
    releaseLock();
    if (app_ == nullptr) return;
    // The callback must go before the object does, as it uses its members.
    app_->setAfterEvent({});
    try {
        // A quit without a termination signal counts as the user's own choice and deletes the
        // copy; any other ending keeps it. Exceptions are caught because one leaving a destructor
        // would end the program on the spot.
        programEnded(app_->quitRequested() && app_->terminationSignal() == 0);
    } catch (...) {
        // Ending anyway: the copy written last stays.
    }
}

fs::path Recovery::standardDirectory() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is passed over, as it would mean a different directory for each
    // place the program is started from.
    if (state != nullptr && state[0] == '/') return fs::path(state) / "korvast";
    const char* home = std::getenv("HOME");
    std::string homeDirectory = home != nullptr ? home : "";
    if (homeDirectory.empty()) {
        if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
            homeDirectory = user->pw_dir;
    }
    // An empty path leaves recovery switched off.
    if (homeDirectory.empty()) return {};
    return fs::path(homeDirectory) / ".local" / "state" / "korvast";
}

void Recovery::afterEvent() {
    if (directory_.empty()) return;
    // Comes before the test for unsaved changes, since a file is locked as soon as it is open,
    // edited or not.
    followCurrentFile();
    // The data reset (the start form shown again) threw the work away on
    // purpose: its copy goes below, as after a save.
    lastSeenEditCount_ = data_.editCount;
    if (!data_.hasUnsavedChanges()) {
        removeWritten();
        forgetPrepared();
        return;
    }
    if (copyIsCurrent()) return;
    // Done even when the write below is put off, so that faultCopy_ has the newest text in the
    // meantime.
    prepare();
    const auto now = clock_();
    if (lastWrite_ && now - *lastWrite_ < std::chrono::seconds(1)) return;
    // Noted before the attempt, so a write that fails is also tried again no sooner than a second
    // later.
    lastWrite_ = now;
    write();
}

// How long until afterEvent may write the pending copy, or nothing when no write is being held
// back. Before the first write there is no limit to wait for, so that case returns nothing too.
std::optional<std::chrono::milliseconds> Recovery::dueIn() const {
    if (directory_.empty() || !data_.hasUnsavedChanges() || copyIsCurrent() || !lastWrite_)
        return std::nullopt;
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(clock_() - *lastWrite_);
    // After 300 ms the answer is 700, after 1500 ms it is 0. The time waited is rounded down, so
    // the wake-up does not come short of the full second.
    return std::max(std::chrono::milliseconds(0), std::chrono::milliseconds(1000) - waited);
}

// The last step for the work at the end of the program. If the user chose to leave, the copy is
// removed even with changes unsaved; otherwise the latest state is written without regard to the
// one-second limit.
void Recovery::programEnded(bool chosenByTheUser) {
    if (directory_.empty()) return;
    releaseLock();
    if (chosenByTheUser) {
        removeWritten();
        return;
    }
    if (!data_.hasUnsavedChanges() || copyIsCurrent()) return;
    prepare();
    write();
}

bool Recovery::copyIsCurrent() const {
    // The path is compared as well as the count, because it changes with the current file and its
    // name. A restored copy still lies under the name its former program gave it, so it normally
    // counts as outdated until written again under this one's.
    return data_.editCount == writtenEditCount_ && written_ == directory_ / copyNameFor(data_);
}

// Puts together both texts of the copy and hands them to faultCopy_ if there is one. Building the
// text again is skipped while the edit count, path and where text are all unchanged.
void Recovery::prepare() {
    const fs::path text = directory_ / copyNameFor(data_);
    std::string where = whereText(data_);
    if (prepared_ && prepared_->editCount == data_.editCount && prepared_->text == text &&
        prepared_->where == where)
        return;
    prepared_ = Prepared{data_.editCount, text, std::move(where), unsavedText(kindOfWork(data_), data_)};
    // The where file first: a copy is never left with another work's name.
    if (faultCopy_ && makeDirectory(directory_, problem_))
        faultCopy_->arm({{wherePathOf(text).string(), prepared_->where}, {text.string(), prepared_->body}});
}

void Recovery::forgetPrepared() {
    prepared_.reset();
    if (faultCopy_) faultCopy_->disarm();
}

// Needs a prepared copy, so prepare() must come first. A failure leaves prepared_ and the previous
// copy as they were and notes the reason in problem_.
void Recovery::write() {
    // A reference into prepared_, which is why forgetPrepared() has to stay the last step.
    const Prepared& copy = *prepared_;
    if (!makeDirectory(directory_, problem_)) return;
    std::string reason;
    if (!replacePrivateFile(wherePathOf(copy.text).string(), copy.where, reason) ||
        !replacePrivateFile(copy.text.string(), copy.body, reason)) {
        problem_ = escapeUnprintable(reason);
        return;
    }
    problem_.clear();
    // The old copy is removed after the new one is complete, so an interruption here leaves two
    // copies and not none.
    if (!written_.empty() && written_ != copy.text) removeCopyFiles(written_);
    written_ = copy.text;
    writtenEditCount_ = copy.editCount;
    forgetPrepared();
}

void Recovery::removeWritten() {
    if (written_.empty()) return;
    removeCopyFiles(written_);
    written_.clear();
    writtenEditCount_ = 0;
}

// Keeps the lock in step with the file being edited: gives up the old one when the file changes
// and takes the new one.
void Recovery::followCurrentFile() {
    if (directory_.empty()) return;
    const std::string place = placeOf(data_);
    // Nothing is left to do for an unchanged place if its lock is held, the work has no file, or
    // the lock could not be made. When another program holds it, this test lets the call through
    // and the lock is tried again after the next event.
    if (place == lockedPlace_ && (!lockHeld_.empty() || place.empty() || lockFailed_)) return;
    if (place != lockedPlace_) {
        releaseLock();
        lockFailed_ = false;
    }
    lockedPlace_ = place;
    if (place.empty()) return;
    std::string problem;
    if (!makeDirectory(directory_, problem)) return;  // told with the copy's problem
    const fs::path lock = lockPathFor(directory_, place);
    // Opened while another program held it: taken once that program is gone.
    switch (takeLock(lock, problem)) {
        case LockTaken::taken: lockHeld_ = lock; break;
        case LockTaken::heldByAnother: break;
        case LockTaken::cannotBeMade:
            lockFailed_ = true;
            // The first problem is the one kept, since tellProblems shows a lock problem just
            // once.
            if (lockProblem_.empty()) lockProblem_ = problem;
            break;
    }
}

// Overwrites the lock without looking at its holder, so the user must have agreed beforehand, as
// in mayOpenInUse. followCurrentFile later finds this program named in it and counts it as taken.
bool Recovery::takeOverLock(const std::string& fileName) const {
    if (directory_.empty()) return false;
    std::string ignored;
    return replacePrivateFile(lockPathFor(directory_, canonicalPlace(fileName)).string(),
                              lockText({ProgramOwner::self(), std::time(nullptr)}), ignored);
}

void Recovery::releaseLock() {
    if (lockHeld_.empty()) return;
    // Read again before removal, because another program may have taken the lock over meanwhile;
    // that one's lock must stay.
    const std::optional<EditingLock> held = readLock(lockHeld_);
    if (held && held->holder == ProgramOwner::self()) ::unlink(lockHeld_.c_str());
    lockHeld_.clear();
}

// The program other than this one that is editing the file. A stale lock and this program's own
// both give an empty result.
std::optional<EditingLock> Recovery::otherEditor(const std::string& fileName) const {
    if (directory_.empty()) return std::nullopt;
    std::optional<EditingLock> held = readLock(lockPathFor(directory_, canonicalPlace(fileName)));
    if (!held || !held->holder.running() || held->holder == ProgramOwner::self()) return std::nullopt;
    return held;
}

// Lists the copies that may be offered, newest first. A copy without a readable owner is included,
// since nobody else can be shown to be using it.
std::vector<RecoveryCopy> Recovery::copies() const {
    std::vector<RecoveryCopy> found;
    if (directory_.empty()) return found;
    std::error_code error;
    for (fs::directory_iterator it(directory_, error), end; !error && it != end; it.increment(error)) {
        // A link is never followed: what it points to is no copy of this user's.
        if (it->path().extension() != textExtension || !it->is_regular_file(error) || it->is_symlink(error))
            continue;
        RecoveryCopy copy;
        copy.text = it->path();
        copy.written = it->last_write_time(error);
        // Has to come before the test below, which needs the owner it reads.
        readWhere(copy);
        // The copy of another program still running is that program's.
        if (copy.owner && copy.owner->running() && !(*copy.owner == ProgramOwner::self())) continue;
        found.push_back(std::move(copy));
    }
    std::sort(found.begin(), found.end(),
              [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.written > b.written; });
    return found;
}

// Reads the copy into a separate ProjectData and replaces data_ at the end, so a failure leaves
// the current work untouched and just sets problem. The text is tried as a data file first, then
// as restart data if the reader reports the other kind.
bool Recovery::restore(const RecoveryCopy& copy, std::string& problem) {
    std::string text;
    FileStatus status = fileOk;
    FileReport report;
    auto restored = std::make_unique<ProjectData>();
    if (loadFileText(copy.text.string(), text, status, &report)) {
        readUnsavedText(FileKind::data, *restored, text, status, &report);
        if (status == fileOtherKind) {
            status = fileOk;
            *restored = ProjectData{};
            readUnsavedText(FileKind::restart, *restored, text, status, &report);
            restored->restartMode = restartWork;
        }
    }
    if (status != fileOk) {
        problem = report.problem;
        return false;
    }
    if (!restored->inRestartWork()) restored->keepSecondaryCompressionInStep();
    restored->currentFileName = copy.fileName;
    restored->currentFilePath = copy.filePath;
    if (!copy.filePath.empty()) restored->fileDialogDirectory = directoryOf(copy.filePath);
    restored->currentFileIdentity = copy.fileIdentity;
    restored->editCount = 1;  // unsaved
    restored->savedEditCount = 0;
    data_ = *restored;
    // The copy goes on as the one of this work.
    written_ = copy.text;
    // With written_ pointing at the restored copy, the next write under this program's own name
    // removes it, and a save does so too.
    writtenEditCount_ = lastSeenEditCount_ = data_.editCount;
    return true;
}

void Recovery::discard(const RecoveryCopy& copy) {
    removeCopyFiles(copy.text);
    // Forgetting the path makes copyIsCurrent false, so work that is still unsaved gets written
    // again.
    if (written_ == copy.text) written_.clear();
}

namespace {

// An empty result can mean an empty file or one that could not be opened, so callers must not take
// two empty results for equal files.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return in ? out.str() : std::string();
}

// Whether the copy holds the very bytes of the file it belongs to (a save
// that was cut off before it removed the copy, or edits undone).
bool holdsItsFile(const RecoveryCopy& copy) {
    std::error_code error;
    if (copy.filePath.empty() || !fs::is_regular_file(copy.filePath, error)) return false;
    const std::string kept = bytesOf(copy.text);
    return !kept.empty() && kept == bytesOf(copy.filePath);
}

// Asks about the copies in turn and stops at the first one restored, returning true; later ones
// stay on disk. A "No" deletes the copy, while one that cannot be read is kept and the next is
// offered.
bool offer(ui::App& app, Recovery& recovery, const std::vector<RecoveryCopy>& copies) {
    for (const RecoveryCopy& copy : copies) {
        // Nothing would be gained by restoring such a copy, so it is removed without a question.
        if (holdsItsFile(copy)) {
            recovery.discard(copy);
            continue;
        }
        const std::string name = !copy.filePath.empty()   ? escapeUnprintable(copy.filePath)
                                 : !copy.fileName.empty() ? escapeUnprintable(copy.fileName)
                                                          : std::string("UNTITLED.VRK");
        const ui::MessageResult answer = app.messageBox(
            "Unsaved work on " + name + " was kept from " +
                localTime(
                    std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(copy.written))) +
                ".\rRestore it? (No deletes it.)",
            ui::MessageButtons::yesNo, "RECOVERY");
        // A box answered by a hang-up deletes nothing.
        if (app.quitRequested()) return false;
        if (answer != ui::MessageResult::yes) {
            recovery.discard(copy);
            continue;
        }
        std::string problem;
        if (recovery.restore(copy, problem)) return true;
        app.messageBox("The kept copy cannot be read: " + problem + "\rIt stays in " +
                           copy.text.parent_path().string() + ".",
                       ui::MessageButtons::ok, errorTitle);
    }
    return false;
}

}  // namespace

// True if the file may be opened: nobody else is editing it, or the user wants it regardless. "No"
// is the default answer, and a yes is not counted when the program has been asked to quit.
bool mayOpenInUse(ui::App& app, const Recovery* recovery, const std::string& fileName,
                  const std::string& shownName) {
    if (recovery == nullptr) return true;
    const std::optional<EditingLock> lock = recovery->otherEditor(fileName);
    if (!lock) return true;
    // A program on another machine cannot be asked whether it still runs:
    // the user, who may know that it has ended, decides.
    const bool elsewhere = lock->holder.host != ProgramOwner::self().host;
    const std::string host = escapeUnprintable(lock->holder.host);  // read from a file
    const bool open =
        app.messageBox(escapeUnprintable(shownName) + " is being edited by another KORVAST\r(process " +
                           std::to_string(lock->holder.pid) + " on " + host + ") since " +
                           localTime(lock->since) + ".\r" +
                           (elsewhere ? "Open it anyway, and take the lock over from " + host + "?"
                                      : std::string("Open it anyway?")),
                       ui::MessageButtons::yesNo, "FILE IN USE",
                       ui::MessageResult::no) == ui::MessageResult::yes &&
        !app.quitRequested();
    // ProgramOwner::running takes an owner on another host to be running, so such a lock would not
    // go stale by itself. On this machine the other program keeps its lock, and followCurrentFile
    // takes it once that program has ended.
    if (open && elsewhere) recovery->takeOverLock(fileName);
    return open;
}

// The general offer of every listed copy, made once. The mark is set before the questions, so
// copies left over are not brought up again by a second call.
bool offerRecovery(ui::App& app, Recovery& recovery) {
    recovery.tellProblems();
    if (!recovery.offerPending()) return false;
    recovery.markOffered();
    return offer(app, recovery, recovery.copies());
}

bool offerRecoveryOf(ui::App& app, Recovery& recovery, const std::string& fileName) {
    recovery.tellProblems();
    // The path in a where file was made by the same function, so plain string comparison is enough
    // below.
    const std::string place = canonicalPlace(fileName);
    const std::optional<FileIdentity> now = identityOf(fileName);
    std::vector<RecoveryCopy> copies = recovery.copies();
    // That very file: by its full name, on the same device where both are
    // known. Not by inode: every save (this program's too) puts a new file
    // in the old one's place.
    std::erase_if(copies, [&](const RecoveryCopy& copy) {
        // The same path can lead to different disks, as with two exchangeable drives mounted in
        // one place. If either device is unknown, the path alone decides.
        const bool sameDevice = !copy.fileIdentity || !now || copy.fileIdentity->device == now->device;
        return copy.filePath != place || !sameDevice;
    });
    return offer(app, recovery, copies);
}

}  // namespace korvast
