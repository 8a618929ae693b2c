#pragma once

#include <array>

#include "platform/video.h"

namespace grumbix {

namespace colour {
constexpr int grey = 0;
constexpr int black = 7;
constexpr int darkGrey = 8;
constexpr int red = 9;
constexpr int yellow = 11;
constexpr int green = 12;
constexpr int white = 15;

constexpr int darkTone(int blockColour) { return blockColour; }
constexpr int brightTone(int blockColour) { return blockColour + 8; }
}  // namespace colour

using GamePalette = std::array<platform::Rgb, 16>;

constexpr GamePalette gamePalette{{
    {40, 40, 40},  // grey
    {40, 0, 0},    // the dark tones of the six blocks
    {40, 25, 0},
    {40, 40, 0},
    {0, 40, 0},
    {0, 0, 40},
    {40, 0, 40},
    {0, 0, 0},     // black
    {25, 25, 25},  // dark grey
    {63, 0, 0},    // their bright tones
    {63, 40, 0},
    {63, 63, 0},
    {0, 63, 0},
    {0, 0, 63},
    {63, 0, 63},
    {63, 63, 63},  // white
}};

}  // namespace grumbix
