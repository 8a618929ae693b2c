#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/host.h"

namespace support {

// A desktop made of variables, with a virtual clock: sleeping costs nothing.
class ScriptedHost : public platform::Host {
public:
    // What the test decides.
    bool displayPresent = true;
    std::deque<platform::Input> script;
    platform::Duration time{};
    std::chrono::system_clock::time_point startedAt{std::chrono::seconds{1'000'000'000}};
    std::function<void()> onFrame;
    std::function<void(platform::Duration deadline, platform::Waiting)> onSleep;  // moves the clock, if set

    // What the user would see and hear.
    bool windowOpen = false;
    platform::Page picture;
    platform::Palette palette{};
    std::optional<platform::PointerShape> pointer;  // nothing while it is hidden
    int frameCount = 0;
    platform::Area lastChange;
    std::vector<platform::Tone> tones;

    bool hasDisplay() override { return displayPresent; }
    bool openWindow() override;
    void closeWindow() override { windowOpen = false; }
    void showFrame(const platform::Frame& frame) override;
    void showPointer(const std::optional<platform::PointerShape>& shape) override { pointer = shape; }
    std::optional<platform::Input> pollInput() override;
    void sleepUntil(platform::Duration deadline, platform::Waiting reason) override;
    platform::Duration now() override { return time; }
    std::chrono::system_clock::time_point wallClock() override { return startedAt + time; }
    void startTones(std::span<const platform::Tone> sound) override;
};

}  // namespace support
