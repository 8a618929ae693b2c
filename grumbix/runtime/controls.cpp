#include "grumbix/runtime/controls.h"

#include <utility>

#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/waiting.h"

namespace grumbix {
namespace {

// Two frames of a monitor. Lingering ends on the first tick after that.
constexpr platform::Duration shortestGlimpse = std::chrono::milliseconds{35};

// The number of buttons, or 0 without a mouse.
int mouseReset() {
    const int buttons = platform::resetMouse();
    if (buttons != 0) {
        platform::setMouseRange({0, 0}, {639, 479});
        platform::showPointer();
    }
    return buttons;
}

}  // namespace

Controls::Controls() : noMouse(mouseReset() == 0), keyboardMode(noMouse) {}

void Controls::toggleKeyMode() {
    keyboardMode = !keyboardMode;
    if (keyboardMode) {
        platform::hidePointer();
    } else {
        platform::showPointer();
    }
}

MouseStatus Controls::mouseStatus() const {
    const auto [x, y] = platform::mousePosition();
    return {.position = {x, y}, .buttonDown = !holdingBack && platform::mouseButtons() != 0};
}

bool Controls::keyWaiting() const { return !holdingBack && platform::keyWaiting(); }

std::optional<KeyText> Controls::readKey() {
    if (!keyWaiting()) {
        return std::nullopt;
    }
    const platform::KeyCode code = platform::readKey()->code;
    if (const char character = platform::characterOf(code); character != 0) {
        return KeyText{.character = character};
    }
    return KeyText{.character = static_cast<char>(platform::scanCodeOf(code)), .isExtended = true};
}

// Keys typed behind a click that is still on its way are waiting too, as in a key buffer that fills by
// itself; the clicks stay. A key that linger holds back, and all after it, count as not typed yet.
void Controls::dropWaitingKeys() {
    if (!holdingBack) {
        platform::discardKeys();
    }
}

void Controls::dropAllInput() {
    holdingBack = false;
    platform::discardKeys();
    platform::discardClicks();
}

void Controls::waitForInput() {
    if (!std::exchange(holdingBack, false)) {
        platform::waitForInput();
    }
}

void Controls::waitForRelease() {
    while (mouseStatus().buttonDown) {
        waitForInput();
    }
}

void Controls::waitUntilIdle() {
    waitForRelease();
    dropWaitingKeys();
}

void Controls::waitForKeyOrClick() {
    while (!readKey() && !mouseStatus().buttonDown) {
        waitForInput();
    }
}

void Controls::linger(platform::Duration drawnAt) {
    while (!holdingBack && !keyWaiting() && platform::now() < drawnAt + shortestGlimpse) {
        const bool wasDown = mouseStatus().buttonDown;
        waitForInput();
        holdingBack = !wasDown && (keyWaiting() || mouseStatus().buttonDown);
    }
}

void Controls::holdButton() {
    const platform::Duration pressedAt = platform::now();
    waitForRelease();
    linger(pressedAt);
}

}  // namespace grumbix
