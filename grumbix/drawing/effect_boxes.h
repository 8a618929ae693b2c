#pragma once

#include "grumbix/commands.h"
#include "grumbix/effect_code.h"
#include "grumbix/geometry.h"

// The small drawings that go on top of a screen: questions, messages and pressed buttons.
namespace grumbix {

constexpr Box yesButton{268, 239, 298, 254};
constexpr Box noButton{335, 239, 365, 254};

constexpr EffectCode pressedButton(CommandCode command) {
    return static_cast<EffectCode>(static_cast<int>(EffectCode::firstPressedButton) +
                                   static_cast<int>(command));
}

// A sound's code draws nothing.
void drawByCode(EffectCode effectCode);

}  // namespace grumbix
