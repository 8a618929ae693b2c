/*
 * Hands out waiting events in order and lets the program rest when there are none.
 * EventQueue::take looks first in the queue, then for a due step of closing, and only then lets
 * input in and looks again. Clicks arrive through mouseEvent, while keys are fetched from the
 * keyboard, at most one in each tick. Putting, reading and resetting need a living EventQueue, as
 * they use its pointer unchecked.
 */
#include "windowing/input/event_queue.h"

#include <algorithm>
#include <utility>

#include "platform/keyboard.h"
#include "platform/waiting.h"
#include "windowing/input/event_loop.h"
#include "windowing/input/mouse.h"

namespace windowing {
namespace {

bool inputInstalled = false;

void takeInto(Event& event, std::optional<EventKind> kind) {
    if (const std::optional<Event> taken = eventQueue->take(kind)) {
        event = *taken;
        return;
    }
    // Little more than this changes: fields such as keyCode and command keep what they held, so
    // look at the kind first.
    event.kind = EventKind::nothing;
    event.position = pointerPosition();
    event.buttonState = platform::mouseButtons();
}

}  // namespace

EventQueue::EventQueue() {
    // put never goes beyond this capacity, so adding an event does not reallocate.
    pending.reserve(queueCapacity);
    eventQueue = this;
}

EventQueue::~EventQueue() {
    // mouseEvent uses the pointer unchecked, so the mouse is disconnected before it becomes null.
    uninstallInput();
    eventQueue = nullptr;
}

void EventQueue::put(Event event) {
    if (pending.size() < queueCapacity && event.kind != EventKind::nothing) {
        event.time = platform::tickCount();
        pending.push_back(event);
    }
}

std::optional<Event> EventQueue::take(std::optional<EventKind> kind) {
    std::optional<Event> event = takePending(kind);
    if (!event) {
        event = EventLoop::takeClosingEvent();
    }
    if (!event) {
        // A reader that takes every kind wants keys too.
        letInputIn(kind.value_or(EventKind::key) == EventKind::key);
        event = takePending(kind);
    }
    // After an event, the next read that finds nothing returns without sleeping; the one after
    // that may sleep.
    idleOwed = event.has_value();
    return event;
}

void EventQueue::clear() {
    pending.clear();
    idleOwed = true;
}

std::optional<Event> EventQueue::takePending(std::optional<EventKind> kind) {
    const auto found =
        std::ranges::find_if(pending, [&](const Event& event) { return !kind || event.kind == *kind; });
    if (found == pending.end()) {
        return {};
    }
    const Event event = *found;
    pending.erase(found);
    return event;
}

// Keys that the reader does not want stay in the keyboard's own buffer, where they cannot fill the queue.
void EventQueue::letInputIn(bool wantsKeys) {
    if ((wantsKeys && timerTickHandler()) || idleOwed) {
        return;
    }
    // A key can still be waiting at this point, because the handler refuses a second one in the
    // same tick.
    const auto keyIsNext = [&] { return wantsKeys && inputInstalled && platform::keyWaiting(); };
    if (!keyIsNext()) {
        platform::waitForInput();
    }
    // After a key in tick 100, another one in that tick is refused; it is queued once tick 101 has
    // begun.
    if (keyIsNext() && !timerTickHandler()) {
        // Unlike waitForInput, this lets no later click overtake the key.
        platform::delayUntil((platform::tickCount() + 1) * platform::tickLength);
        timerTickHandler();
    }
}

// Queues at most one key in each tick, and tells whether it did.
bool EventQueue::timerTickHandler() {
    // lastKeyTick is set only when a key was read, so an empty keyboard can be asked again within
    // the tick.
    if (!inputInstalled || lastKeyTick == platform::tickCount()) {
        return false;
    }
    const std::optional<platform::Key> typed = platform::readKey();
    if (typed) {
        lastKeyTick = platform::tickCount();
        putKeyEvent(typed->code, typed->shiftFlags);
    }
    return typed.has_value();
}

void getQueuedEvent(Event& event) {
    takeInto(event, {});
    if (event.kind == EventKind::nothing) {
        event.time = platform::tickCount();
    }
}

void getQueuedEventOfKind(Event& event, EventKind kind) { takeInto(event, kind); }

void resetQueue() {
    eventQueue->clear();
    platform::discardKeys();
}

void putKeyEvent(KeyCode keyCode, std::uint8_t shiftState) {
    eventQueue->put({.kind = EventKind::key, .keyCode = keyCode, .shiftState = shiftState});
}

void mouseEvent(Flags<MouseCondition> condition, Point position) {
    eventQueue->put({.kind = EventKind::mouse, .mouseCondition = condition, .position = position});
}

void installInput() {
    // A repeated call changes nothing and so does not empty the queue.
    if (!std::exchange(inputInstalled, true)) {
        resetQueue();
        platform::setCloseHandler(EventLoop::requestClose);
        installMouseHandler();
    }
}

void uninstallInput() {
    if (std::exchange(inputInstalled, false)) {
        removeMouseHandler();
        platform::setCloseHandler({});
        // Otherwise an earlier request would go on ending loops after the close button is
        // disconnected.
        EventLoop::dropCloseRequest();
    }
}

}  // namespace windowing
