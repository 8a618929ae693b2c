#pragma once

#include <algorithm>
#include <deque>
#include <functional>

#include "platform/host.h"

namespace platform {

bool isMouseInput(const Input& input);

// Input on its way from the host to the program, in the order in which the user made it.
struct InputQueue {
    // A held key repeats only while no key is waiting, and of moves that follow each other the last is kept.
    void add(const Input& input);

    // Moves the keys that came before the first waiting click, or close request, into the buffer.
    void releaseKeys();

    template <typename Kind>
    bool holds() const {
        return std::ranges::any_of(pending,
                                   [](const Input& input) { return std::holds_alternative<Kind>(input); });
    }

    std::deque<Input> pending;
    std::deque<Key> keyBuffer;
    bool heldKeyDiscarded = false;  // nothing repeats until a key is struck afresh
    std::function<void()> closeHandler;
};

}  // namespace platform
