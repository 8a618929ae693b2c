#pragma once

#include "fribb/rules/levels.h"
#include "fribb/screens/stage.h"

// Animations that work on the screen itself. The caller redraws everything afterwards.
namespace fribb {

// A key ends the stamps and the melt. During the other two it is left waiting.
void playIntermission(Stage stage, const Level& completed);

void meltScreen(Stage stage);
void dissolveScreen(Stage stage);

}  // namespace fribb
