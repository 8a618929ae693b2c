#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/page.h"

// The VGA adapter. What a program draws reaches the window when the program next waits.
namespace platform {

enum class VideoMode { text = 0x03, vga640x480 = 0x12, vga320x200 = 0x13 };

// Six bits a component: 0 to 63.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

// The colour as a desktop shows it: 0xRRGGBB.
constexpr std::uint32_t toTrueColour(Rgb colour) {
    const auto widen = [](std::uint32_t sixBits) { return sixBits << 2 | sixBits >> 4; };
    return widen(colour.red) << 16 | widen(colour.green) << 8 | widen(colour.blue);
}

using Palette = std::array<Rgb, 256>;

constexpr int videoPageCount = 2;

// False when there is no display to open a window on. Asking opens none.
bool hasVgaAdapter();

// A graphics mode opens the window, with cleared pages and the sixteen standard colours; text mode closes
// it. Without an adapter a graphics mode fails and nothing changes.
bool setVideoMode(VideoMode mode);
VideoMode videoMode();

// The pages stay where they are for as long as the machine lives. In text mode they hold no pixels.
Page& videoPage(int number = 0);
void setVisualPage(int number);

void setPalette(std::span<const Rgb> colours, int first = 0);

}  // namespace platform
