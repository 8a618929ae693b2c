// StoryApp: the open story's window, its answers and its printouts.

#include <array>
#include <new>
#include <utility>

#include "story/app/story_app.h"
#include "story/dialogs/answer_edit_dialog.h"
#include "story/dialogs/messages.h"
#include "story/model/filling.h"
#include "story/views/commands.h"
#include "story/views/greyed_menu_bar.h"
#include "story/views/printing.h"

namespace story {

using namespace windowing;

namespace {

constexpr std::array<std::string_view, 3> tooLargeLines{
    "The story is too large to be",
    "fully displayed.  Only part of",
    "the story will be displayed.",
};

// Null when memory is short.
ViewPtr<AnswerEditDialog> makeAnswerDialog(Array<SLWord>& words) {
    try {
        auto dialog = makeView<AnswerEditDialog>(words);
        // An invalid dialog gives null just as a failed allocation does, so the caller has one
        // case to test.
        return dialog->isValidFor(Command::none) ? std::move(dialog) : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

// Makes a window as large as the desktop but does not enter it; showStory does that once the text
// is set.
void StoryApp::makeStoryWindow() {
    const Bounds bounds{0, 0, desktop->extent.x, desktop->extent.y};
    storyWindow = DesktopGuest(makeView<StoryWindow>(bounds, backdrop));
    hideIntro();
}

void StoryApp::buildStoryText() {
    FilledText filled = fillStory(story);
    // The text can be cut while it is read or while the blanks are filled. The exchange clears the
    // first flag, so that cut is reported only once, while the second is judged anew at each
    // build.
    if (std::exchange(story.textWasCut, false) || !filled.complete) {
        showOops(tooLargeLines);
    }
    filledText = std::move(filled.text);
}

void StoryApp::showStory() {
    // The filled text is kept between calls and built only when absent. Whatever changes the
    // answers has to reset it, as editAnswers does, or the old text would be shown.
    if (!filledText) {
        buildStoryText();
    }
    storyWindow->storyView->setText(*filledText);
    storyWindow->title = story.title;
    enableStoryCommands();
    storyWindow.enter();
}

void StoryApp::editAnswers() {
    if (story.words.count() == 0) {
        return;
    }
    const GreyedMenuBar greyed;
    const auto dialog = makeAnswerDialog(story.words);
    if (!dialog) {
        showError("Memory allocation error, can't load Edit Mode dialog.");
    } else if (desktop->runModal(*dialog) == Command::ok) {
        // An earlier unsaved change stays recorded even if this run of the dialog changed nothing.
        storyModified = storyModified || dialog->isModified();
        filledText.reset();
    }
}

void StoryApp::editAndShow() {
    // The window leaves the desktop while the answers are edited, and the commands that need its
    // text are off until showStory turns them on again.
    if (storyWindow.isShown()) {
        storyWindow.leave();
        desktop->drawIfVisible();
        disableCommand(StoryCommand::saveText);
        disableCommand(StoryCommand::printStory);
    }
    editAnswers();
    showStory();
}

void StoryApp::printStory() { sendEvent(&*storyWindow, EventKind::command, Command::print, this); }

void StoryApp::printForm() {
    // A story without words has no form to print.
    if (story.words.count() > 0) {
        printWithNotice(layOutForm(story.title, story.words), *this, *this);
    }
}

// Puts back the state of having no story, so nothing of the old one, not even its save place,
// carries over to the next.
void StoryApp::closeStory() {
    storyWindow = {};
    story = {};
    filledText.reset();
    savedAs.reset();
    storyModified = false;
    disableStoryCommands();
    desktop->drawIfVisible();
    showIntro();
}

}  // namespace story
