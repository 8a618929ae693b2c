#include "grumbix/commands.h"

#include <array>
#include <string_view>

namespace grumbix {
namespace {

struct Trigger {
    CommandCode command;
    std::string_view keys;
    Box hitArea;
};

// The hit areas do not quite match the outlines: a button's top edge answers for the button above it.
constexpr std::array triggers{
    Trigger{CommandCode::newGame, "N", {162, 352, 220, 367}},
    Trigger{CommandCode::restart, "R", {221, 352, 280, 367}},
    Trigger{CommandCode::undo, "UZ", {281, 352, 340, 367}},
    Trigger{CommandCode::exit, "QX", {162, 368, 220, 381}},
    Trigger{CommandCode::help, "H/?", {221, 368, 280, 381}},
    Trigger{CommandCode::scores, "C", {281, 368, 340, 381}},
    Trigger{CommandCode::about, "A", {162, 336, 220, 351}},
    Trigger{CommandCode::sound, "S", {221, 336, 280, 351}},
    Trigger{CommandCode::mouseOrKey, "", {162, 320, 220, 335}},  // its key depends on the mode
};

}  // namespace

std::optional<CommandCode> commandForKey(char character, bool keyMode) {
    if (character == (keyMode ? 'M' : 'K')) {
        return CommandCode::mouseOrKey;
    }
    for (const Trigger& trigger : triggers) {
        if (trigger.keys.find(character) != std::string_view::npos) {
            return trigger.command;
        }
    }
    return std::nullopt;
}

std::optional<CommandCode> commandAt(Point pixel) {
    for (const Trigger& trigger : triggers) {
        if (trigger.hitArea.contains(pixel)) {
            return trigger.command;
        }
    }
    return std::nullopt;
}

}  // namespace grumbix
