#pragma once

#include <string_view>

namespace story {

// What is printed once the screen is back in the mode in which the program found it.
enum class ExitMessage {
    none = 0,
    version = 1,
    usage = 2,
    dosTooOld = 3,
    outOfMemory = 4,
    noVga = 5,
    libraryVersion = 6,
};

// What the command line asks for.
struct Switches {
    // An argument that is no switch is ignored.
    void parseSwitch(std::string_view argument);

    bool noMouse = false;
    bool noEms = false;
    bool noXms = false;
    bool forceVga = false;
    ExitMessage onlyPrint = ExitMessage::none;  // the first switch that asks for a text instead of a run
};

}  // namespace story
