#pragma once

#include <exception>

namespace grumbix {

// The last resort for a failure that nothing else has dealt with: tells the user, on the screen and, since
// the window is about to go, on standard error.
void reportFailure(const std::exception& failure);

}  // namespace grumbix
