/*
 * Draws an inherited line of text within a margin and a bevel in that margin, using one thickness
 * for both so that they meet.
 */
#include "windowing/controls/error_line.h"

#include "windowing/views/view_drawing.h"

namespace windowing {

ErrorLine::ErrorLine(const Bounds& bounds, Colour foreground, Colour background, Colour light, Colour dark,
                     std::string_view line, BevelStyle style, int thickness, FontHeight font)
    : TextView(bounds, foreground, background, line, font),
      bevelLight(light),
      bevelDark(dark),
      bevelStyle(style),
      margin(thickness) {}

void ErrorLine::draw() {
    const ScreenDrawing drawing(*this);
    drawIn(extentRect().inset(margin));
    // The bevel comes last and so covers whatever touches the margin.
    drawBevel(bevelLight, bevelDark, bevelStyle, extentRect(), margin);
}

}  // namespace windowing
