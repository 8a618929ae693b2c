/*
 * Keeps the living loops as a chain from the innermost outwards and works along it when closing is
 * requested. takeClosingEvent gives the innermost loop its ending event and notes that loop in
 * askedToEnd; once it is destroyed, the next call asks the loop outside it. Loops must be
 * destroyed in the reverse order of their construction, as each puts its outer loop back as the
 * innermost.
 */
#include "windowing/input/event_loop.h"

#include <utility>

#include "windowing/input/event_queue.h"

namespace windowing {
namespace {

EventLoop* innermost = nullptr;
bool closeRequested = false;
const EventLoop* askedToEnd = nullptr;

// Whenever another loop takes over, the status line has a new hint to show before the program rests.
void oweIdleWork() {
    if (eventQueue != nullptr) {
        eventQueue->skipNextSleep();
    }
}

}  // namespace

EventLoop::EventLoop(EndedBy ending) : endedBy(ending), outer(std::exchange(innermost, this)) {
    oweIdleWork();
}

EventLoop::~EventLoop() {
    innermost = outer;
    if (askedToEnd == this) {
        askedToEnd = nullptr;
    }
    // Reached with closeRequested still set, so the outer loop gets its own ending event in turn.
    oweIdleWork();
}

void EventLoop::requestClose() {
    closeRequested = true;
    askedToEnd = nullptr;
}

void EventLoop::dropCloseRequest() {
    closeRequested = false;
    askedToEnd = nullptr;
}

std::optional<Event> EventLoop::takeClosingEvent() {
    if (!closeRequested || innermost == nullptr) {
        return {};
    }
    if (askedToEnd == nullptr) {
        askedToEnd = innermost;
        return innermost->endingEvent();
    }
    // The loop that was asked is reading again, so it has refused. If a newer loop is innermost
    // instead, the request stays and waits.
    if (askedToEnd == innermost) {
        dropCloseRequest();
    }
    return {};
}

Event EventLoop::endingEvent() const {
    switch (endedBy) {
    case EndedBy::escape:
        return {.kind = EventKind::key, .keyCode = key::escape};
    case EndedBy::mouseRelease:
        return {.kind = EventKind::mouse, .mouseCondition = MouseCondition::leftUp, .position = farOffScreen};
    case EndedBy::quit:
        break;
    }
    return commandEvent(Command::quit);
}

}  // namespace windowing
