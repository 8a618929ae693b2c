/*
 * Fills an area and sets one line of text in the middle of its height. A derived class can pass
 * drawIn a smaller area than the whole view that draw uses.
 */
#include "windowing/controls/text_view.h"

#include "windowing/views/view_drawing.h"

namespace windowing {

TextView::TextView(const Bounds& bounds, Colour foreground, Colour background, std::string_view line,
                   FontHeight font)
    : View(bounds, background), textColour(foreground), text(line), fontHeight(font) {
    setName("TextView");
}

void TextView::draw() { drawIn(extentRect()); }

void TextView::drawIn(const Rect& area) {
    const OffscreenDrawing drawing(*this, area, fontHeight);
    fillRect(area, colour);
    // An area that starts at row 4 with a height of 17 has its middle at row 12.
    const int middle = area.y1 + halfOf(area.height() - 1);
    if (isCentred(text)) {
        drawText(std::string_view(text).substr(1), {area.x1 + halfOf(area.width()), middle}, textColour,
                 Anchor::centre);
    } else {
        drawText(text, {area.x1 + 1, middle}, textColour, Anchor::middleLeft);
    }
}

}  // namespace windowing
