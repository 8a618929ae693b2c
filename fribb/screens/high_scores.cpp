/*
 * Takes a finished game's score into the high score table and lets the player view or clear that
 * table. A score that ranks passes from the store to the rank notice, then to the name entry, then
 * to the file, and last to the table on show. The store is the one holder of the entries, and the
 * screens redraw from it.
 */
#include "fribb/screens/high_scores.h"

#include <array>
#include <string>

#include "fribb/screens/input.h"
#include "fribb/screens/name_entry.h"
#include "fribb/screens/notices.h"

namespace fribb {
namespace {

constexpr std::array tableLabels{
    Label{{14, 14}, "High Scores"},
    Label{{70, 160}, "C - Clear High Scores"},
    Label{{22, 170}, "Press Space to return to main menu"},
};

void showRank(Stage stage, int rank) {
    Display& display = stage.display;
    splatterBackdrop(stage);
    display.drawBox({50, 50, 202, 42});
    display.drawShadowText({54, 54}, "Your score ranked number");
    // Ranks count from 0 in the store.
    display.drawDigits({90, 64}, rank + 1);
    display.drawShadowText({54, 74}, "on the high score list!");
    display.presentFrame();
    waitKeyOrClick();
}

void drawHighScores(Stage stage, const HighScoreTable& table) {
    Display& display = stage.display;
    splatterBackdrop(stage);
    display.drawBox({10, 10, 302, 172});
    display.drawLabels(tableLabels);
    int place = 1;
    for (const HighScore& entry : table) {
        const int y = 30 + 10 * place;
        display.drawShadowText({14, y}, std::to_string(place++));
        display.drawDigits({40, y}, entry.score);
        display.drawShadowText({120, y}, nameText(entry.name));
    }
    display.presentFrame();
}

}  // namespace

void recordHighScore(Stage stage, HighScoreStore& store, std::int32_t score) {
    const auto rank = store.enter(score);
    if (!rank) {
        return;
    }
    showRank(stage, *rank);
    // The name goes into the store at every change, but is written to the file only once the entry
    // ends.
    enterName(stage.display, [&](std::string_view name) { store.nameLatestEntry(name); });
    if (!store.saveHighScores()) {
        showSaveFailed(stage);
    }
    showHighScores(stage, store);
}

void showHighScores(Stage stage, HighScoreStore& store) {
    drawHighScores(stage, store.loadHighScores());
    bool cleared = false;
    for (ScanCode key = waitKey(); key != ScanCode::space && !isBackKey(key); key = waitKey()) {
        if (key == ScanCode::c) {
            if (confirmBox(stage.display)) {
                store.clear();
                cleared = true;
            }
            // The table is redrawn after a refusal too, as the question box has covered part of
            // it.
            drawHighScores(stage, store.loadHighScores());
        }
    }
    const bool saved = store.saveHighScores();
    // A failed save is mentioned here only after a clearing, since recordHighScore has already
    // reported its own.
    if (cleared && !saved) {
        showSaveFailed(stage);
    }
}

}  // namespace fribb
