#pragma once

#include "grumbix/effect_code.h"

namespace grumbix {

// The sound effects and their switch.
class Sound {
public:
    bool isOn() const { return soundOn; }
    void toggle() { soundOn = !soundOn; }

    // Returns when the effect is over.
    void playEffect(EffectCode effectCode) const;

private:
    bool soundOn = false;
};

}  // namespace grumbix
