/*
 * Makes inks that choose a colour from a pixel's place and dither threshold; gradient and rounded
 * only compute a level and leave the colour to shaded.
 */
#include "tools/art/ink.h"

#include <algorithm>

#include "tools/art/picture.h"

namespace tools {

Ink shaded(const Ramp& ramp, const std::function<double(Point)>& level, double softness) {
    const int last = static_cast<int>(ramp.size()) - 1;
    return Ink([=](Point place, double dither) {
        // With five colours, level 0.6 and softness 0.6, step is 2.9 shifted by up to 0.3, so
        // index 3 appears from a threshold of about 0.67. The ramp must not be empty.
        const double step = level(place) * last + 0.5 + (dither - 0.5) * softness;
        return ramp[std::clamp(static_cast<int>(step), 0, last)];
    });
}

Ink gradient(const Ramp& ramp, double firstY, double lastY) {
    return shaded(ramp, [=](Point place) { return (place.y - firstY) / (lastY - firstY); });
}

Ink rounded(const Shape& shape, const Ramp& ramp, double depth) {
    constexpr Point towardsLight{-0.5, -0.85};
    constexpr double softness = 0.25;
    const auto level = [=](Point place) {
        // Falls from 1 at the edge to 0 at depth.
        const double tilt = std::max(1 + shape.distance(place) / depth, 0.0);
        const double facing =
            (shape.distance(place + towardsLight) - shape.distance(place - towardsLight)) / 2;
        return 0.5 + 0.45 * tilt * facing;
    };
    return shaded(ramp, level, softness);
}

Ink veil(int colour, double cover) {
    return Ink([=](Point, double dither) { return dither < cover ? colour : transparent; });
}

}  // namespace tools
