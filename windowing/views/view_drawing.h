#pragma once

#include "windowing/graphics/screen.h"
#include "windowing/graphics/shapes.h"
#include "windowing/graphics/text.h"
#include "windowing/input/mouse.h"
#include "windowing/views/view.h"

// While one of these guards lives the pointer is hidden, and shapes and text are drawn in the view's own
// coordinates and clipped to it. Afterwards the pen is as before, with the screen as its page.
namespace windowing {

// Draws straight on the screen.
class ScreenDrawing {
public:
    explicit ScreenDrawing(View& view, DrawingFunction function = DrawingFunction::replace);
    ~ScreenDrawing();
    ScreenDrawing(const ScreenDrawing&) = delete;
    ScreenDrawing& operator=(const ScreenDrawing&) = delete;

private:
    HiddenMouse hiddenMouse;
    kit::Pen before;
};

// Composes the view, or one area of it such as a row, on the scratch page and copies it to the screen when it
// ends. Pixels that are not painted keep what the screen showed.
class OffscreenDrawing {
public:
    explicit OffscreenDrawing(View& view, FontHeight fontHeight = FontHeight::inForce);
    OffscreenDrawing(View& view, const Rect& area, FontHeight fontHeight = FontHeight::inForce);
    ~OffscreenDrawing();
    OffscreenDrawing(const OffscreenDrawing&) = delete;
    OffscreenDrawing& operator=(const OffscreenDrawing&) = delete;

private:
    Rect scratchRect() const { return onScreen.atOrigin(); }

    ScreenDrawing preamble;
    const View& target;
    Rect onScreen;
};

// Copies as much of `source` as lies on its page and lands inside the view's clip.
void copyFromPage(const View& view, const Rect& source, Point topLeft, int sourcePage, int destinationPage);

}  // namespace windowing
