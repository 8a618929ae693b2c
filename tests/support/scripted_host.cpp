#include "support/scripted_host.h"

#include <algorithm>

namespace support {

bool ScriptedHost::openWindow() {
    windowOpen = displayPresent;
    return windowOpen;
}

// Takes no more than it is told has changed, as a real window would.
void ScriptedHost::showFrame(const platform::Frame& frame) {
    if (picture.width() != frame.page->width()) {
        picture = platform::Page(frame.page->width(), frame.page->height());
    }
    const auto [x, y, width, height] = frame.changed;
    picture.copy(*frame.page, x, y, width, height, x, y);
    palette = *frame.palette;
    lastChange = frame.changed;
    ++frameCount;
    if (onFrame) {
        onFrame();
    }
}

std::optional<platform::Input> ScriptedHost::pollInput() {
    if (script.empty()) {
        return std::nullopt;
    }
    const platform::Input input = script.front();
    script.pop_front();
    return input;
}

void ScriptedHost::sleepUntil(platform::Duration deadline, platform::Waiting reason) {
    if (onSleep) {
        onSleep(deadline, reason);
    } else {
        time = std::max(time, deadline);
    }
}

void ScriptedHost::startTones(std::span<const platform::Tone> sound) {
    tones.insert(tones.end(), sound.begin(), sound.end());
}

}  // namespace support
