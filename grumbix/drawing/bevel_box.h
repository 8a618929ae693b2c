#pragma once

#include "grumbix/geometry.h"

namespace grumbix {

enum class Fill { no, yes };

// A bevel two pixels wide: raised when the first corner is the top-left one, sunken when it is the opposite.
void drawBevelBox(Box box, Fill fill = Fill::no);

// Turns the bevel of a raised box over.
void drawPressed(Box raised);

// The empty panel that every screen of the game stands on.
void drawPanel();

}  // namespace grumbix
