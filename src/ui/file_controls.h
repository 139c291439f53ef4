#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"

namespace korvast::ui {

// True when name matches one of the patterns separated by ';' (wildcards
// '*' and '?'), without regard to letter case.
bool matchesPattern(std::string_view name, std::string_view patterns);

// The regular files of a directory whose names match the pattern, sorted by
// name; names starting with '.' are left out. Starts in the current
// directory with the pattern "*". A directory that cannot be read lists
// nothing.
class FileList : public ListControl {
public:
    explicit FileList(const Init& init);

    const std::string& path() const { return path_; }
    void setPath(std::string path);  // re-reads the directory
    const std::string& pattern() const { return pattern_; }
    void setPattern(std::string pattern);  // re-reads the directory
    // Besides the pattern, a test of each file (its full path) that a listed
    // file must pass; none when empty. Re-reads the directory.
    using FileTest = std::function<bool(const std::string& fullPath)>;
    void setFileTest(FileTest test);
    void refresh();

    // The selected name, empty when none is selected.
    std::string fileName() const;

private:
    std::string path_;
    std::string pattern_ = "*";
    FileTest test_;
};

// The path from the root down to the current directory, one indented entry
// per level, then the subdirectories of the current one, sorted (names
// starting with '.' left out). listIndex() is the highlighted entry; it
// starts on the current directory. Enter is left to the form's default
// button; a double click opens the entry.
class DirList : public ListControl {
public:
    explicit DirList(const Init& init);

    const std::string& path() const { return path_; }
    // Changes to the directory (made absolute and canonical) and raises Change
    // when the path differs. Returns false, changing nothing, when it is not a
    // readable directory.
    bool setPath(const std::string& path);

    // Full path of the highlighted entry (of entry i); empty when none.
    std::string highlightedPath() const;
    std::string entryPath(int index) const;
    int currentEntry() const { return current_; }  // index of the current directory

    void onChange(std::function<void()> handler) { change_ = std::move(handler); }

protected:
    void doubleClicked() override;
    std::u32string displayText(int index) const override;

private:
    struct Entry {
        std::string fullPath;
        std::string name;
        int depth;
    };
    void rebuild();

    std::string path_;
    std::vector<Entry> dirEntries_;
    int current_ = 0;
    std::function<void()> change_;
};

// A one-row drop-down of places to start from: the root, the home directory
// and the directories under /media and /mnt. Up and Down on the closed list
// change the place; Space, Alt+Down or a click open the drop-down (Enter is the
// form's default button), where Enter, Space or a click choose and Escape closes.
class DriveList : public Control {
public:
    explicit DriveList(const Init& init);

    // The places found: "/" first, then home (when set and a directory), then
    // the subdirectories of each mount root, sorted. Unreadable roots add nothing.
    static std::vector<std::string> findPlaces(const char* homeDirectory,
                                               const std::vector<std::filesystem::path>& mountRoots = {
                                                   "/media", "/mnt"});

    const std::vector<std::string>& places() const { return places_; }
    void setPlaces(std::vector<std::string> places);
    void refreshPlaces();  // findPlaces with $HOME

    const std::string& drive() const { return drive_; }
    // Any path is accepted. Raises no Change: only the user's choice does, so
    // a Change handler may put the drive back without being called again.
    void setDrive(std::string drive);
    // The place that holds the path: the longest place that is a prefix of it.
    std::string placeFor(std::string_view path) const;

    void onChange(std::function<void()> handler) { change_ = std::move(handler); }

    bool isOpen() const { return open_; }
    void open();
    void close();
    // The drop-down's cells on the screen, drawn over the rest of the form.
    Rect dropDownRect() const;
    void drawDropDown(Screen& screen) const;
    Rect paintedArea() const override;

    void draw(Screen& screen) const override;
    bool isTabStop() const override { return true; }
    bool handleKey(const Event& event) override;
    bool claimsKey(const Event& event) const override;
    void handleMouse(const Event& event) override;

private:
    int currentPlace() const;
    void scrollDropDownTo(int index);
    void choose(int placeIndex);

    std::vector<std::string> places_;
    std::string drive_;
    bool open_ = false;
    int highlight_ = 0;
    int dropTop_ = 0;  // first entry shown in the drop-down
    std::function<void()> change_;
};

}  // namespace korvast::ui
