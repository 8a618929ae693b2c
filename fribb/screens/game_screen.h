#pragma once

#include "fribb/drawing/display.h"
#include "fribb/rules/game_view.h"
#include "fribb/rules/levels.h"

namespace fribb {

// The board between the goal panel and the score box, over the level's picture.
class GameScreen : public GameView {
public:
    explicit GameScreen(Display& display) : display(display) {}

    void redrawGameScreen(const GameState& state);

    // Waits for a key or a click, and puts back what the box covered.
    void showLevelBox(int level);

    void showDeal(const GameState& state) override;
    void showRise(const GameState& state) override;
    void showFlash(const MarkBoard& markBoard) override;
    void redrawBoardAndFlipper(const GameState& state) override;
    void drawCounters(const GameState& state) override;

private:
    void drawSurroundings(const Level& level);
    void drawGoalPanel(const LevelGoal& goal);
    void drawCounter(Rect area, Point digits, std::int32_t number);
    void drawBoard(const Board& board);
    void drawBrick(int row, int column, int sprite);
    void drawFlipper(const GameState& state);

    Display& display;
};

}  // namespace fribb
