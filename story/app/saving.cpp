// StoryApp: saving and exporting the story, and the question before an unsaved one is dropped.

#include "platform/dos/files.h"
#include "story/app/story_app.h"
#include "story/dialogs/messages.h"
#include "story/model/story_formats.h"
#include "story/views/greyed_menu_bar.h"
#include "windowing/dialogs/message_box.h"

namespace story {

using namespace windowing;

std::string_view StoryApp::extensionFor(SaveKind kind) {
    return kind == SaveKind::storyFile ? storyExtension : textExtension;
}

// Returns true only when a file was written. A plain save reuses the last place if there is one;
// otherwise the user is asked, and cancelling writes nothing.
bool StoryApp::saveStory(SaveMode mode, SaveKind kind) {
    const auto place = mode == SaveMode::plain && savedAs ? savedAs : chooseFileToSave(kind);
    if (!place) {
        return false;
    }
    const bool saved =
        kind == SaveKind::storyFile
            ? writeStoryFile(*place)
            : storyWindow->storyView->saveText(place->path(textExtension)) == ExportResult::written;
    if (!saved) {
        reportNotSaved(*place, kind);
    } else if (kind == SaveKind::storyFile) {
        // Only a story file makes the story count as saved. A text export leaves the place, the
        // directory and the modified flag alone.
        savedAs = place;
        configuration.saveStoryDir = place->directory;
        storyModified = false;
    }
    return saved;
}

bool StoryApp::writeStoryFile(const FilePlace& place) const {
    return platform::replaceFile(place.path(storyExtension), formatStoryFile(story),
                                 platform::FileMode::text) == platform::DosError::none;
}

void StoryApp::reportNotSaved(const FilePlace& place, SaveKind kind) {
    // A failed story save marks even an unchanged story as modified, so confirmClose will ask
    // about it.
    storyModified = storyModified || kind == SaveKind::storyFile;
    messageBox("File \"" + place.baseName + "\" not saved!", MessageKind::customTitle, ButtonKind::ok,
               "File Error!");
}

// True means that no story is open any more. No drops the changes, yes closes only if the save
// succeeds, and cancel or a failed save keeps the story open.
bool StoryApp::confirmClose() {
    if (!storyWindow) {
        return true;
    }
    if (storyModified) {
        // Stays for the whole block, so it covers the save dialog as well as the question.
        const GreyedMenuBar greyed;
        const std::string name = savedAs ? ", \"" + savedAs->baseName + ",\"" : "";
        const Command answer =
            askYesNoOrCancel("Your story file" + name + " has not been saved.  Do you want to save it?");
        const bool mayClose = answer == Command::no ||
                              (answer == Command::yes && saveStory(SaveMode::askName, SaveKind::storyFile));
        if (!mayClose) {
            return false;
        }
    }
    closeStory();
    return true;
}

}  // namespace story
