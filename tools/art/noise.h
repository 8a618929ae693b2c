#pragma once

#include "tools/art/shape.h"

// Irregularity that is the same in every build.
namespace tools {

// A number from 0 up to 1 that depends only on the arguments.
double chance(int a, int b = 0);

// Smooth hills between 0 and 1, about one unit across.
double noise(Point point);

// Points strewn over an area; each seed gives another pattern.
Path scatter(int count, const Bounds& area, int seed);

}  // namespace tools
