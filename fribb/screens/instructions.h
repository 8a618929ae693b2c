/*
 * Declares the instruction pages, which return after the last is dismissed.
 */
#pragma once

#include "fribb/drawing/display.h"

namespace fribb {

void showInstructions(Display& display);

}  // namespace fribb
