/*
 * Keeps delta equal to the values of the two bars. A bar's broadcast goes from handleEvent to
 * syncWithBars, where followBars copies the values, redraws the bars and tells whether the
 * contents need drawing too.
 */
#include "windowing/controls/scroller.h"

namespace windowing {

Scroller::Scroller(const Bounds& bounds, ScrollBar* horizontal, ScrollBar* vertical, Colour background)
    : View(bounds, background), vScrollBar(vertical), hScrollBar(horizontal) {
    setName("Scroller");
}

void Scroller::handleEvent(Event& event) {
    View::handleEvent(event);
    const View* sender = event.info.view();
    if (event.isBroadcast(Command::scrollValueChanged) && sender != nullptr &&
        (sender == hScrollBar || sender == vScrollBar)) {
        syncWithBars();
    }
}

void Scroller::doSizeTo(int ex, int ey) {
    View::doSizeTo(ex, ey);
    // This comes after the base class has set the new extent, which the measuring depends on.
    sizeChanged();
}

void Scroller::syncWithBars() {
    if (followBars()) {
        drawIfVisible();
    }
}

bool Scroller::followBars() {
    const auto valueOf = [](const ScrollBar* bar) { return bar != nullptr ? bar->value : 0; };
    const Point before = std::exchange(delta, {valueOf(hScrollBar), valueOf(vScrollBar)});
    // Delta is already stored here, so a scroller that draws nothing now starts from the right
    // place when it is next drawn.
    if (delta == before || !state.has(ViewState::visible | ViewState::selected | ViewState::active)) {
        return false;
    }
    for (ScrollBar* bar : {hScrollBar, vScrollBar}) {
        if (bar != nullptr) {
            bar->drawIfVisible();
        }
    }
    return isVisible();
}

}  // namespace windowing
