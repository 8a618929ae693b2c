// StoryApp: asking the user for a file.

#include <new>
#include <utility>

#include "platform/code_page.h"
#include "story/app/story_app.h"
#include "story/dialogs/messages.h"
#include "story/model/disk.h"
#include "windowing/dialogs/critical_error_handler.h"

namespace story {

using namespace windowing;

namespace {

// The extension brings its own dot: ".abc" gives "*.abc".
std::string patternFor(std::string_view extension) { return std::string("*").append(extension); }

// The dialog stays on the desktop between its runs, behind the help and any question. Empty when memory is
// short.
DesktopGuest<FileDialog> showFileDialog(FileDialogSettings settings) {
    // Running out of memory while making or entering the dialog gives an empty guest, which the
    // callers test before they run it.
    try {
        DesktopGuest dialog(makeView<FileDialog>(std::move(settings)));
        dialog.enter();
        return dialog;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

// False when the user cancels.
bool askForName(FileDialog& dialog) {
    Command answer = desktop->runModal(dialog);
    // Asking for help ends the modal run but not the dialog, so the same dialog is run again after
    // the help.
    for (; answer == FileDialog::helpCommand; answer = desktop->runModal(dialog)) {
        showHelp();
    }
    return answer == Command::ok;
}

}  // namespace

// Asks until the user names a readable file or cancels. A dialog that could not be made counts as
// a cancel.
std::optional<StoryApp::ChosenFile> StoryApp::chooseFileToOpen(const std::string& startDirectory) const {
    const auto dialog = showFileDialog({
        .title = "Load Story File",
        .mode = FileDialogMode::open,
        .patterns = {patternFor(legacyTextExtension), patternFor(answerExtension),
                     patternFor(storyExtension)},
        .extensions = Extensions::shown,
        .startDirectory = startDirectory,
        .resetDirectory = configuration.programDir,
    });
    while (dialog && askForName(*dialog)) {
        const std::string& name = dialog->getFileName();
        const std::string path = dialog->getDirectory() + name;
        if (fileReadable(path)) {
            // The base name and the extension are kept apart because the readers build paths for
            // companion files from the base name. Upper case lets openStory and readStory compare
            // the extension with their constants.
            return ChosenFile{{dialog->getDirectory(), baseNameOf(name)},
                              platform::upperCase(extensionOf(name))};
        }
        showError("Couldn't find file: " + path);
    }
    return std::nullopt;
}

// Returns a place without an extension; the caller adds the one for the kind. Nothing is written
// here.
std::optional<StoryApp::FilePlace> StoryApp::chooseFileToSave(SaveKind kind) {
    const auto dialog = showFileDialog({
        .title = "Save Story File",
        .mode = FileDialogMode::save,
        .patterns = {patternFor(extensionFor(kind))},
        .extensions = Extensions::hidden,
        .startDirectory = configuration.saveStoryDir,
        .resetDirectory = configuration.programDir,
    });
    while (dialog && askForName(*dialog)) {
        const FilePlace place{dialog->getDirectory(), dialog->getFileName()};
        // Discards an error left by earlier work, so that the check below sees only what
        // fileExists ran into.
        criticalErrorHandler->takeLastError();
        const bool exists = fileExists(place.path(extensionFor(kind))) == Existence::found;
        // A drive that could not answer may hold the file, and may be ready by the time it is written to.
        if (criticalErrorHandler->takeLastError()) {
            // Reported here because saveStory takes the empty result for a cancel and says
            // nothing.
            reportNotSaved(place, kind);
            break;
        }
        // A new name needs no question and counts as yes. No goes back to the dialog for another
        // name, and cancel gives up the save.
        const Command answer = exists ? askYesNoOrCancel("File \"" + place.baseName +
                                                         "\" already exists.  Do you want to replace it?")
                                      : Command::yes;
        if (answer != Command::no) {
            return answer == Command::yes ? std::optional(place) : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace story
