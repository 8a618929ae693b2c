#pragma once

#include <cstddef>

namespace platform {

struct DosVersion {
    int major = 0;
    int minor = 0;  // in hundredths
};

// What a program learns when it asks about the machine.
struct Equipment {
    DosVersion dosVersion{6, 22};
    std::size_t freeHeapBytes = 400'000;
    bool hasXms = true;
    bool hasEms = true;
    bool hasMouse = true;
};

const Equipment& equipment();

}  // namespace platform
