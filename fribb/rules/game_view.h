#pragma once

#include "fribb/rules/game_state.h"

namespace fribb {

// The moments of a game that a player gets to see. This is all that the rules know of drawing.
class GameView {
public:
    virtual ~GameView() = default;

    // A new level, before its bricks fall.
    virtual void showDeal(const GameState& state) = 0;
    virtual void showRise(const GameState& state) = 0;
    virtual void showFlash(const MarkBoard& markBoard) = 0;
    virtual void redrawBoardAndFlipper(const GameState& state) = 0;
    virtual void drawCounters(const GameState& state) = 0;
};

}  // namespace fribb
