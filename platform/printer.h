#pragma once

#include <string_view>

// The printer. Each printout becomes a file of its own, and goes to a print queue if the user named one.
namespace platform {

// Adds the bytes, unchanged, to the printout under way, starting one if there is none. Once a write has
// failed, so does every later write of that printout.
[[nodiscard]] bool writePrinter(std::string_view bytes);

// Ends the printout under way, if there is one. False when it was not stored whole or the queue refused it.
bool finishPrintout();

}  // namespace platform
