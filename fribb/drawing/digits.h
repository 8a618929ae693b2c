#pragma once

#include <cstdint>
#include <string>

namespace fribb {

// The number right-aligned in seven places. A negative one is all blanks, and from ten million on the first
// place is.
std::string splitDigits(std::int32_t number);

}  // namespace fribb
