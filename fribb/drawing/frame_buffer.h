#pragma once

#include "platform/page.h"

namespace fribb {

constexpr int screenWidth = 320;
constexpr int screenHeight = 200;

// The screen, or a page of its size. Whatever is drawn outside it is dropped.
using FrameBuffer = platform::Page;

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

constexpr Rect wholeScreen{0, 0, screenWidth, screenHeight};

inline void copyArea(const FrameBuffer& from, Rect area, FrameBuffer& to) {
    to.copy(from, area.x, area.y, area.width, area.height, area.x, area.y);
}

}  // namespace fribb
