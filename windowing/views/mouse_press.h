#pragma once

#include "windowing/input/event_loop.h"
#include "windowing/views/view.h"

namespace windowing {

// Follows the pointer from a press of the left button to its release. Events taken on the way are lost.
class MousePress {
public:
    enum class Style {
        plain,
        leaveKeys,  // takes mouse events only
        anyButton,  // goes on until no button at all is down
    };

    MousePress(View& pressed, Point press, Style manner = Style::plain);

    // Waits for the next move, event or tick. False once the button is up.
    bool follow();

    // On the screen, or far off it when closing the window has ended the press.
    Point position() const { return pointer; }

private:
    EventLoop loop{EventLoop::EndedBy::mouseRelease};
    View& view;
    Point pointer;
    Style style;
};

}  // namespace windowing
