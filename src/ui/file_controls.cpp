/*
 * Lets the user pick a file through three controls: a list of files, a tree of directories and a
 * drop-down of starting places. They share one directory reader, which drops names with a leading
 * dot and sorts without regard to case. The controls never call one another; DirList and DriveList
 * report a new choice through a change handler, and the owner passes the path on. DirList keeps
 * its entries parallel to the rows of the list, and DriveList keeps highlight and scroll position
 * together while it is open.
 */
#include "ui/file_controls.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "ui/form.h"
#include "text/text.h"

namespace korvast::ui {

namespace fs = std::filesystem;

namespace {

// Walks both strings once and remembers only the latest '*'. On a mismatch it goes back to just
// after that star and lets the star take one more character; without a star to return to, the
// match fails. For "abcb" against "*b", the star first takes "a" and 'b' matches, but "cb" is left
// over, so the star grows to "ab", then "abc", and the last 'b' ends both strings.
bool globMatch(std::u32string_view name, std::u32string_view pattern) {
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starAt = std::u32string_view::npos;
    std::size_t resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == U'?' || toLowerAscii(pattern[p]) == toLowerAscii(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == U'*') {
            starAt = p++;
            resumeAt = n;
        } else if (starAt != std::u32string_view::npos) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'*') ++p;
    // The name is used up here. Stars left over may stand for nothing, but a remaining letter or
    // '?' means the name was too short.
    return p == pattern.size();
}

// Only spaces are cut, not tabs; a text of nothing but spaces becomes empty, which
// matchesPattern() then ignores.
std::u32string trimmed(std::u32string_view text) {
    const auto first = text.find_first_not_of(U' ');
    if (first == std::u32string_view::npos) return {};
    const auto last = text.find_last_not_of(U' ');
    return std::u32string(text.substr(first, last - first + 1));
}

// Changes only the letters A to Z, so the bytes of a longer UTF-8 character pass through
// untouched.
std::string lowered(std::string text) {
    for (char& ch : text) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return text;
}

void sortByName(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lowered(a);
        const std::string lb = lowered(b);
        // Names that differ only in case fall back to a plain comparison, so "README" comes before
        // "Readme" whatever order the directory gave them in.
        return la != lb ? la < lb : a < b;
    });
}

// Uses the error code overloads so that a working directory that has been removed gives "/"
// instead of an exception. Links are resolved where possible, otherwise the path stays as the
// system reported it.
std::string currentDirectory() {
    std::error_code error;
    fs::path here = fs::current_path(error);
    if (error) return "/";
    fs::path canonical = fs::canonical(here, error);
    return error ? here.string() : canonical.string();
}

// Names of the entries of a directory that pass the test; nothing when the
// directory cannot be read.
template <class Keep>
std::vector<std::string> listDirectory(const fs::path& directory, Keep keep) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(directory, fs::directory_options::skip_permission_denied, error);
    // The error is tested before the iterator is used. A failure part of the way through ends the
    // loop, and the names gathered so far are still sorted and returned.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        if (keep(*it, name)) names.push_back(name);
    }
    sortByName(names);
    return names;
}

// With an error code, an entry that vanished or a link that leads nowhere counts as no directory
// instead of throwing. A link to a directory counts as one.
bool isDirectory(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_directory(error);
}

}  // namespace

// Both texts are decoded first, so that '?' stands for one character and not for one byte of it.
bool matchesPattern(std::string_view name, std::string_view patterns) {
    const std::u32string wideName = fromUtf8(name);
    const std::u32string all = fromUtf8(patterns);
    std::size_t start = 0;
    // The test is <= so that the piece after the last ';' is seen too. For "*.c; *.h" (8
    // characters) the pieces start at 0 and 4, and start = 9 ends the loop. Empty pieces match
    // nothing, so an empty pattern list lets no file through.
    while (start <= all.size()) {
        std::size_t end = all.find(U';', start);
        if (end == std::u32string::npos) end = all.size();
        const std::u32string pattern = trimmed(std::u32string_view(all).substr(start, end - start));
        // "*.*" means every file, dotted or not, as on the systems that coined it.
        if (pattern == U"*.*" || (!pattern.empty() && globMatch(wideName, pattern))) return true;
        start = end + 1;
    }
    return false;
}

// ---------------------------------------------------------------- FileList

FileList::FileList(const Init& init) : ListControl(init), path_(currentDirectory()) { refresh(); }

// The path is stored as given, neither checked nor made canonical, so path() returns it even when
// the directory cannot be read and the list is empty.
void FileList::setPath(std::string path) {
    path_ = std::move(path);
    refresh();
}

