/*
 * Runs the game from the title panel to the exit. Each pass of the main loop deals with a click, a
 * key or one step of the search for a remaining move, so the player is still answered while the
 * search goes on. When the search finds no move the game ends and its score is offered to the hall
 * of fame. The flag scoreOwed sees to it that a score is offered once, whether the game ends in
 * the loop or the program has to stop early.
 */
#include "grumbix/program.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "grumbix/commands.h"
#include "grumbix/drawing/effect_boxes.h"
#include "grumbix/drawing/game_screen.h"
#include "grumbix/drawing/key_pointer.h"
#include "grumbix/drawing/palette.h"
#include "grumbix/panels/choice.h"
#include "grumbix/panels/hall_of_fame_panel.h"
#include "grumbix/panels/help_pages.h"
#include "grumbix/panels/name_entry.h"
#include "grumbix/panels/title_panel.h"
#include "grumbix/runtime/error_trap.h"
#include "platform/waiting.h"

namespace grumbix {
namespace {

// Microseconds since midnight: one second past midnight gives 1000000.
std::uint64_t timeOfDaySeed() {
    const auto time = platform::wallClock();
    const auto sinceMidnight = time - std::chrono::floor<std::chrono::days>(time);
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceMidnight).count();
}

// The digits count as extended keys, so that the keypad steers with Num Lock on as well.
bool isSteeringKey(KeyText key) { return key.isExtended || (key.character >= '1' && key.character <= '9'); }

// These click at the pointer in keyboard mode. In mouse mode handleKey looks them up as commands
// instead.
bool isPlayKey(KeyText key) {
    return key.character == ascii::enter || key.character == ' ' || key.character == ascii::ctrlC;
}

// The main loop and the commands, and the owner of all that they work on.
class Program {
public:
    void gameMain();

    // For when the program has to end early: stores the score of a game whose last move has been made.
    void rescueScore();

private:
    void startNewGame();
    void restartGame();
    void mainLoop();
    bool mouseClicked() const { return !controls.keyMode() && controls.mouseStatus().buttonDown; }
    void handleMouseClick();
    bool handleKey(KeyText key);
    void clickBoard(Point pixel);
    bool isAvailable(CommandCode command) const;
    void runCommand(CommandCode command);
    void carryOut(CommandCode command);
    bool mayAbortGame();
    void scanStep();
    void endGame();
    void recordScore();

