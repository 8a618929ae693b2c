#pragma once

#include <cstdint>
#include <initializer_list>

#include "windowing/graphics/kit.h"

// Everything here is drawn with the kit's pen. Lines include both their ends.
namespace windowing {

enum class BevelStyle { none = 0, raised = 1, sunken = 2 };

void drawPoint(Point at, Colour colour);
void drawLine(Point from, Point to, Colour colour);
void drawPolyline(std::initializer_list<Point> points, Colour colour);

// The pattern's highest bit is the first pixel of a line, and of each side of a box.
void drawDashedLine(Point from, Point to, std::uint16_t pattern, Colour colour);
void drawDashedBox(const Rect& rect, std::uint16_t pattern, Colour colour);

void drawBox(const Rect& rect, Colour colour, int thickness = 1);
void fillRect(const Rect& rect, Colour colour);
void fillRectUnclipped(const Rect& rect, Colour colour);

// The polygon must be convex. Its edges are filled too.
void fillPolygon(std::initializer_list<Point> corners, Colour colour);

// A frame just inside the rectangle. Raised has the light colour at the top and left; any other style the
// dark.
void drawBevel(Colour light, Colour dark, BevelStyle style, const Rect& rect, int thickness);

}  // namespace windowing
