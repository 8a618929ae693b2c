#pragma once

#include "grumbix/rules/playfield.h"

namespace grumbix {

enum class MoveScanState { scanning = 0, moveExists = 1, noMoveLeft = -1 };

// The search for two touching blocks of one colour, a cell at a time: up each column, from right to left.
class MoveScan {
public:
    MoveScanState state() const { return scanState; }

    // Does nothing once the search has its answer.
    void step(const Playfield& board);

private:
    Cell cursor{boardColumns, boardRows};
    MoveScanState scanState = MoveScanState::scanning;
};

}  // namespace grumbix
