/*
 * Checks that tones take their exact time on the machine's clock and that squareWave turns them
 * into samples of the right number, pitch and loudness.
 */
#include <gmock/gmock.h>

#include "platform/square_wave.h"
#include "support/machine_test.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Speaker = support::MachineTest;

TEST_F(Speaker, ShortTonesTakeExactlyTheirTime) {
    const std::vector<Tone> sweep(34, Tone{100, 5492us});
    playTones(sweep);
    // 34 times 5492 us, with no tone rounded up to a whole tick.
    EXPECT_EQ(now(), 186'728us);
    EXPECT_EQ(host.tones, sweep);
    // 186728 us at 44100 Hz are 8234.7 samples. Cutting each tone to 242 would give only 8228, so
    // fractions must carry over.
    EXPECT_EQ(squareWave(sweep, 44100).size(), 8234U);
}

TEST(SquareWave, HasItsPitchAndMeetsSilenceSoftly) {
    const auto samples = squareWave(std::array{Tone{440, 1s}, Tone{0, 500ms}}, 44100);
    ASSERT_EQ(samples.size(), 66150U);

    int cycles = 0;
    for (std::size_t at = 1; at < samples.size(); ++at) {
        // Counts direct falls from positive to negative, one per cycle; the passage into silence
        // adds none.
        cycles += samples[at - 1] > 0 && samples[at] < 0 ? 1 : 0;
    }
    EXPECT_EQ(cycles, 440);
    EXPECT_LT(*std::ranges::max_element(samples), 32767 / 8);
    // A sudden jump at either end of the tone would be heard as a click.
    EXPECT_LT(std::abs(samples[1]), 100);
    EXPECT_LT(std::abs(samples[44098]), 100);
    EXPECT_EQ(std::count(samples.begin() + 44100, samples.end(), 0), 22050);
}

}  // namespace
}  // namespace platform
