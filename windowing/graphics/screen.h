#pragma once

#include <optional>

#include "platform/video.h"

namespace windowing {

// `inForce` leaves the text cell as it is.
enum class FontHeight { inForce = 0, cell8 = 8, cell14 = 14, cell16 = 16 };

// Measured by Screen::setMode.
inline int screenMaxX = 0;
inline int screenMaxY = 0;
inline int defaultRowHeight = 0;

// Set before Screen::setMode to run without mouse events.
inline bool noMouse = false;

// Puts back, when it goes, the video mode that it found.
class Screen {
public:
    Screen();
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // A mode also starts the input afresh; without one the screen is only measured. False without a display.
    static bool setMode(std::optional<platform::VideoMode> mode, FontHeight fontHeight = FontHeight::inForce);

private:
    platform::VideoMode modeAtStart;
};

void setFontHeight(FontHeight height);

// The height of a text row drawn with that setting.
int rowHeight(FontHeight height);

}  // namespace windowing
