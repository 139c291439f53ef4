// The one file dialog: open, save, save and exit, and convert.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/project_data.h"
#include "ui/form.h"

namespace korvast {

// The file routines the dialog calls; tests put their own in place.
struct FileRoutines {
    using Routine = std::function<void(ProjectData&, const std::string& fileName, FileStatus&)>;
    Routine readData;
    Routine writeData;
    Routine readRestart;
    Routine writeRestart;
    Routine convertOlder;

    static FileRoutines standard();
};

// The full name of a file typed into the dialog: the directory, a "/" unless
// the directory is the root, and the name as typed.
std::string fullFileName(const std::string& directory, const std::string& typed);

// For opening: the name itself when it exists, else the one file of its
// directory whose name matches it without regard to letter case, if exactly one does.
std::string resolveExistingName(const std::string& fullName);

class FileDialog : public ui::Form {
public:
    FileDialog(ProjectData& data, FileRoutines routines);

private:
    void continuePressed();
    void cancelPressed();
    void openOrConvert(const std::string& fullName);
    void save(const std::string& fullName, const std::string& typed);
    bool mayReplace(const std::string& fullName, const std::string& typed);
    void holdsTheData(const std::string& fullName, const std::optional<FileIdentity>& identity);
    void showCurrentDirectory();
    void driveChanged();
    void directoryChanged();
    void openingSucceeded(bool restartData);
    void returnToMenu(const char* menu);

    ProjectData& data_;
    FileRoutines routines_;
    int dirHighlighted_ = 0;
    std::string filePattern_;
};

}  // namespace korvast