void FileList::setPattern(std::string pattern) {
    pattern_ = std::move(pattern);
    refresh();
}

void FileList::setFileTest(FileTest test) {
    test_ = std::move(test);
    refresh();
}

void FileList::refresh() {
    setEntries(listDirectory(path_, [this](const fs::directory_entry& entry, const std::string& name) {
        std::error_code error;
        // The caller's test comes last, so it runs only for regular files whose name already
        // matched.
        return entry.is_regular_file(error) && matchesPattern(name, pattern_) &&
               (!test_ || test_(entry.path().string()));
    }));
}

std::string FileList::fileName() const { return item(listIndex()); }

// ---------------------------------------------------------------- DirList

DirList::DirList(const Init& init) : ListControl(init), path_(currentDirectory()) { rebuild(); }

bool DirList::setPath(const std::string& path) {
    std::error_code error;
    const fs::path canonical = fs::canonical(fs::absolute(path, error), error);
    if (error || !fs::is_directory(canonical, error) || error) return false;
    // A directory may exist and still refuse to be read. Opening it here finds that out before
    // path_ and the entries are touched.
    fs::directory_iterator probe(canonical, error);
    if (error) return false;
    // Compared before path_ is overwritten. The entries are rebuilt even when the path is the
    // same, which picks up new subdirectories and puts the highlight back on the current one, but
    // raises no change.
    const bool changed = canonical.string() != path_;
    path_ = canonical.string();
    rebuild();
    if (changed && change_) {
        // Runs a copy, so a handler that installs another one does not destroy the function it is
        // running in.
        auto handler = change_;
        handler();
    }
    return true;
}

// Lists the levels from the root down, then the subdirectories one level deeper. For /usr/lib the
// entries are "/" at depth 0, "usr" at 1 and "lib" at 2, so current_ is 2 and the subdirectories
// get depth 3.
void DirList::rebuild() {
    dirEntries_.clear();
    const fs::path current(path_);
    fs::path built = current.root_path();
    dirEntries_.push_back(Entry{built.string(), built.string(), 0});
    int depth = 0;
    for (const auto& part : current.relative_path()) {
        if (part.empty()) continue;
        built /= part;
        dirEntries_.push_back(Entry{built.string(), part.string(), ++depth});
    }
    // Must be taken before the subdirectories are added, while the last entry is still the current
    // directory.
    current_ = static_cast<int>(dirEntries_.size()) - 1;
    for (const std::string& name : listDirectory(
             current,
             [](const fs::directory_entry&entry, const std::string&) { return isDirectory(entry); })) {
        dirEntries_.push_back(Entry{(current / name).string(), name, depth + 1});
    }
    // The list gets the names in the order of dirEntries_, so one index serves both; entryPath()
    // and displayText() depend on that.
    std::vector<std::string> names;
    names.reserve(dirEntries_.size());
    for (const Entry& entry : dirEntries_) names.push_back(entry.name);
    setEntries(std::move(names));
    // Comes after setEntries(), because the index refers to the new rows.
    setListIndex(current_);
}

// An index outside the list, such as -1, gives an empty path, which doubleClicked() takes as
// nothing to open.
std::string DirList::entryPath(int index) const {
    if (index < 0 || index >= static_cast<int>(dirEntries_.size())) return {};
    return dirEntries_[static_cast<std::size_t>(index)].fullPath;
}

std::string DirList::highlightedPath() const { return entryPath(listIndex()); }

void DirList::doubleClicked() {
    // A copy is needed: setPath() takes a reference, and the rebuild it starts clears the entry
    // the path came from.
    const std::string target = highlightedPath();
    if (!target.empty()) setPath(target);
}

std::u32string DirList::displayText(int index) const {
    if (index < 0 || index >= static_cast<int>(dirEntries_.size())) return {};
    const Entry& entry = dirEntries_[static_cast<std::size_t>(index)];
    // One space of indent for each level below the root.
    return std::u32string(static_cast<std::size_t>(entry.depth), U' ') + fromUtf8(entry.name);
}

// ---------------------------------------------------------------- DriveList

namespace {
constexpr int kDropDownRows = 8;
}

DriveList::DriveList(const Init& init) : Control(init) {
    // The places must be known first, since placeFor() searches them.
    refreshPlaces();
    drive_ = placeFor(currentDirectory());
}

