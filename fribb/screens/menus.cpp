/*
 * Draws the main menu and runs the difficulty menu, both as a title box and a box of choices over
 * a scattered backdrop. The backdrop must come first, or its stamps would cover the text. The main
 * menu only draws and leaves the keys to its caller, while the difficulty menu waits for its own
 * answer.
 */
#include "fribb/screens/menus.h"

#include <array>
#include <span>

#include "fribb/screens/input.h"

namespace fribb {
namespace {

constexpr int menuStamps = 1500;
constexpr int menuFigures = 7;  // the hero and his first six friends
constexpr int lineHeight = 10;

// The last choice must stay last, because it is hidden by cutting the list short.
constexpr std::array<std::string_view, 10> mainChoices{
    "L - Levels",       "N - Neverending",          "S - Save Game", "R - Restore Game",
    "I - Instructions", "D - Difficulty Level",     "P - Fribb",     "H - High Score",
    "Q - Quit",         "B - Back to current game",
};

constexpr std::array<std::string_view, 4> difficultyChoices{"E - Easy", "N - Normal", "H - Hard",
                                                            "I - Impossible"};

// The height is the caller's to match to the list: ten lines of 10 pixels fit in 102.
void drawMenu(Display& display, std::string_view title, int height,
              std::span<const std::string_view> choices) {
    display.drawBox({5, 7, 142, 12});
    display.drawShadowText({10, 10}, title);
    display.drawBox({35, 37, 202, height});
    Point at{40, 40};
    for (const std::string_view choice : choices) {
        display.drawShadowText(at, choice);
        at.y += lineHeight;
    }
}

void drawDifficultyMenu(Stage stage) {
    stage.scatter(menuStamps, sprite::splat);
    drawMenu(stage.display, "Difficulty Levels", 52, difficultyChoices);
}

}  // namespace

void drawMainMenu(Stage stage, bool gameInProgress) {
    for (int stamped = 0; stamped < menuStamps; ++stamped) {
        // Scattering one at a time gives each stamp its own figure, from hero to hero + 6.
        stage.scatter(1, sprite::hero + stage.random.below(menuFigures));
    }
    const std::size_t shown = gameInProgress ? mainChoices.size() : mainChoices.size() - 1;
    drawMenu(stage.display, "Game Choices", 102, std::span(mainChoices).first(shown));
}

std::optional<Difficulty> runDifficultyMenu(Stage stage) {
    drawDifficultyMenu(stage);
    stage.display.presentFrame();
    while (true) {
        switch (waitKey()) {
        case ScanCode::e:
            return Difficulty::easy;
        case ScanCode::n:
            return Difficulty::normal;
        case ScanCode::h:
            return Difficulty::hard;
        case ScanCode::i:
            return Difficulty::impossible;
        case ScanCode::escape:
        case ScanCode::q:
            return std::nullopt;
        // Other keys are ignored and the menu stays as it is.
        default:
            break;
        }
    }
}

}  // namespace fribb
