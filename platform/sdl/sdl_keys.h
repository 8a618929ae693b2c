#pragma once

#include <SDL.h>

#include <string_view>
#include <vector>

#include "platform/key_codes.h"

namespace platform {

enum class Alphabet { latin, other };

// That of the user's keyboard layout as it is now.
Alphabet layoutAlphabet();

// The PC keys for a key of the user's keyboard and the UTF-8 text that it typed: usually one, and none for a
// modifier, a dead key or a character that the code page lacks.
std::vector<Key> keysFor(const SDL_Keysym& pressed, std::string_view text, Alphabet alphabet);

}  // namespace platform
