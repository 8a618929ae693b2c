#pragma once

namespace grumbix {

// The whole program, from the title panel to Exit or the window's close button. Returns the exit status.
int run();

}  // namespace grumbix
