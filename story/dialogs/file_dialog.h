#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "story/model/array.h"
#include "story/model/dir_entry.h"
#include "story/model/file_names.h"
#include "story/views/cleared_editor.h"
#include "story/views/drive_button_group.h"
#include "story/views/pick_list.h"
#include "windowing/dialogs/dialog.h"

namespace story {

enum class FileDialogMode { open, save };

struct FileDialogSettings {
    std::string_view title;
    FileDialogMode mode = FileDialogMode::open;
    std::vector<std::string> patterns;
    Extensions extensions = Extensions::shown;
    std::string startDirectory;
    std::string resetDirectory;  // where Reset Path leads
    bool beepOnFailure = true;
    std::string initialName{};
};

// Lets the user pick a directory and a file name. It opens no file, and changes no current directory.
class FileDialog : public windowing::Dialog {
public:
    // Ends the run like OK and Cancel; the caller shows the help and runs the dialog again.
    static constexpr windowing::Command helpCommand = windowing::Command::yes;

    explicit FileDialog(FileDialogSettings wanted);

    // It ends in a backslash, unless it is empty because the start directory's drive is unknown.
    const std::string& getDirectory() const { return path; }
    const std::string& getFileName() const { return fileName; }

    void handleEvent(windowing::Event& event) override;

private:
    void addViews();
    FramedClearedEditor& addEditor(const windowing::Bounds& bounds, int maxLength,
                                   windowing::HintContext hint);
    PickList& addList(int x, const ListItems& items, windowing::HintContext hint);

    void readDirectory();
    void changeDirectory(std::string_view target);
    void showPath();
    void showFocusedFile();
    void selectDriveButton();
    bool selectFirstFilledList();

    bool isStraySaveLetter(const windowing::Event& event) const;
    void handleEnter(windowing::Event& event);
    void handleBroadcast(windowing::Event& event);
    bool takeFileName();

    FileDialogSettings settings;
    std::string path;
    std::string fileName;
    SortedArray<DirEntry> dirItems;
    SortedArray<DirEntry> fileItems;
    DriveButtonGroup* driveGroup = nullptr;
    FramedClearedEditor* pathEditor = nullptr;
    FramedClearedEditor* nameEditor = nullptr;
    PickList* dirList = nullptr;
    PickList* fileList = nullptr;
};

}  // namespace story
