#pragma once

#include <optional>

#include "grumbix/geometry.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/key_codes.h"

namespace grumbix {

// The control characters that mean something to the game.
namespace ascii {
constexpr char ctrlC = 3;
constexpr char backspace = 8;
constexpr char enter = 13;
constexpr char escape = 27;
constexpr char del = 127;
}  // namespace ascii

// A key as the game tells keys apart: by its character or, for an extended key, by its scan code.
struct KeyText {
    char character = 0;
    bool isExtended = false;

    char upperCase() const { return platform::upperCase(character); }
};

struct MouseStatus {
    Point position;
    bool buttonDown = false;  // any of them
};

// The keyboard and the mouse, and the ways of waiting for them.
class Controls {
public:
    // Starts in mouse mode if there is a mouse.
    Controls();

    bool mouseMissing() const { return noMouse; }
    bool keyMode() const { return keyboardMode; }

    // The mouse pointer floats above the picture, so only the mode decides whether it shows.
    void toggleKeyMode();

    // None of these sleeps.
    MouseStatus mouseStatus() const;
    bool keyWaiting() const;
    std::optional<KeyText> readKey();
    void dropWaitingKeys();

    // Also drops the keys and clicks that are still on their way.
    void dropAllInput();

    void waitForInput();
    void waitForRelease();
    void waitUntilIdle();  // for the release, dropping the keys typed meanwhile
    void waitForKeyOrClick();

    // Leaves what was drawn at that time on the screen long enough to be seen, unless the player is quicker.
    // A key or press that cuts it short stays out of sight until the next waitForInput, so that it is never
    // taken for a leftover of the action under way.
    void linger(platform::Duration drawnAt);

    // For a button that has just been drawn pressed: waits for the release, then lingers.
    void holdButton();

private:
    bool noMouse;
    bool keyboardMode;
    bool holdingBack = false;
};

}  // namespace grumbix
