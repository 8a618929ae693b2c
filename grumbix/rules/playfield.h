#pragma once

#include <array>
#include <cstdint>

#include "grumbix/rules/cell.h"

namespace grumbix {

constexpr int blockColours = 6;
constexpr int emptyCell = 0;

// The board and its border. A cell holds emptyCell or its block's colour, negated while the block is
// selected.
class Playfield {
public:
    int& operator[](Cell cell) { return columns[cell.x][cell.y]; }
    int operator[](Cell cell) const { return columns[cell.x][cell.y]; }

    int countBlocks() const;

    bool operator==(const Playfield&) const = default;

private:
    std::array<std::array<int, boardRows + 2>, boardColumns + 2> columns{};
};

// A full board in random colours. The same seed gives the same board.
Playfield dealBoard(std::uint64_t seed);

}  // namespace grumbix
