/*
 * Turns keys into actions on the game and moves between the menu, play and the other screens. The
 * menu loop ends when there is a game to play or the player quits, and the play loop ends when the
 * game is over or the player goes back. The game draws itself through the game screen as its rules
 * run, while screens that cover it call for a redraw afterwards. A closed window arrives as an
 * exception and ends both loops.
 */
#include "fribb/program.h"

#include <variant>

#include "fribb/screens/effects.h"
#include "fribb/screens/high_scores.h"
#include "fribb/screens/instructions.h"
#include "fribb/screens/menus.h"
#include "fribb/screens/notices.h"
#include "fribb/screens/pause_screen.h"
#include "fribb/screens/story.h"
#include "fribb/storage/saved_game.h"
#include "platform/clock.h"
#include "platform/waiting.h"

namespace fribb {
namespace {

constexpr std::string_view titlePicture = "aqua2.pcx";

std::chrono::seconds wholeSeconds() { return std::chrono::floor<std::chrono::seconds>(platform::now()); }

}  // namespace

// The game keeps a reference to gameScreen as its view, so gameScreen is declared, and therefore
// built, before it.
Program::Program(Stage stage, HighScoreStore& highScores)
    : stage(stage), highScores(highScores), gameScreen(stage.display), game(gameScreen, stage.random) {}

void Program::run() {
    try {
        stage.display.loadPicture(titlePicture);
        waitKeyOrClick();
        while (runMainMenu() == Next::play) {
            runGame();

            // An extra layer of stamps, to bury the game screen.
            drawMainMenu(stage, game.isInProgress());
        }
    } catch (const platform::WindowClosed&) {
        // A window closed during the game over screen or the ending leaves the game lost or won,
        // with its score not yet entered. A game still being played leaves none.
        if (isGameFinished()) {
            highScores.enter(game.state().score);
        }
    }
}

Program::Next Program::runMainMenu() {
    showMainMenu();
    Next next = Next::stay;
    while (next == Next::stay) {
        next = actOnMenuKey(waitKey());
    }
    return next;
}

Program::Next Program::actOnMenuKey(ScanCode key) {
    switch (key) {
    case ScanCode::escape:
    case ScanCode::q:
        return Next::quit;
    case ScanCode::l:
    case ScanCode::n:
        startGame(key == ScanCode::l ? GameMode::levels : GameMode::neverEnding);
        return Next::play;
    case ScanCode::b:
        // After the player goes back to the menu the game is still in progress, so this key can
        // take it up again.
        if (!game.isInProgress()) {
            return Next::stay;
        }
        gameScreen.redrawGameScreen(game.state());
        return Next::play;
    case ScanCode::r:
        if (restore()) {
            return Next::play;
        }
        // The failure notice has covered the menu, so this goes on to redraw it.
        break;
    case ScanCode::s:
        save();
        break;
    case ScanCode::i:
        showInstructions(stage.display);
        break;
    case ScanCode::p:
        showStory(stage.display);
        break;
    case ScanCode::d:
        chooseDifficulty();
        break;
    case ScanCode::h:
        showHighScores(stage, highScores);
        break;
    default:
        return Next::stay;
    }
    showMainMenu();
    return Next::stay;
}

void Program::showMainMenu() {
    drawMainMenu(stage, game.isInProgress());
    stage.display.presentFrame();
}

void Program::startGame(GameMode mode) {
    game.start(mode);
    gameScreen.showLevelBox(game.state().level);
}

void Program::runGame() {
    // Time spent in the menu does not count: a full period starts whenever play begins or is taken
    // up again.
    lastRiseTime = wholeSeconds();
    while (game.isInProgress()) {
        const std::optional<ScanCode> key = pollKey();
        riseWhenDue();
        // A losing rise also ends the progress that the loop tests, so the loss must be handled in
        // this same pass. A key polled just before it is dropped.
        if (game.isLost()) {
            showGameOver(stage);
            finishGame();
        } else if (!key) {
            platform::waitForInput();
        } else if (isBackKey(*key)) {
            return;
        } else {
            actOnGameKey(*key);
        }
    }
}

// The clock runs on behind a pause or any other screen, but however long that took, only one row rises.
void Program::riseWhenDue() {
    // Both times are whole seconds and the comparison is strict: with a period of 15 and a last
    // rise at 100, the next comes at 116.
    if (const auto now = wholeSeconds(); now > lastRiseTime + game.risePeriod()) {
        lastRiseTime = now;
        game.riseRow();
    }
}

void Program::actOnGameKey(ScanCode key) {
    switch (key) {
    case ScanCode::enter:
    case ScanCode::space:
        // Flips and moves return at once because the game redraws what they change. The cases that
        // break have put something over the game screen.
        return flip();
    case ScanCode::up:
        return game.moveFlipper(-1, 0);
    case ScanCode::down:
        return game.moveFlipper(1, 0);
    case ScanCode::left:
        return game.moveFlipper(0, -1);
    case ScanCode::right:
        return game.moveFlipper(0, 1);
    case ScanCode::p:
        showPauseScreen(stage.display, game.state());
        break;
    case ScanCode::i:
        showInstructions(stage.display);
        break;
    case ScanCode::d:
        chooseDifficulty();
        break;
    case ScanCode::s:
        save();
        break;
    case ScanCode::r:
        restore();
        break;
    default:
        return;
    }
    gameScreen.redrawGameScreen(game.state());
}

void Program::flip() {
    game.flipBricks();
    // The cascade inside flipBricks brings this flag up to date. A rising row can set it too, and
    // it is then acted on at the next flip.
    if (!game.isLevelComplete()) {
        return;
    }
    playIntermission(stage, levelEntry(game.state().level));
    // This has to be asked before the next level starts, since the table has no entry after the
    // last one.
    if (game.isWon()) {
        showEnding(stage);
        finishGame();
    } else {
        game.startNextLevel();
        gameScreen.showLevelBox(game.state().level);
    }
}

// The game is put away first, so that its score cannot be entered a second time if the window closes.
void Program::finishGame() {
    game.end();
    // Ending the game clears its flags but leaves the score in the state.
    recordHighScore(stage, highScores, game.state().score);
}

void Program::chooseDifficulty() {
    if (const auto difficulty = runDifficultyMenu(stage)) {
        game.setDifficulty(*difficulty);
    }
}

void Program::save() {
    if (!game.isInProgress()) {
        showNotice(stage, "No Game To Save");
    } else if (saveGame(game.state())) {
        showNotice(stage, "Game Saved");
    } else {
        showSaveFailed(stage);
    }
}

bool Program::restore() {
    const auto restored = restoreGame();
    // The game is touched only after this test, so a failed restore leaves the current one as it
    // was.
    if (const auto* failure = std::get_if<RestoreFailure>(&restored)) {
        showNotice(stage, *failure == RestoreFailure::missing ? "No Saved Game" : "Bad Saved Game");
        return false;
    }
    showNotice(stage, "Game Restored");
    // The redraw and the level box read the game's state, so the saved one must be in place first.
    game.resume(std::get<GameState>(restored));
    gameScreen.redrawGameScreen(game.state());
    gameScreen.showLevelBox(game.state().level);
    return true;
}

}  // namespace fribb
