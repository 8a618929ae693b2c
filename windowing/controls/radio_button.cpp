/*
 * Gives a toggle the behaviour of one choice among siblings. A press in ToggleItem calls setOn and
 * then broadcasts Command::radioSelected through the owner, and a radio button that hears it from
 * another sender switches itself off in handleEvent.
 */
#include "windowing/controls/radio_button.h"

#include <utility>

#include "windowing/graphics/shapes.h"
#include "windowing/graphics/text.h"
#include "windowing/views/group.h"

namespace windowing {
namespace {

constexpr int gapAroundFilling = 3;

// The special size of 6 gives a reach of 3, which leaves drawMark an inner reach of 0, the least
// that still fills anything.
int diamondSize() { return rowHeight() == static_cast<int>(FontHeight::cell8) ? 6 : rowHeight() - 3; }

}  // namespace

RadioButton::RadioButton(const Bounds& bounds, Colour background, const ToggleColours& palette,
                         std::string_view text, Command identity, HintContext context, FontHeight font)
    : ToggleItem(bounds, background, palette, text, identity, context, font) {
    setName("RadioButton");
}

void RadioButton::setOn(Redraw redraw) {
    if (!std::exchange(on, true) && redraw == Redraw::yes) {
        drawIfVisible();
    }
}

void RadioButton::handleEvent(Event& event) {
    ToggleItem::handleEvent(event);
    if (event.isBroadcast(Command::radioSelectFirst) && owner != nullptr && owner->current == this) {
        // This broadcasts nothing, so siblings that are on stay on.
        setOn(Redraw::yes);
    } else if (event.isBroadcast(Command::radioSelected) && event.info != this) {
        // The sender is left out above, because its own broadcast would otherwise undo its press.
        on = false;
        drawIfVisible();
    }
}

void RadioButton::drawMark() {
    const bool focused = state.has(ViewState::focused);
    Colour first = focused ? colours.focusedMarkFirst : colours.markFirst;
    Colour second = focused ? colours.focusedMarkSecond : colours.markSecond;
    if (on) {
        std::swap(first, second);
    }
    const int reach = diamondSize() / 2;
    const Point centre{(markWidth() - diamondSize()) / 2 + reach, (extent.y - diamondSize()) / 2 + reach};
    const Point top = centre - Point{0, reach};
    const Point bottom = centre + Point{0, reach};
    drawPolyline({top, centre - Point{reach, 0}, bottom}, first);
    drawPolyline({bottom, centre + Point{reach, 0}, top}, second);
    if (on) {
        // A row height of 16 gives a size of 13, a reach of 6 and an inner reach of 3. The
        // rectangles then grow from 0 to 3 columns either side of the centre while they lose a row
        // at both ends, which stacks them into a diamond.
        const int inner = reach - gapAroundFilling;
        for (int away = 0; away <= inner; ++away) {
            fillRect({centre.x - away, centre.y - inner + away, centre.x + away + 1, centre.y + inner - away},
                     first);
        }
    }
}

}  // namespace windowing
