#pragma once

#include <chrono>

#include "fribb/rules/game.h"
#include "fribb/screens/game_screen.h"
#include "fribb/screens/input.h"
#include "fribb/screens/stage.h"
#include "fribb/storage/high_score_store.h"

namespace fribb {

// The way from screen to screen: the title, and then the main menu and the game by turns.
class Program {
public:
    Program(Stage stage, HighScoreStore& highScores);

    // Returns when the player quits or closes the window. Changes to the high scores may then be unsaved.
    void run();

private:
    enum class Next { stay, play, quit };

    Next runMainMenu();
    Next actOnMenuKey(ScanCode key);
    void showMainMenu();
    void startGame(GameMode mode);

    void runGame();
    void riseWhenDue();
    void actOnGameKey(ScanCode key);
    void flip();
    void finishGame();
    bool isGameFinished() const { return game.isLost() || game.isWon(); }

    void chooseDifficulty();
    void save();
    bool restore();

    Stage stage;
    HighScoreStore& highScores;
    GameScreen gameScreen;
    Game game;
    std::chrono::seconds lastRiseTime{};
};

}  // namespace fribb
