#pragma once

#include <functional>
#include <utility>

#include "tools/art/palette.h"
#include "tools/art/shape.h"

namespace tools {

// What a shape is filled with: one colour, or a colour for each place.
class Ink {
public:
    // `dither` is the pixel's threshold in the dither pattern, between 0 and 1.
    using Function = std::function<int(Point place, double dither)>;

    Ink(int colour) : function([colour](Point, double) { return colour; }) {}
    explicit Ink(Function colourAt) : function(std::move(colourAt)) {}

    int operator()(Point place, double dither) const { return function(place, dither); }

private:
    Function function;
};

// The ramp's colour at each place's level, from 0 to 1. Where two of its colours meet, `softness` is the
// share of their bands that is dithered.
Ink shaded(const Ramp& ramp, const std::function<double(Point)>& level, double softness = 0.6);

// The ramp from its first colour at one height to its last at another.
Ink gradient(const Ramp& ramp, double firstY, double lastY);

// The shape as a solid with edges rounded to that depth, lit from the upper left.
Ink rounded(const Shape& shape, const Ramp& ramp, double depth);

// A colour on only that share of the pixels.
Ink veil(int colour, double cover);

}  // namespace tools
