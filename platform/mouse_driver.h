#pragma once

#include <functional>
#include <optional>

#include "platform/mouse.h"

namespace platform {

// What the program has been told about the mouse so far, and how it wants the pointer.
struct MouseDriver {
    MouseDriver() { reset(); }

    // Position and buttons are facts, not settings, so they stay.
    void reset();

    void apply(const MouseClick& click);
    std::optional<PointerShape> visiblePointer() const;

    MousePosition framePosition;  // as the host gave it
    unsigned buttons = 0;
    int hideCount = 0;
    PointerShape shape;
    MousePosition least;
    MousePosition most;
    std::function<void(const MouseClick&)> handler;
};

}  // namespace platform
