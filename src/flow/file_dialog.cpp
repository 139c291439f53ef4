/*
 * Runs one dialog that opens, saves or converts a data file, as told by a mode set before the form
 * loads. Continue tests the input in a fixed order: a highlighted directory, a wildcard, an empty
 * name for a save, the name of a directory, and last a file name. Opening and converting go
 * through openFile and on to the menu it gives; saving goes through the write routines handed to
 * the constructor and ends at a menu, the findings list or the exit. The handlers share
 * dirHighlighted_, which says whether Continue opens a directory or reads the name box, and
 * filePattern_, which refills that box after a change of place. The data keep the name and
 * identity of their file, by which a later save tells that file from a foreign one.
 */
#include "flow/file_dialog.h"

#include <climits>
#include <cstdint>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "data/file_formats.h"
#include "data/file_kind.h"
#include "data/older_file.h"
#include "flow/entry_form.h"
#include "flow/findings_list.h"
#include "flow/form_names.h"
#include "flow/key_filter.h"
#include "flow/menus.h"
#include "flow/shell_screen.h"
#include "ui/app.h"

namespace korvast {

namespace fs = std::filesystem;

namespace {

// Indexed by mode - 1, so the order here has to follow the values of dialogMode.
const char* const captions[] = {"OPEN",
                                "SAVE",
                                "OPEN RESTART DATA",
                                "SAVE RESTART DATA",
                                "SAVE AND EXIT",
                                "SAVE RESTART DATA AND EXIT",
                                "CONVERT EXISTING TEMBRIX FILE"};

const char* const startPattern = "*.VRK";
// Older files carry no fixed extension: the convert dialog lists every file that reads as one.
const char* const convertPattern = "*.*";
// Far above an older file at full capacity; a larger file is not read just to be listed.
constexpr std::uintmax_t largestListedOlderFile = 1024 * 1024;
// Ends in '\r', so a reason appended to it starts a line of its own; writeErrorMessage has no such
// ending, and save() adds it.
const std::string nameMessage = "Incorrect File Name, please try again.\r";
const char* const dataMessage =
    "There is Data Incorrect or Missing in the Data File,\rplease go through it again.";
const char* const writeErrorMessage =
    "The Data File could not be Written,\rplease check the File Name and the Disk.";

// A reason as a sentence of its own: its first letter in upper case, a full stop at its end.
std::string sentence(std::string reason) {
    // There is no first letter to change, and going on would turn no reason into a lone full stop.
    if (reason.empty()) return reason;
    // The cast to unsigned char is needed because toupper is undefined for the negative values a
    // plain char can hold. "disk full" becomes "Disk full.".
    reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    return reason + ".";
}

std::string upperCase(std::string text) {
    // Works byte by byte, so a letter coded in several bytes is not folded as one letter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// What a save wrote, as the menu's bottom line tells it: the name as typed
// and the size the file now has.
std::string savedNotice(const std::string& fullName, const std::string& typed) {
    std::error_code error;
    // The overload with an error code does not throw: if the size cannot be read, the notice
    // leaves it out and still names the file, as in "Saved A.VRK".
    const std::uintmax_t bytes = fs::file_size(fullName, error);
    std::string notice = "Saved " + typed;
    if (!error) notice += ", " + std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    return notice;
}

bool sameIgnoringCase(const std::string& a, const std::string& b) { return upperCase(a) == upperCase(b); }

// A path too long for its label keeps its end, where the current directory's name is.
std::string fitPath(const std::string& path, std::size_t width) {
    if (path.size() <= width) return path;
    // The dots count towards the width: a path of 40 characters in a width of 34 keeps its last
    // 31. The width must be at least 3, since the subtraction is unsigned and would wrap below
    // that.
    return "..." + path.substr(path.size() - (width - 3));
}

// Both the width of the label and the limit given to fitPath; the two must agree or the end of the
// path is cut off.
constexpr int currentDirWidth = 34;

}  // namespace

std::string fullFileName(const std::string& directory, const std::string& typed) {
    if (!typed.empty() && typed[0] == '/') return typed;
    // An empty name gives the directory with a slash, such as "/work/", which continuePressed then
    // takes for a directory.
    return directory == "/" ? "/" + typed : directory + "/" + typed;
}

std::string resolveExistingName(const std::string& fullName) {
    std::error_code error;
    fs::path path(fullName);
    // An exact match wins at once, so files differing from it in letter case play no part.
    if (fs::exists(path, error)) return fullName;
    std::string wanted = path.filename().string();
    std::string found;
    int matches = 0;
    // Iterating without exceptions: a directory that fails part-way just ends the search.
    for (fs::directory_iterator it(path.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error) || !sameIgnoringCase(it->path().filename().string(), wanted))
            continue;
        found = it->path().string();
        ++matches;
    }
    // With A.VRK and a.vrk both present, a request for A.vrk counts 2 matches. The name then goes
    // back as typed, instead of one of the two being picked by the order of the directory.
    return matches == 1 ? found : fullName;
}

bool isConvertibleFile(const std::string& fullName) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(fullName, error);
    // The order of the tests matters: on an error the size is a meaningless huge number, and the
    // kind is looked up last so that a file above the limit is not examined. A file of exactly
    // 1024 * 1024 bytes still passes.
    return !error && size <= largestListedOlderFile &&
           apparentKindOfFile(fullName) == ApparentKind::olderFile;
}

