#pragma once

#include <optional>
#include <string_view>

#include "fribb/drawing/frame_buffer.h"
#include "fribb/drawing/sprites.h"
#include "platform/video.h"

// The art that comes with the game, read from the current directory. Each reader gives nothing for a file
// that is missing, short or malformed.
namespace fribb {

constexpr std::string_view paletteFileName = "pal3.pal";
constexpr std::string_view spriteSheetFileName = "bricks.spt";

std::optional<platform::Palette> loadPaletteFile();
std::optional<SpriteSheet> loadSpriteSheet();

// A PCX file of the screen's size. Its header and its own palette are not looked at.
std::optional<FrameBuffer> readPicture(std::string_view name);

}  // namespace fribb
