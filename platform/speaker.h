#pragma once

#include <span>

#include "platform/clock.h"

namespace platform {

// 0 hertz is a rest.
struct Tone {
    int hertz = 0;
    Duration length{};

    bool operator==(const Tone&) const = default;
};

// Both are timed waits that return when the sound is over, whether or not anything could be heard.
void playTone(Tone tone);
void playTones(std::span<const Tone> tones);  // as one sound, without gaps

}  // namespace platform
