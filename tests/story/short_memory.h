#pragma once

#include <cstddef>
#include <thread>

namespace story {

// While it lives, the first allocation of exactly so many bytes fails, unless the thread that made the
// shortage asks for it: the test and the program take turns, so the program is the one to be refused.
class ShortMemory {
public:
    explicit ShortMemory(std::size_t bytes);
    ~ShortMemory();
    ShortMemory(const ShortMemory&) = delete;
    ShortMemory& operator=(const ShortMemory&) = delete;

    bool hasStruck() const;

    // Asked by operator new.
    static bool refuses(std::size_t bytes);
};

}  // namespace story
