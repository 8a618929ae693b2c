#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "windowing/input/event.h"

namespace windowing {

constexpr std::size_t queueCapacity = 32;

// The events that wait to be handled, oldest first. Input is let in only when the reader would otherwise get
// nothing, so what a view queues is always ahead of what the user does next.
class EventQueue {
public:
    EventQueue();
    ~EventQueue();
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    // Drops an event that finds the queue full, and one of kind nothing.
    void put(Event event);

    // The oldest event, or the oldest of one kind. With none to give it may first sleep until input comes or
    // the clock ticks, but never straight after an event: idle work is owed its turn.
    std::optional<Event> take(std::optional<EventKind> kind);

    // Overrule that for the next read.
    void skipNextSleep() { idleOwed = true; }
    void allowNextSleep() { idleOwed = false; }

    void clear();

private:
    std::optional<Event> takePending(std::optional<EventKind> kind);
    void letInputIn(bool wantsKeys);
    bool timerTickHandler();

    std::vector<Event> pending;
    std::optional<std::uint32_t> lastKeyTick;
    bool idleOwed = true;
};

// Null while there is no Library.
inline EventQueue* eventQueue = nullptr;

// With nothing to take, the record becomes the empty event, which tells where the mouse is.
void getQueuedEvent(Event& event);
void getQueuedEventOfKind(Event& event, EventKind kind);

// Also forgets what has been typed ahead.
void resetQueue();

void putKeyEvent(KeyCode keyCode, std::uint8_t shiftState);
void mouseEvent(Flags<MouseCondition> condition, Point position);

// Connect and disconnect the keyboard, the mouse and the window's close button.
void installInput();
void uninstallInput();

}  // namespace windowing
