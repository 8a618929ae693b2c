#pragma once

#include "platform/mouse.h"
#include "windowing/geometry.h"

namespace windowing {

// 0 while mouse events are not being taken.
inline int mouseButtonCount = 0;

// The pointer shows while this is at least 1.
inline int mouseShowCount = 0;

// Starts the mouse with its pointer hidden, and hides it again at the end.
class MouseDevice {
public:
    MouseDevice();
    ~MouseDevice();
    MouseDevice(const MouseDevice&) = delete;
    MouseDevice& operator=(const MouseDevice&) = delete;
};

void installMouseHandler();
void removeMouseHandler();

Point pointerPosition();

void showMouse();
void hideMouse();

// The current shape is the library's arrow at first, but the driver's own shows until one is set.
void setPointerShape(const platform::PointerShape& shape);
const platform::PointerShape& currentPointerShape();

// Keeps the pointer hidden while pixels change.
class HiddenMouse {
public:
    HiddenMouse() { hideMouse(); }
    ~HiddenMouse() { showMouse(); }
    HiddenMouse(const HiddenMouse&) = delete;
    HiddenMouse& operator=(const HiddenMouse&) = delete;
};

}  // namespace windowing
