/*
 * Draws the game in play: the level's picture, the goal panel, the board, the flipper and the two
 * counters. Everything is composed in the display's frame first, and the public methods then
 * present it, either whole or, for the counters, as small areas. The private drawing methods other
 * than drawCounter present nothing, so a new caller must do that itself. What one method composes
 * stays in the frame for the next to draw over.
 */
#include "fribb/screens/game_screen.h"

#include <array>
#include <chrono>

#include "fribb/screens/brick_line.h"
#include "fribb/screens/input.h"
#include "fribb/screens/pacer.h"

namespace fribb {
namespace {

constexpr std::chrono::milliseconds flashDelay{500};
constexpr std::chrono::milliseconds dealDelay{200};

constexpr std::array panelLabels{
    Label{{12, 12}, "Needed"},  Label{{12, 22}, "Color"},   Label{{12, 52}, "Shape"},
    Label{{12, 112}, "Number"}, Label{{240, 110}, "Score"},
};

Point cornerOf(int row, int column) {
    return {BoardGeometry::leftEdge + column * BoardGeometry::brickWidth, row * BoardGeometry::brickHeight};
}

// A row grows rightwards from x = 18. A column grows upwards from its lowest brick at y = 97, so
// columns of every length stand on the same line.
BrickLine pictureOf(MatchShape shape, int colour) {
    if (isRow(shape)) {
        return {{18, 67}, {BoardGeometry::brickWidth, 0}, lengthOf(shape), colour};
    }
    return {{18, 97}, {0, -BoardGeometry::brickHeight}, lengthOf(shape), colour};
}

}  // namespace

// The picture goes first because the rest lies on it. The second call presents the whole frame,
// goal panel included, and the counters then present their own areas.
void GameScreen::redrawGameScreen(const GameState& state) {
    drawSurroundings(levelEntry(state.level));
    redrawBoardAndFlipper(state);
    drawCounters(state);
}

void GameScreen::showLevelBox(int level) {
    constexpr int figureSpacing = 23;
    // The box is drawn into the composed frame, so a copy is needed to take it away again.
    const FrameBuffer savedScreenFrame = display.composeFrame;
    display.drawBox({99, 79, 122, 42});
    display.drawShadowText({102, 82}, "Level ");
    // Levels count from 0 inside the game and from 1 for the player.
    display.drawDigits({112, 82}, level + 1);
    const Level& entry = levelEntry(level);
    // Three figures would stand at x = 108, 131 and 154.
    for (int figure = 0; figure < entry.levelBoxCount; ++figure) {
        display.drawSprite({108 + figure * figureSpacing, 100}, entry.levelBoxSprite);
    }
    display.presentFrame();
    waitKeyOrClick();
    display.composeFrame = savedScreenFrame;
    display.presentFrame();
}

// Neither the flipper nor the counters are drawn yet.
void GameScreen::showDeal(const GameState& state) {
    drawSurroundings(levelEntry(state.level));
    drawBoard(state.board);
    display.presentFrame();
    Pacer().hold(dealDelay);
}

void GameScreen::showRise(const GameState& state) {
    drawBoard(state.board);
    display.presentFrame();
}

// The flashes are laid over the board already in the frame, and stay there until the board is
// drawn again.
void GameScreen::showFlash(const MarkBoard& markBoard) {
    for (int row = 0; row < BoardGeometry::rows; ++row) {
        for (int column = 0; column < BoardGeometry::columns; ++column) {
            if (markBoard[row][column]) {
                display.drawSprite(cornerOf(row, column), sprite::flash);
            }
        }
    }
    display.presentFrame();
    Pacer().hold(flashDelay);
}

void GameScreen::redrawBoardAndFlipper(const GameState& state) {
    drawBoard(state.board);
    drawFlipper(state);
    display.presentFrame();
}

void GameScreen::drawCounters(const GameState& state) {
    drawCounter({15, 120, 60, 10}, {12, 122}, stillNeeded(levelEntry(state.level).goal, state.counters));
    drawCounter({240, 120, 60, 10}, {240, 122}, state.score);
}

void GameScreen::drawSurroundings(const Level& level) {
    display.loadPicture(level.pictureName());
    drawGoalPanel(level.goal);
}

void GameScreen::drawGoalPanel(const LevelGoal& goal) {
    display.drawBox({9, 9, 77, 132});
    display.drawBox({237, 107, 67, 27});
    display.drawLabels(panelLabels);
    if (goal.goalColour) {
        // A colour number is also the sprite number of its brick. The six bricks stand at x = 18
        // to 68.
        drawBrickLine(display, {.first = {18, 37}, .step = {10, 0}, .count = 6, .colour = *goal.goalColour});
    } else {
        display.drawShadowText({12, 32}, "Any");
    }
    if (goal.goalShape) {
        // A goal of any colour still needs bricks to show its shape, so colour 1 stands in.
        drawBrickLine(display, pictureOf(*goal.goalShape, goal.goalColour.value_or(1)));
    } else {
        display.drawShadowText({12, 62}, "Any");
    }
}

void GameScreen::drawCounter(Rect area, Point digits, std::int32_t number) {
    // Clearing first keeps the digits of a longer number from showing beside a shorter one.
    display.fill(area);
    display.drawDigits(digits, number);
    display.presentArea(area);
}

void GameScreen::drawBoard(const Board& board) {
    for (int row = 0; row < BoardGeometry::rows; ++row) {
        for (int column = 0; column < BoardGeometry::columns; ++column) {
            const int cell = board[row][column];
            // The board's mark for an empty cell is not used as a sprite number, so it is
            // exchanged here.
            drawBrick(row, column, cell == emptyCell ? sprite::emptyCell : cell);
        }
    }
}

// A brick is the top-left corner of its sprite, and has no transparent pixels.
void GameScreen::drawBrick(int row, int column, int sprite) {
    const Sprite& pixels = display.spriteNumbered(sprite);
    const Point corner = cornerOf(row, column);
    for (int y = 0; y < BoardGeometry::brickHeight; ++y) {
        for (int x = 0; x < BoardGeometry::brickWidth; ++x) {
            display.composeFrame.setPixel(corner.x + x, corner.y + y, pixels[y][x]);
        }
    }
}

void GameScreen::drawFlipper(const GameState& state) {
    display.drawSprite(cornerOf(state.flipperRow, state.flipperCol), sprite::flipper);
}

}  // namespace fribb
