#pragma once

#include "grumbix/rules/game.h"
#include "grumbix/runtime/controls.h"
#include "grumbix/sound.h"

namespace grumbix {

// The screen on which the game is played: the board, the three fields and the nine buttons.
class GameScreen : public GameView {
public:
    GameScreen(Controls& playerControls, const Sound& effects) : controls(playerControls), sound(effects) {}

    void drawGameScreen(const Game& game);

    // All of them raised, and labelled for the present mode and sound switch.
    void drawButtons() const;

    // Takes a question off the board.
    void repairUnderDialog(const Playfield& board);

    void drawCellAt(Cell cell, int value) override;
    void eraseCellAt(Cell cell) override;
    void holdFlash() override;
    void showScoreFields(int score, int blocksLeft) override;
    void showSelectionCount(int selCount, int selColour) override;
    void showFinalResult(GameOverState gameEnd, int finalScore) override;
    void playEffect(EffectCode effectCode) override { sound.playEffect(effectCode); }

private:
    void drawAllCells(const Playfield& board);

    Controls& controls;
    const Sound& sound;
};

}  // namespace grumbix
