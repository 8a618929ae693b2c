#pragma once

#include "grumbix/commands.h"
#include "grumbix/runtime/graphics.h"

// The buttons of the game screen, and those of the panels and questions.
namespace grumbix {

// A tilde in the label stands before the hot letter. A label's cells may cover part of the outline.
struct Button {
    Box outline;
    Label label;
};

// The label in black, with its hot letter in dark grey.
void drawButtonLabel(const Label& label);

// The label, then the raised outline.
void drawButton(const Button& button);

// The Mouse/Key button names the mode that it switches to.
Button commandButton(CommandCode command, bool keyMode = false);

}  // namespace grumbix
