#pragma once

#include <optional>

namespace fribb {

// The keys that mean something. Going by scan code makes letters act in either case.
enum class ScanCode {
    escape = 0x01,
    q = 0x10,
    e = 0x12,
    r = 0x13,
    y = 0x15,
    i = 0x17,
    p = 0x19,
    enter = 0x1C,
    s = 0x1F,
    d = 0x20,
    h = 0x23,
    l = 0x26,
    c = 0x2E,
    b = 0x30,
    n = 0x31,
    space = 0x39,
    up = 0x48,
    left = 0x4B,
    right = 0x4D,
    down = 0x50,
};

// Never waits.
std::optional<ScanCode> pollKey();

ScanCode waitKey();

// A click counts when the left button is released, so that one click ends one screen.
void waitKeyOrClick();

// For a screen that must not be answered before it is seen.
void discardInput();

bool isBackKey(ScanCode key);

}  // namespace fribb