    // Members are built in the order of declaration, so controls and sound must stand before the
    // screen, the screen before the game, and controls before the name entry.
    Controls controls;
    Sound sound;
    GameScreen screen{controls, sound};
    Game game{screen};
    KeyPointer keyPointer;
    ScoreKeeper scores;
    NameEntry nameEntry{controls};
    bool scoreOwed = false;  // from the deal until the hall of fame has had its chance
    bool exitConfirmed = false;
};

void Program::gameMain() {
    platform::setPalette(gamePalette);
    fillScreen(colour::black);
    showTitlePanel();
    // The title is already on the screen while the file is read.
    scores.loadHallOfFame();
    waitTitleOk(controls);
    startNewGame();
    while (!exitConfirmed) {
        mainLoop();
    }
}

void Program::startNewGame() {
    game.start(dealBoard(timeOfDaySeed()));
    restartGame();
}

// Shared by a new deal and a return to the old one. Either way a fresh game begins, which owes a
// score again.
void Program::restartGame() {
    scoreOwed = true;
    screen.drawGameScreen(game);
}

// One pass: a click, a key or a step of the move scan. It sleeps only when there is none of them.
void Program::mainLoop() {
    if (controls.keyMode()) {
        // Moves and commands leave the pointer erased, so each pass asks for it again. It costs
        // nothing when the pointer is still there.
        keyPointer.drawKeyPointer();
    }
    if (mouseClicked()) {
        return handleMouseClick();
    }
    const std::optional<KeyText> key = controls.readKey();
    // A steering key or one without a command gives false, and the pass goes on to a scan step. It
    // does not sleep then, as more keys may be waiting.
    if (key && handleKey(*key)) {
        return;
    }
    if (game.scanState() == MoveScanState::scanning) {
        scanStep();
    } else if (!key) {
        controls.waitForInput();
    }
}

void Program::handleMouseClick() {
    const Point pixel = controls.mouseStatus().position;
    if (const auto command = commandAt(pixel)) {
        runCommand(*command);
    } else {
        clickBoard(pixel);
    }
}

// True when the key was a command or a click on the board.
bool Program::handleKey(KeyText key) {
    if (isSteeringKey(key)) {
        if (controls.keyMode()) {
            keyPointer.moveKeyPointer(key.character);
        }
        return false;
    }
    keyPointer.eraseKeyPointer();
    // Repeats of a held key that piled up behind this one would otherwise click or command again.
    controls.dropWaitingKeys();
    // Tested before the commands, so in keyboard mode a play key does not reach commandForKey.
    if (controls.keyMode() && isPlayKey(key)) {
        clickBoard(keyPointer.tip());
        return true;
    }
    const auto command = commandForKey(key.upperCase(), controls.keyMode());
    if (command) {
        runCommand(*command);
    }
    return command.has_value();
}

void Program::clickBoard(Point pixel) {
    game.handleBoardClick(pixel);
    // Without the wait the next pass would see the same press as another click, and a block just
    // selected could be removed at once.
    controls.waitForRelease();
}

bool Program::isAvailable(CommandCode command) const {
    switch (command) {
    case CommandCode::restart:
        return game.canRestart();
    case CommandCode::undo:
        return game.canUndoOrRedo();
    case CommandCode::mouseOrKey:
        return !controls.mouseMissing();
    default:
        return true;
    }
}

void Program::runCommand(CommandCode command) {
    if (isAvailable(command)) {
        drawByCode(pressedButton(command));
        controls.holdButton();
        carryOut(command);
    }
    // This also holds for a command that is not available: its button would otherwise be taken
    // again on each pass while the mouse is down.
    controls.waitForRelease();
}

void Program::carryOut(CommandCode command) {
    switch (command) {
    case CommandCode::newGame:
        if (mayAbortGame()) {
            startNewGame();
        }
        break;
    case CommandCode::restart:
        if (mayAbortGame()) {
            // The deal has to be back before restartGame draws the board.
            game.restoreDeal();
            restartGame();
        }
        break;
    case CommandCode::undo:
        game.undoOrRedo();
        // Raises the button that runCommand has drawn pressed. The commands that draw the whole
        // game screen need no such step.
        screen.drawButtons();
        break;
    case CommandCode::exit:
        // A refusal gives false, and the main loop goes on.
        exitConfirmed = mayAbortGame();
        break;
    case CommandCode::help:
        showHelpPage1(controls);
        showHelpPage2(controls);
        closeHelp(controls);
        screen.drawGameScreen(game);
        break;
    case CommandCode::scores:
        showHallOfFame(controls, scores);
        screen.drawGameScreen(game);
        break;
    case CommandCode::about:
        showTitlePanel();
        waitTitleOk(controls);
        screen.drawGameScreen(game);
        break;
    case CommandCode::sound:
        sound.toggle();
        // Played after the switch, so that it goes by the new setting.
        sound.playEffect(EffectCode::selection);
        screen.drawButtons();
        break;
    case CommandCode::mouseOrKey:
        controls.toggleKeyMode();
        screen.drawButtons();
        break;
    }
}

// A game without changes is given up unasked. After a yes the question stays on the screen,
// because the callers then either draw the whole screen or leave the loop. Only a no needs the
// board repaired.
bool Program::mayAbortGame() {
    if (!game.gameModified() || askYesNo(controls, EffectCode::abortQuestion)) {
        return true;
    }
    screen.repairUnderDialog(game.board());
    return false;
}

void Program::scanStep() {
    game.scanStepForMove();
    if (game.scanState() == MoveScanState::noMoveLeft) {
        endGame();
    }
}

void Program::endGame() {
    keyPointer.eraseKeyPointer();
    game.endGame();
    if (const auto place = scores.hallOfFame().placeFor(game.finalScore())) {
        sound.playEffect(EffectCode::placementTune);
        // The name entry works on its own copy of the table; the real one changes in recordScore.
        // If the window is closed during typing, the score is still owed, and rescueScore stores
        // it under the name as typed so far.
        nameEntry.takeWinnerName(scores.hallOfFame(), *place, game.finalScore());
        screen.drawGameScreen(game);
    }
    recordScore();
}

void Program::recordScore() {
    // The flag is cleared before anything is stored, so a second call does nothing, even if the
    // first was cut short or the score had no place.
    if (std::exchange(scoreOwed, false) && scores.hallOfFame().placeFor(game.finalScore())) {
        scores.record({game.finalScore(), nameEntry.name()});
    }
}

void Program::rescueScore() {
    // The program may stop after the last move but before the search has shown that it was the
    // last. The search is finished here, and if it finds a move the game is not over and nothing
    // is stored.
    while (game.scanState() == MoveScanState::scanning) {
        game.scanStepForMove();
    }
    if (game.scanState() == MoveScanState::noMoveLeft) {
        recordScore();
    }
}

}  // namespace

int run() {
    if (!platform::setVideoMode(platform::VideoMode::vga640x480)) {
        std::cerr << "grumbix: there is no display to open a window on\n";
        return EXIT_FAILURE;
    }
    // Declared outside the try block, so that it still exists when the handlers rescue the score.
    Program program;
    try {
        program.gameMain();
    } catch (const platform::WindowClosed&) {
        // Closing the window is a normal way to leave, so the exit code is that of success.
        program.rescueScore();
    } catch (const std::exception& failure) {
        // Reported first, so that the message is out even if the rescue fails as well.
        reportFailure(failure);
        program.rescueScore();
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace grumbix
