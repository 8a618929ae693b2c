#pragma once

#include <array>
#include <cstdint>
#include <functional>

// The mouse driver. Position and buttons change only in waitForInput. x runs from 0 to 639 in both modes.
namespace platform {

// Each is also its bit in mouseButtons().
enum class MouseButton { left = 1, right = 2, middle = 4 };

struct MousePosition {
    int x = 0;
    int y = 0;

    bool operator==(const MousePosition&) const = default;
};

// One press or release.
struct MouseClick {
    MouseButton button = MouseButton::left;
    bool pressed = true;
    MousePosition position;

    bool operator==(const MouseClick&) const = default;
};

// Sixteen rows each, bit 15 leftmost. The screen mask clears a pixel to black where it is 0; the cursor mask
// then makes it white where it is 1.
struct PointerShape {
    std::array<std::uint16_t, 16> screenMask{};
    std::array<std::uint16_t, 16> cursorMask{};
    int hotX = 0;
    int hotY = 0;

    bool operator==(const PointerShape&) const = default;
};

// Hides the pointer, gives it the standard arrow and the whole screen, and drops the handler. Returns the
// number of buttons, or 0 when there is no mouse.
int resetMouse();

MousePosition mousePosition();
unsigned mouseButtons();
bool isButtonDown(MouseButton button);

// Each hide needs a show of its own; a show too many is forgotten. The pointer floats above the picture and
// is never part of a page.
void showPointer();
void hidePointer();
void setPointerShape(const PointerShape& shape);

// Limits the reported position to these inclusive corners. The desktop's pointer stays free.
void setMouseRange(MousePosition least, MousePosition most);

// Called from waitForInput for each press and release. An empty function removes it.
void setMouseHandler(std::function<void(const MouseClick&)> handler);

// Drops the presses and releases that no wait has handed over yet, keeping only the state they lead to.
void discardClicks();

}  // namespace platform
