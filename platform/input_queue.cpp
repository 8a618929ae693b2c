/*
 * Input enters through add and waits in `pending` in order of arrival; its keys reach `keyBuffer`
 * through releaseKeys, so none becomes readable ahead of an earlier click.
 */
#include "platform/input_queue.h"

namespace platform {

bool isMouseInput(const Input& input) {
    return std::holds_alternative<MouseClick>(input) || std::holds_alternative<MousePosition>(input);
}

void InputQueue::add(const Input& input) {
    if (const auto* press = std::get_if<KeyPress>(&input)) {
        // Both queues count as waiting, so a held key cannot pile up behind a slow program.
        if (press->isRepeat && (heldKeyDiscarded || !keyBuffer.empty() || holds<KeyPress>())) {
            return;
        }
        heldKeyDiscarded = false;
    }
    if (std::holds_alternative<MousePosition>(input) && !pending.empty() &&
        std::holds_alternative<MousePosition>(pending.back())) {
        pending.pop_back();
    }
    pending.push_back(input);
}

void InputQueue::releaseKeys() {
    auto next = pending.begin();
    while (next != pending.end()) {
        if (const auto* press = std::get_if<KeyPress>(&*next)) {
            keyBuffer.push_back(press->key);
            next = pending.erase(next);
        } else if (std::holds_alternative<MousePosition>(*next)) {
            // Moves stay queued but do not hold back the keys behind them.
            ++next;
        } else {
            return;
        }
    }
}

}  // namespace platform
