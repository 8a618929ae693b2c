/*
 * Both kinds of wait first present the frame and collect input. waitForInput then hands over at
 * most one input, while the delays sleep until their time and leave clicks queued. A close request
 * without a handler ends either kind by throwing WindowClosed.
 */
#include "platform/waiting.h"

#include <utility>

#include "platform/machine.h"

namespace platform {
namespace {

void handOverOldest(Machine& machine) {
    InputQueue& queue = machine.input;
    const Input input = queue.pending.front();
    if (std::holds_alternative<CloseRequest>(input) && !queue.closeHandler) {
        throw WindowClosed{};  // The request stays queued, so every later wait ends the same way.
    }
    // Removed before any handler runs, so a handler that itself waits does not meet the same input
    // again.
    queue.pending.pop_front();

    if (const auto* press = std::get_if<KeyPress>(&input)) {
        queue.keyBuffer.push_back(press->key);
    } else if (const auto* position = std::get_if<MousePosition>(&input)) {
        machine.mouse.framePosition = *position;
    } else if (const auto* click = std::get_if<MouseClick>(&input)) {
        machine.mouse.apply(*click);
        if (machine.mouse.handler) {
            machine.mouse.handler({click->button, click->pressed, mousePosition()});
        }
    } else {
        queue.closeHandler();
    }
}

void keepWindowAlive(Machine& machine) {
    machine.collectInput();
    if (!machine.input.closeHandler && machine.input.holds<CloseRequest>()) {
        throw WindowClosed{};
    }
    machine.input.releaseKeys();
}

}  // namespace

void waitForInput() {
    Machine& machine = Machine::current();
    // The next whole tick strictly after now: at 2.5 ticks this is tick 3, and at exactly 3 it is
    // tick 4.
    const Duration nextTick = (now() / tickLength + 1) * tickLength;
    machine.present();
    machine.collectInput();
    // A sleep may end early without input, so both conditions are tested again.
    while (machine.input.pending.empty() && now() < nextTick) {
        machine.host.sleepUntil(nextTick, Waiting::forInput);
        machine.collectInput();
    }
    if (!machine.input.pending.empty()) {
        handOverOldest(machine);
    }
}

void delay(Duration length) { delayUntil(now() + length); }

void delayUntil(Duration time) {
    Machine& machine = Machine::current();
    machine.present();
    // Runs once even when the time has already passed.
    keepWindowAlive(machine);
    while (now() < time) {
        machine.host.sleepUntil(time, Waiting::forTime);
        keepWindowAlive(machine);
    }
}

void setCloseHandler(std::function<void()> handler) {
    Machine::current().input.closeHandler = std::move(handler);
}

}  // namespace platform
