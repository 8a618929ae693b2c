/*
 * Adds a bevel to a text view by overriding its drawing, and leaves the text, its colours and its
 * font to the base class.
 */
#pragma once

#include "windowing/controls/text_view.h"
#include "windowing/graphics/shapes.h"

namespace windowing {

// A line of text inside a bevel.
class ErrorLine : public TextView {
public:
    ErrorLine(const Bounds& bounds, Colour foreground, Colour background, Colour light, Colour dark,
              std::string_view line, BevelStyle style, int thickness, FontHeight font = FontHeight::inForce);

    void draw() override;

private:
    Colour bevelLight;
    Colour bevelDark;
    BevelStyle bevelStyle;
    // Both the bevel's thickness and the text's inset.
    int margin;
};

}  // namespace windowing
