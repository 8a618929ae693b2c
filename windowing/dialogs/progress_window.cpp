/*
 * Shows progress by resizing one bar inside the client area. A broadcast carries the total number
 * of items done so far, not a step to add.
 */
#include "windowing/dialogs/progress_window.h"

#include "windowing/controls/box_view.h"

namespace windowing {
namespace {

constexpr int gap = 5;

}  // namespace

ProgressWindow::ProgressWindow(const Bounds& bounds, Colour background, std::string_view caption,
                               const FrameColours& frameColours, std::int32_t itemCount, int boxWidth,
                               Colour barColour)
    : Window(bounds, background, caption, frameColours), total(itemCount), inset(boxWidth) {
    if (inset != 0) {
        add<BoxView>({gap, gap, client->extent.x - 2 * gap, client->extent.y - 2 * gap},
                     frameColours.bevelLight, frameColours.bevelDark, inset, BevelStyle::sunken);
    }
    bar = &add<ProgressBar>({gap + inset, gap + inset, 0, fullBarExtent().y}, barColour);
}

Point ProgressWindow::fullBarExtent() const {
    // A client of 200 by 30 with an inset of 2 leaves 186 by 15.
    return client->extent - Point{2 * (gap + inset), 2 * (gap + inset) + 1};
}

void ProgressWindow::handleEvent(Event& event) {
    Window::handleEvent(event);
    if (event.isBroadcast(Command::progress)) {
        const Point full = fullBarExtent();
        // The product is formed in 64 bits, so large counts do not overflow before the division.
        // With 186 pixels, 50 of 200 items give 46. A total of zero gives an empty bar.
        bar->doSizeTo(total > 0 ? static_cast<int>(std::int64_t{full.x} * event.info.number() / total) : 0,
                      full.y);
        bar->drawIfVisible();
    }
}

}  // namespace windowing
