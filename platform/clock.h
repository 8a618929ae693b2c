#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

using Duration = std::chrono::microseconds;

// 18.2 ticks a second.
constexpr Duration tickLength{54'925};

// Both count from the machine's start and never jump.
Duration now();
std::uint32_t tickCount();

// The calendar's time, which may jump: for seeds and file names, not for measuring.
std::chrono::system_clock::time_point wallClock();

}  // namespace platform
