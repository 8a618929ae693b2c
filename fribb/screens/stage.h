#pragma once

#include "fribb/drawing/display.h"
#include "fribb/rules/random.h"

namespace fribb {

// What a screen with random stamps or an effect is made with.
struct Stage {
    Display& display;
    Random& random;

    Point randomPoint() const { return {random.below(screenWidth), random.below(screenHeight)}; }

    // Stamps pile up on whatever is there already.
    void scatter(int count, int sprite) const {
        for (int stamped = 0; stamped < count; ++stamped) {
            display.stamp(randomPoint(), sprite);
        }
    }
};

}  // namespace fribb
