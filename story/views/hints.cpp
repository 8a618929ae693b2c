/*
 * Maps a hint context to the line of text that explains it, such as StoryHint::drive to "Select
 * disk drive". The pairs stand in one table, which storyHintText searches from the top on each
 * call, so their order matters only if a context appears twice: then the first row wins. A context
 * without a row gives an empty optional, not an empty text, which lets a caller tell the two
 * apart.
 */
#include "story/views/hints.h"

#include <algorithm>
#include <array>

namespace story {

namespace {

struct Hint {
    windowing::HintContext context;
    std::string_view text;
};

// The array's type and length are deduced from the rows, which is why each row names Hint. A new
// hint needs a row here but no count to be changed.
constexpr std::array hints{
    Hint{StoryHint::fileMenu, "Makes new stories, opens old stories, etc..."},
    Hint{StoryHint::newStory, "Opens a new story."},
    Hint{StoryHint::open, "Opens a story file."},
    Hint{StoryHint::save, "Saves current story."},
    Hint{StoryHint::saveAs, "Saves current story with a different name."},
    Hint{StoryHint::saveText, "Saves story as an ASCII text file."},
    Hint{StoryHint::edit, "Edits current story."},
    Hint{StoryHint::exit, "Exits Mabrelle."},
    Hint{StoryHint::printMenu, "Prints text and forms..."},
    Hint{StoryHint::printStory, "Prints the text in the current window."},
    Hint{StoryHint::printForm, "Prints a form of the prompts."},
    Hint{StoryHint::helpMenu, "Gets information about Mabrelle..."},
    Hint{StoryHint::about, "Accesses program information and credits."},
    Hint{StoryHint::help, "Displays online help."},
    Hint{StoryHint::hints, "Gets hints about making a story."},
    Hint{StoryHint::acceptMessage, "Accepts this dialog box."},
    Hint{StoryHint::fileToOpen, "Select file to open"},
    Hint{StoryHint::fileToSave, "Select file to save"},
    Hint{StoryHint::directoryToOpen, "Select path for opening"},
    Hint{StoryHint::directoryToSave, "Select path for saving"},
    Hint{StoryHint::nameToOpen, "Edit filename to open"},
    Hint{StoryHint::nameToSave, "Edit filename to save"},
    Hint{StoryHint::pathToOpen, "Edit path for opening"},
    Hint{StoryHint::pathToSave, "Edit path for saving"},
    Hint{StoryHint::drive, "Select disk drive"},
    Hint{StoryHint::openNewFile, "Open new file"},
    Hint{StoryHint::openFile, "Open file"},
    Hint{StoryHint::saveFile, "Save file"},
    Hint{StoryHint::cancelFile, "Cancel file operations and continue"},
    Hint{StoryHint::close, "Closes current story."},
    Hint{StoryHint::promptList, "Select a story prompt to respond to"},
    Hint{StoryHint::response, "Enter/Edit your response"},
    Hint{StoryHint::editMenu, "Edit options"},
    Hint{StoryHint::clearResponses, "Clear your responses to all blanks"},
    Hint{StoryHint::editResponse, "Edit the highlighted response"},
    Hint{StoryHint::keepResponses, "Return to story using updated responses"},
    Hint{StoryHint::dropResponses, "Return to story without updating responses"},
};

}  // namespace

std::optional<std::string_view> storyHintText(windowing::HintContext context) {
    // The projection &Hint::context compares just that field. The text handed back views a string
    // literal, so it stays valid for the whole run.
    const auto* hint = std::ranges::find(hints, context, &Hint::context);
    return hint != hints.end() ? std::optional(hint->text) : std::nullopt;
}

}  // namespace story
