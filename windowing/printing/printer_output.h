#pragma once

#include <string>
#include <string_view>

// Bytes go to the printer as they are, with the caller's own line ends. Print inside a Printout.
namespace windowing {

constexpr std::string_view formFeed = "\f";

[[nodiscard]] bool printString(std::string_view text);

// Line ends at the end of the text count towards its length.
[[nodiscard]] bool printCentered(std::string_view text, int width);

// Puts plain ASCII in the place of box-drawing characters, shades and arrows.
std::string toPrinterCharacters(std::string_view text);

// Shows "Printing NOT successful" in the error box.
void showPrintFailed();

}  // namespace windowing
