#pragma once

#include <cstddef>
#include <string>

namespace grumbix {

// The sign or a blank, the digits, and a blank: " 250 ".
std::string formatNumber(int value);

// Right-aligned. A number that does not fit runs on in full behind a percent sign: "%10000".
std::string formatField(int value, std::size_t width);

}  // namespace grumbix
