#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace story {

// Breaks a filled text at its hard breaks, and at blanks, into lines of at most `columns` characters.
std::vector<std::string> wrapLines(std::string_view text, int columns);

}  // namespace story
