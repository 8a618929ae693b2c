/*
 * Puts up the program's messages, questions and scrolling texts as modal windows. Short ones go
 * through messageBox; showMessageLines lays out its own dialog from a table of lines, and
 * showTextWindow sizes a scrolling window to its text. The two differ when memory runs out: the
 * first broadcasts StoryCommand::outOfMemory, the second just shows nothing.
 */
#include "story/dialogs/messages.h"

#include <algorithm>
#include <new>
#include <utility>

#include "story/texts/long_texts.h"
#include "story/views/colours.h"
#include "story/views/commands.h"
#include "story/views/greyed_menu_bar.h"
#include "story/views/hints.h"
#include "windowing/controls/text_view.h"
#include "windowing/dialogs/helpwindow.h"
#include "windowing/dialogs/message_box.h"
#include "windowing/views/application.h"
#include "windowing/views/desktop.h"

namespace story {

using namespace windowing;

namespace {

constexpr int lineSpacing = 18;
constexpr int textMargin = 3;
constexpr TextScrollerColours helpColours{.frameLight = white, .frameDark = darkGrey, .text = navy};

int heightOf(LineTable lines, int lineHeight) { return static_cast<int>(lines.size()) * lineHeight; }

// Nothing when memory runs out, and then the program is told to end: it can do without one message, but not
// for long without memory.
template <class T, class... Arguments>
ViewPtr<T> makeOrReport(Arguments&&... arguments) {
    // Callers must expect null: insertCentred skips it, and showMessageLines gives up if the
    // dialog itself is missing.
    try {
        return makeView<T>(std::forward<Arguments>(arguments)...);
    } catch (const std::bad_alloc&) {
        sendEvent(application, EventKind::broadcast, StoryCommand::outOfMemory, application);
        return nullptr;
    }
}

void insertCentred(Group& group, ViewPtr<> view) {
    if (view) {
        view->options |= ViewOptions::centreX;
        group.insert(std::move(view));
    }
}

Bounds textWindowBounds(LineTable lines) {
    // Without any text to measure, the window takes the desktop's full width. Ten lines ask for 14
    // rows plus 35 in height, cut to the desktop if that is more.
    const int longest = longestLine(lines);
    return {.width = longest > 0 ? (longest + 2) * columnWidth + 30 : desktop->extent.x,
            .height = std::min(desktop->extent.y, heightOf(lines, rowHeight()) + 4 * rowHeight() + 35)};
}

}  // namespace

void showError(std::string_view text) { messageBox(text, MessageKind::error, ButtonKind::ok); }

void showInformation(std::string_view text) { messageBox(text, MessageKind::information, ButtonKind::ok); }

// Compare the answer with Command::yes, not Command::no, or Esc would count as agreement.
Command askYesOrNo(std::string_view question) {
    return messageBox(question, MessageKind::confirmation, ButtonKind::yes | ButtonKind::no);
}

Command askYesNoOrCancel(std::string_view question) {
    return messageBox(question, MessageKind::confirmation,
                      ButtonKind::yes | ButtonKind::no | ButtonKind::cancel);
}

void showMessageLines(LineTable lines, std::string_view title) {
    // The width is at least 84, which leaves room for the 56 wide button under very short lines.
    // The title is not measured.
    const int width = std::max(60, longestLine(lines) * columnWidth + 4) + 24;
    const auto dialog = makeOrReport<Dialog>(Bounds{1, 1, width, heightOf(lines, lineSpacing) + 99}, grey,
                                             title, crimsonFrame);
    if (!dialog) {
        return;
    }
    dialog->options |= centred;

    int y = 6;
    for (const std::string_view line : lines) {
        insertCentred(*dialog, makeOrReport<TextView>(Bounds{0, y, textWidth(line), 16}, black, grey, line));
        // The step is taken even if a line could not be made. Three lines stand at 6, 24 and 42,
        // and the button at 72 in a dialog 153 high.
        y += lineSpacing;
    }
    auto okay = makeOrReport<Button>(Bounds{0, y + 12, 56, 32}, grey, "~O~kay", Command::ok, buttonColours);
    if (okay) {
        okay->hintContext = StoryHint::acceptMessage;
    }
    insertCentred(*dialog, std::move(okay));
    desktop->runModal(*dialog);
}

void showOops(LineTable lines) { showMessageLines(lines, "Oops!"); }

void showTextWindow(LineTable lines, std::string_view title) {
    try {
        const auto window = makeView<Helpwindow>(textWindowBounds(lines), grey, title, lines, navyFrame,
                                                 buttonColours, scrollBarColours, helpColours, textMargin);
        // This must be a named object so that it lives until runModal returns. It comes after the
        // window, so a failed allocation never touches the menu bar.
        const GreyedMenuBar greyed;
        desktop->runModal(*window);
    } catch (const std::bad_alloc&) {
        // Help is not worth ending the program for.
    }
}

void showHelp() { showTextWindow(helpText, "Mabrelle Help"); }

}  // namespace story
