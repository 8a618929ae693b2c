/*
 * Turns the driver's clicks into queued events and keeps track of the pointer's shape and
 * visibility. A click passes from mouseDriverHandler through conditionOf to mouseEvent. Taking
 * events and showing the pointer are separate matters: mouseButtonCount stands for the first,
 * mouseShowCount for the second, and installing or removing the handler leaves the show count
 * alone.
 */
#include "windowing/input/mouse.h"

#include "windowing/input/event_queue.h"

namespace windowing {
namespace {

constexpr platform::PointerShape arrow{
    .screenMask = {0x9FFF, 0x8FFF, 0x87FF, 0x83FF, 0x81FF, 0x80FF, 0x807F, 0x803F,  //
                   0x801F, 0x800F, 0x80FF, 0x887F, 0x987F, 0xFC3F, 0xFC3F, 0xFE3F},
    .cursorMask = {0x0000, 0x2000, 0x3000, 0x3800, 0x3C00, 0x3E00, 0x3F00, 0x3F80,  //
                   0x3FC0, 0x3E00, 0x3600, 0x2300, 0x0300, 0x0180, 0x0180, 0x0000},
    .hotX = 2,
    .hotY = 2,
};

platform::PointerShape pointerShape = arrow;

MouseCondition conditionOf(const platform::MouseClick& click) {
    switch (click.button) {
    case platform::MouseButton::left:
        return click.pressed ? MouseCondition::leftDown : MouseCondition::leftUp;
    case platform::MouseButton::right:
        return click.pressed ? MouseCondition::rightDown : MouseCondition::rightUp;
    case platform::MouseButton::middle:
        break;
    }
    return click.pressed ? MouseCondition::middleDown : MouseCondition::middleUp;
}

void mouseDriverHandler(const platform::MouseClick& click) {
    mouseEvent(conditionOf(click), {click.position.x, click.position.y});
}

}  // namespace

MouseDevice::MouseDevice() {
    platform::resetMouse();
    mouseShowCount = 0;
    pointerShape = arrow;
}

MouseDevice::~MouseDevice() { hideMouse(); }

void installMouseHandler() {
    if (mouseButtonCount != 0) {
        return;
    }
    mouseButtonCount = platform::resetMouse();
    // Without buttons the count stays 0, no handler is set, and a later call tries again.
    if (mouseButtonCount != 0) {
        platform::setMouseHandler(mouseDriverHandler);
    }
}

void removeMouseHandler() {
    if (mouseButtonCount != 0) {
        platform::resetMouse();
        mouseButtonCount = 0;
    }
}

Point pointerPosition() {
    const platform::MousePosition position = platform::mousePosition();
    return {position.x, position.y};
}

void showMouse() {
    // Only the step from 0 to 1 shows the pointer, so hiding can be nested: from 1, two hides lead
    // to -1, and it takes two shows to make it visible again.
    if (mouseShowCount++ == 0) {
        platform::showPointer();
    }
}

void hideMouse() {
    if (--mouseShowCount == 0) {
        platform::hidePointer();
    }
}

void setPointerShape(const platform::PointerShape& shape) {
    // Remembered so that setFontHeight can send the same shape to the driver again.
    pointerShape = shape;
    platform::setPointerShape(shape);
}

const platform::PointerShape& currentPointerShape() { return pointerShape; }

}  // namespace windowing
