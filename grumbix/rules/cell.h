#pragma once

#include <array>

#include "grumbix/geometry.h"

// The staggered board: where its cells lie and which of them touch.
namespace grumbix {

constexpr int boardColumns = 16;
constexpr int boardRows = 8;
constexpr int cellSize = 20;
constexpr int columnDrop = cellSize / 2;  // how much lower each column lies than the one to its left
constexpr Point cellOrigin{140, 55};

// The board runs from (1, 1) at the top left; a border of cells that stay empty surrounds it.
struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

constexpr bool isOnBoard(Cell cell) {
    return cell.x >= 1 && cell.x <= boardColumns && cell.y >= 1 && cell.y <= boardRows;
}

constexpr bool isOnBoardOrBorder(Cell cell) {
    return cell.x >= 0 && cell.x <= boardColumns + 1 && cell.y >= 0 && cell.y <= boardRows + 1;
}

constexpr std::array<Cell, 6> neighboursOf(Cell cell) {
    const auto [x, y] = cell;
    return {{{x - 1, y}, {x - 1, y + 1}, {x, y - 1}, {x, y + 1}, {x + 1, y - 1}, {x + 1, y}}};
}

// The cell's top-left pixel.
constexpr Point cellToPixel(Cell cell) {
    return {cellOrigin.x + cellSize * cell.x, cellOrigin.y + cellSize * cell.y + columnDrop * cell.x};
}

constexpr Cell pixelToCell(Point pixel) {
    // Rounds down, so that pixels just outside the border do not count as part of it.
    const auto wholeCells = [](int pixels) {
        return (pixels < 0 ? pixels - cellSize + 1 : pixels) / cellSize;
    };
    const int x = wholeCells(pixel.x - cellOrigin.x);
    return {x, wholeCells(pixel.y - cellOrigin.y - columnDrop * x)};
}

}  // namespace grumbix