void sayConverted(ui::App& app, const ProjectData& data, const std::string& fileName) {
    // Counted from the function that also fills the findings list, so this number agrees with the
    // one the list shows.
    const std::size_t missing = findingsToMend(data).size();
    std::string text = fileName + " converted.\r";
    if (missing == 0) {
        text += "Nothing more needs entering.";
    } else {
        text += std::to_string(missing) + (missing == 1 ? " value still needs" : " values still need") +
                " entering: F2 on the menu lists them.";
    }
    app.messageBox(text, ui::MessageButtons::ok, "CONVERTED");
}

bool offerToCorrect(ui::App& app, ProjectData& data, const std::string& fullName, std::int16_t mode,
                    const OpenResult& result, std::string reason) {
    if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    app.messageBox(nameMessage + reason + ".", ui::MessageButtons::ok, errorTitle);
    // Refusals other than that of the data check cannot be mended on the forms. False tells the
    // caller that the dialog is still open and can ask for another name.
    if (!result.failsOnlyTheCheck) return false;
    const std::string question =
        "Open it to correct the data?\rIt can be saved once the data pass the check.";
    // Closing the box with an answer other than Yes counts as No, and nothing has been loaded by
    // then.
    if (app.messageBox(question, ui::MessageButtons::yesNo, errorTitle, ui::MessageResult::no) !=
        ui::MessageResult::yes)
        return false;
    const char* menu = openToCorrect(data, fullName, mode, result);
    app.unload(formName::fileDialog);
    // The menu is shown first because showFindings hides it again and lays the list in its place.
    // The dialog is unloaded by now, so a caller that gets true must not go back to its name box.
    app.show(menu);
    showFindings(app, menu);
    return true;
}

ui::Form& showFileDialog(ui::App& app, std::int16_t mode) {
    // The mode is handed over in a set-up function because onLoad chooses the caption, the pattern
    // and the file test from it. The cast relies on the form registered under this name being a
    // FileDialog.
    return app.show(formName::fileDialog,
                    [mode](ui::Form& form) { static_cast<FileDialog&>(form).mode_ = mode; });
}

