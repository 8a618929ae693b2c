#pragma once

#include <optional>

#include "grumbix/geometry.h"

// The nine commands, and the keys and places that ask for them.
namespace grumbix {

enum class CommandCode {
    newGame = 0,
    restart = 1,
    undo = 2,
    exit = 3,
    help = 4,
    scores = 5,
    about = 6,
    sound = 7,
    mouseOrKey = 8,
};

// The character is in upper case.
std::optional<CommandCode> commandForKey(char character, bool keyMode);
std::optional<CommandCode> commandAt(Point pixel);

}  // namespace grumbix
