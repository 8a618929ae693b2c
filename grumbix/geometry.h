#pragma once

namespace grumbix {

// A pixel of the screen.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

// Two opposite corners, both of which belong to the box.
struct Box {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    constexpr bool contains(Point point) const {
        return point.x >= x1 && point.x <= x2 && point.y >= y1 && point.y <= y2;
    }

    constexpr Box inside() const { return {x1 + 1, y1 + 1, x2 - 1, y2 - 1}; }
};

}  // namespace grumbix
