#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/art/palette.h"
#include "tools/art/picture.h"

// The forms in which the programs read their art. Only sprites can be transparent: the other writers throw on
// a pixel that their format cannot hold.
namespace tools {

std::string pcx256(const Picture& picture, const Palette& palette);
std::string pcx16(const Picture& picture, const Palette& palette);  // four planes

// A line of three six-bit values for each of the 256 colours.
std::string paletteText(const Palette& palette);

// Each sprite as `size` lines of `size` numbers; a smaller one sits in the top-left corner.
std::string spriteText(const std::vector<Picture>& sprites, int size);

// Colour, count pairs from the lower-left corner, row by row upwards.
std::vector<std::uint8_t> pixelRuns(const Picture& picture);

}  // namespace tools
