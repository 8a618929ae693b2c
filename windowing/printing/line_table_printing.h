#pragma once

#include "windowing/graphics/text.h"
#include "windowing/printing/printout.h"
#include "windowing/views/frame.h"

namespace windowing {

// Prints the lines in pages of 59, with a margin that centres the longest, while a progress window shows on
// the desktop. The last page is ejected even after Esc. False, with nothing more sent, when a write fails.
[[nodiscard]] bool printLineTable(Printout& printout, LineTable lines, const FrameColours& progressColours,
                                  int linesOnPage = 0);

}  // namespace windowing
