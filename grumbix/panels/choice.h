#pragma once

#include <string_view>

#include "grumbix/effect_code.h"
#include "grumbix/runtime/controls.h"

// Waiting for the player to take one of two buttons.
namespace grumbix {

// A click must land inside the outline. The keys are in upper case.
struct Choice {
    Box outline;
    std::string_view keys;
};

// Shows the button pressed until the player lets go, and drops the keys typed meanwhile.
void pushButton(Controls& controls, Box outline);

// Pushes the button that is chosen. True for the first.
bool choose(Controls& controls, const Choice& first, const Choice& second);

// The question is still on the screen afterwards.
bool askYesNo(Controls& controls, EffectCode question);

}  // namespace grumbix
