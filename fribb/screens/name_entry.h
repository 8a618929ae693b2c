#pragma once

#include <functional>
#include <string_view>

#include "fribb/drawing/display.h"

namespace fribb {

// Reports the name after every change, since the window may close before the entry ends. Cancelling keeps
// what was typed, just as accepting does.
void enterName(Display& display, const std::function<void(std::string_view)>& onChange);

}  // namespace fribb
