/*
 * Joins a frame and a client into one group and shares the work between them. Views put in or
 * taken out go to the client, except for the window's own two parts. Events go through Group
 * first, and what is left of them may switch the focus, move, zoom or close the window.
 */
#include "windowing/views/window.h"

namespace windowing {
namespace {

constexpr int widthPerBox = 27;
constexpr int highestRow = -10;

}  // namespace

Window::Window(const Bounds& bounds, Colour background, std::string_view caption,
               const FrameColours& frameColours)
    : Group(bounds, background), title(caption) {
    setName("Window");
    // The group owns the frame from the insertion on, so the ViewPtr must give it up.
    frame = createFrame(frameColours).release();
    Group::insertView(*frame);
    client = createClient().release();
    client->options |= ViewOptions::centreX;
    Group::insertView(*client);
    // The height taken up by everything but the client, which minSize() adds to the group's least
    // height.
    frameHeight = extent.y - client->extent.y;
    options |= ViewOptions::selectable | ViewOptions::clickThrough | ViewOptions::raiseOnSelect;
}

ViewPtr<Frame> Window::createFrame(const FrameColours& frameColours) {
    return makeView<Frame>(Bounds{1, 1, extent.x, extent.y}, *this, frameColours);
}

ViewPtr<Client> Window::createClient() const {
    return makeView<Client>(Bounds{6, 33, extent.x - 12, extent.y - 39}, colour);
}

void Window::insertView(View& view) {
    if (isOwnPart(view)) {
        Group::insertView(view);
    } else {
        // The call through Group is still virtual, so an override in the client would run.
        static_cast<Group*>(client)->insertView(view);
    }
}

void Window::removeView(View& view) {
    if (isOwnPart(view)) {
        Group::removeView(view);
    } else {
        static_cast<Group*>(client)->removeView(view);
    }
}

Point Window::minSize() const {
    Point least = Group::minSize() + Point{0, frameHeight};
    for (const WindowFlags box : {WindowFlags::closeBox, WindowFlags::zoomBox}) {
        // A window with both boxes needs 54 more in width than a plain group.
        least.x += windowFlags.has(box) ? widthPerBox : 0;
    }
    return least;
}

Point Window::minOrigin() const { return {Group::minOrigin().x, highestRow}; }

void Window::setState(Flags<ViewState> bits, bool enable, Redraw redraw) {
    Group::setState(bits, enable, redraw);
    if (bits.has(ViewState::selected)) {
        // Calls itself once more at most, since the second call carries the active bit without the
        // selected one.
        setState(ViewState::active, enable, redraw);
    }
}

void Window::handleEvent(Event& event) {
    Group::handleEvent(event);
    if (event.isKey(key::tab) || event.isKey(key::shiftTab)) {
        client->selectAdjacent(event.keyCode == key::tab ? Direction::forward : Direction::backward);
        markHandled(event);
    } else if (event.isCommand(Command::moveWindow)) {
        if (windowFlags.has(WindowFlags::movable)) {
            trackDrag(event, dragAllowed);
        }
        markHandled(event);
    } else if (event.isCommand(Command::zoomWindow)) {
        zoom();
        markHandled(event);
    } else if (event.isCommand(Command::closeWindow)) {
        // Marked before closing, because close() may delete this window and no member may be
        // touched afterwards.
        markHandled(event);
        close();
    }
}

void Window::close() {
    if (state.has(ViewState::modal)) {
        exitCommand = Command::cancel;
    } else {
        destroyView(this);
    }
}

void Window::zoom() {
    if (owner == nullptr) {
        return;
    }
    const bool wasZoomed = state.has(ViewState::zoomed);
    if (wasZoomed) {
        restoreBounds(savedBounds);
    } else {
        savedBounds = boundsRect();
        doMoveTo(0, 0);
        doSizeTo(owner->extent.x, owner->extent.y);
    }
    // Has to follow the sizing, which clears the zoomed flag whenever the extent changes.
    setState(ViewState::zoomed, !wasZoomed, Redraw::yes);
    owner->drawIfVisible();
}

}  // namespace windowing
