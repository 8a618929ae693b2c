/*
 * Fills the board, lets bricks fall and pushes new rows in from below. Dealing leaves gaps, which
 * dropBricks closes.
 */
#include "fribb/rules/board.h"

#include <algorithm>
#include <utility>

namespace fribb {
namespace {

constexpr int dealtRows = 16;
constexpr int bottomRow = BoardGeometry::rows - 1;

}  // namespace

Board dealBoard(Random& random) {
    Board board{};
    for (int row = 0; row < dealtRows; ++row) {
        std::ranges::generate(board[row], [&] { return random.below(cellValueBound); });
    }
    return board;
}

void dropBricks(Board& board) {
    for (int column = 0; column < BoardGeometry::columns; ++column) {
        int landing = bottomRow;
        for (int row = bottomRow; row >= 0; --row) {
            // Bricks keep their order. From the bottom up, 0, 3, 0, 5 becomes 3, 5, 0, 0. A brick
            // already in place is swapped with itself.
            if (board[row][column] != emptyCell) {
                std::swap(board[row][column], board[landing--][column]);
            }
        }
    }
}

bool reachesTop(const Board& board) {
    return std::ranges::any_of(board.front(), [](int cell) { return cell != emptyCell; });
}

void pushRow(Board& board, Random& random) {
    // The shift comes first because the new bricks are compared with the old bottom row, now one
    // higher.
    std::shift_left(board.begin(), board.end(), 1);
    int left = emptyCell;
    for (int column = 0; column < BoardGeometry::columns; ++column) {
        int& brick = board[bottomRow][column];
        do {
            brick = 1 + random.below(colourCount);
        } while (brick == left || brick == board[bottomRow - 1][column]);
        left = brick;
    }
}

}  // namespace fribb
