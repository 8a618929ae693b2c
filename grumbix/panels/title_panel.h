#pragma once

#include "grumbix/runtime/controls.h"

// The panel that greets the player, and that About shows again.
namespace grumbix {

void showTitlePanel();

// Any key will do, and a click anywhere.
void waitTitleOk(Controls& controls);

}  // namespace grumbix
