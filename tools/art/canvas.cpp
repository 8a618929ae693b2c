/*
 * Paints shapes by asking, for each pixel, which place in the canvas's coordinates it shows.
 * toPixels maps places to pixels, and placeOf is its inverse. Painting ends in paintPixel, which
 * gives the ink that place and a dither threshold. Canvases derived by at and mirrored share the
 * picture, which must outlive them.
 */
#include "tools/art/canvas.h"

#include <algorithm>
#include <array>

namespace tools {
namespace {

// Answers one of 16 thresholds from 1/32 to 31/32, so never 0 or 1. At pixel 1, 0 it is 8.5 / 16 =
// 0.53125. The coordinates must not be negative.
double ditherThreshold(int x, int y) {
    constexpr std::array bayer{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    return (bayer[y % 4 * 4 + x % 4] + 0.5) / bayer.size();
}

}  // namespace

Canvas::Canvas(Picture& target, double pixelHeight)
    : picture(&target), right{1, 0}, down{0, 1 / pixelHeight} {}

Canvas Canvas::at(Point place, double scale, double degrees) const {
    Canvas placed = *this;
    placed.origin = toPixels(place);
    // Subtracting the origin leaves a pure direction. Both steps go through this canvas, not the
    // new one, so nested scales and turns combine.
    placed.right = toPixels(polar(scale, degrees)) - origin;
    placed.down = toPixels(polar(scale, degrees + 90)) - origin;
    return placed;
}

Canvas Canvas::mirrored() const {
    Canvas turned = *this;
    turned.right = right * -1;
    return turned;
}

void Canvas::fill(const Ink& ink) const {
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x) {
            paintPixel(x, y, ink);
        }
    }
}

void Canvas::paint(const Shape& shape, const Ink& ink) const { paint(shape, ink, transparent); }

void Canvas::paint(const Shape& shape, const Ink& ink, int outline) const {
    const Bounds area = pixelBounds(shape.bounds);
    // The margin leaves room for the outline: bounds from 3.2 to 6.8 give columns 2 to 7. The
    // picture's edges then clip it.
    const int left = std::max(static_cast<int>(area.topLeft.x) - 1, 0);
    const int top = std::max(static_cast<int>(area.topLeft.y) - 1, 0);
    const int width = std::min(static_cast<int>(area.bottomRight.x) + 2, picture->width()) - left;
    const int height = std::min(static_cast<int>(area.bottomRight.y) + 2, picture->height()) - top;

    Picture mask(std::max(width, 0), std::max(height, 0));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            mask.setPixel(x, y, shape.distance(placeOf(left + x, top + y)) < 0 ? 0 : transparent);
        }
    }

    // Neighbours can lie one pixel outside the mask, so this relies on pixel() accepting such
    // coordinates.
    const auto inside = [&mask](int x, int y) { return mask.pixel(x, y) != transparent; };
    const Ink outlineInk(outline);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (inside(x, y)) {
                paintPixel(left + x, top + y, ink);
            } else if (inside(x - 1, y) || inside(x + 1, y) || inside(x, y - 1) || inside(x, y + 1)) {
                paintPixel(left + x, top + y, outlineInk);
            }
        }
    }
}

Point Canvas::placeOf(int x, int y) const {
    const Point offset = Point{x + 0.5, y + 0.5} - origin;
    const double area = right.x * down.y - right.y * down.x;
    // Solves the two unit steps for the pixel's centre. With steps 1, 0 and 0, 0.5 from origin 0,
    // 0, pixel 3, 1 shows place 3.5, 3. A scale of 0 would make the area 0.
    return {(offset.x * down.y - offset.y * down.x) / area, (offset.y * right.x - offset.x * right.y) / area};
}

Bounds Canvas::pixelBounds(const Bounds& bounds) const {
    const auto [first, last] = bounds;
    // A turned rectangle can reach furthest at any corner, so all four are needed.
    return boundsOf(
        {toPixels(first), toPixels(last), toPixels({first.x, last.y}), toPixels({last.x, first.y})});
}

void Canvas::paintPixel(int x, int y, const Ink& ink) const {
    // The threshold comes from the picture's pixel, not the place, so the dither pattern stays
    // aligned between canvases.
    const int colour = ink(placeOf(x, y), ditherThreshold(x, y));
    if (colour != transparent) {
        picture->setPixel(x, y, colour);
    }
}

}  // namespace tools
