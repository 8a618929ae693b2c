/*
 * Copies a sprite into a frame pixel by pixel, within a clipping area.
 */
#include "fribb/drawing/sprites.h"

#include <algorithm>

namespace fribb {

void paintSprite(FrameBuffer& frame, Point at, const Sprite& sprite, Rect clip) {
    // At x = 312 on the whole screen this gives 320, so eight columns are drawn.
    const int right = std::min(at.x + spriteSize, clip.x + clip.width);
    const int bottom = std::min(at.y + spriteSize, clip.y + clip.height);
    for (int y = std::max(at.y, clip.y); y < bottom; ++y) {
        const auto row = frame.row(y);
        for (int x = std::max(at.x, clip.x); x < right; ++x) {
            const int value = sprite[y - at.y][x - at.x];
            row[x] = value == transparent ? row[x] : static_cast<std::uint8_t>(value);
        }
    }
}

}  // namespace fribb
