#pragma once

#include <SDL.h>

#include <deque>

#include "platform/host.h"

namespace platform {

// Turns SDL's button events into clicks in which every press has its release, whatever SDL gets to see.
// Sets of buttons are SDL's masks.
class SdlButtons {
public:
    explicit SdlButtons(std::deque<Input>& destination) : arrived(destination) {}

    void moveTo(MousePosition framePosition) { position = framePosition; }
    void translate(const SDL_MouseButtonEvent& event);

    void releaseAll() { change(held, false); }
    void pointerLeft() { watched |= held; }

    // SDL can miss a release outside the window, and then drops the next press as nothing new. This asks the
    // desktop itself; call it when SDL has no more events.
    void catchUp();

private:
    void change(Uint32 buttons, bool pressed);

    std::deque<Input>& arrived;
    MousePosition position;
    Uint32 held = 0;
    Uint32 missed = 0;
    // A press that another program sends to the window is never down on the desktop, and must not pass for
    // one whose release was missed. So only buttons that were seen down there, or dragged outside, are
    // watched.
    Uint32 watched = 0;
};

}  // namespace platform
