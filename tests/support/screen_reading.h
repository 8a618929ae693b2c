#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>

#include "platform/font.h"
#include "platform/video.h"

// Reads a picture as a person would: by the shapes of its letters.
namespace support {

// The top-left pixel of the first character's cell, and the colour of the letters.
struct TextSpot {
    int x = 0;
    int y = 0;
    int colour = 0;

    bool operator==(const TextSpot&) const = default;
};

// Each letter must be of one colour and stand out from its cell, but may differ from the next letter.
bool hasTextAt(const platform::Page& picture, int x, int y, std::string_view text, platform::Font font);

// The topmost place that shows the text.
std::optional<TextSpot> findText(const platform::Page& picture, std::string_view text, platform::Font font);

// Writes a PPM file.
void savePicture(const std::filesystem::path& file, const platform::Page& picture,
                 const platform::Palette& palette);

void PrintTo(const TextSpot& spot, std::ostream* out);

}  // namespace support
