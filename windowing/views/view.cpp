/*
 * Gives a view its default behaviour inside a tree of owners. Calls that fetch or queue events are
 * passed up from owner to owner, and a handler reports back by marking the event, which
 * sendEvent() then reads. An origin is relative to the owner, so moving, sizing and drawing
 * rebuild the clip from the root down. A view's life ends in destroyView(), which calls tearDown()
 * before the delete.
 */
#include "windowing/views/view.h"

#include <cstdlib>

#include "platform/clock.h"
#include "windowing/views/application.h"
#include "windowing/views/view_drawing.h"

namespace windowing {
namespace {

// The least size of a view, and how much of it must stay inside its owner.
constexpr Point leastShown{20, 20};

// Whom a view asks about commands.
Group* commandKeeper(const View& view) { return view.owner != nullptr ? view.owner : application; }

}  // namespace

// A width of 100 is stored as an extent.x of 99.
View::View(const Bounds& bounds, Colour background)
    : origin{bounds.x, bounds.y}, extent{bounds.width - 1, bounds.height - 1}, colour(background) {}

void View::getEvent(Event& event) {
    if (owner != nullptr) {
        owner->getEvent(event);
    }
}

void View::getEventOfKind(Event& event, EventKind kind) {
    if (owner != nullptr) {
        owner->getEventOfKind(event, kind);
    }
}

void View::queueEvent(const Event& event) {
    if (owner != nullptr) {
        owner->queueEvent(event);
    }
}

void View::handleEvent(Event& event) {
    if (event.isMouse(MouseCondition::leftDown) && !state.has(ViewState::selected | ViewState::disabled) &&
        options.has(ViewOptions::selectable)) {
        select();
        if (!options.has(ViewOptions::clickThrough)) {
            markHandled(event);
        }
    }
}

void View::markHandled(Event& event) {
    event.kind = EventKind::nothing;
    // sendEvent() returns this pointer as the view that took the event.
    event.info = this;
}

void View::replaceEvent(Event& event, const Event& replacement) {
    queueEvent(replacement);
    markHandled(event);
}

bool View::isInLatePhase() const { return owner != nullptr && owner->dispatchPhase == DispatchPhase::late; }

Command View::execute() { return Command::none; }

bool View::isValidFor(Command /*command*/) const { return true; }

bool View::usesEnter() const { return false; }

HintContext View::currentHintContext() const {
    if (!state.has(ViewState::dragging)) {
        return hintContext;
    }
    return state.has(ViewState::keyboardDrag) ? HintContext::keyboardDrag : HintContext::mouseDrag;
}

void View::disableCommand(Command command) {
    if (Group* keeper = commandKeeper(*this)) {
        keeper->disableCommand(command);
    }
}

void View::enableCommand(Command command) {
    if (Group* keeper = commandKeeper(*this)) {
        keeper->enableCommand(command);
    }
}

bool View::isCommandEnabled(Command command) const {
    const Group* keeper = commandKeeper(*this);
    // With neither an owner nor an application there is nobody to have disabled the command, so it
    // counts as enabled.
    return keeper == nullptr || keeper->isCommandEnabled(command);
}

Point View::toScreen(Point local) const {
    // Adds up the origins as far as the root: for a view at (10, 5) in a root at (100, 50), local
    // (0, 0) becomes (110, 55).
    for (const View* view = this; view != nullptr; view = view->owner) {
        local += view->origin;
    }
    return local;
}

Point View::toLocal(Point onScreen) const { return onScreen - toScreen({}); }

bool View::containsPoint(Point onScreen) const { return extentRect().contains(toLocal(onScreen)); }

bool View::eventInside(const Event& event) const { return isVisible() && containsPoint(event.position); }

Point View::minSize() const { return leastShown; }

// With an extent.x of 99 the origin may go down to -79, which leaves the right edge at 20 inside
// the owner.
Point View::minOrigin() const { return owner != nullptr ? leastShown - extent : Point{}; }

Point View::maxOrigin() const { return owner != nullptr ? owner->extent - leastShown : extent; }

void View::doMoveTo(int x, int y) {
    const Point before = origin;
    const Point least = minOrigin();
    const Point most = maxOrigin();
    if (least.x <= x && x <= most.x) {
        origin.x = x;
    }
    if (least.y <= y && y <= most.y) {
        origin.y = y;
    }
    // The clip is worked out at the new place, and an axis on which less than minSize() would show
    // goes back. The clip is not worked out again after that, so update it before relying on it.
    updateClip();
    if (std::abs(clip.width()) < minSize().x) {
        origin.x = before.x;
    }
    if (std::abs(clip.height()) < minSize().y) {
        origin.y = before.y;
    }
}

void View::doSizeTo(int ex, int ey) {
    const Point before = std::exchange(extent, {ex, ey});
    // Read after the exchange: without an owner the limit is the requested extent itself and so
    // refuses nothing.
    const Point most = owner != nullptr ? owner->extent - sizeSlack : extent;
    updateClip();
    if (std::abs(clip.width()) < minSize().x || ex > most.x) {
        extent.x = before.x;
    }
    if (std::abs(clip.height()) < minSize().y || ey > most.y) {
        extent.y = before.y;
    }
    if (extent != before) {
        // A real change of size ends the zoomed state, so zooming code must set the flag after it
        // has sized the view.
        setState(ViewState::zoomed, false, Redraw::yes);
    }
}

void View::draw() {
    const ScreenDrawing drawing(*this);
    fillRect(extentRect(), colour);
}

void View::drawIfVisible() {
    if (isVisible()) {
        draw();
    }
}

void View::updateClip() {
    if (owner == nullptr) {
        clipToScreen();
        return;
    }
    // The owner's clip has to be current before it is used below. The recursion ends at the root,
    // whose clip is the whole screen.
    owner->updateClip();
    clip = extentRect().movedBy(toScreen({}));
    clip.intersect(owner->clip);
}

void View::clipToScreen() { clip = {0, 0, screenMaxX, screenMaxY}; }

void View::setClip() {
    updateClip();
    kit::pen().clip = clip;
}

void View::setState(Flags<ViewState> bits, bool enable, Redraw /*redraw*/) {
    state.set(bits, enable);
    if (isVisible()) {
        hiddenOnPurpose = false;
    }
}

void View::hide() {
    setState(ViewState::visible, false, Redraw::yes);
    hiddenOnPurpose = true;
}

void View::show() {
    hiddenOnPurpose = false;
    // Under an invisible owner, or with none, the view stays invisible and only the mark left by
    // hide() is lifted.
    setState(ViewState::visible, owner != nullptr && owner->isVisible(), Redraw::yes);
}

void View::select() {
    if (options.has(ViewOptions::raiseOnSelect)) {
        bringToFront();
    } else if (owner != nullptr) {
        owner->changeCurrent(this);
    }
}

void View::bringToFront() {
    Group* group = owner;
    if (group == nullptr) {
        return;
    }
    if (View* displaced = group->current) {
        displaced->setState(ViewState::selected, false, Redraw::no);
        if (isVisible()) {
            displaced->drawIfVisible();
        }
    }
    const Flags<ViewOptions> saved = options;
    options.clear(ViewOptions::selectable);
    group->removeView(*this);
    // Selectable is back before the insertion, but the centring options stay off until it is over,
    // so insertView() meets a selectable view that does not ask to be centred.
    options = saved;
    options.clear(centred);
    group->insertView(*this);
    options = saved;
}

View* View::nextSibling() const { return next != nullptr ? next : owner->first; }

View* View::prevSibling() const { return prev != nullptr ? prev : owner->last; }

void View::tearDown() {
    hide();
    if (owner != nullptr) {
        owner->removeView(*this);
    }
}

View* sendEvent(View* view, EventKind kind, Command command, EventInfo info) {
    if (view == nullptr) {
        return nullptr;
    }
    Event event{.kind = kind, .time = platform::tickCount(), .command = command, .info = info};
    view->handleEvent(event);
    return event.kind == EventKind::nothing ? event.info.view() : nullptr;
}

void destroyView(View* view) {
    if (view == nullptr) {
        return;
    }
    // Siblings are not clipped against each other, so only drawing from the root gets every pixel right.
    Group* root = view->isVisible() ? view->owner : nullptr;
    // The root is looked up while the view still exists, because its owner cannot be read after
    // the delete. For an invisible or ownerless view it stays null and nothing is redrawn.
    while (root != nullptr && root->owner != nullptr) {
        root = root->owner;
    }
    // Done first and without drawing, so that hide() in tearDown(), which asks for a redraw, finds
    // the view already invisible.
    view->setState(ViewState::visible, false, Redraw::no);
    view->tearDown();
    delete view;
    if (root != nullptr) {
        root->drawIfVisible();
    }
}

}  // namespace windowing
