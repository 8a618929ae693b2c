#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "fribb/drawing/colours.h"
#include "fribb/drawing/frame_buffer.h"
#include "fribb/drawing/sprites.h"

namespace fribb {

struct Label {
    Point at;
    std::string_view text;
    int colour = textColour;
};

// The screen, and the frame in which each picture is composed before it is presented. Drawing goes to the
// compose frame alone unless an operation says otherwise.
class Display {
public:
    Display(FrameBuffer& screen, SpriteSheet sheet);

    const Sprite& spriteNumbered(int number) const;

    void presentFrame();
    void presentArea(Rect area);

    // Also presents the picture. One that cannot be read gives a plain background.
    void loadPicture(std::string_view name);

    void fill(Rect area, int colour = boxFaceColour);
    void drawBox(Rect box, int faceColour = boxFaceColour);
    void drawSprite(Point at, int sprite);

    // Draws on the screen as well.
    void stamp(Point at, int sprite);

    void drawChar(Point at, char character, int colour);

    // `at` is where the shadow goes. The letters stand one pixel to its right and one above.
    void drawShadowText(Point at, std::string_view text, int colour = textColour);
    void drawLabels(std::span<const Label> labels);
    void drawDigits(Point at, std::int32_t number);

    FrameBuffer& screen;
    FrameBuffer composeFrame{screenWidth, screenHeight};

private:
    SpriteSheet sheet;
};

}  // namespace fribb
