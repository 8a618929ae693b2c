#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <variant>

#include "platform/clock.h"
#include "platform/key_codes.h"
#include "platform/mouse.h"
#include "platform/speaker.h"
#include "platform/video.h"

namespace platform {

struct KeyPress {
    Key key;
    bool isRepeat = false;
};

struct CloseRequest {};

// A bare position is a move of the pointer. Positions are in the frame's pixels and may lie outside it.
using Input = std::variant<KeyPress, MousePosition, MouseClick, CloseRequest>;

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Area&) const = default;
};

// Page and palette stay valid and unchanged until the next frame, so the host can repaint from them.
struct Frame {
    const Page* page = nullptr;
    const Palette* palette = nullptr;
    Area changed;
};

enum class Waiting { forInput, forTime };

// All that touches the desktop. Users get SDL; tests get a script and a virtual clock.
class Host {
public:
    virtual ~Host() = default;

    virtual bool hasDisplay() = 0;
    virtual bool openWindow() = 0;
    virtual void closeWindow() = 0;
    virtual void showFrame(const Frame& frame) = 0;
    virtual void showPointer(const std::optional<PointerShape>& shape) = 0;

    // Input that has already arrived.
    virtual std::optional<Input> pollInput() = 0;

    // Sleeps until the deadline, or less if input may have arrived.
    virtual void sleepUntil(Duration deadline, Waiting reason) = 0;

    virtual Duration now() = 0;
    virtual std::chrono::system_clock::time_point wallClock() = 0;

    // Starts the sound and returns.
    virtual void startTones(std::span<const Tone> tones) = 0;
};

}  // namespace platform
