/*
 * Builds a one-line input box sized for the longest text allowed and returns what was typed,
 * trimmed. The constructor fills the field and then remembers what the field really holds, so
 * isChanged does not mistake text cut to fit for an edit.
 */
#include "story/dialogs/edit_string_dialog.h"

#include <algorithm>
#include <array>

#include "story/model/characters.h"
#include "story/views/button_table.h"
#include "story/views/hints.h"
#include "windowing/graphics/text.h"

namespace story {

using namespace windowing;

namespace {

constexpr int fewestColumns = 8;

}  // namespace

// A limit of 5 gives a field 5 columns wide in a dialog of 8 columns plus 100. The extra 100 holds
// the buttons, which start 20 past the field width and are 65 wide.
EditStringDialog::EditStringDialog(std::string_view caption, std::string_view initialText, int maxLength)
    : Dialog({1, 1, std::max(maxLength, fewestColumns) * columnWidth + 100, 150}, grey, caption, navyFrame) {
    setName("EditStringDialog");
    options |= centred;
    const int fieldWidth = maxLength * columnWidth;

    editor = &add<FramedClearedEditor>({5, 47, fieldWidth + 7, 21}, grey, inputLineColours,
                                       EditorSettings{.maxLength = maxLength}, 2);
    editor->options |= ViewOptions::clickThrough;
    editor->hintContext = StoryHint::response;
    setFittingText(*editor, initialText);
    shownAtFirst = editor->getText();

    const std::array buttons{
        ButtonSpot{
            {fieldWidth + 20, 20, 65, 32}, "~O~K", Command::ok, HintContext::accept, ButtonRole::isDefault},
        ButtonSpot{{fieldWidth + 20, 69, 65, 32}, "~C~ancel", Command::cancel, HintContext::cancel},
    };
    addButtons(*this, buttons);
    editor->select();
}

std::string EditStringDialog::getData() const {
    std::string text = editor->getText();
    trimSpaces(text);
    return text;
}

void EditStringDialog::handleEvent(Event& event) {
    // Enter is replaced before Dialog sees it, so a focused Cancel button cannot take it.
    if (event.isKey(key::enter)) {
        replaceEvent(event, commandEvent(Command::ok, this));
    }
    Dialog::handleEvent(event);
}

}  // namespace story
