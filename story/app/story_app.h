#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "story/dialogs/file_dialog.h"
#include "story/model/configuration.h"
#include "story/model/story.h"
#include "story/views/desktop_guest.h"
#include "story/views/story_window.h"
#include "windowing/controls/text_view.h"
#include "windowing/views/application.h"

namespace story {

// The application: it builds the screen, holds the one open story, and carries out the menus' commands.
class StoryApp : public windowing::Application {
public:
    StoryApp(Configuration& directories, std::optional<int> extendedPage);

    void showIntro();
    bool ranOutOfMemory() const { return outOfMemory; }

    windowing::Command execute() override;
    void handleEvent(windowing::Event& event) override;
    std::string_view hint(windowing::HintContext context) const override;
    std::string_view defaultHint() const override;

private:
    enum class SaveMode { plain, askName };
    enum class SaveKind { storyFile, textFile };

    // A story's files differ only in their extensions.
    struct FilePlace {
        std::string directory;
        std::string baseName;

        std::string path(std::string_view extension) const {
            return directory + baseName + std::string(extension);
        }
    };

    struct ChosenFile {
        FilePlace place;
        std::string extension;
    };

    // story_app.cpp
    void addBars();
    void makeIntro();
    void hideIntro();
    bool confirmQuit();
    void runCommand(windowing::Command command);
    void enableStoryCommands();
    void disableStoryCommands();

    // showing.cpp
    void makeStoryWindow();
    void buildStoryText();
    void showStory();
    void editAnswers();
    void editAndShow();
    void printStory();
    void printForm();
    void closeStory();

    // choosing_files.cpp
    std::optional<ChosenFile> chooseFileToOpen(const std::string& startDirectory) const;
    std::optional<FilePlace> chooseFileToSave(SaveKind kind);

    // opening.cpp
    void openStory(std::string& rememberedDirectory);
    bool readStory(const ChosenFile& file);
    bool readStoryFile(const FilePlace& place);
    bool loadNewStory(const FilePlace& place);
    bool readAnswerFile(const FilePlace& place);
    bool readPromptFile(const FilePlace& place);
    bool readLegacyText(const FilePlace& place);

    // saving.cpp
    static std::string_view extensionFor(SaveKind kind);
    bool saveStory(SaveMode mode, SaveKind kind);
    bool writeStoryFile(const FilePlace& place) const;
    void reportNotSaved(const FilePlace& place, SaveKind kind);
    bool confirmClose();

    Configuration& configuration;
    Backdrop backdrop;
    std::vector<DesktopGuest<windowing::TextView>> introViews;
    DesktopGuest<StoryWindow> storyWindow;  // exists while a story is open, and leaves while it is edited
    Story story;
    std::optional<std::string> filledText;  // nothing while it has yet to be built from the responses
    std::optional<FilePlace> savedAs;  // never the file that was opened, which Save must not replace unasked
    bool storyModified = false;
    bool outOfMemory = false;
    bool isQuitOwed = false;
    int commandsUnderWay = 0;
};

}  // namespace story
