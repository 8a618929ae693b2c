#pragma once

#include <span>
#include <string_view>

#include "windowing/graphics/kit.h"

// Text in the pen's font, and labels that mark their hot letter: "E~x~it".
namespace windowing {

constexpr int columnWidth = platform::glyphWidth;
constexpr char hotLetterMarker = '~';

// A line that starts with this is shown, and printed, centred.
constexpr char centreMark = '\x03';

// Whoever shows or prints a line table leaves it to its maker to keep it alive.
using LineTable = std::span<const std::string_view>;

// The point of a text that is put on the given position.
enum class Anchor { lowerLeft, lowerCentre, middleLeft, centre };

constexpr int lengthOf(std::string_view text) { return static_cast<int>(text.size()); }
constexpr int textWidth(std::string_view text) { return lengthOf(text) * columnWidth; }
constexpr bool isCentred(std::string_view line) { return line.starts_with(centreMark); }

int rowHeight();
int longestLine(LineTable lines);
int displayLength(std::string_view text, char marker = hotLetterMarker);

// In upper case; 0 when the label has none.
char hotLetterOf(std::string_view label);

void drawText(std::string_view text, Point at, Colour colour, Anchor anchor = Anchor::lowerLeft);

// The letter after the first marker is the hot one; the markers take no room.
void drawLabel(std::string_view label, Point lowerLeft, Colour plain, Colour hot);

// The delimiters take no room, and each switches between the two colours.
void drawDelimitedText(std::string_view text, Point lowerLeft, Colour plain, Colour marked, char delimiter);

}  // namespace windowing
