/*
 * Turns keys into cursor moves and edits of the text. handleKey first asks cursorTarget for a new
 * offset and passes the key to edit if there is none; either way it then derives line and column
 * from the offset and redraws the dirty lines. Edits are tried on the real text and taken back
 * when the result does not fit.
 */
#include <algorithm>

#include "windowing/controls/editor.h"
#include "windowing/graphics/text.h"

namespace windowing {
namespace {

constexpr KeyCode deleteLineKey = key::ctrl('y');

int startOfWordBefore(std::string_view text, int offset) {
    // Blanks just before the offset are skipped first: in "one two  " offset 9 finds the last
    // letter at 6, then the blank at 3, and gives 4.
    const auto inWord = text.substr(0, offset).find_last_not_of(' ');
    if (inWord == std::string_view::npos) {
        return 0;
    }
    const auto blank = text.rfind(' ', inWord);
    return blank == std::string_view::npos ? 0 : static_cast<int>(blank) + 1;
}

int startOfWordAfter(std::string_view text, int offset) {
    // In "one two" offset 0 gives 4. With no further word both searches end in npos, and the
    // minimum turns that into the end of the text.
    return static_cast<int>(std::min(text.find_first_not_of(' ', text.find(' ', offset)), text.size()));
}

}  // namespace

bool Editor::handleKey(KeyCode keyCode) {
    const bool wasShown = shownCursor.has_value();
    hideCursor();
    if (keyCode == key::escape || keyCode == key::tab) {
        // The key is reported as unused, so handleEvent leaves the event for other views.
        return false;
    }
    bool handled = true;
    if (const std::optional<int> offset = cursorTarget(keyCode)) {
        cursorOffset = *offset;
    } else {
        handled = edit(keyCode);
    }
    // Moves and edits set just the offset, so this clamps it and finds its line in the table as it
    // is after wrapping.
    placeCursor(cursorOffset);
    // The loop covers the whole table, because a line that has just fallen out of use must be
    // cleared on the screen.
    for (int index = 0; index < std::ssize(lines); ++index) {
        if (lines[index].dirty && isVisible()) {
            drawLine(index);
        }
    }
    if (wasShown) {
        showCursor();
    }
    return handled;
}

// Where a key moves the cursor, if it is one that does.
std::optional<int> Editor::cursorTarget(KeyCode keyCode) const {
    const auto sameColumnIn = [&](int line) -> std::optional<int> {
        if (line < 0 || line > lastLine) {
            return {};
        }
        // A shorter line takes the cursor at its end: from column 5 to a line of length 4, it
        // lands in column 4.
        return lines[line].start + std::min(cursorColumn, lines[line].length);
    };
    switch (keyCode) {
    case key::home:
        return lines[cursorLine].start;
    case key::end:
        return lines[cursorLine].start + lines[cursorLine].length;
    case key::up:
        return sameColumnIn(cursorLine - 1);
    case key::down:
        return sameColumnIn(cursorLine + 1);
    case key::pageUp:
        return sameColumnIn(0);
    case key::pageDown:
        return sameColumnIn(lastLine);
    case key::left:
        // At the start of the text this is -1, which placeCursor brings back to 0.
        return cursorOffset - 1;
    case key::right:
        if (cursorColumn < lines[cursorLine].length) {
            return cursorOffset + 1;
        }
        // The next line's start skips the blank or carriage return at which this line was broken.
        return cursorLine < lastLine ? lines[cursorLine + 1].start : cursorOffset;
    case key::ctrlLeft:
        return startOfWordBefore(text, cursorOffset);
    case key::ctrlRight:
        return startOfWordAfter(text, cursorOffset);
    default:
        return {};
    }
}

bool Editor::edit(KeyCode keyCode) {
    const char character = platform::characterOf(keyCode);
    if (keyCode == key::insert) {
        insertMode = !insertMode;
    } else if (keyCode == key::del) {
        if (!text.empty()) {
            replaceAtCursor(1, "");
        }
    } else if (keyCode == key::backspace) {
        const int count = std::min(cursorOffset, 1);
        // The cursor steps back first, so that the replacement and the dirty marks begin at the
        // character to be removed.
        placeCursor(cursorOffset - count);
        replaceAtCursor(count, "");
    } else if (keyCode == deleteLineKey) {
        state |= ViewState::modified;
        eraseCursorLine();
    } else if (character != 0) {
        replaceAtCursor(insertMode ? 0 : 1, {&character, 1});
    } else {
        return false;
    }
    return true;
}

// Leaves the cursor behind the replacement, or everything as it was when the new text would not fit.
void Editor::replaceAtCursor(int count, std::string_view replacement) {
    state |= ViewState::modified;
    markDirtyFromCursor();
    const std::string replaced = text.substr(cursorOffset, count);
    text.replace(cursorOffset, count, replacement);
    if (lengthOf(text) <= settings.maxLength && wrapText()) {
        cursorOffset += lengthOf(replacement);
    } else {
        text.replace(cursorOffset, replacement.size(), replaced);
        // A failed attempt has already overwritten the line table, so it is built again from the
        // restored text.
        wrapText();
    }
}

void Editor::eraseCursorLine() {
    const int start = lines[cursorLine].start;
    const int end = cursorLine == lastLine ? lengthOf(text) : lines[cursorLine + 1].start;
    // Elsewhere the following line moves up and the offset stays. With lines starting at 0, 6 and
    // 11 and the cursor at 8, characters 6 to 10 go and 8 is column 2 of the text that moved up.
    const int offset = cursorLine == lastLine ? start : cursorOffset;
    markDirtyFromCursor();
    text.erase(start, end - start);
    wrapText();
    placeCursor(offset);
}

// A later line can get other text and yet keep its start and length.
void Editor::markDirtyFromCursor() {
    for (int index = cursorLine; index <= lastLine; ++index) {
        lines[index].dirty = true;
    }
}

}  // namespace windowing
