/*
 * Paints run-coded pictures with the pen, and copies pixels between the active page and a packed
 * buffer. getImage and putImage share one walk over the pixels, so they agree on where each one is
 * stored.
 */
#include "windowing/graphics/images.h"

#include <algorithm>

#include "windowing/graphics/shapes.h"

namespace windowing {
namespace {

constexpr int colourMask = 0x0F;

// Calls `visit` with each pixel of the area that an image of that size holds, its byte and its shift there.
template <typename Visit>
void forEachImagePixel(const Rect& area, std::size_t size, Visit visit) {
    for (int row = 0; row < area.height(); ++row) {
        for (int column = 0; column < area.width(); ++column) {
            // Every row starts on a whole byte. At width 5 a row takes 3 bytes, so column 3 of row
            // 2 is in byte 6 + 1 = 7, in the low half.
            const std::size_t byte = imageSize(area.width(), row) + column / 2;
            if (byte < size) {
                visit(area.topLeft() + Point{column, row}, byte, column % 2 == 0 ? 4 : 0);
            }
        }
    }
}

}  // namespace

void drawPixelRuns(PixelRuns runs, const Rect& area) {
    if (area.isEmpty()) {
        return;
    }
    Point at{area.x1, area.y2};
    for (; runs.size() >= 2; runs = runs.subspan(2)) {
        // A run is cut at the right edge and goes on in the row above. In an area 10 wide, a run
        // of 15 from column 8 is drawn as 2, 10 and 3 pixels.
        for (int left = runs[1]; left > 0 && at.y >= area.y1;) {
            const int length = std::min(left, area.x2 - at.x + 1);
            fillRect({at, at + Point{length - 1, 0}}, runs[0] & colourMask);
            left -= length;
            at.x += length;
            if (at.x > area.x2) {
                at = {area.x1, at.y - 1};
            }
        }
    }
}

std::size_t imageSize(int width, int height) { return static_cast<std::size_t>((width + 1) / 2) * height; }

void getImage(const Rect& area, std::span<std::uint8_t> image) {
    const platform::Page& page = kit::page(kit::activePage());
    // Cleared first because the pixels are OR-ed in, two to a byte.
    std::ranges::fill(image, 0);
    forEachImagePixel(area, image.size(), [&](Point at, std::size_t byte, int shift) {
        image[byte] |= (page.pixel(at.x, at.y) & colourMask) << shift;
    });
}

void putImage(const Rect& area, std::span<const std::uint8_t> image) {
    platform::Page& page = kit::page(kit::activePage());
    forEachImagePixel(area, image.size(), [&](Point at, std::size_t byte, int shift) {
        page.setPixel(at.x, at.y, image[byte] >> shift & colourMask);
    });
}

}  // namespace windowing
