#pragma once

#include <string>
#include <string_view>

// The notation of the older stories: two bars are a line break, a marker has no closing bar, and the end of a
// line in the file only separates two words. It is converted once, so that every later step sees a story
// file.
namespace story {

// Closes the markers, and turns each pair of bars into a line feed.
void convertLegacyLine(std::string& line);

// False when the text was too long for `rawText`, which then ends with the last word that fitted.
bool convertLegacyText(std::string_view legacyText, std::string& rawText);

}  // namespace story
