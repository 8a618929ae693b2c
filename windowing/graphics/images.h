#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "windowing/graphics/kit.h"

namespace windowing {

// Pairs of colour and count that fill a picture from its lower-left corner, row by row upwards.
using PixelRuns = std::span<const std::uint8_t>;

// Drawn with the pen. Runs that go on beyond the top of the area are dropped.
void drawPixelRuns(PixelRuns runs, const Rect& area);

// The rest works on the active page in its own coordinates, and ignores the clip.

// An image holds two pixels in a byte.
std::size_t imageSize(int width, int height);
void getImage(const Rect& area, std::span<std::uint8_t> image);
void putImage(const Rect& area, std::span<const std::uint8_t> image);

struct PcxPlacement {
    std::optional<Point> topLeft;  // otherwise where the file says
    bool keepPalette = true;
};

// Shows a picture of up to 16 colours. One that is missing or damaged draws nothing and gives false.
bool showPcx(std::string_view bytes, const PcxPlacement& placement);
bool showPictureFile(std::string_view path, const PcxPlacement& placement);

}  // namespace windowing
