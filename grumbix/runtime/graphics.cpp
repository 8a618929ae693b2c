/*
 * Draws on the one page that platform::videoPage() returns. Lines and outlines are boxes one pixel
 * thick, so they end in fillBox, while text is set pixel by pixel from the font's glyphs. Nothing
 * is remembered between calls: position and colour come with each one, and what is drawn last
 * covers what was there.
 */
#include "grumbix/runtime/graphics.h"

#include <algorithm>
#include <cstdlib>

#include "platform/font.h"
#include "platform/video.h"

namespace grumbix {
namespace {

constexpr int glyphHeight = 16;
constexpr int textBackground = 0;

void drawCharacter(Point corner, char character, int colour) {
    const auto rows = platform::glyph(platform::Font::cell8x16, character);
    for (int y = 0; y < glyphHeight; ++y) {
        for (int x = 0; x < platform::glyphWidth; ++x) {
            // The highest bit is the leftmost pixel, so a row of 0xC0 inks x = 0 and x = 1.
            const bool inked = (rows[y] & (0x80 >> x)) != 0;
            drawPoint({corner.x + x, corner.y + y}, inked ? colour : textBackground);
        }
    }
}

}  // namespace

void fillBox(Box box, int colour) {
    // Both corners belong to the box, hence the + 1: x from 14 to 10 starts at 10 and is 5 pixels
    // wide.
    platform::videoPage().fill(std::min(box.x1, box.x2), std::min(box.y1, box.y2),
                               std::abs(box.x2 - box.x1) + 1, std::abs(box.y2 - box.y1) + 1, colour);
}

void fillScreen(int colour) {
    platform::Page& screen = platform::videoPage();
    screen.fill(0, 0, screen.width(), screen.height(), colour);
}

void drawOutline(Box box, int colour) {
    drawLine({box.x1, box.y1}, {box.x2, box.y1}, colour);
    drawLine({box.x1, box.y2}, {box.x2, box.y2}, colour);
    drawLine({box.x1, box.y1}, {box.x1, box.y2}, colour);
    drawLine({box.x2, box.y1}, {box.x2, box.y2}, colour);
}

// A slanted line would come out as a filled rectangle with the two ends as its corners.
void drawLine(Point from, Point to, int colour) { fillBox({from.x, from.y, to.x, to.y}, colour); }

void drawPoint(Point point, int colour) { platform::videoPage().setPixel(point.x, point.y, colour); }

Image getImage(Point corner, int width, int height) {
    // The pixels are copied, so later drawing on the screen does not change the image.
    Image image(width, height);
    image.copy(platform::videoPage(), corner.x, corner.y, width, height, 0, 0);
    return image;
}

void putImage(Point corner, const Image& image) {
    platform::videoPage().copy(image, 0, 0, image.width(), image.height(), corner.x, corner.y);
}

void print(TextPosition at, std::string_view text, int colour) {
    // Row 3, column 2 starts at pixel (8, 32). Long text is not wrapped to the next row.
    Point corner{(at.column - 1) * platform::glyphWidth, (at.row - 1) * glyphHeight};
    for (const char character : text) {
        drawCharacter(corner, character, colour);
        corner.x += platform::glyphWidth;
    }
}

void print(const Label& label, int colour) { print(label.at, label.text, colour); }

void print(std::span<const Label> labels, int colour) {
    for (const Label& label : labels) {
        print(label, colour);
    }
}

}  // namespace grumbix
