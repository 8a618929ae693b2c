#pragma once

#include "grumbix/geometry.h"

namespace grumbix {

// Draws the value of a cell: a plain block, a selected one, or a black square.
void drawBlock(Point corner, int value);

}  // namespace grumbix
