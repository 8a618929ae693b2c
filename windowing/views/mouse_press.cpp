#include "windowing/views/mouse_press.h"

#include "windowing/input/mouse.h"

namespace windowing {

MousePress::MousePress(View& pressed, Point press, Style manner)
    : view(pressed), pointer(press), style(manner) {}

bool MousePress::follow() {
    Event event;
    if (style == Style::leaveKeys) {
        view.getEventOfKind(event, EventKind::mouse);
    } else {
        view.getEvent(event);
    }
    pointer = event.kind == EventKind::mouse ? event.position : pointerPosition();
    if (pointer == EventLoop::farOffScreen) {
        return false;
    }
    // The driver is asked because the release may have found the queue full.
    return style == Style::anyButton ? platform::mouseButtons() != 0
                                     : platform::isButtonDown(platform::MouseButton::left);
}

}  // namespace windowing
