#pragma once

#include <cstdint>
#include <span>

// The three built-in fonts, in code page 437.
namespace platform {

constexpr int glyphWidth = 8;

enum class Font { cell8x8 = 8, cell8x14 = 14, cell8x16 = 16 };

// One byte a row, from the top; bit 7 is the leftmost pixel.
std::span<const std::uint8_t> glyph(Font font, char character);

}  // namespace platform
