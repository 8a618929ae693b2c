#pragma once

#include <functional>

#include "platform/clock.h"

// The only points at which input moves and the picture reaches the window.
namespace platform {

// Shows the frame, then hands over the oldest input: one key into the key buffer, one press or release with
// the position at which it happened, or a move of the pointer. That state stands until the next call, so no
// tap slips past a program that polls. With nothing to hand over it sleeps until there is, or until the next
// tick. Keys that already lie in the buffer do not end the sleep.
void waitForInput();

// Show the frame and keep the window alive. Clicks stay waiting, and so does all that came after one;
// earlier keys go into the buffer.
void delay(Duration length);
void delayUntil(Duration time);

// Thrown out of any wait, tones included, once the user has closed the window, unless a handler is set.
struct WindowClosed {};

// For a program that has questions to ask first: called from waitForInput, in order with the other input,
// each time the user asks to close the window. An empty function removes it.
void setCloseHandler(std::function<void()> handler);

}  // namespace platform
