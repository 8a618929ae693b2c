/*
 * Builds a dialog sized to its text, runs it modally on the desktop and returns the command that
 * ended it. The message is made first, because its height decides both the height of the box and
 * the row of the buttons. The colours are read through statusLine while building, so messageBox
 * makes sure of that pointer and of desktop before it starts.
 */
#include "windowing/dialogs/message_box.h"

#include <algorithm>
#include <array>
#include <new>

#include "windowing/controls/button.h"
#include "windowing/controls/message_text.h"
#include "windowing/dialogs/dialog.h"
#include "windowing/graphics/text.h"
#include "windowing/views/application.h"
#include "windowing/views/desktop.h"
#include "windowing/views/status_line.h"

namespace windowing {
namespace {

struct Answer {
    ButtonKind kind;
    std::string_view label;
    Command command;
};

// The order here is the order of the buttons from left to right, however the caller combined the
// flags.
constexpr std::array answers{
    Answer{ButtonKind::yes, "~Y~es", Command::yes},
    Answer{ButtonKind::no, "~N~o", Command::no},
    Answer{ButtonKind::ok, "~O~k", Command::ok},
    Answer{ButtonKind::cancel, "~C~ancel", Command::cancel},
};

// Indexed by MessageKind, so the order has to follow that enum. customTitle has no entry here, and
// messageBox picks the caller's title before it would look one up.
constexpr std::array<std::string_view, 4> titles{"Warning", "Error", "Information", "Confirmation"};

constexpr EditorSettings messageLimits{.maxLines = 9, .maxLength = 300};
constexpr Bounds messageBounds{1, 1, 300, 200};
constexpr int messageMargin = 2;
constexpr int lineHeight = 16;
constexpr int boxWidth = 320;
constexpr int heightAroundMessage = 100;
constexpr int buttonRowWidth = 308;
constexpr int buttonWidth = 65;
constexpr int buttonHeight = 32;
constexpr int gapAboveButtons = 19;

// Null when the text does not fit.
ViewPtr<MessageText> makeMessage(std::string_view text) {
    const StatusLineColours& status = statusLine->colours;
    const MessageColours colours{.editor = {.text = status.text, .marked = statusLine->colour},
                                 .frameLight = status.bevelLight,
                                 .frameDark = status.bevelDark};
    auto message =
        makeView<MessageText>(messageBounds, statusLine->colour, colours, messageLimits, messageMargin);
    // The length is tested first, so a text over the limit never reaches setText. Either refusal
    // destroys the view and makes the whole box fail.
    if (lengthOf(text) > messageLimits.maxLength || !message->setText(text)) {
        return {};
    }
    // Shrinks the view from its provisional height to the lines really used: three lines take 16 *
    // 3 + 2 * 2 = 52 pixels.
    message->extent.y = lineHeight * message->lineCount() + 2 * messageMargin;
    message->options = ViewOptions::centreX;
    return message;
}

void addButtons(Dialog& box, Flags<ButtonKind> buttons, int top) {
    const StatusLineColours& status = statusLine->colours;
    const ButtonColours colours{.bevelLight = status.bevelLight,
                                .bevelDark = status.bevelDark,
                                .text = status.text,
                                .hotLetter = status.hotLetter,
                                .disabledText = status.bevelDark,
                                .frame = status.bevelDark};
    const auto isWanted = [&](const Answer& answer) { return buttons.has(answer.kind); };
    const int count = static_cast<int>(std::ranges::count_if(answers, isWanted));
    // Shares the spare width equally before, between and after the buttons. Two buttons leave (308
    // - 130) / 3 = 59, so they start at 59 and at 59 + 65 + 59 = 183. With no buttons the divisor
    // is still 1.
    const int gap = (buttonRowWidth - buttonWidth * count) / (count + 1);
    int left = gap;
    for (const Answer& answer : answers) {
        if (isWanted(answer)) {
            box.add<Button>({left, top, buttonWidth, buttonHeight}, box.colour, answer.label, answer.command,
                            colours);
            left += buttonWidth + gap;
        }
    }
    // From the last button round to the first.
    box.client->selectAdjacent(Direction::forward);
}

ViewPtr<Dialog> makeBox(std::string_view text, std::string_view title, Flags<ButtonKind> buttons) {
    ViewPtr<MessageText> message = makeMessage(text);
    if (!message) {
        return {};
    }
    const StatusLineColours& status = statusLine->colours;
    const FrameColours colours{.bevelLight = status.bevelLight,
                               .bevelDark = status.bevelDark,
                               .activeTitleText = status.text,
                               .activeTitleBar = statusLine->colour,
                               .inactiveTitle = status.bevelDark};
    // Read before the message is moved into the box, since the height is needed again for the
    // buttons. A message 52 high gives a box of 152 with its buttons at 71.
    const int messageBottom = message->extent.y;
    auto box = makeView<Dialog>(Bounds{1, 1, boxWidth, messageBottom + heightAroundMessage},
                                statusLine->colour, title, colours);
    box->options |= centred;
    box->insert(std::move(message));
    addButtons(*box, buttons, messageBottom + gapAboveButtons);
    return box;
}

}  // namespace

Command messageBox(std::string_view text, MessageKind kind, Flags<ButtonKind> buttons,
                   std::string_view title) {
    if (desktop == nullptr || statusLine == nullptr) {
        return Command::cancel;
    }
    ViewPtr<Dialog> box;
    // Covers only the building of the box. Running out of memory here counts as cancel, while an
    // exception from the modal run goes on to the caller.
    try {
        box = makeBox(text,
                      kind == MessageKind::customTitle ? title : titles.at(static_cast<std::size_t>(kind)),
                      buttons);
    } catch (const std::bad_alloc&) {
        return Command::cancel;
    }
    return box ? desktop->runModal(*box) : Command::cancel;
}

}  // namespace windowing
