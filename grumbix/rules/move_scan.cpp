#include "grumbix/rules/move_scan.h"

#include <algorithm>

namespace grumbix {

void MoveScan::step(const Playfield& board) {
    if (scanState != MoveScanState::scanning) {
        return;
    }
    const int value = board[cursor];
    if (value == emptyCell) {
        // Blocks never float, so the rest of this column is empty too.
        cursor = {cursor.x - 1, boardRows};
        if (cursor.x == 0) {
            scanState = MoveScanState::noMoveLeft;
        }
    } else if (std::ranges::any_of(neighboursOf(cursor), [&](Cell cell) { return board[cell] == value; })) {
        scanState = MoveScanState::moveExists;
    } else {
        --cursor.y;
    }
}

}  // namespace grumbix
