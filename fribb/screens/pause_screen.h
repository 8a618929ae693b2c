#pragma once

#include "fribb/drawing/display.h"
#include "fribb/rules/game_state.h"

namespace fribb {

// The level's matches by colour and by shape, in place of the board.
void showPauseScreen(Display& display, const GameState& state);

}  // namespace fribb
