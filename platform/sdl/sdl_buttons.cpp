/*
 * Compares SDL's view of the buttons with the desktop's and adds the clicks that SDL missed.
 * `held` is what has been reported so far, and `missed` marks buttons released here while SDL
 * still believed them down. Both translate and catchUp report through change.
 */
#include "platform/sdl/sdl_buttons.h"

#include <array>

namespace platform {
namespace {

struct KnownButton {
    Uint32 mask;
    MouseButton button;
};

constexpr std::array knownButtons{
    KnownButton{SDL_BUTTON_LMASK, MouseButton::left},
    KnownButton{SDL_BUTTON_RMASK, MouseButton::right},
    KnownButton{SDL_BUTTON_MMASK, MouseButton::middle},
};

}  // namespace

void SdlButtons::translate(const SDL_MouseButtonEvent& event) {
    const Uint32 button = SDL_BUTTON(event.button);
    change(button & missed, true);  // a tap too quick for catchUp
    missed &= ~button;
    watched &= ~button;
    change(button, event.state == SDL_PRESSED);
}

void SdlButtons::catchUp() {
    const Uint32 believedDown = SDL_GetMouseState(nullptr, nullptr);
    if (believedDown == 0) {
        return;
    }
    const Uint32 reallyDown = SDL_GetGlobalMouseState(nullptr, nullptr);
    watched |= reallyDown;
    const Uint32 reallyUp = believedDown & watched & ~reallyDown;
    SDL_PumpEvents();  // The release may only have been on its way.
    // While mouse events are still queued nothing is made up; translate must see them first.
    if (SDL_HasEvents(SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP) == SDL_FALSE) {
        // SDL reports no new press for a missed button, so one that is down again is pressed here.
        const Uint32 pressedAgain = SDL_GetMouseFocus() != nullptr ? missed & ~reallyUp : 0;
        change(reallyUp, false);
        change(pressedAgain, true);
        missed = (missed | reallyUp) & ~pressedAgain;
    }
}

void SdlButtons::change(Uint32 buttons, bool pressed) {
    for (const auto& [mask, button] : knownButtons) {
        // A button already in the wanted state adds no click, as when SDL's release follows
        // releaseAll.
        if ((buttons & mask) != 0 && ((held & mask) != 0) != pressed) {
            held ^= mask;
            arrived.emplace_back(MouseClick{button, pressed, position});
        }
    }
}

}  // namespace platform
