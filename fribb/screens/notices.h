#pragma once

#include <string_view>

#include "fribb/screens/stage.h"

// Small boxes over the screen. The caller redraws what they covered.
namespace fribb {

void splatterBackdrop(Stage stage);

void showNotice(Stage stage, std::string_view text);
void showSaveFailed(Stage stage);
void showGameOver(Stage stage);

// Any key ends it, and only Y agrees.
bool confirmBox(Display& display);

}  // namespace fribb