std::vector<std::string> DriveList::findPlaces(const char* homeDirectory,
                                               const std::vector<fs::path>& mountRoots) {
    // The root is put in without a test, so the result is never empty.
    std::vector<std::string> places{"/"};
    auto addPlace = [&places](const std::string& place) {
        // Keeps the first of equal places, so a home directory that lies right under a mount root
        // is listed once, in the earlier position.
        if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
    };
    std::error_code error;
    if (homeDirectory != nullptr && *homeDirectory != '\0') {
        // Made canonical so that it can be compared with the canonical paths that
        // currentDirectory() and DirList use.
        const fs::path home = fs::canonical(homeDirectory, error);
        if (!error && fs::is_directory(home, error)) addPlace(home.string());
    }
    for (const fs::path& root : mountRoots) {
        for (const std::string& name : listDirectory(
                 root,
                 [](const fs::directory_entry&entry, const std::string&) { return isDirectory(entry); })) {
            addPlace((root / name).string());
        }
    }
    return places;
}

void DriveList::setPlaces(std::vector<std::string> places) {
    markDirty();  // an open drop-down may shrink
    places_ = std::move(places);
    // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs bounds in
    // order.
    highlight_ = std::clamp(highlight_, 0, std::max(0, static_cast<int>(places_.size()) - 1));
    markDirty();
}

void DriveList::setDrive(std::string drive) {
    drive_ = std::move(drive);
    markDirty();
}

void DriveList::refreshPlaces() { setPlaces(findPlaces(std::getenv("HOME"))); }

// A place holds a path only up to a whole directory name: "/mnt/a" holds "/mnt/a/x" but not
// "/mnt/ab", where the next character is 'b' and not '/'. The root ends in '/' itself, so it
// passes for any absolute path. When nothing longer fits, the answer is "/", even if that is not
// among the places.
std::string DriveList::placeFor(std::string_view path) const {
    std::string best = "/";
    for (const std::string& place : places_) {
        const bool holds =
            path == place || (path.size() > place.size() && path.substr(0, place.size()) == place &&
                              (place.back() == '/' || path[place.size()] == '/'));
        if (holds && place.size() > best.size()) best = place;
    }
    return best;
}

// Gives -1 when drive_ is not a listed place, which can happen because setDrive() takes any path.
int DriveList::currentPlace() const {
    const auto found = std::find(places_.begin(), places_.end(), drive_);
    return found == places_.end() ? -1 : static_cast<int>(found - places_.begin());
}

// Scrolls no further than needed to show the highlighted entry. With 12 places, 8 rows and
// dropTop_ 0, index 9 sets dropTop_ to 9 - 8 + 1 = 2, so entries 2 to 9 show.
void DriveList::scrollDropDownTo(int index) {
    const int rows = std::min(kDropDownRows, static_cast<int>(places_.size()));
    highlight_ = std::clamp(index, 0, std::max(0, static_cast<int>(places_.size()) - 1));
    if (highlight_ < dropTop_) dropTop_ = highlight_;
    if (highlight_ >= dropTop_ + rows) dropTop_ = highlight_ - rows + 1;
    markDirty();
}

void DriveList::open() {
    if (places_.empty()) return;
    // Set before scrollDropDownTo() marks the control dirty, so that paintedArea() already
    // includes the drop-down.
    open_ = true;
    dropTop_ = 0;
    scrollDropDownTo(std::max(0, currentPlace()));
}

void DriveList::close() {
    if (!open_) return;
    markDirty();  // while the drop-down still counts
    open_ = false;
}

// Closes the drop-down in any case, then ignores an index outside the list and a choice that
// changes nothing. drive_ is set before the handler runs, so the handler reads the new place from
// drive().
void DriveList::choose(int placeIndex) {
    close();
    if (placeIndex < 0 || placeIndex >= static_cast<int>(places_.size())) return;
    const std::string& chosen = places_[static_cast<std::size_t>(placeIndex)];
    if (chosen == drive_) return;
    drive_ = chosen;
    markDirty();
    if (change_) {
        auto handler = change_;
        handler();
    }
}

Rect DriveList::dropDownRect() const {
    const Rect r = screenRect();
    const int rows = std::min(kDropDownRows, static_cast<int>(places_.size()));
    int width = r.width;
    for (const std::string& place : places_) {
        // The two extra cells leave a blank on either side of the longest entry.
        width = std::max(width, static_cast<int>(fromUtf8(place).size()) + 2);
    }
    width = std::min(width, Screen::columns);
    // Below the field when it fits inside the form, else above it, so that
    // every entry can be clicked.
    const Rect area = form().bounds().intersect(Rect{0, 0, Screen::rows, Screen::columns});
    // The last row of the area is the form's border and must stay free. In a form on rows 5 to 14,
    // with the field on row 10 and 4 places, the list would end past row 13, so it moves up to
    // rows 6 to 9, just above the field.
    int top = r.top + 1;
    if (top + rows > area.bottom() - 1) top = std::max(area.top + 1, r.top - rows);
    // Moves the list left when it would pass the right edge. The width was limited to the screen
    // above, so the upper bound cannot be negative.
    const int left = std::clamp(r.left, 0, Screen::columns - width);
    return Rect{top, left, rows, width};
}

