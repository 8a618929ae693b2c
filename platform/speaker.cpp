#include "platform/speaker.h"

#include "platform/machine.h"
#include "platform/waiting.h"

namespace platform {

void playTone(Tone tone) { playTones({&tone, 1}); }

void playTones(std::span<const Tone> tones) {
    Duration length{};
    for (const Tone& tone : tones) {
        length += tone.length;
    }
    Machine& machine = Machine::current();
    machine.present();  // The first tone opens the audio device, which must not hold the picture up.
    machine.host.startTones(tones);
    delay(length);
}

}  // namespace platform
