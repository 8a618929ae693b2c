#pragma once

#include "fribb/screens/stage.h"

// Fribb and his friends: how they were caged, and how they come free.
namespace fribb {

void showStory(Display& display);
void showEnding(Stage stage);

}  // namespace fribb
