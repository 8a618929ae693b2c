/*
 * Reads the time from the machine's host and counts whole ticks, so 100 ms is tick 1.
 */
#include "platform/clock.h"

#include "platform/machine.h"

namespace platform {

Duration now() { return Machine::current().host.now(); }

std::uint32_t tickCount() { return static_cast<std::uint32_t>(now() / tickLength); }

std::chrono::system_clock::time_point wallClock() { return Machine::current().host.wallClock(); }

}  // namespace platform
