#include "support/screen_reading.h"

#include <algorithm>
#include <bit>
#include <fstream>

namespace support {
namespace {

using platform::Font;
using platform::glyphWidth;
using platform::Page;

bool isInk(std::uint8_t row, int column) { return (row & 0x80 >> column) != 0; }

// The colour in which the cell at (x, y) shows the character. A blank has none.
std::optional<int> letterColour(const Page& picture, int x, int y, char character, Font font) {
    const auto rows = platform::glyph(font, character);
    const auto firstInk = std::ranges::find_if(rows, [](std::uint8_t row) { return row != 0; });
    if (firstInk == rows.end()) {
        return std::nullopt;
    }
    const int top = static_cast<int>(firstInk - rows.begin());
    const int colour = picture.pixel(x + std::countl_zero(*firstInk), y + top);
    // Empty rows above and below a letter are not looked at: frames and neighbouring lines may reach into
    // them.
    for (int row = top; row < static_cast<int>(rows.size()); ++row) {
        for (int column = 0; column < glyphWidth && rows[row] != 0; ++column) {
            if ((picture.pixel(x + column, y + row) == colour) != isInk(rows[row], column)) {
                return std::nullopt;
            }
        }
    }
    return colour;
}

// The colour of the text's first letter, if all of it stands there.
std::optional<int> textColour(const Page& picture, int x, int y, std::string_view text, Font font) {
    std::optional<int> first;
    for (const char character : text) {
        if (character != ' ') {
            const auto colour = letterColour(picture, x, y, character, font);
            if (!colour) {
                return std::nullopt;
            }
            first = first.value_or(*colour);
        }
        x += glyphWidth;
    }
    return first;
}

}  // namespace

bool hasTextAt(const Page& picture, int x, int y, std::string_view text, Font font) {
    return textColour(picture, x, y, text, font).has_value();
}

std::optional<TextSpot> findText(const Page& picture, std::string_view text, Font font) {
    const auto lead = text.find_first_not_of(' ');
    if (lead == std::string_view::npos) {
        return std::nullopt;
    }
    // The right edge of the first letter's top stroke lies where the colour changes, which rules out
    // nearly every place at a glance.
    const auto rows = platform::glyph(font, text[lead]);
    const auto stroke = std::ranges::find_if(rows, [](std::uint8_t row) { return row != 0; });
    const int edgeY = static_cast<int>(stroke - rows.begin());
    const int edgeX = static_cast<int>(lead + 1) * glyphWidth - 1 - std::countr_zero(*stroke);
    const bool edgeIsInCell = !isInk(*stroke, glyphWidth - 1);

    for (int y = edgeY; y < picture.height(); ++y) {
        const std::uint8_t* line = picture.row(y).data();
        for (int x = 0, last = picture.width() - 1; x < last; ++x) {
            if (edgeIsInCell && line[x] == line[x + 1]) {
                continue;
            }
            if (const auto colour = textColour(picture, x - edgeX, y - edgeY, text, font)) {
                return TextSpot{x - edgeX, y - edgeY, *colour};
            }
        }
    }
    return std::nullopt;
}

void savePicture(const std::filesystem::path& file, const Page& picture, const platform::Palette& palette) {
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << picture.width() << ' ' << picture.height() << "\n255\n";
    for (const std::uint8_t index : picture.pixels()) {
        const std::uint32_t colour = platform::toTrueColour(palette[index]);
        out << static_cast<char>(colour >> 16) << static_cast<char>(colour >> 8) << static_cast<char>(colour);
    }
}

void PrintTo(const TextSpot& spot, std::ostream* out) {
    *out << "(" << spot.x << ", " << spot.y << ") in colour " << spot.colour;
}

}  // namespace support
