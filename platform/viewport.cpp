/*
 * Fits a 4:3 picture into a window and maps pixels both ways in integers. Window to frame rounds
 * down and frame to window rounds up, so the two directions agree.
 */
#include "platform/viewport.h"

#include <algorithm>

namespace platform {
namespace {

// Rounds towards minus infinity: -1 by 640 gives -1, so a pixel just left of the picture is not
// taken for column 0.
int divideDown(int value, int divisor) { return (value >= 0 ? value : value - divisor + 1) / divisor; }

int divideUp(int value, int divisor) { return (value + divisor - 1) / divisor; }

}  // namespace

Viewport::Viewport(Size window, Size frameSize) : frame(frameSize) {
    // A 1000x600 window gives an 800x600 picture at x = 100. The minimum of 1 keeps frameX and
    // frameY from dividing by zero.
    area.width = std::max(std::min(window.width, window.height * 4 / 3), 1);
    area.height = std::max(std::min(window.height, window.width * 3 / 4), 1);
    area.x = (window.width - area.width) / 2;
    area.y = (window.height - area.height) / 2;
}

int Viewport::frameX(int windowX) const { return divideDown((windowX - area.x) * frame.width, area.width); }

int Viewport::frameY(int windowY) const { return divideDown((windowY - area.y) * frame.height, area.height); }

Area Viewport::toWindow(const Area& part) const {
    const int left = divideUp(part.x * area.width, frame.width);
    const int top = divideUp(part.y * area.height, frame.height);
    const int right = divideUp((part.x + part.width) * area.width, frame.width);
    const int bottom = divideUp((part.y + part.height) * area.height, frame.height);
    return {area.x + left, area.y + top, right - left, bottom - top};
}

}  // namespace platform
