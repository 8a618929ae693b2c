#pragma once

#include <vector>

#include "grumbix/rules/game_view.h"
#include "grumbix/rules/move_scan.h"
#include "grumbix/rules/playfield.h"

namespace grumbix {

// The rules: selecting, removing, scoring, undoing and the end of a game. Each change is told to the view.
class Game {
public:
    explicit Game(GameView& gameView) : view(gameView) {}

    // Neither tells the view: the caller draws the whole screen.
    void start(const Playfield& deal);
    void restoreDeal() { start(initialPlayfield); }

    void handleBoardClick(Point pixel);
    void undoOrRedo();
    void scanStepForMove() { scan.step(playfield); }
    void endGame();

    const Playfield& board() const { return playfield; }
    int score() const { return tally.score; }
    int blocksLeft() const { return tally.blocksLeft; }
    int finalScore() const;
    int selCount() const { return static_cast<int>(selection.size()); }
    int selColour() const { return selection.empty() ? emptyCell : -playfield[selection.front()]; }
    MoveScanState scanState() const { return scan.state(); }
    GameOverState gameEnd() const { return gameOverState; }
    bool isOver() const { return gameOverState != GameOverState::playing; }

    // True from the first removal to the end of the game, even when that removal has been undone.
    bool gameModified() const { return !undoLog.empty(); }
    bool canUndoOrRedo() const { return !undoLog.empty(); }
    bool canRestart() const { return canUndoOrRedo() || isOver(); }

private:
    struct Tally {
        int score = 0;
        int blocksLeft = 0;
    };

    struct LoggedCell {
        Cell cell;
        int valueBefore = emptyCell;
    };

    using SelectionQueue = std::vector<Cell>;  // the clicked cell first
    using UndoLog = std::vector<LoggedCell>;   // the last removal's writes, oldest first

    SelectionQueue flipGroup(Cell anchor);
    void selectGroup(Cell anchor);
    void clearSelection();
    void removeSelection();
    void closeGaps();
    bool packColumn(int x, int columnShift);
    void overwrite(Cell cell, int value);
    void undo();
    void redo();

    GameView& view;
    Playfield playfield;
    Playfield initialPlayfield;
    SelectionQueue selection;
    Tally tally;
    Tally savedTally;
    UndoLog undoLog;
    bool undone = false;
    MoveScan scan;
    GameOverState gameOverState = GameOverState::playing;
};

}  // namespace grumbix
