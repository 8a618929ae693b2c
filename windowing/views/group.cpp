/*
 * Keeps child views in a doubly linked list, draws them from bottom to top, hands events to them
 * and runs event loops. execute takes each event from getEvent to handleEvent, which offers keys
 * and commands in three phases, a mouse event to one child and a broadcast to all. setState passes
 * shared state such as visibility down to the children, while focus goes to the current child
 * alone. runModal puts a ModalRun around a view's own execute, to set up the group before it and
 * tidy up after it.
 */
#include "windowing/views/group.h"

#include <algorithm>

#include "windowing/input/event_loop.h"
#include "windowing/views/view_drawing.h"

namespace windowing {
namespace {

constexpr std::uint16_t outlinePattern = 0xF0F0;
constexpr Colour outlineColour = 15;

// Selected and focused are absent, since they go to the current child and not to all.
constexpr Flags<ViewState> sharedWithChildren =
    ViewState::visible | ViewState::dragging | ViewState::active | ViewState::keyboardDrag;

bool takesPart(const View& child, DispatchPhase phase) {
    return phase == DispatchPhase::current ||
           child.options.has(phase == DispatchPhase::early ? ViewOptions::earlyDispatch
                                                           : ViewOptions::lateDispatch);
}

}  // namespace

// Makes a view the group's modal child for as long as it lives. The group is invisible while its current
// child changes, so that nothing is drawn over the view that is on top.
class Group::ModalRun {
public:
    ModalRun(Group& host, View& modal) : group(host), view(modal) {
        // Stays off until execute has inserted a guest, so that insertView leaves the current
        // child alone.
        view.options.clear(ViewOptions::selectable);
        view.setState(ViewState::modal, true, Redraw::yes);
        const bool wasVisible = group.isVisible();
        group.setState(ViewState::visible, false, Redraw::no);
        group.changeCurrent(&view, ChangeMode::enter);
        group.setState(ViewState::visible, wasVisible, Redraw::no);
    }

    ~ModalRun() {
        group.setState(ViewState::visible, false, Redraw::no);
        // Removing a guest that is still current selects the next selectable child below it. A
        // view that was a child before stays in the list and gives its place back to the earlier
        // current child.
        if (isGuest) {
            group.removeView(view);
        } else {
            group.changeCurrent(currentBefore, ChangeMode::enter);
        }
        view.options = optionsBefore;
        // Goes by hiddenOnPurpose as it is now, not by the visibility at the start of the run.
        group.setState(ViewState::visible, !group.hiddenOnPurpose, Redraw::yes);
        view.setState(ViewState::modal, false, Redraw::yes);
    }

    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;

