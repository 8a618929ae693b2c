#pragma once

#include <cstdint>
#include <random>

namespace fribb {

// The game's source of chance: numbers from 0 to 32767.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine(seed) {}

    int below(int bound) { return static_cast<int>(engine() % range) % bound; }

private:
    static constexpr unsigned range = 32768;

    std::mt19937 engine;
};

}  // namespace fribb
