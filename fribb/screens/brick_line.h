#pragma once

#include "fribb/drawing/display.h"

namespace fribb {

// Bricks of one colour that illustrate a goal or a tally.
struct BrickLine {
    Point first;
    Point step;
    int count = 0;
    int colour = 0;
};

inline void drawBrickLine(Display& display, const BrickLine& line) {
    for (int brick = 0; brick < line.count; ++brick) {
        display.drawSprite({line.first.x + brick * line.step.x, line.first.y + brick * line.step.y},
                           line.colour);
    }
}

}  // namespace fribb
