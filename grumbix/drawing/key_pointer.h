#pragma once

#include <optional>

#include "grumbix/rules/cell.h"
#include "grumbix/runtime/graphics.h"

namespace grumbix {

// The arrow that stands in for the mouse in keyboard mode. It is part of the picture, so it must be erased
// before anything is drawn under it.
class KeyPointer {
public:
    // The centre of the cell that it points at.
    Point tip() const;

    void drawKeyPointer();
    void eraseKeyPointer();

    // Takes a digit as on the keypad, or an arrow key's scan code. Anything else leaves it where it is.
    void moveKeyPointer(char direction);

private:
    Point corner() const;

    Cell cell{1, 1};
    std::optional<Image> pointerBackground;  // while it is drawn
};

}  // namespace grumbix
