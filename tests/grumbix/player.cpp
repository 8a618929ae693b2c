/*
 * Plays the game from outside: it reads the board off the screen, plans on a Game of its own and
 * enters the moves as clicks or keys. planGame() needs a started game, and its moves must be
 * played in order, since each was chosen on the board that the earlier ones leave. keys() and
 * tap() end each input with a pause, while remove() does not wait.
 */
#include "player.h"

#include <algorithm>
#include <cstdlib>

#include "grumbix/program.h"

namespace grumbix {
namespace {

using namespace std::chrono_literals;

// Goes through the board column by column, so the result has a fixed order that tests can index. A
// selected block has a negative colour and is therefore no twin of an unselected one.
std::vector<Cell> blocksWhere(const Playfield& board, bool hasTwin) {
    std::vector<Cell> cells;
    for (int x = 1; x <= boardColumns; ++x) {
        for (int y = 1; y <= boardRows; ++y) {
            const auto isTwin = [&](Cell other) { return board[other] == board[{x, y}]; };
            if (board[{x, y}] != emptyCell && std::ranges::any_of(neighboursOf({x, y}), isTwin) == hasTwin) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

}  // namespace

// GoogleTest finds this through the namespace of Playfield and prints boards with it when a
// comparison fails.
void PrintTo(const Playfield& board, std::ostream* out) {
    for (int y = 1; y <= boardRows; ++y) {
        *out << '\n';
        for (int x = 1; x <= boardColumns; ++x) {
            *out << (board[{x, y}] < 0 ? "" : " ") << board[{x, y}];
        }
    }
}

// Each column lies 20 pixels to the right of the one before and 10 lower: (1, 1) is at (170, 95),
// (2, 1) at (190, 105).
Point centreOf(Cell cell) { return {20 * cell.x + 150, 20 * cell.y + 10 * cell.x + 65}; }

std::vector<Cell> playableCells(const Playfield& board) { return blocksWhere(board, true); }

std::vector<Cell> loneCells(const Playfield& board) { return blocksWhere(board, false); }

std::string scoreText(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::size_t line = 0; line < 10; ++line) {
        text.append(line < lines.size() ? lines.begin()[line] : R"( 0 "")").append("\r\n");
    }
    return text;
}

void Player::startProgram() {
    reboot();
    start(run);
}

void Player::startGame() {
    startProgram();
    keys(" ");
}

void Player::keys(std::string_view text) {
    for (const char& character : text) {
        type({&character, 1});
        pause();
    }
}

void Player::tap(Point pixel) {
    click(pixel.x, pixel.y);
    pause();
}

void Player::pause() {
    // By then a flash or a pressed button is over.
    wait(100ms);
    settle();
}

void Player::remove(Cell cell) {
    const auto [x, y] = centreOf(cell);
    click(x, y);
    click(x, y);
}

void Player::steerTo(Cell cell) {
    // Surplus steps stop at the edges, so this reaches (1, 1) from anywhere, and the way on is
    // known.
    type(std::string(boardColumns, '4') + std::string(boardRows, '8'));
    type(std::string(cell.x - 1, '6') + std::string(cell.y - 1, '2'));
}

// Always takes the largest group, which is good enough for a final score above 0.
Player::Plan Player::planGame() const {
    RecordingView view;
    Game game(view);
    game.start(board());
    const auto groupSize = [&](Cell cell) {
        // The click goes to a copy, so trying out a group selects nothing in the game being
        // planned.
        Game trial = game;
        trial.handleBoardClick(centreOf(cell));
        return trial.selCount();
    };

    // The score starts one point down for each of the 128 blocks, and a removal gives its blocks
    // back: five bring 3 * 3 + 5 = 14. Blocks left at the end thus cost a point each, and an empty
    // board earns 700.
    Plan plan{.moves = {}, .finalScore = -128};
    for (auto cells = playableCells(game.board()); !cells.empty(); cells = playableCells(game.board())) {
        const Cell move = std::ranges::max(cells, {}, groupSize);
        const int blocks = groupSize(move);
        plan.moves.push_back(move);
        plan.finalScore += (blocks - 2) * (blocks - 2) + blocks;
        game.handleBoardClick(centreOf(move));
        game.handleBoardClick(centreOf(move));
    }
    plan.finalScore += game.blocksLeft() == 0 ? 700 : 0;
    EXPECT_GT(plan.finalScore, 0) << "this deal is of no use to the test";
    return plan;
}

Player::Plan Player::playAllButLastMove() {
    const Plan plan = planGame();
    // The plan must have at least one move, since the last is held back here and callers take it
    // with back().
    std::for_each(plan.moves.begin(), plan.moves.end() - 1, [this](Cell move) { remove(move); });
    return plan;
}

int Player::playToEnd() {
    const Plan plan = playAllButLastMove();
    remove(plan.moves.back());
    return plan.finalScore;
}

// A block's top-left pixel is bright, or dark while it is selected.
Playfield Player::board() const {
    Playfield seen;
    for (int x = 1; x <= boardColumns; ++x) {
        for (int y = 1; y <= boardRows; ++y) {
            // The corner is 10 pixels left of and above the centre. Colour 7 is an empty cell, 12
            // is a bright block of colour 4, and 4 is the same block selected, given as -4.
            const int colour = pixel(centreOf({x, y}).x - 10, centreOf({x, y}).y - 10);
            seen[{x, y}] = colour == 7 ? emptyCell : colour > 8 ? colour - 8 : -colour;
        }
    }
    return seen;
}

// Leaves out the first and last two rows of a character's cell, where the outlines of buttons run.
bool Player::reads(TextPosition at, std::string_view text, int colour) const {
    int left = (at.column - 1) * 8;
    for (const char character : text) {
        const auto rows = platform::glyph(platform::Font::cell8x16, character);
        for (int y = 2; y < 13; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Pixels outside the glyph must be 0, so a space in the text checks that its cell
                // is blank.
                if (pixel(left + x, (at.row - 1) * 16 + y) != ((rows[y] & (0x80 >> x)) != 0 ? colour : 0)) {
                    return false;
                }
            }
        }
        left += 8;
    }
    return true;
}

}  // namespace grumbix
