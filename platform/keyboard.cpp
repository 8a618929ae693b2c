/*
 * Reads keys from the current machine's `keyBuffer`, so a Machine must exist before a call.
 */
#include "platform/keyboard.h"

#include "platform/machine.h"

namespace platform {

bool keyWaiting() { return !Machine::current().input.keyBuffer.empty(); }

std::optional<Key> readKey() {
    auto& buffer = Machine::current().input.keyBuffer;
    if (buffer.empty()) {
        return std::nullopt;
    }
    const Key key = buffer.front();
    buffer.pop_front();
    return key;
}

void discardKeys() {
    Machine& machine = Machine::current();
    // Fetched first, so that keys still with the host are dropped too; clicks and close requests
    // stay pending.
    machine.collectInput();
    machine.input.keyBuffer.clear();
    machine.input.heldKeyDiscarded = true;
    std::erase_if(machine.input.pending,
                  [](const Input& input) { return std::holds_alternative<KeyPress>(input); });
}

}  // namespace platform
