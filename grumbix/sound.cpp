/*
 * Translates an effect code into a list of tones and plays it if the sound is on. Selection and
 * removal are a single tone, the sweeps are calculated step by step, and the tune is converted
 * from notes. Playing blocks, so an effect holds up the caller for its whole length.
 */
#include "grumbix/sound.h"

#include <array>
#include <vector>

#include "grumbix/runtime/tones.h"

namespace grumbix {
namespace {

using platform::tickLength;
using platform::Tone;

constexpr Tone selectionTone{74, tickLength};
constexpr Tone removalTone{37, 2 * tickLength};

constexpr std::array placementTune{
    Note{523, NoteLength::eighth},
    Note{523, NoteLength::sixteenth},
    Note{784, NoteLength::quarter},
};

struct Sweep {
    int firstHertz;
    int hertzPerStep;
};

constexpr Sweep risingSweep{38, 3};
constexpr Sweep fallingSweep{136, -3};
// The rising sweep ends at 38 + 33 * 3 = 137 hertz, the falling one at 136 - 33 * 3 = 37.
constexpr int sweepSteps = 34;

std::vector<Tone> tonesOf(Sweep sweep) {
    std::vector<Tone> tones;
    for (int step = 0; step < sweepSteps; ++step) {
        // A tenth of a tick is about 5.5 ms, which makes a whole sweep last about 187 ms.
        tones.push_back({sweep.firstHertz + step * sweep.hertzPerStep, tickLength / 10});
    }
    return tones;
}

std::vector<Tone> tonesOfEffect(EffectCode effectCode) {
    switch (effectCode) {
    case EffectCode::selection:
        return {selectionTone};
    case EffectCode::removal:
        return {removalTone};
    case EffectCode::allClearedSweep:
        return tonesOf(risingSweep);
    case EffectCode::noMoreMovesSweep:
        return tonesOf(fallingSweep);
    case EffectCode::placementTune:
        return grumbix::tonesOf(placementTune);
    default:
        // The empty list makes playEffect stay silent for a code that has no tones.
        return {};
    }
}

}  // namespace

void Sound::playEffect(EffectCode effectCode) const {
    if (const auto tones = tonesOfEffect(effectCode); soundOn && !tones.empty()) {
        grumbix::playTones(tones);
    }
}

}  // namespace grumbix
