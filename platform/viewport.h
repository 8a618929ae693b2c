#pragma once

#include "platform/host.h"

namespace platform {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

// Where a frame lies in a window: as large as fits at 4:3, and centred.
class Viewport {
public:
    Viewport(Size window, Size frameSize);

    const Area& picture() const { return area; }

    // The frame's pixel that a pixel of the window shows. Beside the picture it lies outside the frame.
    int frameX(int windowX) const;
    int frameY(int windowY) const;

    // The window's pixels that show an area of the frame.
    Area toWindow(const Area& part) const;

private:
    Size frame;
    Area area;
};

}  // namespace platform
