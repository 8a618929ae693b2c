/*
 * Paints a single bevel along the edge of the view, pairing its own first colour with the colour
 * the base view holds.
 */
#include "windowing/controls/box_view.h"

#include "windowing/views/view_drawing.h"

namespace windowing {

BoxView::BoxView(const Bounds& bounds, Colour firstColour, Colour secondColour, int width,
                 BevelStyle bevelStyle)
    : View(bounds, secondColour), bevelColour(firstColour), thickness(width), style(bevelStyle) {}

void BoxView::draw() {
    const ScreenDrawing drawing(*this);
    drawBevel(bevelColour, colour, style, extentRect(), thickness);
}

}  // namespace windowing
