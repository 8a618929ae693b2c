#pragma once

#include "grumbix/runtime/controls.h"

// Each page stays until any key or a click anywhere.
namespace grumbix {

void showHelpPage1(Controls& controls);
void showHelpPage2(Controls& controls);

// Pushes the last page's button. The caller draws the game screen again.
void closeHelp(Controls& controls);

}  // namespace grumbix
