#include "grumbix/rules/game.h"

#include <algorithm>
#include <cstdlib>

namespace grumbix {
namespace {

// A cleared board earns both: the first with the last removal, the second in the final score.
constexpr int lastRemovalBonus = 500;
constexpr int allClearedBonus = 200;

constexpr int pointsFor(int blocks) { return (blocks - 2) * (blocks - 2); }

}  // namespace

void Game::start(const Playfield& deal) {
    initialPlayfield = deal;
    playfield = deal;
    selection.clear();
    tally = {.score = 0, .blocksLeft = deal.countBlocks()};
    undoLog.clear();
    scan = {};
    gameOverState = GameOverState::playing;
}

void Game::handleBoardClick(Point pixel) {
    const Cell cell = pixelToCell(pixel);
    if (!isOnBoardOrBorder(cell) || isOver()) {
        return;
    }
    if (playfield[cell] == emptyCell) {
        clearSelection();
    } else if (playfield[cell] < 0) {
        removeSelection();
    } else {
        clearSelection();
        view.playEffect(EffectCode::selection);
        selectGroup(cell);
    }
    view.showSelectionCount(selCount(), selColour());
}

// Selects a group of plain blocks, or deselects a selected one. A flipped cell no longer matches, so none is
// found twice.
Game::SelectionQueue Game::flipGroup(Cell anchor) {
    const int value = playfield[anchor];
    SelectionQueue group{anchor};
    playfield[anchor] = -value;
    for (std::size_t next = 0; next < group.size(); ++next) {
        for (const Cell neighbour : neighboursOf(group[next])) {
            if (playfield[neighbour] == value) {
                playfield[neighbour] = -value;
                group.push_back(neighbour);
            }
        }
        view.drawCellAt(group[next], -value);
    }
    return group;
}

void Game::selectGroup(Cell anchor) {
    selection = flipGroup(anchor);
    if (selCount() == 1) {
        view.holdFlash();
        clearSelection();
    }
}

void Game::clearSelection() {
    if (!selection.empty()) {
        flipGroup(selection.front());
        selection.clear();
    }
}

void Game::removeSelection() {
    view.playEffect(EffectCode::removal);
    savedTally = tally;
    tally.blocksLeft -= selCount();
    tally.score += pointsFor(selCount()) + (tally.blocksLeft == 0 ? lastRemovalBonus : 0);

    undoLog.clear();
    undone = false;
    for (const Cell cell : selection) {
        overwrite(cell, emptyCell);
        view.eraseCellAt(cell);
    }
    selection.clear();
    closeGaps();

    view.showScoreFields(tally.score, tally.blocksLeft);
    scan = {};
}

void Game::closeGaps() {
    int columnShift = 0;
    for (int x = boardColumns; x >= 1; --x) {
        if (!packColumn(x, columnShift)) {
            ++columnShift;
        }
    }
}

// Stacks the column's blocks on the bottom row, `columnShift` columns further right. False when it has none.
bool Game::packColumn(int x, int columnShift) {
    int freeRow = boardRows;
    for (int y = boardRows; y >= 1; --y) {
        const Cell source{x, y};
        const int block = playfield[source];
        if (block == emptyCell) {
            continue;
        }
        if (const Cell destination{x + columnShift, freeRow}; destination != source) {
            // Within its own column a block falls only onto a removed cell or a source that is logged
            // already.
            if (columnShift == 0) {
                playfield[destination] = block;
            } else {
                overwrite(destination, block);
            }
            view.drawShiftedCell({x, freeRow}, columnShift, block);
            overwrite(source, emptyCell);
            view.eraseSourceCell(source);
        }
        --freeRow;
    }
    return freeRow != boardRows;
}

void Game::overwrite(Cell cell, int value) {
    undoLog.push_back({cell, playfield[cell]});
    playfield[cell] = value;
}

void Game::undoOrRedo() {
    if (!canUndoOrRedo()) {
        return;
    }
    clearSelection();
    view.showSelectionCount(selCount(), selColour());
    if (undone) {
        redo();
    } else {
        undo();
    }
    view.showScoreFields(tally.score, tally.blocksLeft);
    view.showSelectionCount(selCount(), selColour());
}

void Game::undo() {
    std::for_each(undoLog.rbegin(), undoLog.rend(), [this](const LoggedCell& logged) {
        playfield[logged.cell] = std::abs(logged.valueBefore);
        view.drawCellAt(logged.cell, playfield[logged.cell]);
    });
    tally = savedTally;
    undone = true;

    // A scan under way may already have passed the place where the group is now back.
    scan = {};
}

void Game::redo() {
    selectGroup(undoLog.front().cell);
    view.showSelectionCount(selCount(), selColour());
    removeSelection();
}

int Game::finalScore() const {
    return tally.blocksLeft == 0 ? tally.score + allClearedBonus
                                 : std::max(0, tally.score - tally.blocksLeft);
}

void Game::endGame() {
    const bool cleared = tally.blocksLeft == 0;
    undoLog.clear();
    view.playEffect(cleared ? EffectCode::allClearedSweep : EffectCode::noMoreMovesSweep);
    gameOverState = cleared ? GameOverState::allCleared : GameOverState::noMoreMoves;
    view.showFinalResult(gameOverState, finalScore());
}

}  // namespace grumbix
