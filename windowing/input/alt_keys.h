#pragma once

#include "windowing/input/event.h"

namespace windowing {

// Between the Alt combinations and their capital letters, digits, '-' and '='. Both give 0 for anything else.
char altKeyChar(KeyCode keyCode);
KeyCode altKeyCode(char character);

}  // namespace windowing