// Builds the controls and ties the handlers to them; what depends on the mode or the last
// directory waits for onLoad, since the mode is not known here.
FileDialog::FileDialog(ProjectData& data, FileRoutines routines, const Recovery* recovery)
    : Form("", 4, 13, 18, 57), data_(data), routines_(std::move(routines)), recovery_(recovery) {
    add<ui::Label>("Label1", 2, 4, 1, 10).setCaption("File Name:");
    auto& fileName = add<ui::TextBox>("Filename", 1, 14, 3, 24);
    fileName_ = &fileName;
    currentDirectory_ = &add<ui::Label>("CurrentDir", 4, 4, 1, currentDirWidth);
    add<ui::Label>("Label2", 6, 4, 1, 6).setCaption("Files:");
    auto& files = add<ui::FileList>("File1", 7, 4, 8, 17);
    files_ = &files;
    add<ui::Label>("Label3", 6, 23, 1, 12).setCaption("Directories:");
    auto& directories = add<ui::DirList>("Dir1", 7, 23, 7, 15);
    directories_ = &directories;
    auto& drives = add<ui::DriveList>("Drive1", 14, 23, 1, 15);
    drives_ = &drives;
    auto& continueButton = add<ui::CommandButton>("Command1", 1, 40, 3, 12);
    continueButton.setCaption("&Continue");
    auto& cancelButton = add<ui::CommandButton>("Command2", 4, 40, 3, 12);
    cancelButton.setCaption("Cance&L");
    setDefaultButton(&continueButton);
    setCancelButton(&cancelButton);

    int position = 0;
    // The tab order is the order of this list, 0 to 5, not the order in which the controls were
    // added.
    for (ui::Control* control : std::initializer_list<ui::Control*>{&fileName, &files, &directories, &drives,
                                                                    &continueButton, &cancelButton})
        control->setTabIndex(position++);

    // Wraps the key rule to learn of refused keys, which leave the text as it was. While
    // dirHighlighted_ stays 1, Continue opens the highlighted directory and ignores the name box.
    fileName.setValidator(
        [this, rule = keyRuleValidator(data_, fileNameKeyFilter)](const ui::TextEdit& edit) {
            if (rule(edit)) return true;
            // A refused key is still a change of the name, as it was when the key
            // showed and was taken back; a paste changes it only where it takes.
            if (!edit.pasted) dirHighlighted_ = 0;
            return false;
        });
    fileName.setMaxLength(PATH_MAX - 1);  // the longest name the system takes, without its terminating zero
    fileName.onChange([this] { dirHighlighted_ = 0; });
    files.onClick([this, &files, &fileName] {
        dirHighlighted_ = 0;
        fileName.setText(files.fileName());
    });
    directories.onClick([this] { dirHighlighted_ = 1; });
    // Leaving the list counts like a click in it: a user who moves the highlight by keyboard and
    // goes on to Continue opens that directory. Typing a name or picking a file afterwards clears
    // the flag.
    directories.onLostFocus([this] { dirHighlighted_ = 1; });
    directories.onChange([this] { directoryChanged(); });
    drives.onChange([this] { driveChanged(); });
    continueButton.onClick([this] { continuePressed(); });
    cancelButton.onClick([this] { cancelPressed(); });

    // The captured references stand for the controls themselves, not for the constructor's local
    // names, so they remain usable after it returns.
    onLoad([this, &fileName, &files, &directories, &drives] {
        int mode = mode_;
        // The range test keeps the index inside the table: mode 7 takes the last caption, and mode
        // 0, the value before one is set, takes an empty one.
        setCaption(mode >= 1 && mode <= 7 ? captions[mode - 1] : "");
        // Where the last file was; a directory gone meanwhile leaves the current one.
        if (!data_.fileDialogDirectory.empty()) directories.setPath(data_.fileDialogDirectory);
        const bool converting = mode == dialogMode::convertOlder;
        filePattern_ = converting ? convertPattern : startPattern;
        // Set in both cases, so that a test left from a conversion does not filter the list of a
        // normal open or save.
        files.setFileTest(converting ? ui::FileList::FileTest(isConvertibleFile) : nullptr);
        // Reads the path back from the directory list instead of using the saved one, which may
        // have been refused above.
        files.setPath(directories.path());
        files.setPattern(filePattern_);
        fileName.setText(filePattern_);
        drives.setDrive(drives.placeFor(directories.path()));
        showCurrentDirectory();
        // Cleared after the lists are set up, so that the first Continue acts on the name box.
        dirHighlighted_ = 0;
        setFocus(fileName);
    });
}

void FileDialog::showCurrentDirectory() {
    currentDirectory_->setCaption(fitPath(directories_->path(), currentDirWidth));
}

