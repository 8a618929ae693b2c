#pragma once

namespace fribb {

// The whole program, on the machine that is running. Gives the exit status.
int run();

}  // namespace fribb
