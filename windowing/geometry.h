#pragma once

#include <algorithm>

namespace windowing {

struct Point {
    int x = 0;
    int y = 0;

    constexpr Point& operator+=(Point other) { return *this = {x + other.x, y + other.y}; }
    constexpr Point& operator-=(Point other) { return *this = {x - other.x, y - other.y}; }
    friend constexpr Point operator+(Point a, Point b) { return a += b; }
    friend constexpr Point operator-(Point a, Point b) { return a -= b; }
    constexpr bool operator==(const Point&) const = default;
};

// The first and the last pixel of a rectangle. Nothing puts reversed corners in order: they mean "empty".
struct Rect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    constexpr Rect() = default;
    constexpr Rect(int left, int top, int right, int bottom) : x1(left), y1(top), x2(right), y2(bottom) {}
    constexpr Rect(Point first, Point last) : Rect(first.x, first.y, last.x, last.y) {}

    constexpr Point topLeft() const { return {x1, y1}; }
    constexpr Point bottomRight() const { return {x2, y2}; }
    constexpr int width() const { return x2 - x1 + 1; }
    constexpr int height() const { return y2 - y1 + 1; }
    constexpr bool isEmpty() const { return x1 > x2 || y1 > y2; }

    // The last column and row count as outside, so neighbouring hit areas never overlap.
    constexpr bool contains(Point p) const { return x1 <= p.x && p.x < x2 && y1 <= p.y && p.y < y2; }

    // Whether the point is one of the rectangle's pixels.
    constexpr bool covers(Point p) const { return x1 <= p.x && p.x <= x2 && y1 <= p.y && p.y <= y2; }

    constexpr void intersect(const Rect& other) {
        *this = {std::max(x1, other.x1), std::max(y1, other.y1), std::min(x2, other.x2),
                 std::min(y2, other.y2)};
    }

    constexpr Rect movedBy(Point offset) const { return {topLeft() + offset, bottomRight() + offset}; }
    constexpr Rect atOrigin() const { return {{}, bottomRight() - topLeft()}; }
    constexpr Rect inset(int margin) const { return {x1 + margin, y1 + margin, x2 - margin, y2 - margin}; }

    constexpr bool operator==(const Rect&) const = default;
};

// Where a new view lies in its owner, and how large it is.
struct Bounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Rounds towards minus infinity, as all centring does.
constexpr int halfOf(int length) { return length >> 1; }

}  // namespace windowing
