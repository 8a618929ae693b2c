/*
 * Carries frames, pointer shapes, tones and input between a program and the desktop through SDL.
 * The private translate methods take SDL's events by kind, and `arrived` queues input values.
 * Window and speaker are optional members, so a host can exist without either.
 */
#pragma once

#include <SDL.h>

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/sdl/sdl_buttons.h"
#include "platform/sdl/sdl_speaker.h"
#include "platform/sdl/sdl_window.h"

namespace platform {

// The user's desktop. SDL is not started until a program asks for the display.
class SdlHost final : public Host {
public:
    explicit SdlHost(std::string windowTitle);
    ~SdlHost() override;

    bool hasDisplay() override;
    bool openWindow() override;
    void closeWindow() override;
    void showFrame(const Frame& frame) override;
    void showPointer(const std::optional<PointerShape>& shape) override;
    std::optional<Input> pollInput() override;
    void sleepUntil(Duration deadline, Waiting reason) override;
    Duration now() override;
    std::chrono::system_clock::time_point wallClock() override;
    void startTones(std::span<const Tone> tones) override;

private:
    void translate(const SDL_Event& event);
    void translateKey(const SDL_KeyboardEvent& event);
    void translateWindowEvent(const SDL_WindowEvent& event);

    const std::string title;
    // Read from the steady clock, which a change of the system time does not move.
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::optional<bool> displayFound;
    std::optional<SdlWindow> window;
    std::optional<SdlSpeaker> speaker;
    std::optional<PointerShape> pointer;
    std::deque<Input> arrived;
    // Built from `arrived`, which therefore has to stay declared above it: members are initialised
    // in order of declaration.
    SdlButtons buttons{arrived};
    Uint32 lastStrokeMs = 0;
};

}  // namespace platform
