#pragma once

#include "windowing/graphics/shapes.h"
#include "windowing/views/view.h"

namespace windowing {

// A bevel with nothing inside. The view's own colour is the bevel's second.
class BoxView : public View {
public:
    BoxView(const Bounds& bounds, Colour firstColour, Colour secondColour, int width, BevelStyle bevelStyle);

    void draw() override;

private:
    Colour bevelColour;
    int thickness;
    BevelStyle style;
};

}  // namespace windowing
