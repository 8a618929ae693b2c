#pragma once

#include "windowing/dialogs/critical_error_handler.h"
#include "windowing/graphics/screen.h"
#include "windowing/input/event_queue.h"
#include "windowing/input/mouse.h"

namespace windowing {

// The objects of which there is only one. A program builds this before anything else, and it must outlive
// every view. However the program ends, the hooks are removed and the video mode is put back.
class Library {
    CriticalErrorHandler errorHandler;
    Screen screen;
    MouseDevice mouse;
    EventQueue queue;
};

}  // namespace windowing
