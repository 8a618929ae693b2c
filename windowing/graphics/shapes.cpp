/*
 * Reduces every shape to filled rectangles on the kit's active page. Slanted and dashed lines
 * become points, points become rectangles of one pixel, and a polygon becomes one rectangle for
 * each row. All but fillRectUnclipped pass through fillRect, which applies the pen's origin and
 * clip. The pen's drawing function then decides whether pixels are replaced or combined.
 */
#include "windowing/graphics/shapes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace windowing {
namespace {

constexpr std::uint16_t solidPattern = 0xFFFF;
constexpr std::uint16_t firstPatternBit = 0x8000;

void fillOnPage(const Rect& area, Colour colour) {
    platform::Page& page = kit::page(kit::activePage());
    if (kit::pen().function == DrawingFunction::replace) {
        page.fill(area.x1, area.y1, area.width(), area.height(), colour);
        return;
    }
    // Any other drawing function combines by XOR, so filling the same area twice brings back the
    // old pixels.
    for (int y = area.y1; y <= area.y2; ++y) {
        for (int x = area.x1; x <= area.x2; ++x) {
            page.setPixel(x, y, page.pixel(x, y) ^ colour);
        }
    }
}

// Where a value is after `step` of `steps` equal steps.
int between(int from, int to, int step, int steps) {
    // With no steps there is nothing to divide by. Halves round away from zero: from 0 to 10, step
    // 1 of 4 is 2.5 and gives 3.
    return steps == 0 ? from
                      : from + static_cast<int>(std::lround(static_cast<double>(to - from) * step / steps));
}

}  // namespace

void drawPoint(Point at, Colour colour) { fillRect({at, at}, colour); }

void drawLine(Point from, Point to, Colour colour) {
    if (from.x == to.x || from.y == to.y) {
        // Sorting the ends lets the line be given in either direction.
        fillRect(
            {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)},
            colour);
    } else {
        drawDashedLine(from, to, solidPattern, colour);
    }
}

void drawPolyline(std::initializer_list<Point> points, Colour colour) {
    const Point* from = nullptr;
    for (const Point& to : points) {
        if (from != nullptr) {
            drawLine(*from, to, colour);
        }
        from = &to;
    }
}

void drawDashedLine(Point from, Point to, std::uint16_t pattern, Colour colour) {
    // The longer axis sets the number of steps, so the line has no gaps: (0,0) to (4,2) takes 4
    // steps, by way of (1,1), (2,1) and (3,2).
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int step = 0; step <= steps; ++step) {
        // Rotating brings this step's bit to the top and repeats the pattern after 16 pixels.
        if ((std::rotl(pattern, step) & firstPatternBit) != 0) {
            drawPoint({between(from.x, to.x, step, steps), between(from.y, to.y, step, steps)}, colour);
        }
    }
}

void drawDashedBox(const Rect& rect, std::uint16_t pattern, Colour colour) {
    Point from = rect.topLeft();
    for (const Point to :
         {Point{rect.x2, rect.y1}, rect.bottomRight(), Point{rect.x1, rect.y2}, rect.topLeft()}) {
        drawDashedLine(std::exchange(from, to), to, pattern, colour);
    }
}

void drawBox(const Rect& rect, Colour colour, int thickness) {
    // With both colours the same, the style makes no difference.
    drawBevel(colour, colour, BevelStyle::raised, rect, thickness);
}

void fillRect(const Rect& rect, Colour colour) {
    // Moved first, because the clip does not shift with the origin.
    Rect area = rect.movedBy(kit::pen().origin);
    area.intersect(kit::pen().clip);
    if (!area.isEmpty()) {
        fillOnPage(area, colour);
    }
}

void fillRectUnclipped(const Rect& rect, Colour colour) {
    fillOnPage(rect.movedBy(kit::pen().origin), colour);
}

void fillPolygon(std::initializer_list<Point> corners, Colour colour) {
    if (corners.size() == 0) {
        return;
    }
    const auto [highest, lowest] = std::minmax(corners, [](Point a, Point b) { return a.y < b.y; });
    for (int y = highest.y; y <= lowest.y; ++y) {
        int left = std::numeric_limits<int>::max();
        int right = std::numeric_limits<int>::min();
        // Starting from the last corner closes the outline.
        Point from = *(corners.end() - 1);
        for (const Point to : corners) {
            if (std::min(from.y, to.y) <= y && y <= std::max(from.y, to.y)) {
                // In (0,0), (4,4), (0,4), row 2 meets the edges at x 0 and x 2, and the pixels
                // from 0 to 2 are filled. A level edge gives just its start here; its end comes in
                // as the start of the next edge.
                const int x = between(from.x, to.x, y - from.y, to.y - from.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
            from = to;
        }
        fillRect({left, y, right, y}, colour);
    }
}

void drawBevel(Colour light, Colour dark, BevelStyle style, const Rect& rect, int thickness) {
    const bool raised = style == BevelStyle::raised;
    for (int i = 0; i < thickness; ++i) {
        const Rect ring = rect.inset(i);
        // Begins one pixel above the bottom left corner, which belongs to the second loop, as the
        // top right one belongs to this loop.
        drawPolyline({{ring.x1, ring.y2 - 1}, ring.topLeft(), {ring.x2, ring.y1}}, raised ? light : dark);
    }
    for (int i = 0; i < thickness; ++i) {
        const Rect ring = rect.inset(i);
        drawPolyline({{ring.x2, ring.y1 + 1}, ring.bottomRight(), {ring.x1, ring.y2}}, raised ? dark : light);
    }
}

}  // namespace windowing
