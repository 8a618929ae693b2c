#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "fribb/drawing/frame_buffer.h"

namespace fribb {

constexpr int spriteSize = 16;
constexpr int spriteCount = 100;
constexpr std::int16_t transparent = -1;

// Rows of palette indexes. Only the low byte of a value is drawn.
using Sprite = std::array<std::array<std::int16_t, spriteSize>, spriteSize>;
using SpriteSheet = std::vector<Sprite>;

// Places in the sheet. The sprite of a brick has the number of its colour.
namespace sprite {
constexpr int emptyCell = 7;
constexpr int flipper = 8;
constexpr int flash = 9;
constexpr int splat = 11;
constexpr int hero = 14;
constexpr int firstFriend = 15;
constexpr int gameOver = 29;
constexpr int cage = 52;
}  // namespace sprite

// Leaves out the transparent pixels, and those outside `clip`, which must lie within the frame.
void paintSprite(FrameBuffer& frame, Point at, const Sprite& sprite, Rect clip = wholeScreen);

}  // namespace fribb