void FileDialog::driveChanged() {
    auto& drives = *drives_;
    auto& directories = *directories_;
    dirHighlighted_ = 0;
    if (!directories.setPath(drives.drive())) {
        // An unreadable place puts the list back, silently.
        drives.setDrive(drives.placeFor(directories.path()));
        return;
    }
    showCurrentDirectory();
    // A name typed for the former place is dropped for the pattern in force, which is the last
    // wildcard entered or the one set at load.
    fileName_->setText(filePattern_);
}

void FileDialog::directoryChanged() {
    auto& directories = *directories_;
    // The file list and the path label follow the directory list here, whichever way its directory
    // was changed.
    files_->setPath(directories.path());
    showCurrentDirectory();
    fileName_->setText(filePattern_);
    dirHighlighted_ = 0;
}

void FileDialog::continuePressed() {
    auto& fileName = *fileName_;
    auto& directories = *directories_;
    // Tested before the name, which can still hold the pattern or an earlier file while the user
    // is choosing a directory.
    if (dirHighlighted_ == 1) {
        directories.setPath(directories.highlightedPath());
        // Opening the same directory again changes nothing; the next press must not repeat it.
        dirHighlighted_ = 0;
        return;
    }
    std::string typed = fileName.text();
    // An asterisk anywhere makes the text a pattern, not a name. "*.dat" goes to the file list as
    // typed, while the box and filePattern_ take "*.DAT".
    if (typed.find('*') != std::string::npos) {
        files_->setPattern(typed);
        filePattern_ = upperCase(typed);
        fileName.setText(filePattern_);
        return;
    }
    const int mode = mode_;
    const bool saving = mode == dialogMode::saveData || mode == dialogMode::saveRestart ||
                        mode == dialogMode::saveDataAndExit || mode == dialogMode::saveRestartAndExit;
    if (saving && typed.empty()) {
        // Else the name would be the directory's, which only shows the pattern again.
        refuseName("No file name is typed: type the name to save the data under.");
        return;
    }
    std::string fullName = fullFileName(directories.path(), typed);
    std::error_code error;
    // False for a name that does not exist as well as on an error, so a new file's name passes on
    // to the save below.
    if (fs::is_directory(fullName, error)) {
        // A directory's name goes into it, as picking it in the list does.
        if (!directories.setPath(fs::weakly_canonical(fullName, error).string())) {
            refuseName("A directory that cannot be opened.");
            return;
        }
        fileName.setText(filePattern_);
        return;
    }
    // Saves leave before currentFileName is set below, since save() takes over the name only once
    // replacing a file has been agreed to.
    if (saving) {
        save(fullName, typed);
        return;
    }
    // Holds the name as typed, even where resolveExistingName goes on to find the file under a
    // different letter case.
    data_.currentFileName = typed;
    if (mode == dialogMode::openData || mode == dialogMode::openRestart || mode == dialogMode::convertOlder)
        openOrConvert(resolveExistingName(fullName));
}

void FileDialog::openOrConvert(const std::string& fullName) {
    // A conversion makes new work; it edits no file.
    if (mode_ != dialogMode::convertOlder && !mayOpenInUse(app(), recovery_, fullName, data_.currentFileName))
        return;
    OpenResult result = openFile(data_, fullName, mode_, routines_);
    // A menu in the result means the data were taken. The dialog gives way to it first, so that
    // the conversion message and the notice appear over the menu. Without a menu, the dialog stays
    // open unless the user agrees to correct refused data.
    if (result.menu != nullptr) {
        app().unload(formName::fileDialog);
        app().show(result.menu);
        if (mode_ == dialogMode::convertOlder) sayConverted(app(), data_, data_.currentFileName);
        app().setStatusLine(openedNotice(data_, data_.currentFileName));
    } else if (result.status == fileUnusable) {
        if (!offerToCorrect(app(), data_, fullName, mode_, result,
                            openFailureReason(fullName, mode_, result, false)))
            selectName();
    }
}

void FileDialog::refuseName(const std::string& reason) {
    // The reason is shown as it is given, so callers pass a whole sentence with its capital and
    // full stop.
    app().messageBox(nameMessage + reason, ui::MessageButtons::ok, errorTitle);
    selectName();
}

