#pragma once

namespace windowing::sample {

// While it lives, one of this thread's allocations fails: the first, or the one after so many others.
class Shortage {
public:
    explicit Shortage(int granted = 0) : grantsLeft(granted) { inForce = this; }
    ~Shortage() { inForce = nullptr; }
    Shortage(const Shortage&) = delete;
    Shortage& operator=(const Shortage&) = delete;

    bool hasStruck() const { return grantsLeft < 0; }

    // Asked by operator new.
    static bool refusesNext() { return inForce != nullptr && inForce->grantsLeft-- == 0; }

private:
    static inline thread_local Shortage* inForce = nullptr;
    int grantsLeft;
};

}  // namespace windowing::sample
