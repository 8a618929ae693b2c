#pragma once

#include <array>
#include <optional>

#include "platform/host.h"
#include "platform/video.h"

namespace platform {

// The video memory, and a copy of what the host was last given.
class VgaAdapter {
public:
    void setMode(VideoMode newMode);
    VideoMode mode() const { return currentMode; }

    // The frame to show, if it differs from the last one.
    std::optional<Frame> takeChanges();

    std::array<Page, videoPageCount> pages;
    int visualPage = 0;
    Palette palette{};

private:
    VideoMode currentMode = VideoMode::text;
    Page shownPage;
    Palette shownPalette{};
    bool modeIsNew = false;
};

}  // namespace platform
