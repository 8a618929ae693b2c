#pragma once

#include <optional>
#include <span>

#include "platform/font.h"
#include "platform/video.h"
#include "windowing/geometry.h"

namespace windowing {

// A palette index, 0 to 15.
using Colour = int;

enum class DrawingFunction { replace = 0, exclusiveOr = 3 };

constexpr int screenPage = 0;
constexpr int scratchPage = 1;  // never shown

// The graphics kit's modes, pages and drawing state. Shapes, text and images have headers of their own.
namespace kit {

// Where and how shapes, text and pixel runs are drawn. Views leave this to the guards of view_drawing.h.
struct Pen {
    int page = screenPage;
    Point origin;  // added to every coordinate
    Rect clip;     // in the page's coordinates
    DrawingFunction function = DrawingFunction::replace;
    platform::Font font = platform::Font::cell8x16;
};

Pen& pen();

// Also gives a fresh pen and frees the extended pages. Without a mode it does only that.
bool setMode(std::optional<platform::VideoMode> mode);
bool isModeAvailable(platform::VideoMode mode, int pages);
Rect screenRect();
void loadPalette(std::span<const platform::Rgb> colours);

// A number that no page has gives a page without pixels.
platform::Page& page(int number);
int activePage();
void setActivePage(int number);
void setVisualPage(int number);
void setHiddenPage(int number);

// Copies between pages work in the pages' own coordinates and ignore the clip.
void transfer(const Rect& source, Point topLeft, int sourcePage, int destinationPage);
void copyPage(int sourcePage, int destinationPage);
void saveToHiddenPage(const Rect& area);
void restoreFromHiddenPage(const Rect& area);

enum class ExtendedMemory { xms, ems };

int findFreePage();

// Makes a page of the screen's size. False when the machine has no such memory.
bool allocateExtendedPage(int number, ExtendedMemory memory);

void sound(int hertz, int ticks);
void waitTicks(int ticks);

}  // namespace kit
}  // namespace windowing
