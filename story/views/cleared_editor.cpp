/*
 * Filters what reaches an Editor so that it takes plain ASCII and a set of editing keys, and lets
 * the first character typed empty the line under the cursor. Selecting the field arms
 * firstKeyClears; the next key of any kind disarms it, and so does an event that leaves the cursor
 * beyond column 0. Losing the selection is announced to the desktop.
 */
#include "story/views/cleared_editor.h"

#include <algorithm>
#include <array>

#include "windowing/views/application.h"
#include "windowing/views/desktop.h"

namespace story {

using namespace windowing;

namespace {

// Enter is not listed, so it is swallowed unless handleEvent has already turned it into key::down.
constexpr std::array editingKeys{key::escape,   key::backspace, key::shiftTab, key::tab,    key::ctrl('y'),
                                 key::home,     key::up,        key::pageUp,   key::left,   key::right,
                                 key::end,      key::down,      key::pageDown, key::insert, key::del,
                                 key::ctrlLeft, key::ctrlRight};

constexpr unsigned char lastAscii = 0x7F;

}  // namespace

ClearedEditor::ClearedEditor(const Bounds& bounds, Colour background, const EditorColours& palette,
                             const EditorSettings& limits, EnterKey enter)
    : Editor(bounds, background, palette, limits), enterKey(enter) {
    setName("ClearedEditor");
    clear();
}

void ClearedEditor::select() {
    setCursor(0, 0);
    firstKeyClears = true;
    View::select();
}

void ClearedEditor::handleEvent(Event& event) {
    if (event.isKey(key::enter) && enterKey == EnterKey::movesDown) {
        event.keyCode = key::down;
    }
    if (event.kind == EventKind::key && !processKey(event.keyCode)) {
        markHandled(event);
        return;
    }
    Editor::handleEvent(event);
    if (cursorColumn > 0) {
        firstKeyClears = false;
    }
}

// False for a key that is to be swallowed.
bool ClearedEditor::processKey(KeyCode keyCode) {
    const auto character = static_cast<unsigned char>(platform::characterOf(keyCode));
    // Erased before the editor sees the key, so in a line with "OLD", typing N leaves just "N". A
    // character of 0x7F passes the filter below but does not clear.
    if (firstKeyClears && character >= ' ' && character < lastAscii) {
        eraseCursorLine();
    }
    firstKeyClears = false;
    return (character >= ' ' && character <= lastAscii) ||
           std::ranges::find(editingKeys, keyCode) != editingKeys.end();
}

void ClearedEditor::setState(Flags<ViewState> bits, bool enable, Redraw redraw) {
    // Sent before the base class changes the state, so a receiver still sees the old one.
    if (bits.has(ViewState::selected) && !enable) {
        sendEvent(desktop, EventKind::broadcast, editorFocusLost, this);
    }
    Editor::setState(bits, enable, redraw);
}

FramedClearedEditor::FramedClearedEditor(const Bounds& bounds, Colour background,
                                         const MessageColours& palette, const EditorSettings& limits,
                                         int frameWidth, EnterKey enter)
    : ClearedEditor(bounds, background, palette.editor, limits, enter) {
    setFrame(frameWidth, palette);
}

void setFittingText(Editor& editor, std::string_view text) {
    while (!editor.setText(text) && !text.empty()) {
        text = text.substr(0, editor.getText().size() - 1);
    }
    editor.setCursor(0, 0);
}

}  // namespace story
