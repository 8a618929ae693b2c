#pragma once

#include "grumbix/effect_code.h"
#include "grumbix/rules/cell.h"

namespace grumbix {

enum class GameOverState { playing = 0, allCleared = 1, noMoreMoves = 2 };

// How a game makes itself seen and heard. The rules know nothing else of the screen or the speaker.
class GameView {
public:
    virtual ~GameView() = default;

    virtual void drawCellAt(Cell cell, int value) = 0;
    virtual void eraseCellAt(Cell cell) = 0;

    // The two ends of a block's move.
    void drawShiftedCell(Cell cell, int columnShift, int value) {
        drawCellAt({cell.x + columnShift, cell.y}, value);
    }
    void eraseSourceCell(Cell source) { eraseCellAt(source); }

    // A lone block has been drawn selected, and is about to be drawn plain again.
    virtual void holdFlash() = 0;

    virtual void showScoreFields(int score, int blocksLeft) = 0;
    virtual void showSelectionCount(int selCount, int selColour) = 0;
    virtual void showFinalResult(GameOverState gameEnd, int finalScore) = 0;
    virtual void playEffect(EffectCode effectCode) = 0;
};

}  // namespace grumbix
