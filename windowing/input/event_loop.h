#pragma once

#include <optional>

#include "windowing/input/event.h"

namespace windowing {

// Marks, for as long as it lives, a loop that takes events, so that the window's close button can end the
// loops from the inside out. Each is sent the one event that would end it. A loop that it starts in answer
// is a question and is left to the user; if it then goes on itself, the user has refused and closing stops.
class EventLoop {
public:
    enum class EndedBy { escape, mouseRelease, quit };

    // Where the mouse is released when closing ends a press, so that the press has no effect.
    static constexpr Point farOffScreen{-10'000, -10'000};

    explicit EventLoop(EndedBy ending);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    static void requestClose();
    static void dropCloseRequest();

    // The next step of closing, if one is due.
    static std::optional<Event> takeClosingEvent();

private:
    Event endingEvent() const;

    EndedBy endedBy;
    EventLoop* outer;
};

}  // namespace windowing
