#pragma once

#include <string_view>

#include "windowing/graphics/text.h"
#include "windowing/input/commands.h"

// The shapes that the program's messages and questions come in.
namespace story {

void showError(std::string_view text);
void showInformation(std::string_view text);

// Both give Command::cancel for Esc.
windowing::Command askYesOrNo(std::string_view question);
windowing::Command askYesNoOrCancel(std::string_view question);

// Centred lines over an Okay button.
void showMessageLines(windowing::LineTable lines, std::string_view title);
void showOops(windowing::LineTable lines);

// A text to scroll through and print, in a window as wide as its longest line.
void showTextWindow(windowing::LineTable lines, std::string_view title);
void showHelp();

}  // namespace story
