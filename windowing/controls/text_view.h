#pragma once

#include <string>
#include <string_view>

#include "windowing/graphics/screen.h"
#include "windowing/views/view.h"

namespace windowing {

// One line of text, centred if it starts with centreMark.
class TextView : public View {
public:
    TextView(const Bounds& bounds, Colour foreground, Colour background, std::string_view line,
             FontHeight font = FontHeight::inForce);

    // Does not redraw, and allocates only for a text longer than any before.
    void setText(std::string_view line) { text = line; }
    void draw() override;

protected:
    void drawIn(const Rect& area);

private:
    Colour textColour;
    std::string text;
    FontHeight fontHeight;
};

}  // namespace windowing
