/*
 * Turns an effect code into a drawing on top of the current screen. Questions and messages are
 * filled boxes with text, while a pressed button is only a bevel drawn over the raised one.
 * Nothing here saves or restores what was covered.
 */
#include "grumbix/drawing/effect_boxes.h"

#include "grumbix/drawing/bevel_box.h"
#include "grumbix/drawing/buttons.h"
#include "grumbix/drawing/palette.h"

namespace grumbix {
namespace {

constexpr Box questionBox{248, 222, 393, 257};
constexpr Box messageBox{248, 222, 393, 241};

void drawQuestion(const Label& question) {
    drawBevelBox(questionBox, Fill::yes);
    print(question, colour::black);
    // One string labels both buttons, so its spaces must keep each word inside its own outline.
    drawButtonLabel({{16, 33}, "  ~Yes      ~No "});
    drawBevelBox(yesButton);
    drawBevelBox(noButton);
}

void drawMessage(const Label& message) {
    drawBevelBox(messageBox, Fill::yes);
    print(message, colour::black);
}

}  // namespace

void drawByCode(EffectCode effectCode) {
    switch (effectCode) {
    case EffectCode::abortQuestion:
        return drawQuestion({{15, 34}, "Abort the game?"});
    case EffectCode::eraseQuestion:
        return drawQuestion({{15, 33}, "Erase Hi-Scores?"});
    case EffectCode::allClearedMessage:
        return drawMessage({{15, 36}, "All Cleared"});
    case EffectCode::noMoreMovesMessage:
        return drawMessage({{15, 35}, "No More Moves"});
    case EffectCode::finalLabel:
        return print({9, 49}, "Final", colour::black);
    default:
        // The inverse of pressedButton: undo is command 2, so its code is firstPressedButton + 2,
        // and the subtraction gives 2 back. Lower codes without a case of their own draw nothing.
        // The key mode can be left out, as it changes only a label and not the outline used here.
        if (effectCode >= EffectCode::firstPressedButton) {
            const int command =
                static_cast<int>(effectCode) - static_cast<int>(EffectCode::firstPressedButton);
            drawPressed(commandButton(static_cast<CommandCode>(command)).outline);
        }
    }
}

}  // namespace grumbix
