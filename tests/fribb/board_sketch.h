#pragma once

#include <string_view>
#include <vector>

#include "fribb/rules/board.h"

namespace fribb {

using Sketch = std::vector<std::string_view>;

// The bottom rows of a board, from the left: a digit for a brick and a point for a gap.
inline Board boardOf(const Sketch& sketch) {
    Board board{};
    std::size_t row = board.size() - sketch.size();
    for (const std::string_view cells : sketch) {
        for (std::size_t column = 0; column < cells.size(); ++column) {
            board[row][column] = cells[column] == '.' ? 0 : cells[column] - '0';
        }
        ++row;
    }
    return board;
}

// A column without matches that reaches the top.
inline Sketch tower() {
    Sketch sketch;
    for (int row = 0; row < 20; ++row) {
        sketch.push_back(row % 2 == 0 ? "1" : "2");
    }
    return sketch;
}

}  // namespace fribb
