/*
 * Builds pictures by stamping one on another or doubling one, leaving the edge checks to pixel and
 * setPixel.
 */
#include "tools/art/picture.h"

#include <cstddef>

namespace tools {

Picture::Picture(int width, int height)
    : columns(width), rows(height), pixels(static_cast<std::size_t>(width * height), transparent) {}

void Picture::setPixel(int x, int y, int colour) {
    if (contains(x, y)) {
        pixels[y * columns + x] = colour;
    }
}

// left and top may be negative, since setPixel drops what falls outside.
void Picture::stamp(const Picture& figure, int left, int top) {
    for (int y = 0; y < figure.height(); ++y) {
        for (int x = 0; x < figure.width(); ++x) {
            if (figure.pixel(x, y) != transparent) {
                setPixel(left + x, top + y, figure.pixel(x, y));
            }
        }
    }
}

Picture Picture::enlarged() const {
    Picture large(2 * columns, 2 * rows);
    for (int largeY = 0; largeY < large.height(); ++largeY) {
        for (int largeX = 0; largeX < large.width(); ++largeX) {
            const int x = largeX / 2;
            const int y = largeY / 2;
            // Each quarter of a doubled pixel looks to its own side: largeX 6 is the left half of
            // x 3, so dx is -1.
            const int dx = largeX % 2 == 0 ? -1 : 1;
            const int dy = largeY % 2 == 0 ? -1 : 1;
            const int beside = pixel(x + dx, y);
            // Both neighbours must agree and the opposite two differ, so straight lines and flat
            // areas keep their shape.
            const bool inStep =
                beside == pixel(x, y + dy) && beside != pixel(x - dx, y) && beside != pixel(x, y - dy);
            large.setPixel(largeX, largeY, inStep ? beside : pixel(x, y));
        }
    }
    return large;
}

}  // namespace tools
