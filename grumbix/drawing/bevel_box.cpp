#include "grumbix/drawing/bevel_box.h"

#include "grumbix/drawing/palette.h"
#include "grumbix/runtime/graphics.h"

namespace grumbix {
namespace {

constexpr Box panel{154, 79, 485, 400};

// The light sides come last, and so own the corners that they share with the dark ones.
void drawRing(Box box) {
    drawLine({box.x2, box.y1}, {box.x2, box.y2}, colour::darkGrey);
    drawLine({box.x2, box.y2}, {box.x1, box.y2}, colour::darkGrey);
    drawLine({box.x1, box.y2}, {box.x1, box.y1}, colour::white);
    drawLine({box.x1, box.y1}, {box.x2, box.y1}, colour::white);
}

}  // namespace

void drawBevelBox(Box box, Fill fill) {
    if (fill == Fill::yes) {
        fillBox(box, colour::grey);
    }
    drawRing(box);
    drawRing(box.inside());
}

// With the corners swapped the second ring lies outside the first, so the first is the inner one.
void drawPressed(Box raised) {
    const Box inner = raised.inside();
    drawBevelBox({inner.x2, inner.y2, inner.x1, inner.y1});
}

void drawPanel() { drawBevelBox(panel, Fill::yes); }

}  // namespace grumbix
