#pragma once

#include "story/model/printed_layouts.h"
#include "windowing/views/group.h"

namespace story {

// Wakes the printer with a carriage return, and tells the user if it does not answer.
bool testPrinter();

// Prints for the view while a notice on `noticeHost` offers to cancel. The last page is ejected unless the
// printer fails, which the user is told.
void printWithNotice(const PrintedLayout& layout, windowing::View& view, windowing::Group& noticeHost);

}  // namespace story
