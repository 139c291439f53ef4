// The one file dialog: open, save, save and exit, and convert.
#pragma once

#include <string>

#include "data/project_data.h"
#include "flow/open_file.h"
#include "flow/recovery.h"
#include "ui/app.h"
#include "ui/form.h"

namespace korvast {

// The full name of a file typed into the dialog: a name beginning with "/" as
// it stands, any other the directory, a "/" unless the directory is the root,
// and the name as typed.
std::string fullFileName(const std::string& directory, const std::string& typed);

// For opening: the name itself when it exists, else the one file of its
// directory whose name matches it without regard to letter case, if exactly one does.
std::string resolveExistingName(const std::string& fullName);

// Whether a file reads as an older-format file, the files the convert dialog lists.
bool isConvertibleFile(const std::string& fullName);

// Tells over the menu that `fileName` was converted, and how many values
// still need entering before the data can be saved.
void sayConverted(ui::App& app, const ProjectData& data, const std::string& fileName);

// After a file was refused: the name message with the reason and, when the
// data alone were refused, whether to open it to correct them (No is the
// default). Yes opens it with the list of what keeps it from being saved over
// the menu, and gives true.
bool offerToCorrect(ui::App& app, ProjectData& data, const std::string& fullName, std::int16_t mode,
                    const OpenResult& result, std::string reason);

// Shows the file dialog to do what `mode` (one of dialogMode) says.
ui::Form& showFileDialog(ui::App& app, std::int16_t mode);

class FileDialog : public ui::Form {
public:
    // With recovery, a file another running KORVAST edits is opened only when the user says so.
    FileDialog(ProjectData& data, FileRoutines routines, const Recovery* recovery = nullptr);

    std::int16_t mode() const { return mode_; }

private:
    void continuePressed();
    void cancelPressed();
    void openOrConvert(const std::string& fullName);
    void save(const std::string& fullName, const std::string& typed);
    bool mayReplace(const std::string& fullName, const std::string& typed);
    // The name message with its reason; then the name box, selected, takes the next name.
    void refuseName(const std::string& reason);
    void selectName();
    void showCurrentDirectory();
    void driveChanged();
    void directoryChanged();
    void returnToMenu(const char* menu);

    friend ui::Form& showFileDialog(ui::App& app, std::int16_t mode);

    ProjectData& data_;
    std::int16_t mode_ = 0;
    FileRoutines routines_;
    const Recovery* recovery_;
    ui::TextBox* fileName_ = nullptr;
    ui::Label* currentDirectory_ = nullptr;
    ui::FileList* files_ = nullptr;
    ui::DirList* directories_ = nullptr;
    ui::DriveList* drives_ = nullptr;
    int dirHighlighted_ = 0;
    std::string filePattern_;
};

}  // namespace korvast
