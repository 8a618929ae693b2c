#pragma once

#include <optional>

#include "fribb/rules/game_state.h"
#include "fribb/screens/stage.h"

namespace fribb {

// The caller presents it.
void drawMainMenu(Stage stage, bool gameInProgress);

// Nothing when the player backs out.
std::optional<Difficulty> runDifficultyMenu(Stage stage);

}  // namespace fribb
