/*
 * Converts in both directions with one table, so a character outside it has no Alt combination
 * here.
 */
#include "windowing/input/alt_keys.h"

#include <algorithm>
#include <string_view>

#include "platform/code_page.h"

namespace windowing {
namespace {

constexpr std::string_view altCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890-=";

}  // namespace

char altKeyChar(KeyCode keyCode) {
    // Applies key::alt to each character in turn until one yields the wanted code.
    const auto* found = std::ranges::find(altCharacters, keyCode, key::alt);
    return found != altCharacters.end() ? *found : '\0';
}

KeyCode altKeyCode(char character) {
    return altCharacters.find(platform::upperCase(character)) != std::string_view::npos ? key::alt(character)
                                                                                        : 0;
}

}  // namespace windowing
