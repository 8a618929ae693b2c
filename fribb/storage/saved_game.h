#pragma once

#include <variant>

#include "fribb/rules/game_state.h"

// The one saved game, brick.sav.
namespace fribb {

[[nodiscard]] bool saveGame(const GameState& state);

enum class RestoreFailure { missing, damaged };

// Gives a game only when all its values are there and in range.
std::variant<GameState, RestoreFailure> restoreGame();

}  // namespace fribb
