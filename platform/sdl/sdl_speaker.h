#pragma once

#include <SDL.h>

#include <span>

#include "platform/speaker.h"

namespace platform {

// The desktop's audio device. Where there is none, it plays nothing.
class SdlSpeaker {
public:
    SdlSpeaker();
    ~SdlSpeaker();
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;

    void play(std::span<const Tone> tones) const;

private:
    SDL_AudioDeviceID device = 0;
};

}  // namespace platform
