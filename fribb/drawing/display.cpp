/*
 * Shadowed text, labels and digits all come down to single glyphs, drawn pixel by pixel into the
 * compose frame. Sprites and filled areas go there too, and presenting copies an area to the same
 * place on the screen. Stamps reach both frames, so a later presentation of that area keeps them.
 */
#include "fribb/drawing/display.h"

#include <utility>

#include "fribb/drawing/art_files.h"
#include "fribb/drawing/digits.h"
#include "platform/font.h"

namespace fribb {

Display::Display(FrameBuffer& screen, SpriteSheet sheet) : screen(screen), sheet(std::move(sheet)) {}

const Sprite& Display::spriteNumbered(int number) const {
    // Just the low byte counts, so 256 means sprite 0. A number past the end of the sheet makes
    // at() throw.
    return sheet.at(static_cast<std::uint8_t>(number));
}

void Display::presentFrame() { presentArea(wholeScreen); }

void Display::presentArea(Rect area) { copyArea(composeFrame, area, screen); }

void Display::loadPicture(std::string_view name) {
    if (auto picture = readPicture(name)) {
        composeFrame = std::move(*picture);
    } else {
        fill(wholeScreen);
    }
    presentFrame();
}

void Display::fill(Rect area, int colour) {
    composeFrame.fill(area.x, area.y, area.width, area.height, colour);
}

void Display::drawBox(Rect box, int faceColour) {
    fill(box, textColour);
    // The face is inset by one pixel on each side, which leaves the first fill as a border.
    fill({box.x + 1, box.y + 1, box.width - 2, box.height - 2}, faceColour);
}

void Display::drawSprite(Point at, int sprite) { paintSprite(composeFrame, at, spriteNumbered(sprite)); }

void Display::stamp(Point at, int sprite) {
    drawSprite(at, sprite);
    paintSprite(screen, at, spriteNumbered(sprite));
}

void Display::drawChar(Point at, char character, int colour) {
    constexpr unsigned leftmostPixel = 0x80;
    for (const std::uint8_t bits : platform::glyph(platform::Font::cell8x8, character)) {
        for (int column = 0; column < platform::glyphWidth; ++column) {
            // The highest bit is the leftmost pixel: 0x81 sets columns 0 and 7.
            if ((bits & (leftmostPixel >> column)) != 0) {
                composeFrame.setPixel(at.x + column, at.y, colour);
            }
        }
        ++at.y;
    }
}

void Display::drawShadowText(Point at, std::string_view text, int colour) {
    for (const char character : text) {
        drawChar(at, character, shadowColour);
        // The letter comes second so that it covers its shadow where they overlap.
        drawChar({at.x + 1, at.y - 1}, character, colour);
        at.x += platform::glyphWidth;
    }
}

void Display::drawLabels(std::span<const Label> labels) {
    for (const Label& label : labels) {
        drawShadowText(label.at, label.text, label.colour);
    }
}

void Display::drawDigits(Point at, std::int32_t number) { drawShadowText(at, splitDigits(number)); }

}  // namespace fribb
