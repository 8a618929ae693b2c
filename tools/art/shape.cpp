/*
 * Builds figures as signed distance functions, each paired with a box around the figure. curve and
 * closedCurve add steering points and hand them to spline, which turns them into short straight
 * pieces for the polygons and strokes. The operators, grown, moved and rim wrap the distance
 * functions of existing shapes in new ones. These wrappers capture copies, so a result does not
 * depend on the lifetime of the shapes it came from. Paths must not be empty.
 */
#include "tools/art/shape.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <numbers>

namespace tools {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;
constexpr double farAway = std::numeric_limits<double>::max();
constexpr int stepsPerBend = 6;

// The Catmull-Rom spline through all points but the first and the last, which only steer it.
Path spline(const Path& points) {
    Path path;
    // Written as i + 2 < size because size - 2 would wrap around for a path of fewer than two
    // points.
    for (std::size_t i = 1; i + 2 < points.size(); ++i) {
        const Point span = points[i + 1] - points[i];
        // The slope at a point is half the way between its two neighbours, so adjoining spans
        // share it and meet without a kink.
        const Point leaving = (points[i + 1] - points[i - 1]) * 0.5;
        const Point arriving = (points[i + 2] - points[i]) * 0.5;
        for (int step = 0; step < stepsPerBend; ++step) {
            const double t = static_cast<double>(step) / stepsPerBend;
            path.push_back(points[i] + leaving * t + (span * 3 - leaving * 2 - arriving) * (t * t) +
                           (leaving + arriving - span * 2) * (t * t * t));
        }
    }
    // t stops at 5/6 in each span, so the end of the last one has to be added. Three points given
    // to curve make two spans and 2 * 6 + 1 = 13 points.
    path.push_back(points[points.size() - 2]);
    return path;
}

// How far along the segment, from 0 to 1, it comes nearest to the point.
double nearestShare(Point point, Point from, Point to) {
    const Point span = to - from;
    // A segment of no length would divide by zero. blob makes one, because its closed curve ends
    // on the point where it starts.
    return span.dot(span) > 0 ? std::clamp((point - from).dot(span) / span.dot(span), 0.0, 1.0) : 0;
}

double distanceAt(double share, Point point, Point from, Point to) {
    return (point - from - (to - from) * share).length();
}

// A negative margin shrinks the box, which box() relies on.
Bounds widened(const Bounds& bounds, double margin) {
    return {bounds.topLeft - Point{margin, margin}, bounds.bottomRight + Point{margin, margin}};
}

}  // namespace

double Point::angle() const { return std::atan2(y, x) / radiansPerDegree; }

// Multiplies by the unit vector of the angle, as with complex numbers. With y running down, {1, 0}
// turned by 90 becomes {0, 1}, a clockwise turn.
Point Point::turned(double degrees) const {
    const Point unit = polar(1, degrees);
    return {x * unit.x - y * unit.y, x * unit.y + y * unit.x};
}

Point polar(double distance, double degrees) {
    return Point{std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)} * distance;
}

// The end points are doubled to give the spline its outer steering points.
Path curve(const Path& points) {
    Path steered{points.front()};
    steered.insert(steered.end(), points.begin(), points.end());
    steered.push_back(points.back());
    return spline(steered);
}

// Needs at least two points. The last one steers the start and the second steers the end, so the
// curve returns to the first point with the slope it left with.
Path closedCurve(const Path& points) {
    Path steered{points.back()};
    steered.insert(steered.end(), points.begin(), points.end());
    steered.insert(steered.end(), points.begin(), points.begin() + 2);
    return spline(steered);
}

Bounds boundsOf(const Path& points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return {{left.x, top.y}, {right.x, bottom.y}};
}

// Lowering the distance moves the edge outwards: a point 3 outside is only 1 outside after growing
// by 2.
Shape Shape::grown(double margin) const {
    return {widened(bounds, margin), [inner = distance, margin](Point p) { return inner(p) - margin; }};
}

Shape Shape::moved(Point offset) const {
    return {{bounds.topLeft + offset, bounds.bottomRight + offset},
            [inner = distance, offset](Point p) { return inner(p - offset); }};
}

// Without its sign the distance is zero on the edge and positive on both sides, so growing by half
// the width leaves a band astride the edge.
Shape Shape::rim(double width) const {
    return Shape{bounds, [inner = distance](Point p) { return std::abs(inner(p)); }}.grown(width / 2);
}

Shape operator|(const Shape& a, const Shape& b) {
    return {boundsOf({a.bounds.topLeft, a.bounds.bottomRight, b.bounds.topLeft, b.bounds.bottomRight}),
            [a, b](Point p) { return std::min(a.distance(p), b.distance(p)); }};
}

