/*
 * Turns notes into tones and rests, and plays tones without letting a closed window interrupt the
 * caller.
 */
#include "grumbix/runtime/tones.h"

#include <array>

#include "platform/waiting.h"

namespace grumbix {
namespace {

constexpr platform::Duration wholeNote = std::chrono::seconds{2};
constexpr std::array beepTone{platform::Tone{800, std::chrono::milliseconds{250}}};

}  // namespace

std::vector<platform::Tone> tonesOf(std::span<const Note> notes) {
    std::vector<platform::Tone> tones;
    for (const Note& note : notes) {
        // A quarter note is 2 s / 4 = 500 ms, split into 437.5 ms of sound and 62.5 ms of rest.
        const platform::Duration length = wholeNote / static_cast<int>(note.length);
        const platform::Duration rest = length / 8;
        tones.push_back({note.hertz, length - rest});
        tones.push_back({0, rest});
    }
    return tones;
}

void playTones(std::span<const platform::Tone> tones) {
    try {
        platform::playTones(tones);
    } catch (const platform::WindowClosed&) {
        // Every later wait throws it again.
    }
}

// The qualified name picks the function above, which catches WindowClosed, and not
// platform::playTones.
void beep() { grumbix::playTones(beepTone); }

}  // namespace grumbix
