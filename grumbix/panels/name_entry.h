#pragma once

#include <cstddef>
#include <string>

#include "grumbix/hall_of_fame/hall_of_fame.h"
#include "grumbix/runtime/controls.h"

namespace grumbix {

// Asks for the name that goes with a score in the hall of fame. Each entry starts from the name before it.
class NameEntry {
public:
    explicit NameEntry(Controls& playerControls) : controls(playerControls) {}

    // Shows the table as it will be, and returns when the player accepts the name.
    void takeWinnerName(HallOfFame table, std::size_t place, int finalScore);

    // Up to date with every key, also while the player is still typing.
    const std::string& name() const { return newName; }

private:
    void nameEntryLoop(std::size_t place);
    char nextCharacter();
    void appendNameChar(char character);

    Controls& controls;
    std::string newName;
};

}  // namespace grumbix
