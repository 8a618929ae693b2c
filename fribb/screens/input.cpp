/*
 * Turns the platform's keys and mouse button into the few questions that the screens ask. Reading
 * a key takes it from the queue.
 */
#include "fribb/screens/input.h"

#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/waiting.h"

namespace fribb {

std::optional<ScanCode> pollKey() {
    if (const auto key = platform::readKey()) {
        return static_cast<ScanCode>(platform::scanCodeOf(key->code));
    }
    return std::nullopt;
}

ScanCode waitKey() {
    while (!platform::keyWaiting()) {
        platform::waitForInput();
    }
    // The loop ends only with a key waiting, so there is a value to take.
    return *pollKey();
}

void waitKeyOrClick() {
    while (!pollKey()) {
        // Read before the wait, so that a release during it shows.
        const bool wasDown = platform::isButtonDown(platform::MouseButton::left);
        platform::waitForInput();
        if (wasDown && !platform::isButtonDown(platform::MouseButton::left)) {
            return;
        }
    }
}

void discardInput() {
    platform::discardClicks();
    platform::discardKeys();
}

bool isBackKey(ScanCode key) { return key == ScanCode::escape || key == ScanCode::q; }

}  // namespace fribb
