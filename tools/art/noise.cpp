/*
 * Derives repeatable randomness from integer hashing, with no stored state, and builds noise and
 * scatter on it.
 */
#include "tools/art/noise.h"

#include <cmath>
#include <cstdint>

namespace tools {
namespace {

double eased(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double chance(int a, int b) {
    // Unsigned arithmetic wraps, so negative arguments work. The + 1 keeps 0, 0 from hashing to 0.
    auto bits = static_cast<std::uint32_t>(a) * 0x9E3779B1U + static_cast<std::uint32_t>(b) * 0x85EBCA77U + 1;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6DU;
    bits = (bits ^ (bits >> 12)) * 0x297A2D39U;
    return std::ldexp(bits ^ (bits >> 15), -32);
}

double noise(Point point) {
    // floor keeps the fraction between 0 and 1 for negative places: -0.5 gives -1 and 0.5.
    const int left = static_cast<int>(std::floor(point.x));
    const int top = static_cast<int>(std::floor(point.y));
    const auto along = [&](int row) {
        return std::lerp(chance(left, row), chance(left + 1, row), eased(point.x - left));
    };
    return std::lerp(along(top), along(top + 1), eased(point.y - top));
}

Path scatter(int count, const Bounds& area, int seed) {
    Path points;
    for (int i = 0; i < count; ++i) {
        // Even and odd numbers keep the two coordinates independent, and a larger count leaves the
        // earlier points in place.
        points.push_back({std::lerp(area.topLeft.x, area.bottomRight.x, chance(2 * i, seed)),
                          std::lerp(area.topLeft.y, area.bottomRight.y, chance(2 * i + 1, seed))});
    }
    return points;
}

}  // namespace tools