void FileDialog::selectName() {
    auto& fileName = *fileName_;
    setFocus(fileName);
    fileName.selectAll();  // also when it had the focus: the next name replaces the refused one
}

bool FileDialog::mayReplace(const std::string& fullName, const std::string& typed) {
    const std::optional<FileIdentity> onDisk = identityOf(fullName);
    // Nothing there, or still the very file the data came from or went to.
    if (!onDisk || onDisk == data_.currentFileIdentity) return true;
    // Reached when the file on disk differs from the one last read or written. At the same path it
    // has been altered since, which the question says; at another path it is simply a file that
    // exists. New data have an empty path and get the second wording.
    const bool changed = !data_.currentFilePath.empty() && samePlace(data_.currentFilePath, fullName);
    const std::string question = typed + (changed ? "\rhas been changed since it was opened. Replace it?"
                                                  : "\ralready exists. Replace it?");
    return app().messageBox(question, ui::MessageButtons::yesNo, caption(), ui::MessageResult::no) ==
           ui::MessageResult::yes;
}

void FileDialog::save(const std::string& fullName, const std::string& typed) {
    // The four save modes are split into two independent choices: what to write and where to go.
    // saveRestartAndExit sets both flags, while saveData sets neither and returns to the main
    // menu.
    int mode = mode_;
    bool restart = mode == dialogMode::saveRestart || mode == dialogMode::saveRestartAndExit;
    bool thenExit = mode == dialogMode::saveDataAndExit || mode == dialogMode::saveRestartAndExit;
    const char* menu = restart ? formName::restartMenu : formName::mainMenu;
    // A name declined here is not the data's name.
    if (!mayReplace(fullName, typed)) {
        selectName();
        return;
    }
    data_.currentFileName = typed;
    FileStatus status = fileOk;
    FileReport report;
    (restart ? routines_.writeRestart : routines_.writeData)(data_, fullName, status, report);
    // The identity is read after the write, so it describes the new file; the next save under this
    // name then passes mayReplace without a question.
    if (status == fileOk) holdsTheData(data_, fullName, identityOf(fullName));
    // The dialog stays open with the name selected, so that the user can try another name or
    // place.
    if (status == fileWriteError) {
        std::string message = writeErrorMessage;
        message += '\r';
        message += sentence(report.problem);
        app().messageBox(message, ui::MessageButtons::ok, errorTitle);
        selectName();
        return;
    }
    // Written, and the data are the file's now; only its staying is in doubt.
    if (status == fileOk && !report.warning.empty())
        app().messageBox(typed + "\r" + sentence(report.warning), ui::MessageButtons::ok, caption());
    if (status == fileUnusable) {
        app().messageBox(dataMessage, ui::MessageButtons::ok, errorTitle);
        // What was refused, each finding leading to its form.
        app().unload(formName::fileDialog);
        // The list hides the menu it is given, so it gets the one belonging to the kind of save
        // that was refused.
        showFindings(app(), menu);
        return;
    }
    if (!thenExit) {
        returnToMenu(menu);
        nameTheFileInMenuCaption(app(), menu, data_);
        // The notice shows the short name typed but needs the full one to measure the file.
        app().setStatusLine(savedNotice(fullName, typed));
        return;
    }
    // Leaving for the exit drops the menu too, where an ordinary save makes it visible again.
    app().unload(menu);
    app().unload(formName::fileDialog);
    shellOrExitScreen(app(), true);
}

void FileDialog::returnToMenu(const char* menu) {
    app().unload(formName::fileDialog);
    // Makes the existing menu visible without building one, so the menu has to be still loaded
    // behind the dialog.
    app().setVisible(menu, true);
}

void FileDialog::cancelPressed() {
    switch (mode_) {
        case dialogMode::saveData:
        case dialogMode::saveDataAndExit: returnToMenu(formName::mainMenu); break;
        case dialogMode::saveRestart:
        case dialogMode::saveRestartAndExit: returnToMenu(formName::restartMenu); break;
        // Open and convert modes, like an unset mode, have no menu to return to here and go to the
        // start form.
        default:
            app().unload(formName::fileDialog);
            app().show(formName::start);
            break;
    }
}

}  // namespace korvast
