/*
 * Renders a run of tones into one buffer of samples. Rests divide it into stretches of sound, and
 * each stretch is faded at both ends once it is complete.
 */
#include "platform/square_wave.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double loudness = 2500;
constexpr double fadeSeconds = 0.002;

void fadeEnds(std::span<std::int16_t> sound, int samplesPerSecond) {
    // At 44100 samples a second this is 88 samples, or half of a shorter sound, so that the two
    // fades do not overlap.
    const auto length = std::min(static_cast<std::size_t>(fadeSeconds * samplesPerSecond), sound.size() / 2);
    for (std::size_t step = 0; step < length; ++step) {
        const double gain = static_cast<double>(step) / static_cast<double>(length);
        for (std::int16_t* sample : {&sound[step], &sound[sound.size() - 1 - step]}) {
            *sample = static_cast<std::int16_t>(*sample * gain);
        }
    }
}

}  // namespace

std::vector<std::int16_t> squareWave(std::span<const Tone> tones, int samplesPerSecond) {
    std::vector<std::int16_t> samples;
    std::size_t soundStart = 0;  // where the last rest ended
    Duration elapsed{};
    double phase = 0;
    for (const Tone& tone : tones) {
        // Counting from the start keeps many short tones from adding up their rounding.
        elapsed += tone.length;
        // A tone of 1 ms is 44.1 samples; ten of them end at 441, not at 440.
        const auto end = static_cast<std::size_t>(elapsed * samplesPerSecond / std::chrono::seconds{1});
        if (tone.hertz <= 0) {
            // Must come before the silence is added, or the fade would fall on the rest.
            fadeEnds(std::span(samples).subspan(soundStart), samplesPerSecond);
            samples.resize(end);
            soundStart = end;
        }
        while (samples.size() < end) {
            samples.push_back(static_cast<std::int16_t>(phase < 0.5 ? loudness : -loudness));
            // The position within one wave, from 0 to below 1.
            phase = std::fmod(phase + static_cast<double>(tone.hertz) / samplesPerSecond, 1.0);
        }
    }
    fadeEnds(std::span(samples).subspan(soundStart), samplesPerSecond);
    return samples;
}

}  // namespace platform
