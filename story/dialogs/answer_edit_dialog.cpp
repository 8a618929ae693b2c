/*
 * Shows a story's blanks in a list and lets the user enter, change or clear the responses. The
 * constructor copies the story's records into editWords, which the list displays and the edits
 * change. Command::ok copies the responses back by index, while a cancel leaves the story as it
 * was. handleEvent does its own work first and then passes the event to Dialog, so a refused
 * cancel has to be marked handled before that. pickList is null until addList has built the list,
 * and isValidFor uses this to tell whether setup succeeded.
 */
#include "story/dialogs/answer_edit_dialog.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include "story/art/pictures.h"
#include "story/dialogs/edit_string_dialog.h"
#include "story/dialogs/messages.h"
#include "story/model/story.h"
#include "story/views/button_table.h"
#include "story/views/commands.h"
#include "story/views/hints.h"
#include "windowing/controls/box_view.h"
#include "windowing/controls/picture_view.h"
#include "windowing/controls/text_view.h"
#include "windowing/views/application.h"
#include "windowing/views/desktop.h"

namespace story {

using namespace windowing;

namespace {

constexpr Command clearCommand{3012};
constexpr Command editCommand{3013};

constexpr int listRows = 13;
constexpr int bevelWidth = 2;

constexpr PickListColours listColours{
    .bevelLight = white, .bevelDark = darkGrey, .text = navy, .selectedText = lime};
constexpr MessageColours promptColours{
    .editor = inputLineColours.editor, .frameLight = grey, .frameDark = grey};
constexpr EditorSettings promptLimits{.maxLines = 3, .maxLength = 400};

constexpr std::array buttons{
    ButtonSpot{
        {115, 349, 65, 32}, "~C~ancel", Command::cancel, StoryHint::dropResponses, ButtonRole::isDefault},
    ButtonSpot{{190, 349, 65, 32}, "C~l~ear", clearCommand, StoryHint::clearResponses, ButtonRole::isDefault},
    ButtonSpot{{265, 349, 65, 32}, "~E~dit", editCommand, StoryHint::editResponse, ButtonRole::isDefault},
    ButtonSpot{{340, 349, 65, 32}, "~H~elp", StoryCommand::help, StoryHint::help, ButtonRole::isDefault},
    ButtonSpot{{415, 349, 65, 32}, "~O~K", Command::ok, StoryHint::keepResponses, ButtonRole::isDefault},
};

}  // namespace

AnswerEditDialog::AnswerEditDialog(Array<SLWord>& words)
    : Dialog({0, 0, 640, 420}, grey, "FILL IN THE BLANKS", navyFrame), storyWords(words) {
    setName("AnswerEditDialog");
    options |= centred;
    addHeadings();
    // The order matters: the list is built over editWords, and select and showPrompt below
    // dereference pickList. Returning early here leaves pickList null, which makes the dialog
    // invalid.
    if (!loadList()) {
        showError("Not enough free memory to load edit window.");
        return;
    }
    try {
        addList();
    } catch (const std::bad_alloc&) {
        showError("Memory allocation error, can't load edit window.");
        return;
    }
    addButtons(*this, buttons);
    pickList->select();
    showPrompt();
}

void AnswerEditDialog::addHeadings() {
    const auto addPanel = [this](const Bounds& bounds) {
        add<BoxView>(bounds, darkGrey, white, bevelWidth, BevelStyle::sunken);
    };
    const auto addLabel = [this](const Bounds& bounds, std::string_view text) {
        add<TextView>(bounds, crimson, grey, text, FontHeight::cell16);
    };
    add<PictureView>({514, -7, 104, 104}, grey, BevelColours{grey, grey}, storyLogo.runs, BevelStyle::sunken,
                     bevelWidth);
    addPanel({514, 0, 103, 93});

    addPanel({2, 4, 496, 82});
    addLabel({8, 12, 163, 16}, "CURRENT STORY PROMPT");
    add<BoxView>({8, 26, 163, 2}, black, black, bevelWidth, BevelStyle::sunken);
    promptView = &add<MessageText>({8, 30, 472, 52}, grey, promptColours, promptLimits, bevelWidth);
    promptView->options = {};

    addPanel({0, 93, 627, 24});
    addLabel({4, 97, 107, 16}, "STORY PROMPTS");
    addLabel({364, 97, 115, 16}, "YOUR RESPONSES");
}

void AnswerEditDialog::addList() {
    // The list needs the bar's address, so the bar is made first. Inserting it afterwards hands
    // over ownership, but the view itself does not move and the list's pointer stays good.
    auto bar = makeView<ScrollBar>(Bounds{613, 115, 14, 225}, grey, scrollBarColours);
    pickList = &add<PickList>({0, 115, 611, 225}, white, listColours, editWords, listRows, bar.get());
    pickList->longTextMode = true;
    pickList->hintContext = StoryHint::promptList;
    insert(std::move(bar));
}

bool AnswerEditDialog::loadList() {
    for (int index = 0; index < storyWords.count(); ++index) {
        // Room is checked before each copy. On a shortage the copies made so far are dropped, so
        // editWords holds the whole story or nothing.
        if (!hasRoomForRecord()) {
            editWords.flush();
            return false;
        }
        editWords.add(storyWords[index]);
    }
    return true;
}

// Command::none asks whether the dialog was built; other commands are always accepted here.
bool AnswerEditDialog::isValidFor(Command command) const {
    return command != Command::none || pickList != nullptr;
}

// Esc comes back here as Command::cancel, so the question is asked once for either.
void AnswerEditDialog::handleEvent(Event& event) {
    // A confirmed cancel matches none of the branches and reaches Dialog below unchanged.
    if (event.isCommand(Command::cancel) && !confirmCancel()) {
        markHandled(event);
    } else if (event.isCommand(Command::ok)) {
        saveResponses();
    } else if (event.isCommand(StoryCommand::help)) {
        showHelp();
    } else if (event.isCommand(clearCommand)) {
        clearAll();
    } else if (event.isCommand(editCommand) ||
               (event.isBroadcast(listItemChosen) && event.info == pickList)) {
        // Edit works on the focused row even if that row is scrolled out of sight, so it is
        // brought into view first.
        ensureVisible(pickList->focusedIndex());
        editResponse();
    } else if (event.isBroadcast(listSelectionChanged) && event.info == pickList) {
        followSelection();
    }
    Dialog::handleEvent(event);
}

void AnswerEditDialog::saveResponses() {
    for (int index = 0; index < storyWords.count(); ++index) {
        // The indexes match because loadList copied the records in order and nothing in this class
        // adds or removes one later. Other fields of the story's records are left alone.
        storyWords[index].response = editWords[index].response;
    }
}

bool AnswerEditDialog::confirmCancel() const {
    // With nothing modified no question is asked. No, Cancel and Esc all keep the dialog open.
    return !modified || askYesNoOrCancel("Return to story without updating the responses?") == Command::yes;
}

void AnswerEditDialog::clearAll() {
    if (askYesNoOrCancel("Clear all Responses?") != Command::yes) {
        return;
    }
    for (int index = 0; index < editWords.count(); ++index) {
        editWords[index].response.clear();
    }
    modified = true;
    pickList->drawIfVisible();
}

void AnswerEditDialog::editResponse() {
    // This refers to the record in editWords, so the assignment below changes the copy and not the
    // story.
    std::string& response = editWords[pickList->focusedIndex()].response;
    try {
        const auto dialog =
            makeView<EditStringDialog>("Enter/Edit Your Response", response, int{typedResponseLength});
        // The field shows only the start of a long response, which must not replace the whole.
        if (desktop->runModal(*dialog) == Command::ok && dialog->isChanged() &&
            dialog->getData() != response) {
            // Typing a space after "cat" makes isChanged true, but getData trims it to "cat"
            // again, so modified stays as it was.
            response = dialog->getData();
            modified = true;
            pickList->drawIfVisible();
        }
    } catch (const std::bad_alloc&) {
        showError("Memory allocation error, can't load Edit String dialog.");
    }
}

void AnswerEditDialog::showPrompt() {
    shownIndex = pickList->focusedIndex();
    // An empty story would end the program here, since no index is valid in an empty array.
    setFittingText(*promptView, editWords[shownIndex].prompt);
    promptView->drawIfVisible();
}

// The list announces every press, also one on the row whose prompt is already showing.
void AnswerEditDialog::followSelection() {
    if (pickList->focusedIndex() != shownIndex) {
        showPrompt();
    }
}

void AnswerEditDialog::centreOn(int index) {
    // Half a page of rows goes above the record: with 13 rows, record 20 puts row 14 at the top.
    // Record 3 would give -3, which is raised to 0.
    pickList->scrollTo(std::max(index - pickList->rows() / 2, 0));
    pickList->setSelected(index);
    pickList->drawIfVisible();
}

void AnswerEditDialog::ensureVisible(int index) {
    if (!pickList->isVisible(index)) {
        centreOn(index);
    }
}

}  // namespace story