// Intersecting can only take away from a, so a's bounds still enclose the result. The same goes
// for the difference below.
Shape operator&(const Shape& a, const Shape& b) {
    return {a.bounds, [a, b](Point p) { return std::max(a.distance(p), b.distance(p)); }};
}

Shape operator-(const Shape& a, const Shape& b) {
    return {a.bounds, [a, b](Point p) { return std::max(a.distance(p), -b.distance(p)); }};
}

// A single point grown by the radius, which also widens its empty bounds to the right square.
Shape disc(Point centre, double radius) {
    return Shape{{centre, centre}, [centre](Point p) { return (p - centre).length(); }}.grown(radius);
}

Shape ellipse(Point centre, double radiusX, double radiusY) {
    // The distance is an estimate that is exact on the edge and good near it.
    const auto distance = [=](Point p) {
        const Point scaled{(p.x - centre.x) / radiusX, (p.y - centre.y) / radiusY};
        const double slope = Point{scaled.x / radiusX, scaled.y / radiusY}.length();
        // With radii 4 and 2, a point 6 to the right of the centre has scaled length 1.5 and slope
        // 0.375, which gives 1.5 * 0.5 / 0.375 = 2. The slope is zero at the centre, where the
        // nearest edge is the smaller radius away.
        return slope > 0 ? scaled.length() * (scaled.length() - 1) / slope : -std::min(radiusX, radiusY);
    };
    return {{centre - Point{radiusX, radiusY}, centre + Point{radiusX, radiusY}}, distance};
}

Shape box(Point topLeft, Point bottomRight, double cornerRadius) {
    // The core is smaller by the corner radius, and growing it back at the end rounds the corners
    // without changing the outer size.
    const Bounds core = widened({topLeft, bottomRight}, -cornerRadius);
    const auto distance = [core](Point p) {
        const double dx = std::max(core.topLeft.x - p.x, p.x - core.bottomRight.x);
        const double dy = std::max(core.topLeft.y - p.y, p.y - core.bottomRight.y);
        // Off a corner both differences are positive and the straight line counts: 3 and 4 give 5.
        // Elsewhere the larger one is the distance to the nearest side, negative inside.
        return dx > 0 && dy > 0 ? Point{dx, dy}.length() : std::max(dx, dy);
    };
    return Shape{core, distance}.grown(cornerRadius);
}

Shape polygon(const Path& corners) {
    const auto distance = [corners](Point p) {
        double nearest = farAway;
        bool inside = false;
        // Starting from the last corner adds the edge that closes the polygon.
        Point from = corners.back();
        for (const Point to : corners) {
            nearest = std::min(nearest, distanceAt(nearestShare(p, from, to), p, from, to));
            // Counts the edges that a ray to the right crosses; an odd number means inside. The
            // first test lets a corner at exactly p.y count once, and rules out level edges, which
            // would divide by zero below.
            if ((from.y > p.y) != (to.y > p.y) &&
                p.x < from.x + (p.y - from.y) / (to.y - from.y) * (to.x - from.x)) {
                inside = !inside;
            }
            from = to;
        }
        return inside ? -nearest : nearest;
    };
    return {boundsOf(corners), distance};
}

Shape blob(const Path& points) { return polygon(closedCurve(points)); }

Shape star(Point centre, int tips, double outerRadius, double innerRadius) {
    Path corners;
    for (int i = 0; i < 2 * tips; ++i) {
        // Outer and inner corners alternate, starting straight up at -90 degrees. Five tips put
        // the corners 36 degrees apart.
        corners.push_back(centre + polar(i % 2 == 0 ? outerRadius : innerRadius, 180.0 * i / tips - 90));
    }
    return polygon(corners);
}

Shape stroke(const Path& path, double width) { return taper(path, width, width); }

Shape taper(const Path& path, double startWidth, double endWidth) {
    const int segments = static_cast<int>(path.size()) - 1;
    const auto distance = [=](Point p) {
        double nearest = farAway;
        for (int i = 0; i < segments; ++i) {
            const double share = nearestShare(p, path[i], path[i + 1]);
            // The width changes evenly by segment, not by length. From 10 to 2 over four segments,
            // the middle of the second has 10 - 8 * 1.5 / 4 = 7.
            const double width = startWidth + (endWidth - startWidth) * (i + share) / segments;
            nearest = std::min(nearest, distanceAt(share, p, path[i], path[i + 1]) - width / 2);
        }
        return nearest;
    };
    return {widened(boundsOf(path), std::max(startWidth, endWidth) / 2), distance};
}

}  // namespace tools
