/*
 * Replaces the global operator new so that a test can make one chosen allocation fail. The
 * shortage is kept in atomics shared by all threads, because any of them may allocate at any
 * moment, and so only one ShortMemory can be in force at a time.
 */
#include "short_memory.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace story {

namespace {

std::atomic<std::size_t> refusedSize{0};
std::atomic<bool> isArmed{false};
std::atomic<bool> struck{false};
std::atomic<std::thread::id> spared;

}  // namespace

ShortMemory::ShortMemory(std::size_t bytes) {
    spared = std::this_thread::get_id();
    refusedSize = bytes;
    struck = false;
    // Arming comes last, so a thread that finds the shortage armed also finds its size and the
    // spared thread.
    isArmed = true;
}

ShortMemory::~ShortMemory() { isArmed = false; }

bool ShortMemory::hasStruck() const { return struck; }

bool ShortMemory::refuses(std::size_t bytes) {
    if (!isArmed || bytes != refusedSize || std::this_thread::get_id() == spared) {
        return false;
    }
    bool armed = true;
    // The exchange succeeds for one caller only, so a shortage refuses a single allocation.
    struck = isArmed.compare_exchange_strong(armed, false);
    return struck;
}

}  // namespace story

void* operator new(std::size_t size) {
    // malloc may return null for 0 bytes, which would be taken for a failure here, so at least 1
    // is requested.
    if (void* block = story::ShortMemory::refuses(size) ? nullptr : std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

// The sanitizer insists that these match the one above.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    // This form does not ask ShortMemory and so takes no part in a shortage.
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
