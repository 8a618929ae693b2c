/*
 * Shows short messages in a box and waits for an answer, most of them over a fresh scatter of
 * stamps.
 */
#include "fribb/screens/notices.h"

#include "fribb/screens/input.h"

namespace fribb {
namespace {

constexpr int splatterStamps = 3000;
constexpr int gameOverStamps = 5000;

void showLineInBox(Display& display, Rect box, const Label& line) {
    display.drawBox(box);
    display.drawShadowText(line.at, line.text);
    display.presentFrame();
    waitKeyOrClick();
}

}  // namespace

void splatterBackdrop(Stage stage) { stage.scatter(splatterStamps, sprite::splat); }

void showNotice(Stage stage, std::string_view text) {
    splatterBackdrop(stage);
    showLineInBox(stage.display, {85, 87, 142, 12}, {{90, 90}, text});
}

void showSaveFailed(Stage stage) { showNotice(stage, "Save Failed"); }

void showGameOver(Stage stage) {
    stage.scatter(gameOverStamps, sprite::gameOver);
    // Keys still waiting from play, or pressed during the stamping, would otherwise dismiss the
    // box at once.
    discardInput();
    showLineInBox(stage.display, {80, 90, 142, 12}, {{112, 93}, "Game Over"});
}

// Any key but Y means no, and a click is no answer. The box stays in the frame, so the caller must
// redraw.
bool confirmBox(Display& display) {
    display.drawBox({60, 60, 157, 42}, questionFaceColour);
    display.drawShadowText({86, 74}, "Are you sure?");
    display.drawShadowText({124, 84}, "Y/N");
    display.presentFrame();
    return waitKey() == ScanCode::y;
}

}  // namespace fribb
