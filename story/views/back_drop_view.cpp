/*
 * Draws a picture file and, where it was given an extended page, redraws it from memory. The first
 * draw shows the file and copies the screen to that page; later draws copy it back and draw the
 * bars anew.
 */
#include "story/views/back_drop_view.h"

#include <utility>

#include "windowing/graphics/images.h"
#include "windowing/menus/menu_bar.h"
#include "windowing/views/application.h"
#include "windowing/views/status_line.h"
#include "windowing/views/view_drawing.h"

namespace story {

using namespace windowing;

namespace {

constexpr Point pictureOffset{2, 0};

}  // namespace

std::optional<int> initExtendedPage(const Switches& switches) {
    const int page = kit::findFreePage();
    // EMS is tried, with the same page number, only if XMS is switched off or cannot be had.
    const bool isReady = (!switches.noXms && kit::allocateExtendedPage(page, kit::ExtendedMemory::xms)) ||
                         (!switches.noEms && kit::allocateExtendedPage(page, kit::ExtendedMemory::ems));
    return isReady ? std::optional(page) : std::nullopt;
}

BackDropView::BackDropView(const Bounds& bounds, Colour background, Backdrop picture)
    : View(bounds, background), backdrop(std::move(picture)) {
    setName("BackDropView");
}

void BackDropView::draw() {
    const ScreenDrawing drawing(*this);
    // Set only when extendedPage has a value, so the dereference holds.
    if (cached) {
        kit::copyPage(*backdrop.extendedPage, screenPage);
        // The copy holds both bars as they looked then.
        menuBar->drawIfVisible();
        statusLine->drawIfVisible();
        return;
    }
    showPictureFile(backdrop.path, {.topLeft = toScreen(pictureOffset), .keepPalette = true});
    if (backdrop.extendedPage) {
        kit::copyPage(screenPage, *backdrop.extendedPage);
        cached = true;
    }
}

}  // namespace story
