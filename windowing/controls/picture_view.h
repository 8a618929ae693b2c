#pragma once

#include "windowing/graphics/images.h"
#include "windowing/graphics/shapes.h"
#include "windowing/views/view.h"

namespace windowing {

struct BevelColours {
    Colour light = 0;
    Colour dark = 0;
};

// A picture inside a bevel. The runs stay the caller's, and must be as wide as the view less its margins.
class PictureView : public View {
public:
    PictureView(const Bounds& bounds, Colour background, const BevelColours& palette, PixelRuns runs,
                BevelStyle style, int frameWidth);

    void draw() override;

private:
    PixelRuns image;
    BevelColours bevel;
    BevelStyle bevelStyle;
    int margin;
};

}  // namespace windowing
