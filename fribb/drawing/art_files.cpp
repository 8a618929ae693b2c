/*
 * Loads the palette, the sprite sheet and full-screen pictures. Each loader reads the whole file
 * into a string, decodes just as many values as its result holds, and returns nullopt if they run
 * out; bytes after that are not examined.
 */
#include "fribb/drawing/art_files.h"

#include <algorithm>
#include <string>

#include "fribb/drawing/colours.h"
#include "fribb/storage/number_reader.h"
#include "platform/dos/files.h"

namespace fribb {
namespace {

// Keeps six bits per component, 0 to 63. Larger values wrap and are not clamped: 64 becomes 0.
constexpr int dacBits = 0x3F;
constexpr std::size_t pictureHeaderSize = 128;
// The std::size_t type matters: it makes the subtraction in readPicture yield the same type as
// unfilled.size(), which std::min requires.
constexpr std::size_t runMarker = 192;

std::string contentsOf(std::string_view name) {
    return platform::readFile(name, platform::FileMode::binary).bytes;
}

bool readSprite(NumberReader& reader, Sprite& sprite) {
    for (auto& row : sprite) {
        for (std::int16_t& pixel : row) {
            const auto value = reader.next<std::int16_t>();
            if (!value) {
                return false;
            }
            // Zero in the file stands for the shadow colour and is replaced here.
            pixel = *value == 0 ? shadowColour : *value;
        }
    }
    return true;
}

}  // namespace

std::optional<platform::Palette> loadPaletteFile() {
    const std::string text = contentsOf(paletteFileName);
    NumberReader reader(text);
    platform::Palette palette;
    for (platform::Rgb& colour : palette) {
        for (std::uint8_t* component : {&colour.red, &colour.green, &colour.blue}) {
            const auto value = reader.next<std::int16_t>();
            if (!value) {
                return std::nullopt;
            }
            *component = *value & dacBits;
        }
    }
    return palette;
}

std::optional<SpriteSheet> loadSpriteSheet() {
    const std::string text = contentsOf(spriteSheetFileName);
    NumberReader reader(text);
    SpriteSheet sheet(spriteCount);
    for (Sprite& sprite : sheet) {
        if (!readSprite(reader, sprite)) {
            return std::nullopt;
        }
    }
    return sheet;
}

std::optional<FrameBuffer> readPicture(std::string_view name) {
    const std::string bytes = contentsOf(name);
    FrameBuffer picture(screenWidth, screenHeight);
    auto unfilled = picture.pixels();
    for (std::size_t next = pictureHeaderSize; !unfilled.empty(); ++next) {
        std::size_t count = 1;
        if (next < bytes.size() && static_cast<std::uint8_t>(bytes[next]) >= runMarker) {
            // A byte of 197 means 5 copies of the byte after it. The limit stops a run that would
            // pass the end of the picture, while runs may cross from row to row.
            count = std::min(static_cast<std::uint8_t>(bytes[next++]) - runMarker, unfilled.size());
        }
        // Checked after the marker is consumed, so a file that ends between a count and its colour
        // fails too.
        if (next >= bytes.size()) {
            return std::nullopt;
        }
        std::ranges::fill(unfilled.first(count), static_cast<std::uint8_t>(bytes[next]));
        unfilled = unfilled.subspan(count);
    }
    return picture;
}

}  // namespace fribb
