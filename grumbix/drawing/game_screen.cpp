/*
 * Paints the whole game screen from the state of a game, and repaints parts of it as play goes on.
 * A full draw works from the back to the front: panel, board edges, labels, buttons, cells, then
 * the numbers and any final result. The smaller methods draw straight over what is there and count
 * on that full draw having come first. The game and its board are passed in, while the state of
 * the sound and the controls is asked for at the time of drawing.
 */
#include "grumbix/drawing/game_screen.h"

#include <array>
#include <string>
#include <vector>

#include "grumbix/drawing/bevel_box.h"
#include "grumbix/drawing/blocks.h"
#include "grumbix/drawing/buttons.h"
#include "grumbix/drawing/effect_boxes.h"
#include "grumbix/drawing/palette.h"
#include "grumbix/runtime/number_format.h"

namespace grumbix {
namespace {

constexpr std::array fieldLabels{Label{{7, 49}, "Score"}, Label{{8, 49}, " Left"}, Label{{9, 49}, "Click"}};
// The bottom right corner comes first, which makes the bevel sunken.
constexpr Box fieldFrame{473, 149, 374, 88};
constexpr TextPosition scoreField{7, 55};
constexpr TextPosition blocksLeftField{8, 55};
constexpr TextPosition countField{9, 55};  // shows the final score once the game is over
constexpr std::size_t fieldWidth = 4;

constexpr TextPosition soundSign{22, 29};
constexpr std::string_view musicNote = "\x0E";

// A column's first pixel across and down, and the first pixel row below it.
struct ColumnEdges {
    int left;
    int top;
    int bottom;
};

constexpr ColumnEdges edgesOf(int x) {
    const Point corner = cellToPixel({x, 1});
    // The cells fill the rows from top to bottom - 1.
    return {corner.x, corner.y, corner.y + boardRows * cellSize};
}

void drawLitEdges() {
    // A box two pixels wide has no inside, so its outline makes a line of double thickness.
    drawOutline({481, 240, 480, 395}, colour::white);
    drawOutline({478, 395, 481, 396}, colour::white);
    for (int x = 1; x <= boardColumns; ++x) {
        const auto [left, top, bottom] = edgesOf(x);
        // Each edge is a pair of lines, the second moved one pixel outwards and one along, which
        // gives the corners a slant.
        drawLine({left + 20, top - 1}, {left + 20, top + 9}, colour::white);
        drawLine({left + 21, top - 2}, {left + 21, top + 8}, colour::white);
        drawLine({left - 1, bottom}, {left + 19, bottom}, colour::white);
        drawLine({left - 2, bottom + 1}, {left + 18, bottom + 1}, colour::white);
    }
}

// Has to follow drawLitEdges. The two share corner pixels, such as {left + 20, top - 1} and {left
// - 1, bottom}, and the dark lines are meant to end up on top there.
void drawShadedEdges() {
    drawOutline({159, 83, 158, 240}, colour::darkGrey);
    drawOutline({159, 83, 162, 84}, colour::darkGrey);
    for (int x = 1; x <= boardColumns; ++x) {
        const auto [left, top, bottom] = edgesOf(x);
        drawLine({left - 1, bottom}, {left - 1, bottom - 9}, colour::darkGrey);
        drawLine({left - 2, bottom + 1}, {left - 2, bottom - 8}, colour::darkGrey);
        drawLine({left + 1, top - 1}, {left + 20, top - 1}, colour::darkGrey);
        drawLine({left + 2, top - 2}, {left + 21, top - 2}, colour::darkGrey);
    }
}

}  // namespace

void GameScreen::drawGameScreen(const Game& game) {
    drawPanel();
    drawLitEdges();
    drawShadedEdges();
    print(fieldLabels, colour::black);
    drawBevelBox(fieldFrame);
    drawButtons();
    drawAllCells(game.board());
    showScoreFields(game.score(), game.blocksLeft());
    showSelectionCount(game.selCount(), game.selColour());
    // The result comes last because its message lies over the cells and its score takes the place
    // of the selection count.
    if (game.isOver()) {
        showFinalResult(game.gameEnd(), game.finalScore());
    }
}

void GameScreen::drawButtons() const {
    std::vector<Button> buttons;
    // Works because mouseOrKey has the highest code: without a mouse the loop stops one short and
    // leaves out just that button.
    const CommandCode last = controls.mouseMissing() ? CommandCode::sound : CommandCode::mouseOrKey;
    for (int command = 0; command <= static_cast<int>(last); ++command) {
        buttons.push_back(commandButton(static_cast<CommandCode>(command), controls.keyMode()));
    }

    // Each label reaches into the button below its own, so no outline is drawn before the last label.
    for (const Button& button : buttons) {
        drawButtonLabel(button.label);
    }
    // The sign stands in the column before the Sound label, within that button, so it too is
    // printed before the outlines. The space wipes out a note left from when the sound was on.
    print(soundSign, sound.isOn() ? musicNote : " ", colour::black);
    for (const Button& button : buttons) {
        drawBevelBox(button.outline);
    }
}

void GameScreen::drawAllCells(const Playfield& board) {
    for (int x = 1; x <= boardColumns; ++x) {
        for (int y = 1; y <= boardRows; ++y) {
            drawCellAt({x, y}, board[{x, y}]);
        }
    }
}

// A question lies wholly on the board.
void GameScreen::repairUnderDialog(const Playfield& board) {
    drawAllCells(board);
    // Drawing the outlines afresh also raises a button that was left pressed.
    drawButtons();
}

void GameScreen::drawCellAt(Cell cell, int value) { drawBlock(cellToPixel(cell), value); }

void GameScreen::eraseCellAt(Cell cell) { drawCellAt(cell, emptyCell); }

void GameScreen::holdFlash() { controls.linger(platform::now()); }

void GameScreen::showScoreFields(int score, int blocksLeft) {
    print(scoreField, formatField(score, fieldWidth), colour::yellow);
    print(blocksLeftField, formatField(blocksLeft, fieldWidth), colour::red);
}

void GameScreen::showSelectionCount(int selCount, int selColour) {
    // One selected block or none shows as four spaces, which wipe out the count shown before.
    const std::string count = selCount > 1 ? formatField(selCount, fieldWidth) : std::string(fieldWidth, ' ');
    print(countField, count, colour::brightTone(selColour));
}

void GameScreen::showFinalResult(GameOverState gameEnd, int finalScore) {
    // Every state but allCleared reads as no more moves, even that of a game still going on, so
    // this is called only once the game is over.
    const bool cleared = gameEnd == GameOverState::allCleared;
    drawByCode(cleared ? EffectCode::allClearedMessage : EffectCode::noMoreMovesMessage);
    // "Final" has the same five cells as "Click" and so replaces it, and the count field beside it
    // then holds the final score.
    drawByCode(EffectCode::finalLabel);
    print(countField, formatField(finalScore, fieldWidth), colour::green);
}

}  // namespace grumbix