Rect DriveList::paintedArea() const {
    return open_ ? screenRect().unite(dropDownRect()) : screenRect();
}

// Enter on the closed list is the form's: it presses the default button.
bool DriveList::claimsKey(const Event&) const { return open_; }

bool DriveList::handleKey(const Event& event) {
    if (event.kind != EventKind::key) return false;
    const int count = static_cast<int>(places_.size());
    // An open drop-down consumes every key event that gets here, used or not, so that Tab, Enter
    // and Escape do not reach the form as well. Tab therefore only closes the list, and a second
    // Tab moves on.
    if (open_) {
        if (event.isKey(key::up))
            scrollDropDownTo(highlight_ - 1);
        else if (event.isKey(key::down))
            scrollDropDownTo(highlight_ + 1);
        else if (event.isKey(key::home) || event.isKey(key::pageUp))
            scrollDropDownTo(0);
        else if (event.isKey(key::end) || event.isKey(key::pageDown))
            scrollDropDownTo(count - 1);
        else if (event.isKey(key::enter) || (event.isCharacter() && event.ch == U' '))
            choose(highlight_);
        else if (event.isKey(key::escape) || event.isKey(key::tab))
            close();
        return true;
    }
    if ((event.isKey(key::down) && event.alt) || (event.isCharacter() && event.ch == U' ')) {
        open();
        return true;
    }
    if (event.alt || event.ctrl) return false;
    // When the drive is not a listed place, at is -1: Up does nothing and Down chooses entry 0. At
    // either end of the list the key is still consumed.
    const int at = currentPlace();
    if (event.isKey(key::up)) {
        if (at > 0) choose(at - 1);
        return true;
    }
    if (event.isKey(key::down)) {
        if (at + 1 < count) choose(at + 1);
        return true;
    }
    return false;
}

void DriveList::handleMouse(const Event& event) {
    if (event.kind != EventKind::mouseDown && event.kind != EventKind::doubleClick) return;
    if (!open_) {
        open();
        return;
    }
    // The rectangle is worked out afresh and gives the entry from the row: with dropTop_ 2 and the
    // list starting on row 6, a click on row 8 chooses entry 4.
    const Rect drop = dropDownRect();
    if (drop.contains(event.row, event.col))
        choose(dropTop_ + event.row - drop.top);
    else
        close();
}

void DriveList::draw(Screen& screen) const {
    const Rect r = screenRect();
    const Role role = !usable() ? Role::disabled : hasFocus() ? Role::textBoxFocused : Role::textBox;
    const Rect field{r.top, r.left, 1, r.width};
    screen.fill(field, U' ', role);
    // The last column holds the arrow and the one before it stays blank.
    const int room = std::max(0, r.width - 2);
    std::u32string shown = fromUtf8(drive_);
    if (static_cast<int>(shown.size()) > room && room > 0) {
        std::u32string tail(1, U'\u2026');  // the end of a long path matters most
        // The mark takes one cell of the room. In a field 10 wide there is room for 8, so a path
        // of 12 characters shows the mark and its last 7. The room > 0 test above keeps room - 1
        // from going negative.
        tail.append(shown, shown.size() - static_cast<std::size_t>(room - 1));
        shown = std::move(tail);
    }
    screen.put(r.top, r.left, shown.substr(0, static_cast<std::size_t>(room)), role);
    screen.set(r.top, r.right() - 1, glyph::arrowDown, usable() ? Role::button : Role::disabled);
}

// Form::draw() calls this after all controls are drawn, so the list lies on top of them. It relies
// on dropDownRect() giving the same rectangle as for the mouse, so that the row clicked is the row
// seen.
void DriveList::drawDropDown(Screen& screen) const {
    if (!open_) return;
    const Rect drop = dropDownRect();
    screen.fill(drop, U' ', Role::list);
    for (int row = 0; row < drop.height; ++row) {
        const int index = dropTop_ + row;
        if (index >= static_cast<int>(places_.size())) break;
        const Role role = index == highlight_ ? Role::listSelectedFocused : Role::list;
        screen.fill(Rect{drop.top + row, drop.left, 1, drop.width}, U' ', role);
        screen.put(drop.top + row, drop.left + 1,
                   fromUtf8(places_[static_cast<std::size_t>(index)])
                       .substr(0, static_cast<std::size_t>(drop.width - 1)),
                   role);
    }
}

}  // namespace korvast::ui