    Command execute() {
        if (isGuest) {
            group.insertView(view);
        }
        // The view is selectable during its run, whatever its options said before; the destructor
        // puts them back.
        view.options |= ViewOptions::selectable;
        return view.execute();
    }

private:
    Group& group;
    View& view;
    // These initialisers run before the constructor's body, so they hold the values from before
    // the run.
    const Flags<ViewOptions> optionsBefore = view.options;
    const bool isGuest = view.owner == nullptr;
    View* const currentBefore = group.current;
};

Group::Group(const Bounds& bounds, Colour background) : View(bounds, background) {
    setName("Group");
    // offer checks this before it passes an event on, so without it keys would not reach the
    // children of a nested group.
    acceptedEvents |= EventKind::key;
}

// Children are left here only when the group did not end in destroyView: after a constructor has thrown.
Group::~Group() { destroyChildren(); }

void Group::tearDown() {
    destroyChildren();
    View::tearDown();
}

void Group::destroyChildren() {
    // Named with its class, so that no override in a derived class runs while the group is being
    // taken down.
    Group::setState(ViewState::visible, false, Redraw::no);
    current = nullptr;
    // Relies on destroyView to unlink the child, which moves `first` on to the next one.
    while (first != nullptr) {
        destroyView(first);
    }
}

void Group::insertView(View& view) {
    view.owner = this;
    view.prev = last;
    view.next = nullptr;
    (last != nullptr ? last->next : first) = &view;
    last = &view;

    // Centring comes before the view turns visible, so it is first drawn in its final place. A
    // view 40 wide in a group 100 wide gets x 30.
    if (view.options.has(ViewOptions::centreX)) {
        view.origin.x = halfOf(extent.x - view.extent.x);
    }
    if (view.options.has(ViewOptions::centreY)) {
        view.origin.y = halfOf(extent.y - view.extent.y);
    }
    if (view.options.has(ViewOptions::selectable)) {
        changeCurrent(&view);
    }
    view.setState(ViewState::visible, isVisible() && !view.hiddenOnPurpose, Redraw::yes);
    view.drawIfVisible();
}

void Group::removeView(View& view) {
    // Done while the view is still linked, because the search for a successor walks on from it.
    if (current == &view) {
        selectAdjacent(Direction::backward);
    }
    // Still current here when no other child could be selected.
    if (current == &view) {
        current = nullptr;
    }
    // A view that is not a child here keeps its links, which may belong to another group.
    if (view.owner == this) {
        (view.prev != nullptr ? view.prev->next : first) = view.next;
        (view.next != nullptr ? view.next->prev : last) = view.prev;
        view.owner = nullptr;
        view.next = nullptr;
        view.prev = nullptr;
    }
    view.setState(ViewState::visible, false, Redraw::yes);
}

void Group::changeCurrent(View* view, ChangeMode mode) {
    if (view == current) {
        return;
    }
    if (current != nullptr && mode != ChangeMode::enter) {
        current->setState(ViewState::selected, false, Redraw::no);
    }
    if (view != nullptr) {
        view->setState(ViewState::selected, true, Redraw::no);
    }
    // `current` already names the new view when the old one loses the focus. This call is virtual
    // and reaches overrides such as Client::focusView; the next is fixed to Group's own.
    focusView(std::exchange(current, view), false);
    Group::focusView(view, true);
}

void Group::focusView(View* view, bool enable) {
    // A group without the focus passes none on; its current child gets it from setState once the
    // group is focused.
    if (view != nullptr && state.has(ViewState::focused)) {
        view->setState(ViewState::focused, enable, Redraw::yes);
    }
}

void Group::selectAdjacent(Direction direction) {
    if (current == nullptr) {
        return;
    }
    const auto step = direction == Direction::forward ? &View::nextSibling : &View::prevSibling;
    // With children A, B and C and B current, backward tries A and then C. Nothing changes when
    // the walk returns to B without finding a selectable child.
    for (View* child = (current->*step)(); child != current; child = (child->*step)()) {
        if (child->options.has(ViewOptions::selectable)) {
            child->select();
            return;
        }
    }
}

void Group::drawChildren(View* from, const View* to) {
    for (View* child = from; child != nullptr;) {
        child->drawIfVisible();
        child = child->nextSibling();
        // Tested after drawing, so `from` is drawn even when it equals `to`, and a null `to` gives
        // a full round.
        if (child == to || child == from) {
            return;
        }
    }
}

void Group::draw() {
    if (state.has(ViewState::dragging)) {
        // With exclusive or, drawing the same outline a second time brings back what was beneath
        // it.
        const ScreenDrawing drawing(*this, DrawingFunction::exclusiveOr);
        drawDashedBox({{1, 1}, extent}, outlinePattern, outlineColour);
    } else {
        drawChildren(first, nullptr);
    }
}

void Group::setState(Flags<ViewState> bits, bool enable, Redraw redraw) {
    View::setState(bits, enable, redraw);
    if (bits.has(sharedWithChildren)) {
        Flags<ViewState> bitsWhileHidden = bits;
        bitsWhileHidden.clear(ViewState::visible);
        forEachChild([&](View& child) {
            // A child hidden on purpose does not appear along with the group, but still gets the
            // other bits.
            child.setState(child.hiddenOnPurpose ? bitsWhileHidden : bits, enable, redraw);
        });
    }
    if (bits.has(ViewState::focused) && current != nullptr) {
        current->setState(ViewState::focused, enable, redraw);
    }
    // Waits until the children have the new bit, or they would be drawn in their old state.
    if (bits.has(ViewState::active) && redraw == Redraw::yes) {
        drawIfVisible();
    }
}

Point Group::minSize() const {
    // The larger value wins on each axis: children that need 40 by 10 and 20 by 30 make it at
    // least 40 by 30.
    Point least = View::minSize();
    forEachChild([&](const View& child) {
        const Point size = child.minSize();
        least = {std::max(least.x, size.x), std::max(least.y, size.y)};
    });
    return least;
}

void Group::doSizeTo(int ex, int ey) {
    const Point before = extent;
    View::doSizeTo(ex, ey);
    // Measured from the size reached, not the one asked for. If the group goes from 100 to 120
    // wide, a growX child gets 20 wider and a followX child moves 20 to the right.
    const Point change = extent - before;
    for (View* child = first; child != nullptr; child = child->next) {
        if (child->growX || child->growY) {
            child->doGrowBy(child->growX ? change.x : 0, child->growY ? change.y : 0);
        }
        if (child->followX || child->followY) {
            child->doMoveBy(child->followX ? change.x : 0, child->followY ? change.y : 0);
        }
    }
}

bool Group::isValidFor(Command command) const {
    // Looks for a child that objects, so a group without children accepts every command.
    return findChild([&](const View& child) { return !child.isValidFor(command); }) == nullptr;
}

HintContext Group::currentHintContext() const {
    const HintContext inner = current != nullptr ? current->currentHintContext() : HintContext::none;
    return inner != HintContext::none ? inner : View::currentHintContext();
}

void Group::handleEvent(Event& event) {
    View::handleEvent(event);
    const auto offerToAll = [&](DispatchPhase phase) {
        forEachChild([&](View& child) { offer(&child, event, phase); });
    };
    switch (event.kind) {
    case EventKind::nothing:
        break;
    case EventKind::key:
    case EventKind::command:
        offerToAll(DispatchPhase::early);
        offer(current, event, DispatchPhase::current);
        offerToAll(DispatchPhase::late);
        break;
    case EventKind::mouse:
        // The search starts at the top, so of overlapping children the uppermost gets the event.
        // Where there is none, offer receives null and does nothing.
        offer(findChild([&](const View& child) { return child.eventInside(event); }), event,
              DispatchPhase::current);
        break;
    case EventKind::broadcast:
        offerToAll(DispatchPhase::current);
        break;
    }
}

void Group::offer(View* child, Event& event, DispatchPhase phase) {
    // The kind is read afresh for each child, as an earlier one may have changed the event.
    if (child == nullptr || !takesPart(*child, phase) || !child->acceptedEvents.has(event.kind)) {
        return;
    }
    // Disabled children still hear broadcasts, such as the news that a command has been enabled.
    if (!child->state.has(ViewState::disabled) || event.kind == EventKind::broadcast) {
        dispatchPhase = phase;
        child->handleEvent(event);
    }
}

Command Group::execute() {
    const EventLoop loop(owner != nullptr ? EventLoop::EndedBy::escape : EventLoop::EndedBy::quit);
    do {
        // Cleared on each round, so that a command which a child refuses does not end the loop.
        exitCommand = Command::none;
        while (exitCommand == Command::none) {
            Event event;
            getEvent(event);
            handleEvent(event);
        }
    } while (!isValidFor(exitCommand));
    return exitCommand;
}

// The temporary lives until the result has been taken, so its destructor tidies up before the
// caller goes on.
Command Group::runModal(View& view) { return ModalRun(*this, view).execute(); }

}  // namespace windowing
