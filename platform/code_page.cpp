/*
 * Converts Unicode characters to code page 437 and puts whole strings in upper case.
 */
#include "platform/code_page.h"

namespace platform {
namespace {

// A character's place here plus 0x80 is its code: é, at index 2, becomes 0x82. The order must
// therefore stay as it is.
constexpr std::u32string_view upperHalf =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(upperHalf.size() == 128);

}  // namespace

std::string upperCase(std::string_view text) {
    std::string result(text);
    for (char& character : result) {
        character = upperCase(character);
    }
    return result;
}

std::optional<char> toCodePage(char32_t unicode) {
    if (unicode >= U' ' && unicode <= U'~') {
        return static_cast<char>(unicode);
    }
    if (const auto at = upperHalf.find(unicode); at != std::u32string_view::npos) {
        return static_cast<char>(0x80 + at);
    }
    // Control characters end up here as well, since neither the range nor the table holds them.
    return std::nullopt;
}

}  // namespace platform
