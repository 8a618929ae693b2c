#include "platform/font.h"

#include <array>
#include <cstddef>

namespace platform {
namespace {

constexpr std::size_t glyphCount = 256;
constexpr std::size_t glyphsPerBlock = 8;

template <std::size_t Height>
using Glyphs = std::array<std::array<std::uint8_t, Height>, glyphCount>;

// A sheet is read line by line, across the glyphs that stand side by side in each of its blocks.
template <std::size_t Height, std::size_t Size>
consteval Glyphs<Height> cutIntoGlyphs(const std::uint8_t (&sheet)[Size]) {
    static_assert(Size == glyphCount * Height, "the sheet has too many or too few rows");
    Glyphs<Height> glyphs{};
    for (std::size_t index = 0; index < Size; ++index) {
        const std::size_t line = index / glyphsPerBlock;
        const std::size_t block = line / Height;
        glyphs[block * glyphsPerBlock + index % glyphsPerBlock][line % Height] = sheet[index];
    }
    return glyphs;
}

constexpr auto glyphs8x8 = cutIntoGlyphs<8>({
#include "sheet_8x8.inc"
});

constexpr auto glyphs8x16 = cutIntoGlyphs<16>({
#include "sheet_8x16.inc"
});

}  // namespace

std::span<const std::uint8_t> glyph(Font font, char character) {
    const auto code = static_cast<unsigned char>(character);
    if (font == Font::cell8x8) {
        return glyphs8x8[code];
    }
    // The tall glyphs are drawn so that they can spare their first and last rows.
    const std::span<const std::uint8_t> tall = glyphs8x16[code];
    return font == Font::cell8x14 ? tall.subspan(1, tall.size() - 2) : tall;
}

}  // namespace platform
