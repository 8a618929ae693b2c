/*
 * Answers the program's mouse calls from the current machine's MouseDriver. The stored position is
 * in frame pixels, as the host gave it. Scaling and range limits are applied when mousePosition
 * reads it, so a new mode or range takes effect at once.
 */
#include "platform/mouse.h"

#include <algorithm>
#include <utility>

#include "platform/machine.h"

namespace platform {
namespace {

constexpr int buttonCount = 3;

MouseDriver& driver() { return Machine::current().mouse; }

// Unlike std::clamp, this takes a range whose ends are the wrong way round.
int within(int value, int least, int most) { return std::min(std::max(value, least), most); }

}  // namespace

int resetMouse() {
    driver().reset();
    return equipment().hasMouse ? buttonCount : 0;
}

MousePosition mousePosition() {
    const MouseDriver& mouse = driver();
    const Page& screen = videoPage();
    const int stretch = videoMode() == VideoMode::vga320x200 ? 2 : 1;
    // In 320x200 a frame x of 100 becomes 200. The outer max turns the -1 of an empty page into 0.
    const int x = std::max(std::min(mouse.framePosition.x, screen.width() - 1), 0) * stretch;
    const int y = std::max(std::min(mouse.framePosition.y, screen.height() - 1), 0);
    // If the corners are the wrong way round, `most` wins: 50 within 100 to 20 gives 20.
    return {within(x, mouse.least.x, mouse.most.x), within(y, mouse.least.y, mouse.most.y)};
}

unsigned mouseButtons() { return driver().buttons; }

bool isButtonDown(MouseButton button) { return (mouseButtons() & static_cast<unsigned>(button)) != 0; }

void showPointer() { driver().hideCount = std::max(driver().hideCount - 1, 0); }

void hidePointer() { ++driver().hideCount; }

void setPointerShape(const PointerShape& shape) { driver().shape = shape; }

void setMouseRange(MousePosition least, MousePosition most) {
    driver().least = least;
    driver().most = most;
}

void setMouseHandler(std::function<void(const MouseClick&)> handler) {
    driver().handler = std::move(handler);
}

void discardClicks() {
    Machine& machine = Machine::current();
    machine.collectInput();
    // Applied in order of arrival, so the last click or move decides the position; the handler is
    // not called.
    for (const Input& input : machine.input.pending) {
        if (const auto* click = std::get_if<MouseClick>(&input)) {
            machine.mouse.apply(*click);
        } else if (const auto* position = std::get_if<MousePosition>(&input)) {
            machine.mouse.framePosition = *position;
        }
    }
    std::erase_if(machine.input.pending, isMouseInput);
}

}  // namespace platform
