#pragma once

#include <cmath>
#include <functional>
#include <vector>

// Figures to paint. x runs right and y down; angles are in degrees, clockwise from the right.
namespace tools {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double dot(Point other) const { return x * other.x + y * other.y; }
    double length() const { return std::sqrt(dot(*this)); }
    double angle() const;
    Point turned(double degrees) const;
};

Point polar(double distance, double degrees);

using Path = std::vector<Point>;

// Smooth paths through the given points.
Path curve(const Path& points);
Path closedCurve(const Path& points);

struct Bounds {
    Point topLeft;
    Point bottomRight;
};

Bounds boundsOf(const Path& points);

// A region of the plane, known by how far any point lies outside it (negative within).
struct Shape {
    Bounds bounds;
    std::function<double(Point)> distance;

    Shape grown(double margin) const;
    Shape moved(Point offset) const;

    // A line of that width along the edge.
    Shape rim(double width) const;
};

Shape operator|(const Shape& a, const Shape& b);
Shape operator&(const Shape& a, const Shape& b);
Shape operator-(const Shape& a, const Shape& b);

Shape disc(Point centre, double radius);
Shape ellipse(Point centre, double radiusX, double radiusY);
Shape box(Point topLeft, Point bottomRight, double cornerRadius = 0);
Shape polygon(const Path& corners);
Shape blob(const Path& points);  // the inside of a closed curve
Shape star(Point centre, int tips, double outerRadius, double innerRadius);

// Lines with round ends.
Shape stroke(const Path& path, double width);
Shape taper(const Path& path, double startWidth, double endWidth);

}  // namespace tools
