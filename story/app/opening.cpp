// StoryApp: New and Open, and the readers of the formats. Each reader reports what it knows of a failure.

#include <array>
#include <new>

#include "platform/code_page.h"
#include "platform/dos/files.h"
#include "story/app/story_app.h"
#include "story/dialogs/messages.h"
#include "story/model/story_formats.h"

namespace story {

using namespace windowing;

namespace {

constexpr std::string_view notEnoughMemory = "Not enough free memory to load this data file.";

// The user has not chosen a companion file, so has to be told its name if it is missing.
enum class Missing { sayNothing, nameTheFile };

void showFileProblem(std::string_view problem, std::string_view path) {
    // Shows only the name after the last backslash: "C:\A\B.C" gives "B.C". Without a backslash
    // rfind returns npos, adding 1 wraps to 0, and the whole path is shown.
    showOops(std::array{problem, path.substr(path.rfind('\\') + 1)});
}

// Gives the specific message for a failed parse. An unusable file gets none here, so the user sees
// only openStory's general message.
void report(ReadResult result, std::string_view path) {
    switch (result) {
    case ReadResult::storyCutShort:
        return showError("Error in story file.");
    case ReadResult::promptsCutShort:
        return showError("Error in question data file.");
    case ReadResult::countsDiffer:
        return showFileProblem("An error occured while accessing file:", path);
    case ReadResult::tooLarge:
        return showError(notEnoughMemory);
    case ReadResult::ok:
    case ReadResult::unusable:
        return;
    }
}

// Reads a whole file and passes its bytes to the parser, which must not keep the view, since the
// bytes go when this returns. True only when the parser answers ok; a failed read never reaches
// the parser.
template <class Parser>
bool readWith(const std::string& path, Missing missing, Parser parse) {
    const auto file = platform::readFile(path, platform::FileMode::text, largestStoryFile);
    if (file) {
        const ReadResult result = parse(file.bytes);
        report(result, path);
        return result == ReadResult::ok;
    }
    // A read fault has had its own error box.
    if (file.error == platform::DosError::notEnoughMemory) {
        showError(notEnoughMemory);
    } else if (missing == Missing::nameTheFile && file.error != platform::DosError::readFault) {
        showFileProblem("Could not open file:", path);
    }
    return false;
}

}  // namespace

// The old story is closed before the file dialog appears, so cancelling that dialog leaves no
// story open. Cancelling the question in confirmClose keeps the old one and skips the dialog.
void StoryApp::openStory(std::string& rememberedDirectory) {
    const auto file = confirmClose() ? chooseFileToOpen(rememberedDirectory) : std::nullopt;
    if (!file) {
        return;
    }
    makeStoryWindow();
    // This general message follows any specific one from the readers. closeStory then removes the
    // new window and whatever was read so far.
    if (!readStory(*file)) {
        showError("Error reading data files.");
        closeStory();
        return;
    }
    // Updated only after a successful read, so a failed one does not change where the next dialog
    // starts.
    rememberedDirectory = file->place.directory;
    // A bare older story has nowhere to keep its responses until it is saved as a story file.
    const bool isBareLegacyStory = file->extension == legacyTextExtension;
    storyModified = isBareLegacyStory;
    enableStoryCommands();

    std::string question = isBareLegacyStory ? "" : "Some of the blanks have not been filled in yet.  ";
    question += "Would you like to view the story as is before filling in the blanks?";
    // With every blank filled there is nothing to ask. Otherwise any answer but yes goes to the
    // answers first.
    if (story.allFilled || askYesOrNo(question) == Command::yes) {
        showStory();
    } else {
        editAndShow();
    }
}

// Picks the reader by the upper-case extension; whatever is neither a story file nor an older text
// is read as an answer file.
bool StoryApp::readStory(const ChosenFile& file) {
    try {
        if (file.extension == storyExtension) {
            return readStoryFile(file.place);
        }
        return file.extension == legacyTextExtension ? loadNewStory(file.place) : readAnswerFile(file.place);
    } catch (const std::bad_alloc&) {
        // Drops the half-read story first, which frees its memory before the error box is made.
        story = {};
        showError(notEnoughMemory);
        return false;
    }
}

bool StoryApp::readStoryFile(const FilePlace& place) {
    return readWith(place.path(storyExtension), Missing::sayNothing,
                    [&](std::string_view file) { return parseStoryFile(file, story); });
}

// Goes through the prompt file twice, first for the count and then for the prompts, and reads the
// text last. The first failure stops the chain.
bool StoryApp::loadNewStory(const FilePlace& place) {
    return readWith(place.path(promptExtension), Missing::sayNothing,
                    [&](std::string_view file) { return parsePromptCount(file, story); }) &&
           readPromptFile(place) && readLegacyText({place.directory, platform::upperCase(place.baseName)});
}

bool StoryApp::readAnswerFile(const FilePlace& place) {
    // The base name is empty until parseAnswerFile fills it in. The companion paths are built from
    // it, so the answer file has to be read first; both companions are looked for in its
    // directory.
    FilePlace pair{place.directory, ""};
    return readWith(place.path(answerExtension), Missing::sayNothing,
                    [&](std::string_view file) { return parseAnswerFile(file, story, pair.baseName); }) &&
           readPromptFile(pair) && readLegacyText(pair);
}

bool StoryApp::readPromptFile(const FilePlace& place) {
    return readWith(place.path(promptExtension), Missing::nameTheFile,
                    [&](std::string_view file) { return parsePromptFile(file, story); });
}

bool StoryApp::readLegacyText(const FilePlace& place) {
    return readWith(place.path(legacyTextExtension), Missing::nameTheFile,
                    [&](std::string_view file) { return parseLegacyText(file, story); });
}

}  // namespace story
