#pragma once

#include <cstdint>

namespace windowing {

// A program adds numbers of its own: `constexpr Command save{2002};`.
enum class Command : std::uint16_t {
    none = 0,  // carried by submenu titles; for isValidFor, the question whether construction succeeded
    idle = 0,
    quit = 1,
    cancel = 2,
    ok = 3,
    yes = 4,
    no = 5,
    enterInDialog = 6,
    menu = 7,
    commandDisabled = 8,
    commandEnabled = 9,
    print = 10,
    nextWindow = 20,
    prevWindow = 21,
    closeWindow = 22,
    moveWindow = 23,
    zoomWindow = 24,
    scrollValueChanged = 53,
    printTick = 99,
    radioSelected = 101,
    radioSelectFirst = 102,
    applicationEnded = 236,
    progress = 535,
};

// Chooses the status line's hint. A program adds numbers of its own here too.
enum class HintContext : std::uint16_t {
    none = 0,
    accept = 1,
    print = 2,
    mouseDrag = 3,
    keyboardDrag = 4,
    cancel = 5,
};

}  // namespace windowing
