/*
 * Draws an arrow into the picture at the centre of a board cell, keeps the pixels that it covers,
 * and puts them back on erasing. The saved image doubles as the sign that the arrow is drawn, so a
 * second draw or a second erase does nothing. A move leaves the arrow hidden until the next draw.
 */
#include "grumbix/drawing/key_pointer.h"

#include <array>
#include <string_view>

#include "grumbix/drawing/palette.h"
#include "platform/key_codes.h"

namespace grumbix {
namespace {

// X is the white arrow, o the grey mask around it.
constexpr std::array<std::string_view, 16> pointerArrow{
    "oo.........",  //
    "oXo........",  //
    "oXXo.......",  //
    "oXXXo......",  //
    "oXXXXo.....",  //
    "oXXXXXo....",  //
    "oXXXXXXo...",  //
    "oXXXXXXXo..",  //
    "oXXXXXXXXo.",  //
    "oXXXXXooooo",  //
    "oXXoXXo....",  //
    "oXo.oXXo...",  //
    "oo..oXXo...",  //
    ".....oXXo..",  //
    ".....oXXo..",  //
    "......ooo..",  //
};
constexpr int pointerWidth = static_cast<int>(pointerArrow.front().size());
constexpr int pointerHeight = static_cast<int>(pointerArrow.size());

struct Direction {
    char digit;
    platform::KeyCode arrowKey;
    Cell step;
};

// Rows are counted downwards, so up is -1.
constexpr std::array directions{
    Direction{'4', platform::key::left, {-1, 0}},
    Direction{'6', platform::key::right, {1, 0}},
    Direction{'8', platform::key::up, {0, -1}},
    Direction{'2', platform::key::down, {0, 1}},
};

}  // namespace

Point KeyPointer::tip() const {
    const Point cellCorner = cellToPixel(cell);
    return {cellCorner.x + cellSize / 2, cellCorner.y + cellSize / 2};
}

// The point of the arrow is the X at column 1, row 1 of the picture, inside the mask.
Point KeyPointer::corner() const { return {tip().x - 1, tip().y - 1}; }

void KeyPointer::drawKeyPointer() {
    // A second save would take the arrow itself for background.
    if (pointerBackground) {
        return;
    }
    const Point origin = corner();
    pointerBackground = getImage(origin, pointerWidth, pointerHeight);
    for (int y = 0; y < pointerHeight; ++y) {
        for (int x = 0; x < pointerWidth; ++x) {
            if (const char mark = pointerArrow[y][x]; mark != '.') {
                drawPoint({origin.x + x, origin.y + y}, mark == 'X' ? colour::white : colour::grey);
            }
        }
    }
}

void KeyPointer::eraseKeyPointer() {
    if (pointerBackground) {
        putImage(corner(), *pointerBackground);
        pointerBackground.reset();
    }
}

void KeyPointer::moveKeyPointer(char direction) {
    // This has to come before the cell changes, because corner() is worked out from it and the
    // saved pixels must return to the old place.
    eraseKeyPointer();
    for (const auto& [digit, arrowKey, step] : directions) {
        const Cell target{cell.x + step.x, cell.y + step.y};
        // From {1, 1}, '6' gives the target {2, 1}. A target off the board leaves the cell as it
        // is.
        if ((direction == digit || direction == platform::scanCodeOf(arrowKey)) && isOnBoard(target)) {
            cell = target;
        }
    }
}

}  // namespace grumbix
