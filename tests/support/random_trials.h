#pragma once

#include <functional>
#include <random>
#include <span>
#include <string>

#include "support/machine_test.h"

// Seeded abuse. QUARNELL_TEST_SEED picks another seed than the usual one.
namespace support {

std::mt19937 seededRandom();

struct RandomUser {
    std::span<const platform::KeyCode> favouriteKeys;  // most keys are these; the rest can be any key
    platform::Area favouriteArea;                      // most taps and drags land here
    std::function<int()> program;                      // started on a rebooted machine whenever it has ended
};

// Keys, taps, drags, bursts, pauses and now and then the close button: 3000 inputs, or QUARNELL_TEST_INPUTS.
// Expects status 0 whenever the program ends.
void playRandomly(MachineTest& test, const RandomUser& user);

// Hands `read` damaged copies of the sample: 200 of them, or QUARNELL_TEST_FILES.
void feedDamagedCopies(const std::string& sample, const std::function<void(const std::string&)>& read);

}  // namespace support
