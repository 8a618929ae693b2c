/*
 * Points the pen at a view for as long as a guard lives. OffscreenDrawing holds a ScreenDrawing
 * and redirects its set-up to the scratch page. At the end its destructor copies the result to the
 * screen first, and only then does that member restore the pen.
 */
#include "windowing/views/view_drawing.h"

namespace windowing {

ScreenDrawing::ScreenDrawing(View& view, DrawingFunction function) : before(kit::pen()) {
    view.setClip();
    kit::Pen& pen = kit::pen();
    pen.page = screenPage;
    pen.origin = view.toScreen({});
    pen.function = function;
}

ScreenDrawing::~ScreenDrawing() {
    kit::pen() = before;
    kit::setActivePage(screenPage);
}

OffscreenDrawing::OffscreenDrawing(View& view, FontHeight fontHeight)
    : OffscreenDrawing(view, view.extentRect(), fontHeight) {}

// Only what can be seen is composed, and in the top-left corner, clear of the backgrounds that menus keep.
OffscreenDrawing::OffscreenDrawing(View& view, const Rect& area, FontHeight fontHeight)
    : preamble(view), target(view), onScreen(area.movedBy(view.toScreen({}))) {
    onScreen.intersect(view.clip);
    kit::transfer(onScreen, {}, screenPage, scratchPage);
    setFontHeight(fontHeight);
    kit::Pen& pen = kit::pen();
    pen.page = scratchPage;
    // If the clip hides the view's first 10 columns, the origin becomes -10 and column 10 lands at
    // the scratch page's left edge.
    pen.origin -= onScreen.topLeft();
    pen.clip = scratchRect();
}

OffscreenDrawing::~OffscreenDrawing() {
    copyFromPage(target, scratchRect(), onScreen.topLeft(), scratchPage, screenPage);
}

void copyFromPage(const View& view, const Rect& source, Point topLeft, int sourcePage, int destinationPage) {
    const Point offset = topLeft - source.topLeft();
    // Moves the clip back into source coordinates, so that it can be intersected with the source.
    Rect copied = view.clip.movedBy(Point{} - offset);
    copied.intersect(source);
    kit::transfer(copied, copied.topLeft() + offset, sourcePage, destinationPage);
}

}  // namespace windowing
