/*
 * Opens the default audio device for 16-bit mono sound and queues tones on it as square waves. No
 * callback is given to SDL, so `play` hands over samples and returns without waiting for them to
 * sound. A device of 0 means that none could be opened.
 */
#include "platform/sdl/sdl_speaker.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/square_wave.h"

namespace platform {
namespace {

constexpr int samplesPerSecond = 44100;
constexpr int bufferSamples = 1024;

// The sound libraries fill the terminal with complaints when they find no device.
class QuietStandardError {
public:
    QuietStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStandardError() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    // Initialised before the constructor's body runs, so it duplicates the real stream before that
    // is redirected.
    const int saved = dup(STDERR_FILENO);
};

}  // namespace

SdlSpeaker::SdlSpeaker() {
    // Lives until the constructor returns, by whichever path, and then restores the stream.
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = samplesPerSecond;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = bufferSamples;
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // SDL opens devices paused; without this the queue would stay silent.
    SDL_PauseAudioDevice(device, 0);
}

SdlSpeaker::~SdlSpeaker() { SDL_CloseAudioDevice(device); }

void SdlSpeaker::play(std::span<const Tone> tones) const {
    if (device != 0) {
        const auto samples = squareWave(tones, samplesPerSecond);
        SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(std::span(samples).size_bytes()));
    }
}

}  // namespace platform
