#pragma once

#include <optional>
#include <string>
#include <string_view>

// Characters as the programs know them: code page 437.
namespace platform {

// Only the letters a to z have a case, whatever the user's locale.
constexpr char upperCase(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

std::string upperCase(std::string_view text);

// Nothing for a character that the code page lacks, or that is not printable.
std::optional<char> toCodePage(char32_t unicode);

}  // namespace platform
