/*
 * Draws the bevel first, unless the style is none, and then the picture inside it, through an
 * off-screen drawing. One margin serves as bevel width and as inset, so the picture stays inset
 * even without a bevel.
 */
#include "windowing/controls/picture_view.h"

#include "windowing/views/view_drawing.h"

namespace windowing {

PictureView::PictureView(const Bounds& bounds, Colour background, const BevelColours& palette, PixelRuns runs,
                         BevelStyle style, int frameWidth)
    : View(bounds, background), image(runs), bevel(palette), bevelStyle(style), margin(frameWidth) {}

void PictureView::draw() {
    const OffscreenDrawing drawing(*this);
    if (bevelStyle != BevelStyle::none) {
        drawBevel(bevel.light, bevel.dark, bevelStyle, extentRect(), margin);
    }
    drawPixelRuns(image, extentRect().inset(margin));
}

}  // namespace windowing
