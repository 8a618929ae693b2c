#pragma once

#include <chrono>

#include "fribb/rules/game_state.h"
#include "fribb/rules/game_view.h"
#include "fribb/rules/random.h"

namespace fribb {

// The rules of play. The flipper, the difficulty and the rise periods carry over from one game to the next.
class Game {
public:
    Game(GameView& view, Random& random) : view(view), random(random) {}

    const GameState& state() const { return current; }
    std::chrono::seconds risePeriod() const;

    bool isInProgress() const { return gameInProgress; }
    bool isLevelComplete() const { return levelComplete; }
    bool isLost() const { return gameOver; }
    bool isWon() const;

    void start(GameMode mode);
    void startNextLevel();
    void resume(const GameState& saved);

    // Puts a lost or won game away for good.
    void end();

    void setDifficulty(Difficulty difficulty) { current.difficulty = difficulty; }
    void moveFlipper(int down, int right);
    void flipBricks();
    void riseRow();

private:
    void startLevel(int level);
    void resetMatchCounters();
    void runCascade();
    void findMatches();
    void removeMatches();
    void settleBoard();

    GameView& view;
    Random& random;
    GameState current;
    MarkBoard markBoard{};
    bool matchFound = false;
    bool levelComplete = false;
    bool gameOver = false;
    bool gameInProgress = false;
    bool panelActive = true;
};

}  // namespace fribb
