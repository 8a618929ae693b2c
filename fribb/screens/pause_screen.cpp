/*
 * Fills the screen with one picture of the match counters and the score, then holds it until the
 * player answers. The bricks, labels and digits are all drawn first and presented as a single
 * frame, so nothing half-built is shown. The game state is only read, and restoring the board is
 * left to the caller.
 */
#include "fribb/screens/pause_screen.h"

#include <array>

#include "fribb/screens/brick_line.h"
#include "fribb/screens/input.h"

namespace fribb {
namespace {

constexpr int tallyX = 100;
constexpr Point across{BoardGeometry::brickWidth, 0};
constexpr Point down{0, BoardGeometry::brickHeight};

constexpr std::array labels{
    Label{{10, 10}, "Paused"}, Label{{170, 30}, "Score: "}, Label{{10, 160}, "3"},
    Label{{10, 170}, "4"},     Label{{10, 180}, "5"},
};

struct ShapeTally {
    MatchShape shape;
    int y;
    BrickLine picture;
};

// The y of an entry places its digits only, as the picture has its own start. A column's bricks
// run downwards, so its digits stand at another height than its first brick.
constexpr std::array shapeTallies{
    ShapeTally{MatchShape::rowOf3, 100, {{10, 100}, across, 3, 5}},
    ShapeTally{MatchShape::rowOf4, 110, {{10, 110}, across, 4, 5}},
    ShapeTally{MatchShape::rowOf5, 120, {{10, 120}, across, 5, 5}},
    ShapeTally{MatchShape::columnOf3, 160, {{20, 140}, down, 3, 4}},
    ShapeTally{MatchShape::columnOf4, 170, {{30, 146}, down, 4, 5}},
    ShapeTally{MatchShape::columnOf5, 180, {{40, 148}, down, 5, 6}},
};

}  // namespace

void showPauseScreen(Display& display, const GameState& state) {
    display.fill(wholeScreen);
    display.drawLabels(labels);
    for (int colour = 1; colour <= colourCount; ++colour) {
        // Colour 1 lands on y 30 and colour 6 on y 80. An eighth colour would land on y 100, the
        // first row of the shapes.
        const int y = 20 + 10 * colour;
        drawBrickLine(display, {.first = {10, y}, .step = {10, 0}, .count = 10, .colour = colour});
        // The digits follow the bricks because the tenth brick starts at 10 + 9 * 10 = 100, which
        // is tallyX.
        display.drawDigits({tallyX, y}, state.counters.ofColour(colour));
    }
    for (const ShapeTally& tally : shapeTallies) {
        drawBrickLine(display, tally.picture);
        display.drawDigits({tallyX, tally.y}, state.counters.ofShape(tally.shape));
    }
    display.drawDigits({250, 30}, state.score);
    display.presentFrame();
    waitKeyOrClick();
}

}  // namespace fribb
