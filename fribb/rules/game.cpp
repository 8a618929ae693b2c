/*
 * Carries out the moves of a game and reports what changes to the view. A flip, a rise or a new
 * deal leads into the cascade, which finds matches, removes them and lets the bricks fall until a
 * pass finds none. Scores, counters and the level's completion are updated during the search, so
 * callers read the flags after the move returns.
 */
#include "fribb/rules/game.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "fribb/rules/levels.h"

namespace fribb {
namespace {

std::int32_t withPoints(std::int32_t score, int points) {
    // The points are taken off the maximum before they are added, so the sum stops there and
    // cannot overflow.
    return std::min(score, std::numeric_limits<std::int32_t>::max() - points) + points;
}

}  // namespace

std::chrono::seconds Game::risePeriod() const {
    return std::chrono::seconds{current.risePeriods[static_cast<int>(current.difficulty)]};
}

// The never-ending level is 99, so it cannot pass for the last one, which is 29.
bool Game::isWon() const { return levelComplete && current.level == lastLevel; }

void Game::start(GameMode mode) {
    gameInProgress = true;
    current.gameMode = mode;
    current.score = 0;
    startLevel(mode == GameMode::levels ? 0 : neverEndingLevel);
}

void Game::startNextLevel() { startLevel(current.level + 1); }

void Game::resume(const GameState& saved) {
    gameInProgress = true;
    levelComplete = false;
    current = saved;
}

void Game::end() {
    gameInProgress = false;
    levelComplete = false;
    gameOver = false;
}

void Game::moveFlipper(int down, int right) {
    current.flipperRow = std::clamp(current.flipperRow + down, 0, lastFlipperRow);
    current.flipperCol = std::clamp(current.flipperCol + right, 0, lastFlipperCol);
    view.redrawBoardAndFlipper(current);
}

void Game::flipBricks() {
    auto& row = current.board[current.flipperRow];
    // Either cell may be empty. The flipper's column stops one short of the edge, so the cell to
    // its right exists.
    std::swap(row[current.flipperCol], row[current.flipperCol + 1]);
    settleBoard();
    runCascade();
}

void Game::riseRow() {
    // This must be tested before the push, which overwrites the top row. A losing row is still
    // pushed and shown.
    if (reachesTop(current.board)) {
        gameOver = true;
        gameInProgress = false;
    }
    pushRow(current.board, random);
    view.showRise(current);
    runCascade();
}

// The matches that come with the deal are not the player's doing, so they leave no points and no counts.
void Game::startLevel(int level) {
    // The cascade after the deal adds points as usual, so the score is kept here and put back
    // afterwards.
    const std::int32_t earned = current.score;
    panelActive = false;
    resetMatchCounters();
    current.level = level;
    current.board = dealBoard(random);
    view.showDeal(current);
    settleBoard();
    runCascade();

    resetMatchCounters();
    current.score = earned;
    panelActive = true;
    view.drawCounters(current);
}

void Game::resetMatchCounters() {
    current.counters = {};
    levelComplete = false;
}

void Game::runCascade() {
    // The first pass runs even without a match, which refreshes the counters. The loop ends
    // because each match empties cells and nothing refills them.
    do {
        findMatches();
        removeMatches();
        settleBoard();
    } while (matchFound);
}

void Game::findMatches() {
    const MatchScan scan = scanForMatches(current.board);
    markBoard = scan.markBoard;
    matchFound = !scan.matches.empty();
    for (const Match match : scan.matches) {
        current.counters.record(match);
        current.score = withPoints(current.score, matchPoints(match.shape));
    }
    // Goals without a colour or shape read the total, so it must be current before the goal is
    // checked.
    current.counters.updateTotal();
    if (current.gameMode == GameMode::levels) {
        levelComplete = stillNeeded(levelEntry(current.level).goal, current.counters) == 0;
    }
    if (panelActive) {
        view.drawCounters(current);
    }
}

void Game::removeMatches() {
    if (!matchFound) {
        return;
    }
    view.showFlash(markBoard);
    for (int row = 0; row < BoardGeometry::rows; ++row) {
        for (int column = 0; column < BoardGeometry::columns; ++column) {
            if (markBoard[row][column]) {
                current.board[row][column] = emptyCell;
            }
        }
    }
}

void Game::settleBoard() {
    dropBricks(current.board);
    view.redrawBoardAndFlipper(current);
}

}  // namespace fribb
