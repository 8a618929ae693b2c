#include "platform/page.h"

#include <algorithm>
#include <cstring>

namespace platform {

void Page::fill(int x, int y, int width, int height, int colour) {
    const int left = std::max(x, 0);
    const int right = std::min(x + width, columns);
    if (left >= right) {
        return;
    }
    for (int line = std::max(y, 0); line < std::min(y + height, rows); ++line) {
        std::memset(&bytes[offset(left, line)], colour, right - left);
    }
}

void Page::copy(const Page& source, int x, int y, int width, int height, int toX, int toY) {
    // Counted from the block's corner: the part of it that lies on both pages.
    const int left = std::max({0, -x, -toX});
    const int top = std::max({0, -y, -toY});
    const int right = std::min({width, source.columns - x, columns - toX});
    const int bottom = std::min({height, source.rows - y, rows - toY});
    if (left >= right) {
        return;
    }
    for (int step = 0; step < bottom - top; ++step) {
        // A block that moves down its own page must go bottom first.
        const int line = toY > y ? bottom - 1 - step : top + step;
        std::memmove(&bytes[offset(toX + left, toY + line)], &source.bytes[source.offset(x + left, y + line)],
                     right - left);
    }
}

}  // namespace platform
