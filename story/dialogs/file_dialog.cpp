/*
 * Lets the user move between drives and directories and settle on a file name. The current
 * directory is kept in path; readDirectory fills the two item arrays from it, and the lists
 * display those arrays. Drive buttons, the directory list, the path field and Reset Path all lead
 * to changeDirectory, which rereads the arrays and then refreshes the views. A Command::ok has to
 * get past takeFileName, which stores the name that getFileName returns. List and drive broadcasts
 * are handled after Dialog has seen them, commands and keys before.
 */
#include "story/dialogs/file_dialog.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/code_page.h"
#include "platform/dos/directories.h"
#include "platform/dos/dos_path.h"
#include "story/dialogs/messages.h"
#include "story/model/disk.h"
#include "story/views/button_table.h"
#include "story/views/hints.h"
#include "windowing/controls/text_view.h"
#include "windowing/views/application.h"

namespace story {

using namespace windowing;

namespace {

constexpr Command resetPathCommand{4004};

constexpr int listRows = 10;
constexpr PickListColours listColours{
    .bevelLight = white, .bevelDark = darkGrey, .text = black, .selectedText = white};

struct Label {
    Bounds bounds;
    std::string_view text;
};

constexpr std::array labels{
    Label{{20, 9, 60, 20}, "Drives:"},       Label{{20, 39, 60, 20}, "Path:"},
    Label{{20, 69, 60, 20}, "File:"},        Label{{10, 100, 140, 20}, "\003Directories"},
    Label{{185, 100, 140, 20}, "\003Files"},
};

// All that reads differently for opening and for saving.
struct Wording {
    std::string_view acceptLabel;
    HintContext accept;
    HintContext path;
    HintContext name;
    HintContext directories;
    HintContext files;
};

constexpr Wording openWording{"~O~pen",
                              StoryHint::openFile,
                              StoryHint::pathToOpen,
                              StoryHint::nameToOpen,
                              StoryHint::directoryToOpen,
                              StoryHint::fileToOpen};
constexpr Wording saveWording{"~S~ave",
                              StoryHint::saveFile,
                              StoryHint::pathToSave,
                              StoryHint::nameToSave,
                              StoryHint::directoryToSave,
                              StoryHint::fileToSave};

// Empty for a drive that does not exist.
std::string fullDirectory(std::string_view directory) {
    return withBackslash(platform::fullPath(directory).value_or(""));
}

}  // namespace

// The title is read before wanted is moved from. The path is built from settings and not from
// wanted, which relies on settings being declared before path in the class.
FileDialog::FileDialog(FileDialogSettings wanted)
    : Dialog({1, 1, 480, 340}, grey, wanted.title, navyFrame),
      settings(std::move(wanted)),
      path(fullDirectory(withBackslash(settings.startDirectory))) {
    setName("FileDialog");
    options |= centred;
    // Reading first means the lists are built over filled arrays and need no newList call.
    // showPath and showFocusedFile use the controls, so they must follow addViews.
    readDirectory();
    addViews();
    showPath();
    showFocusedFile();
    if (!settings.initialName.empty()) {
        // This replaces the name that showFocusedFile has just put there. Without an initial name
        // the focus goes to a list that has items, or else to the name field.
        setFittingText(*nameEditor, settings.initialName);
        nameEditor->select();
    } else if (!selectFirstFilledList()) {
        nameEditor->select();
    }
}

void FileDialog::addViews() {
    const Wording& wording = settings.mode == FileDialogMode::open ? openWording : saveWording;
    for (const Label& label : labels) {
        add<TextView>(label.bounds, white, grey, label.text);
    }
    driveGroup = &insert(makeView<DriveButtonGroup>(Point{95, 8}, listDrives()));
    driveGroup->hintContext = StoryHint::drive;
    pathEditor = &addEditor({95, 39, 270, 21}, 35, wording.path);
    nameEditor =
        &addEditor({95, 69, settings.extensions == Extensions::shown ? 104 : 72, 21}, 20, wording.name);
    dirList = &addList(20, dirItems, wording.directories);
    fileList = &addList(200, fileItems, wording.files);

    const std::array buttons{
        ButtonSpot{
            {370, 80, 95, 32}, wording.acceptLabel, Command::ok, wording.accept, ButtonRole::isDefault},
        ButtonSpot{{370, 131, 95, 32}, "~C~ancel", Command::cancel, StoryHint::cancelFile},
        ButtonSpot{{370, 182, 95, 32}, "~H~elp", helpCommand, StoryHint::help},
        ButtonSpot{{370, 233, 95, 32}, "~R~eset Path", resetPathCommand},
    };
    addButtons(*this, buttons);
}

FramedClearedEditor& FileDialog::addEditor(const Bounds& bounds, int maxLength, HintContext hint) {
    auto& editor =
        add<FramedClearedEditor>(bounds, grey, inputLineColours, EditorSettings{.maxLength = maxLength}, 2);
    editor.hintContext = hint;
    return editor;
}

PickList& FileDialog::addList(int x, const ListItems& items, HintContext hint) {
    // The bar stands 2 past the list's right edge: a list at 20 with width 110 ends at 130, and
    // its bar starts at 132.
    auto bar = makeView<ScrollBar>(Bounds{x + 112, 120, 14, 174}, grey, scrollBarColours);
    auto& list = add<PickList>({x, 120, 110, 174}, grey, listColours, items, listRows, bar.get());
    list.hintContext = hint;
    insert(std::move(bar));
    return list;
}

// One search serves both lists, so a drive that is not ready raises one error box and not one for each
// pattern.
void FileDialog::readDirectory() {
    dirItems.flush();
    fileItems.flush();
    // The path ends in a backslash, so the pattern can be appended directly. Directories are
    // listed whatever the patterns say, and a file that matches several patterns is added once.
    for (const auto& entry : platform::findFiles(path + "*.*", platform::Search::filesAndDirectories)) {
        const auto matches = [&](const std::string& pattern) {
            return platform::matchesPattern(entry.name, pattern);
        };
        if (entry.isDirectory) {
            dirItems.add(DirEntry(entry.name));
        } else if (std::ranges::any_of(settings.patterns, matches)) {
            fileItems.add(
                DirEntry(settings.extensions == Extensions::shown ? entry.name : baseNameOf(entry.name)));
        }
    }
}

void FileDialog::changeDirectory(std::string_view target) {
    const std::string directory = fullDirectory(target);
    // A target that cannot be resolved or does not exist leaves path and both lists unchanged.
    if (!directory.empty() && directoryExists(directory)) {
        path = directory;
        readDirectory();
        for (PickList* list : {dirList, fileList}) {
            // The arrays have been refilled behind the lists, so the lists must be reset and told
            // before a focused item is read from them.
            list->scrollTo(0);
            list->newList();
        }
        selectFirstFilledList();
        showFocusedFile();
    } else if (settings.beepOnFailure) {
        application->beep();
    }
    // Also done after a failure, so that a rejected path in the field and the drive button go back
    // to the directory still in use.
    showPath();
    client->drawIfVisible();
}

void FileDialog::showPath() {
    setFittingText(*pathEditor, shortenPath(path));
    selectDriveButton();
}

void FileDialog::selectDriveButton() { driveGroup->showDrive(path.empty() ? '\0' : path.front()); }

void FileDialog::showFocusedFile() {
    // An empty list has no focused item, and then the name field is blanked.
    const ListItem* file = fileList->focusedItem();
    setFittingText(*nameEditor, file != nullptr ? file->shortText() : "");
    nameEditor->drawIfVisible();
}

bool FileDialog::selectFirstFilledList() {
    // Files are preferred. If both arrays are empty, the focus stays where it is and the caller
    // learns this from the result.
    PickList* list = fileItems.count() > 0 ? fileList : dirList;
    const bool isFilled = list->focusedItem() != nullptr;
    if (isFilled) {
        list->select();
    }
    return isFilled;
}

void FileDialog::handleEvent(Event& event) {
    if (event.isCommand(Command::cancel)) {
        fileName.clear();
    } else if (isStraySaveLetter(event) || (event.isCommand(Command::ok) && !takeFileName())) {
        // Handled here, the event no longer reaches Dialog as an OK, so the dialog stays open for
        // another try.
        markHandled(event);
    } else if (event.isCommand(resetPathCommand)) {
        changeDirectory(withBackslash(settings.resetDirectory));
    } else if (event.isKey(key::enter)) {
        handleEnter(event);
    }
    Dialog::handleEvent(event);
    if (event.kind == EventKind::broadcast) {
        handleBroadcast(event);
    }
}

// Someone who starts typing a name at once is still in the file list. Their "s" would press Save with the
// name of the first file, and their next "y" or Enter would agree to replace it.
bool FileDialog::isStraySaveLetter(const Event& event) const {
    return settings.mode == FileDialogMode::save && event.kind == EventKind::key &&
           platform::upperCase(platform::characterOf(event.keyCode)) ==
               hotLetterOf(saveWording.acceptLabel) &&
           client->current == fileList && fileList->focusedIndex() == 0;
}

void FileDialog::handleEnter(Event& event) {
    if (client->current == pathEditor) {
        std::string typed = pathEditor->getText();
        if (isValidDirName(typed)) {
            changeDirectory(typed);
        } else {
            showInformation("Invalid characters in directory name.");
        }
        // Enter in the path field must not also accept the dialog. Refused text stays in the field
        // to be corrected.
        markHandled(event);
    } else if (client->current == nameEditor) {
        nameEditor->setText(platform::upperCase(nameEditor->getText()));
        nameEditor->drawIfVisible();
        replaceEvent(event, commandEvent(Command::ok, this));
    }
}

void FileDialog::handleBroadcast(Event& event) {
    if (const auto drive = driveGroup->driveChosenBy(event)) {
        // The braces build a two-character string such as "C:". With parentheses the letter would
        // be taken as a repeat count, giving 67 colons for C.
        changeDirectory(std::string{*drive, ':'});
        markHandled(event);
    } else if (event.info == dirList && event.command == listItemChosen && dirItems.count() > 0) {
        // The count test above keeps this from dereferencing the null item of an empty list. For
        // path "C:\" and entry "GAMES" the target is "C:\GAMES", and fullDirectory adds the
        // closing backslash.
        changeDirectory(path + dirList->focusedItem()->shortText());
        markHandled(event);
    } else if (event.info == fileList && event.command == listItemChosen && fileItems.count() > 0) {
        // The name must be in the field before OK is raised, because takeFileName reads it from
        // there.
        showFocusedFile();
        replaceEvent(event, commandEvent(Command::ok, this));
    } else if (event.info == fileList && event.command == listSelectionChanged && fileItems.count() > 0) {
        showFocusedFile();
        markHandled(event);
    }
}

bool FileDialog::takeFileName() {
    fileName = nameEditor->getText();
    if (!isValidFileName(fileName, settings.extensions)) {
        showInformation("Invalid characters in file name.");
        return false;
    }
    // An empty name is refused without a message of its own.
    return !fileName.empty();
}

}  // namespace story
