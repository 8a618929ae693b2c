#include "shortage.h"

#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
    if (void* block = windowing::sample::Shortage::refusesNext() ? nullptr : std::malloc(size)) {
        return block;
    }
    throw std::bad_alloc();
}

// The sanitizer insists that these match the one above.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return std::malloc(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
