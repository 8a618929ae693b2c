/*
 * These free functions act on the current machine: they store the mode, visible page and palette
 * in its adapter, and open or close the host's window when the mode changes. Nothing is drawn
 * here.
 */
#include "platform/video.h"

#include <algorithm>

#include "platform/machine.h"

namespace platform {

bool hasVgaAdapter() { return Machine::current().host.hasDisplay(); }

bool setVideoMode(VideoMode mode) {
    Machine& machine = Machine::current();
    if (mode == VideoMode::text) {
        machine.host.closeWindow();
    } else if (!machine.host.openWindow()) {
        // Leaving before the adapter is touched keeps the old mode and pages.
        return false;
    }
    machine.adapter.setMode(mode);
    return true;
}

VideoMode videoMode() { return Machine::current().adapter.mode(); }

Page& videoPage(int number) { return Machine::current().adapter.pages.at(number); }

void setVisualPage(int number) {
    // Out-of-range numbers are clamped, so 5 selects page 1, whereas videoPage throws for them.
    Machine::current().adapter.visualPage = std::clamp(number, 0, videoPageCount - 1);
}

void setPalette(std::span<const Rgb> colours, int first) {
    const auto sixBits = [](std::uint8_t component) { return static_cast<std::uint8_t>(component & 0x3F); };
    Palette& palette = Machine::current().adapter.palette;
    for (const Rgb& colour : colours) {
        // The index wraps, so the entry after 255 is 0.
        palette[first++ % palette.size()] = {sixBits(colour.red), sixBits(colour.green),
                                             sixBits(colour.blue)};
    }
}

}  // namespace platform
