/*
 * Turns keys, arrow and track presses and thumb drags into a value, and tells the owner of it by
 * broadcast. A mouse press goes from handleEvent to clickStep, which picks repeatWhileHeld or
 * dragThumb by the place of the press, while keys go through handleKey. The boxes and the track
 * are worked out from the extent and the value at each use, so drawing and hit testing agree
 * without stored positions.
 */
#include "windowing/controls/scroll_bar.h"

#include <algorithm>
#include <cstdint>

#include "platform/clock.h"
#include "windowing/views/group.h"
#include "windowing/views/mouse_press.h"
#include "windowing/views/view_drawing.h"

namespace windowing {
namespace {

constexpr Point leastSize{14, 14};
constexpr int arrowHeadRows = 4;
constexpr int arrowRows = 8;
constexpr std::uint16_t outlinePattern = 0xCCCC;
constexpr Colour outlineColour = 15;

// The product is taken in 64 bits so that a large value times a length in pixels cannot overflow.
// The denominator must not be 0, which is why draw and handleEvent look at the maximum before
// anything asks for the thumb's place.
int scaled(int amount, int numerator, int denominator) {
    return static_cast<int>(std::int64_t{amount} * numerator / denominator);
}

}  // namespace

ScrollBar::ScrollBar(const Bounds& bounds, Colour background, const ScrollBarColours& palette)
    : View(bounds, background), colours(palette) {
    setName("ScrollBar");
    growY = true;
    followX = true;
}

void ScrollBar::takeKeys() {
    acceptedEvents |= EventKind::key;
    options |= ViewOptions::lateDispatch;
}

void ScrollBar::setMax(int newMaximum) {
    maximum = newMaximum;
    // Lowering the maximum from 60 to 25 pulls a value of 40 down to 25, while raising it leaves
    // the value alone.
    if (value > maximum) {
        value = maximum;
        // It is queued, not sent as in announce, because the caller may still be fitting its bars,
        // as TextScroller::sizeChanged is.
        queueEvent(broadcastEvent(Command::scrollValueChanged, this));
    }
    // While its window is dragged, the window shows only an outline.
    if (owner != nullptr && owner->state.has(ViewState::selected | ViewState::focused) &&
        !state.has(ViewState::dragging)) {
        drawIfVisible();
    }
}

void ScrollBar::setSteps(int arrow, int page) {
    arrowStep = arrow;
    pageStep = page;
}

Point ScrollBar::minSize() const { return leastSize; }

Point ScrollBar::maxOrigin() const { return owner != nullptr ? owner->extent - extent : extent; }

// Of the arrow boxes and of the thumb.
int ScrollBar::boxSide() const { return std::min(extent.x, extent.y) - 1; }

// A bar 16 wide has a box side of 15 and needs a length of 32 to hold both arrow boxes. A shorter
// one neither draws nor takes events.
bool ScrollBar::isLongEnough() const { return std::max(extent.x, extent.y) >= 2 * boxSide() + 2; }

// With a box side of 15 a thumb needs 48 rows. A shorter vertical bar still works by its arrows,
// and a horizontal one never shows a thumb.
bool ScrollBar::hasRoomForThumb() const { return isVertical() && extent.y >= 3 * boxSide() + 3; }

Rect ScrollBar::boxAt(int top) const { return {1, top, boxSide(), top + boxSide() - 1}; }

Rect ScrollBar::upArrowBox() const { return boxAt(1); }

Rect ScrollBar::downArrowBox() const { return boxAt(extent.y - boxSide()); }

Rect ScrollBar::trackRect() const { return {1, upArrowBox().y2 + 1, boxSide(), downArrowBox().y1 - 1}; }

// The thumb's top travels over the track less one box side. With 150 rows of travel, a value of 30
// out of 100 puts it 45 rows below the track's top. The maximum must not be 0.
Rect ScrollBar::thumbBox() const {
    return boxAt(trackRect().y1 + scaled(value, trackRect().height() - boxSide(), maximum));
}

void ScrollBar::draw() {
    if (!isLongEnough()) {
        return;
    }
    const ScreenDrawing drawing(*this);
    fillRect(isVertical() ? trackRect() : extentRect(), colour);
    if (isVertical() && !tracking) {
        // In a bar 16 wide and 200 high the box side is 15 and the middle 7. The upper arrow then
        // runs from row 4 down to row 11, and the lower one from row 196 up to row 189.
        const int middle = boxSide() / 2;
        drawArrow(upArrowBox(), {middle, middle - 3}, 1);
        drawArrow(downArrowBox(), {middle, extent.y + 3 - middle}, -1);
    }
    drawBevel(colours.frameLight, colours.frameDark, BevelStyle::sunken, extentRect(), 1);
    if (hasRoomForThumb() && maximum > 0) {
        drawBoxEdge(thumbBox(), BevelStyle::raised);
    }
}

void ScrollBar::drawArrow(const Rect& box, Point apex, int towardsStem) {
    fillRect(box, colour);
    for (int row = 0; row < arrowRows; ++row) {
        // The four rows of the head reach 0, 1, 2 and 3 columns either side of the apex, and the
        // four rows of the stem reach 1.
        const int reach = row < arrowHeadRows ? row : 1;
        const int y = apex.y + row * towardsStem;
        drawLine({apex.x - reach, y}, {apex.x + reach, y}, colours.arrow);
        drawPoint({apex.x + reach + 1, y}, colours.arrowShade);
    }
    drawBoxEdge(box, BevelStyle::raised);
}

void ScrollBar::drawBoxEdge(const Rect& box, BevelStyle style) {
    const ScreenDrawing drawing(*this);
    drawBevel(colours.boxLight, colours.boxDark, style, box, 1);
}

// Drawing the same outline twice with exclusive-or restores the pixels, so one call shows it and
// the next removes it. Without a top nothing happens, which lets dragThumb pass on an outline that
// is not there.
void ScrollBar::toggleOutline(std::optional<int> top) {
    if (top) {
        const ScreenDrawing drawing(*this, DrawingFunction::exclusiveOr);
        drawDashedBox(boxAt(*top), outlinePattern, outlineColour);
    }
}

void ScrollBar::handleEvent(Event& event) {
    if (!isLongEnough()) {
        return;
    }
    if (event.kind == EventKind::key) {
        handleKey(event);
    } else if (event.isMouse(MouseCondition::leftDown) && maximum != 0 && isVertical()) {
        if (clickStep(event.position)) {
            announce();
        }
        markHandled(event);
    }
}

void ScrollBar::handleKey(Event& event) {
    const int before = value;
    switch (event.keyCode) {
    case key::down:
        stepBy(1);
        break;
    case key::up:
        stepBy(-1);
        break;
    case key::pageDown:
        stepBy(pageStep);
        break;
    case key::pageUp:
        stepBy(-pageStep);
        break;
    case key::home:
        value = 0;
        break;
    case key::end:
        value = maximum;
        break;
    default:
        return;
    }
    // The arrow keys stay silent at either end of the range, but the page, home and end keys
    // broadcast even when the value has not moved.
    if (value != before || (event.keyCode != key::down && event.keyCode != key::up)) {
        announce();
    }
    markHandled(event);
}

// The lower bound is applied last, so the result is at least 0 even with a negative maximum. A
// value of 3 and a step of -10 give 0.
void ScrollBar::stepBy(int step) { value = std::max(std::min(value + step, maximum), 0); }

void ScrollBar::announce() { sendEvent(owner, EventKind::broadcast, Command::scrollValueChanged, this); }

// True asks handleEvent for one more broadcast. After repeatWhileHeld it goes out with tracking
// off, so a redraw it causes includes the arrows again.
bool ScrollBar::clickStep(Point press) {
    const Point at = toLocal(press);
    const Rect track = trackRect();
    const Rect thumb = thumbBox();
    if (at.y < track.y1) {
        repeatWhileHeld(press, {.area = upArrowBox(), .step = -arrowStep, .isArrow = true});
    } else if (at.y > track.y2) {
        repeatWhileHeld(press, {.area = downArrowBox(), .step = arrowStep, .isArrow = true});
    } else if (!hasRoomForThumb()) {
        return false;
    } else if (thumb.movedBy({-1, 0}).covers(at)) {
        return dragThumb(press, at.y - thumb.y1);
    } else if (at.y > thumb.y2 + 1) {
        // The page areas are measured once, at the press, and do not follow the thumb as it moves.
        repeatWhileHeld(press, {.area = {track.x1, thumb.y2 + 2, track.x2, track.y2 - 1}, .step = pageStep});
    } else {
        repeatWhileHeld(press, {.area = {track.x1, track.y1, track.x2, thumb.y1 - 2}, .step = -pageStep});
    }
    return true;
}

// One step at once, a pause, and then a step in every tick.
void ScrollBar::repeatWhileHeld(Point press, const Stepper& stepper) {
    MousePress mouse(*this, press);
    tracking = true;
    std::uint32_t nextStep = 0;
    int pause = repeatDelay;
    do {
        if (platform::tickCount() >= nextStep) {
            // The first pass steps at once because nextStep starts at 0. With a delay of 9, a
            // press at tick 100 steps at 100, at 109 and then at 110, 111 and so on.
            nextStep = platform::tickCount() + std::exchange(pause, 1);
            const bool inside = stepper.area.covers(toLocal(mouse.position()));
            if (stepper.isArrow) {
                drawBoxEdge(stepper.area, inside ? BevelStyle::sunken : BevelStyle::raised);
            }
            // Outside the area the step is 0, so the value rests but the repeat goes on, and
            // coming back resumes the stepping.
            stepBy(inside ? stepper.step : 0);
            announce();
        }
    } while (mouse.follow());
    if (stepper.isArrow) {
        drawBoxEdge(stepper.area, BevelStyle::raised);
    }
    tracking = false;
}

bool ScrollBar::dragThumb(Point press, int grabOffset) {
    MousePress mouse(*this, press);
    std::optional<int> outlineTop;
    do {
        std::optional<int> top;
        if (containsPoint(mouse.position())) {
            // Taking off the grab offset keeps the outline at the same distance from the pointer
            // as the thumb had at the press. Outside the bar there is no top, and the outline
            // vanishes.
            top = toLocal(mouse.position()).y - grabOffset;
        }
        if (top != outlineTop) {
            // The old outline is removed before the new one is drawn, and outlineTop remembers
            // which one is on the screen.
            toggleOutline(std::exchange(outlineTop, top));
            toggleOutline(top);
        }
    } while (mouse.follow());
    // The last outline has to go before the broadcast below. If the thumb were redrawn first, the
    // exclusive-or would leave dashes behind.
    toggleOutline(outlineTop);
    if (!containsPoint(mouse.position())) {
        // Letting go outside the bar cancels the drag and keeps the old value.
        return false;
    }
    // The value goes by the pointer's own row, wherever the thumb was grabbed.
    const int before = value;
    // Dividing by the height less 1 lets the last row reach the maximum. With a track height of
    // 151 and a maximum of 300, a pointer 50 rows down gives 50 * 300 / 150 = 100. The clamp
    // covers a release over an arrow box.
    value = std::clamp(
        scaled(toLocal(mouse.position()).y - trackRect().y1, maximum, trackRect().height() - 1), 0, maximum);
    if (value != before) {
        announce();
    }
    return value != before;
}

}  // namespace windowing
