/*
 * Counts the blocks on a board and deals a new one from a seed.
 */
#include "grumbix/rules/playfield.h"

#include <algorithm>
#include <random>

namespace grumbix {

int Playfield::countBlocks() const {
    int blocks = 0;
    // The border is walked too but adds nothing, because it stays empty; selected blocks are
    // negative and still count.
    for (const auto& column : columns) {
        blocks +=
            static_cast<int>(std::ranges::count_if(column, [](int value) { return value != emptyCell; }));
    }
    return blocks;
}

Playfield dealBoard(std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::uniform_int_distribution anyColour(1, blockColours);
    Playfield board;
    // The loops leave the border out, and their order decides which cell gets which draw.
    for (int x = 1; x <= boardColumns; ++x) {
        for (int y = 1; y <= boardRows; ++y) {
            board[{x, y}] = anyColour(random);
        }
    }
    return board;
}

}  // namespace grumbix
