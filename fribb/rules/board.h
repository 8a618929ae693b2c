#pragma once

#include <array>

#include "fribb/rules/random.h"

// The playing field, and the ways in which bricks come onto it and move.
namespace fribb {

struct BoardGeometry {
    static constexpr int columns = 15;
    static constexpr int rows = 20;
    static constexpr int brickHeight = 8;
    static constexpr int brickWidth = 8;
    static constexpr int leftEdge = 100;
};

// A cell is empty or holds a brick of colour 1 to 6.
constexpr int emptyCell = 0;
constexpr int colourCount = 6;
constexpr int cellValueBound = colourCount + 1;

// Indexed by row, from the top, and then by column.
template <typename Cell>
using Grid = std::array<std::array<Cell, BoardGeometry::columns>, BoardGeometry::rows>;

using Board = Grid<int>;
using MarkBoard = Grid<bool>;

// Random cells, gaps among them, above four empty rows: the bricks have yet to fall.
Board dealBoard(Random& random);

void dropBricks(Board& board);

bool reachesTop(const Board& board);

// Moves everything up, losing the top row. No brick of the new bottom row is like a neighbour.
void pushRow(Board& board, Random& random);

}  // namespace fribb
