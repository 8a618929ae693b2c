#pragma once

#include "tools/art/ink.h"
#include "tools/art/picture.h"
#include "tools/art/shape.h"

namespace tools {

// Paints shapes onto a picture. A unit is one pixel's width in both directions, so a disc stays round on a
// screen whose pixels are not square.
class Canvas {
public:
    explicit Canvas(Picture& target, double pixelHeight = 1);

    // The same picture through other coordinates, for painting a figure about its own centre.
    Canvas at(Point place, double scale = 1, double degrees = 0) const;
    Canvas mirrored() const;

    void fill(const Ink& ink) const;
    void paint(const Shape& shape, const Ink& ink) const;

    // With an outline, one pixel thick at any scale, just outside the shape.
    void paint(const Shape& shape, const Ink& ink, int outline) const;

private:
    Point toPixels(Point place) const { return origin + right * place.x + down * place.y; }
    Point placeOf(int x, int y) const;
    Bounds pixelBounds(const Bounds& bounds) const;
    void paintPixel(int x, int y, const Ink& ink) const;

    Picture* picture;

    // The origin and the two unit steps, in pixels.
    Point origin;
    Point right;
    Point down;
};

}  // namespace tools
