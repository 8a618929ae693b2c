/*
 * Runs the nested loop in which the user moves or resizes a view. trackDrag() notes the old
 * bounds, sets the dragging state and hands over to dragByMouse() or dragByKeys(), which turn
 * input into steps for dragBy(). The view's own limits decide whether a step takes effect. A drag
 * by keys can be taken back through restoreBounds(), while a drag by mouse stands once it ends.
 */
#include <algorithm>
#include <array>

#include "windowing/graphics/screen.h"
#include "windowing/input/mouse.h"
#include "windowing/views/group.h"
#include "windowing/views/mouse_press.h"

// While a group is being dragged, drawing it inverts an outline: once to show it, and once more to erase it.
namespace windowing {
namespace {

constexpr int longStep = 5;

struct DragKey {
    KeyCode key;
    Point step;
};

constexpr std::array dragKeys{
    DragKey{key::left, {-1, 0}},
    DragKey{key::ctrlLeft, {-1, 0}},
    DragKey{key::right, {1, 0}},
    DragKey{key::ctrlRight, {1, 0}},
    DragKey{key::up, {0, -1}},
    DragKey{key::down, {0, 1}},
    DragKey{key::pageUp, {0, -longStep}},
    DragKey{key::pageDown, {0, longStep}},
};

// Keeps the reported mouse position inside a rectangle.
class MouseFence {
public:
    explicit MouseFence(const Rect& range) {
        platform::setMouseRange({range.x1, range.y1}, {range.x2, range.y2});
    }
    // Restores the whole screen and not an earlier range, so fences cannot be nested.
    ~MouseFence() { platform::setMouseRange({0, 0}, {screenMaxX, screenMaxY}); }
    MouseFence(const MouseFence&) = delete;
    MouseFence& operator=(const MouseFence&) = delete;
};

Rect mouseRange(const View& view, Flags<DragMode> mode) {
    view.owner->updateClip();
    Rect range(view.owner->clip.topLeft(), view.owner->clip.bottomRight() - Point{1, 1});
    if (mode.has(DragMode::resize)) {
        // Stops the pointer where the view would reach its least width: with the owner's clip
        // starting at 100, an origin.x of 50 and a least width of 20, it gets no further left than
        // 170.
        range.x1 += view.origin.x > 0 ? view.origin.x + view.minSize().x : 0;
        range.y1 += view.origin.y > 0 ? view.origin.y + view.minSize().y : 0;
    }
    return range;
}

void dragBy(View& view, Point step, bool resizes) {
    // Draws come in pairs around the change. The first erases what the previous draw showed, so it
    // must run before the bounds move.
    view.drawIfVisible();
    if (resizes) {
        view.growBy(step.x, step.y);
    } else {
        view.moveBy(step.x, step.y);
    }
    view.drawIfVisible();
}

void dragByMouse(View& view, Point start, Flags<DragMode> mode) {
    const MouseFence fence(mouseRange(view, mode));
    MousePress press(view, start);
    for (Point last = start; press.follow(); last = press.position()) {
        if (press.position() != last && view.owner->containsPoint(press.position())) {
            dragBy(view, press.position() - last, !mode.has(DragMode::move));
        }
    }
}

void applyDragKey(View& view, const Event& event) {
    // Only scan codes are compared, so a key pressed with Shift or Ctrl can match even if the rest
    // of its code differs.
    const auto* found =
        std::ranges::find(dragKeys, platform::scanCodeOf(event.keyCode),
                          [](const DragKey& entry) { return platform::scanCodeOf(entry.key); });
    if (found == dragKeys.end()) {
        return;
    }
    Point step = found->step;
    if ((event.shiftState & platform::shift::ctrl) != 0) {
        // Ctrl lengthens sideways steps only, from 1 to 5. Page Up and Page Down are the long
        // steps up and down.
        step.x *= longStep;
    }
    dragBy(view, step, (event.shiftState & (platform::shift::leftShift | platform::shift::rightShift)) != 0);
}

// False when the user takes it back.
bool dragByKeys(View& view) {
    const EventLoop loop(EventLoop::EndedBy::escape);
    Event event;
    while (!event.isKey(key::enter) && !event.isKey(key::escape)) {
        view.getEvent(event);
        if (event.kind == EventKind::key) {
            applyDragKey(view, event);
        }
    }
    return event.isKey(key::enter);
}

}  // namespace

void View::trackDrag(const Event& event, Flags<DragMode> mode) {
    const bool byMouse = event.kind == EventKind::mouse;
    // The drag code below uses the owner without checking it, and a button already released would
    // leave nothing to follow.
    if (owner == nullptr || (byMouse && !platform::isButtonDown(platform::MouseButton::left))) {
        return;
    }
    const Rect before = boundsRect();
    // Set before dragging, because currentHintContext() looks at this bit as soon as the view
    // counts as dragged.
    setState(ViewState::keyboardDrag, !byMouse, Redraw::no);
    setState(ViewState::dragging, true, Redraw::yes);
    drawIfVisible();
    bool placed = true;
    if (byMouse) {
        dragByMouse(*this, event.position, mode);
    } else {
        placed = dragByKeys(*this);
    }
    // Erases the last outline, so it has to come before the bounds are restored and while the
    // dragging state is still set.
    drawIfVisible();
    if (!placed) {
        restoreBounds(before);
    }
    setState(ViewState::dragging, false, Redraw::yes);
    if (boundsRect() != before) {
        owner->drawIfVisible();
    }
}

// The limits on a move depend on the size, so the old place may be allowed only with the old size.
void View::restoreBounds(const Rect& bounds) {
    moveTo(bounds.x1, bounds.y1);
    sizeTo(bounds.width() - 1, bounds.height() - 1);
    // Takes effect where the first move was refused: with the default limits, an origin.x of -70
    // is out of reach at an extent of 49 (least -29) but allowed again at 99 (least -79).
    moveTo(bounds.x1, bounds.y1);
}

}  // namespace windowing
