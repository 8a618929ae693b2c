#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/speaker.h"

namespace platform {

// The tones as mono samples. The wave runs on from one tone into the next, and swells from silence and
// fades into it, so that nothing clicks.
std::vector<std::int16_t> squareWave(std::span<const Tone> tones, int samplesPerSecond);

}  // namespace platform
