#pragma once

#include <span>
#include <string_view>

#include "grumbix/geometry.h"
#include "platform/page.h"

// Lines, boxes, images and text on the 640x480 screen. Colours are palette entries.
namespace grumbix {

using Image = platform::Page;

// A place on the grid of 80 by 30 characters, counted from 1.
struct TextPosition {
    int row = 1;
    int column = 1;
};

struct Label {
    TextPosition at;
    std::string_view text;
};

// A box's corners may come in either order.
void fillBox(Box box, int colour);
void fillScreen(int colour);
void drawOutline(Box box, int colour);

// Horizontal or vertical, with both ends.
void drawLine(Point from, Point to, int colour);

void drawPoint(Point point, int colour);
Image getImage(Point corner, int width, int height);
void putImage(Point corner, const Image& image);

// Each character's cell is drawn whole, on palette entry 0.
void print(TextPosition at, std::string_view text, int colour);
void print(const Label& label, int colour);
void print(std::span<const Label> labels, int colour);

}  // namespace grumbix
