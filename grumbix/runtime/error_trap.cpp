/*
 * Turns an exception into a numbered message, written to standard error and then on the screen,
 * and beeps twice before it returns.
 */
#include "grumbix/runtime/error_trap.h"

#include <array>
#include <iostream>
#include <new>

#include "grumbix/runtime/graphics.h"
#include "grumbix/runtime/number_format.h"
#include "grumbix/runtime/tones.h"

namespace grumbix {
namespace {

enum class Failure { unexpected = 1, outOfMemory = 2 };

constexpr int messageColour = 15;
// A tone of 0 hertz is a rest, here one tick long, which keeps the two beeps apart.
constexpr std::array pauseBetweenBeeps{platform::Tone{0, platform::tickLength}};

// Running out of memory gives 2, so the message reads "Error: 2 "; every other exception gives 1.
Failure classify(const std::exception& failure) {
    return dynamic_cast<const std::bad_alloc*>(&failure) != nullptr ? Failure::outOfMemory
                                                                    : Failure::unexpected;
}

}  // namespace

void reportFailure(const std::exception& failure) {
    const std::string message = "Error:" + formatNumber(static_cast<int>(classify(failure)));
    std::cerr << message << '(' << failure.what() << ")\n";

    // The text comes first, because the beeps are all the time there is to read it.
    print({1, 1}, message, messageColour);
    beep();
    grumbix::playTones(pauseBetweenBeeps);
    beep();
}

}  // namespace grumbix
