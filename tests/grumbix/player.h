#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "grumbix/rules/game.h"
#include "grumbix/runtime/graphics.h"
#include "support/machine_test.h"

namespace grumbix {

// Lets a game be played without a screen, and keeps what the player would have seen of the board and heard.
class RecordingView : public GameView {
public:
    void drawCellAt(Cell cell, int value) override {
        shown[cell] = value;
        drawn.push_back(cell);
    }
    void eraseCellAt(Cell cell) override { shown[cell] = emptyCell; }
    void holdFlash() override { flashes.push_back(shown); }
    void showScoreFields(int, int) override {}
    void showSelectionCount(int, int) override {}
    void showFinalResult(GameOverState, int) override {}
    void playEffect(EffectCode effectCode) override { heard.push_back(effectCode); }

    Playfield shown;
    std::vector<Cell> drawn;
    std::vector<Playfield> flashes;
    std::vector<EffectCode> heard;
};

void PrintTo(const Playfield& board, std::ostream* out);

Point centreOf(Cell cell);

// The cells that touch, or do not touch, a block of their own colour.
std::vector<Cell> playableCells(const Playfield& board);
std::vector<Cell> loneCells(const Playfield& board);

// The lines of a score file, filled up to ten with empty entries.
std::string scoreText(std::initializer_list<std::string_view> lines = {});

// Someone who plays the whole program, and knows of it only what the screen shows.
class Player : public support::MachineTest {
protected:
    // A whole game: the cells to remove, and what they come to.
    struct Plan {
        std::vector<Cell> moves;
        int finalScore = 0;
    };

    void startProgram();
    void startGame();  // past the title panel

    // Each lets a pressed button or a flash pass.
    void keys(std::string_view text);
    void tap(Point pixel);
    void pause();

    void remove(Cell cell);
    void removeAnyGroup() { remove(playableCells(board()).at(0)); }
    void steerTo(Cell cell);

    Plan planGame() const;
    Plan playAllButLastMove();
    int playToEnd();  // gives the final score

    Playfield board() const;
    bool reads(TextPosition at, std::string_view text, int colour) const;
    bool showsGame() const { return reads({7, 49}, "Score", 7); }
    bool showsNameEntry() const { return reads({8, 35}, "Hall of Fame", 15) && reads({23, 40}, "OK", 7); }

    std::filesystem::path scoreFile() const { return drive('C') / "QUARNELL/GRUMBIX/GRUMBIX.HIS"; }
    std::string storedScores() const { return support::readBytes(scoreFile()); }
};

}  // namespace grumbix
